// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/console.h"

// windows.h first: the others take its types.
#include <windows.h>

#include <io.h>
#include <shellapi.h>

namespace zorvan {

QStringList programArguments(int /*argc*/, char * /*argv*/[])
{
    QStringList arguments;
    int count = 0;
    LPWSTR *words = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (!words)
        return arguments;
    for (int i = 0; i < count; ++i)
        arguments << QString::fromWCharArray(words[i]);
    ::LocalFree(words);
    return arguments;
}

void useStartingConsole()
{
    // A stream already sent to a file or a pipe stays there; one that goes
    // nowhere is given the console of the program that started this one,
    // if it has one (started from Explorer, it has none, and all is quiet).
    const bool outGoesSomewhere = ::GetStdHandle(STD_OUTPUT_HANDLE) != nullptr;
    const bool errGoesSomewhere = ::GetStdHandle(STD_ERROR_HANDLE) != nullptr;
    if (outGoesSomewhere && errGoesSomewhere)
        return;
    if (!::AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (!outGoesSomewhere)
        static_cast<void>(std::freopen("CONOUT$", "w", stdout));
    if (!errGoesSomewhere)
        static_cast<void>(std::freopen("CONOUT$", "w", stderr));
}

void printText(std::FILE *stream, const QString &text)
{
    // A console takes UTF-16 as it is; bytes it would read in its own code page.
    const HANDLE handle = reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(stream)));
    DWORD mode = 0;
    if (handle != INVALID_HANDLE_VALUE && ::GetConsoleMode(handle, &mode)) {
        std::fflush(stream);
        DWORD written = 0;
        ::WriteConsoleW(handle, text.utf16(), DWORD(text.size()), &written, nullptr);
        return;
    }
    std::fputs(text.toUtf8().constData(), stream);
}

} // namespace zorvan
