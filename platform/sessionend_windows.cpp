// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The end of the session on Windows (sessionend.h).

#include "platform/sessionend.h"

#include "platform/environment.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QMetaObject>

#include <cstdlib>

#include <windows.h>

namespace zorvan {

namespace {

// Ends the event loops, as SIGTERM does on Linux: main() returns, and the
// windows, the answer log and the pending file work are done with on the
// way out. Safe from any thread.
void quitTheEventLoops()
{
    if (QCoreApplication *application = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            application, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

// A logoff or a shutdown. WM_ENDSESSION comes to each of the program's
// windows, in the interface's thread, from inside its event loop; once it
// is answered Windows may end the process at any moment, and main() cannot
// return before it is. So the way out is taken here, the way a run ends
// when its display goes: the file work is finished, and exit() has the
// answer log write every answer it was given (drill/answerlogwriter.h)
// before the process ends. WM_QUERYENDSESSION before it is left to Qt,
// which lets the session end.
class SessionEndFilter final : public QAbstractNativeEventFilter
{
public:
    bool nativeEventFilter(const QByteArray & /*eventType*/, void *message, qintptr * /*result*/) override
    {
        const MSG *msg = static_cast<const MSG *>(message);
        if (msg->message != WM_ENDSESSION || msg->wParam == FALSE)
            return false; // a session that goes on, or not this message
        finishFileWork();
        std::exit(0);
    }
};

// The console of a command-line run: its window closed, the user logging
// off or the computer stopping (Windows ends the process once the handler
// returns, or a few seconds after), Ctrl+C or Ctrl+Break (it does not). The
// handler runs in a thread of its own, while the event loop goes on: the
// loop is told to end, and for the first three the handler then waits for
// the process to end, which main() returning does.
BOOL WINAPI handleConsoleEvent(DWORD event)
{
    switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
        quitTheEventLoops();
        return TRUE;
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT: {
        quitTheEventLoops();
        // Never set: the process ends while it waits.
        static const HANDLE processEnded = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
        if (processEnded != nullptr)
            ::WaitForSingleObject(processEnded, INFINITE);
        return TRUE;
    }
    default:
        return FALSE;
    }
}

} // namespace

void quitWhenSessionEnds()
{
    static bool installed = false;
    if (installed || QCoreApplication::instance() == nullptr)
        return;
    installed = true;
    static SessionEndFilter filter;
    QCoreApplication::instance()->installNativeEventFilter(&filter);
    ::SetConsoleCtrlHandler(handleConsoleEvent, TRUE);
}

} // namespace zorvan
