// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace zorvan {

// Makes the end of the user's session end the running application's event
// loops, as its last window closing would: main() then returns, and what
// the windows and the answer log still hold is written on the way out.
// Call once, after the application object is made.
//
// On Linux (sessionend_posix.cpp) the end is SIGTERM, SIGHUP or SIGINT (a
// logout, a shutdown, Ctrl+C in a terminal); the signal only writes a byte
// to a pipe, and the event loop reads it.
//
// On Windows (sessionend_windows.cpp) it is a logoff or a shutdown
// (WM_ENDSESSION to the program's windows) or the console of a command-line
// run closed, logged off or interrupted (Ctrl+C, Ctrl+Break). Windows ends
// the process the moment such a message or console event has been answered,
// so the answer waits until the program has gone its way out.
void quitWhenSessionEnds();

} // namespace zorvan
