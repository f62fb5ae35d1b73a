// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace zorvan {

// Makes SIGTERM, SIGHUP and SIGINT (a logout, a shutdown, Ctrl+C in a
// terminal) end the running application's event loops, as its last window
// closing would: main() then returns, and what the windows and the answer
// log still hold is written on the way out. The signal only writes a byte
// to a pipe; the event loop reads it. Call once, after the application
// object is made.
void quitOnTerminationSignals();

} // namespace zorvan
