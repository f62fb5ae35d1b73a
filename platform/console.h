// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

#include <cstdio>

namespace zorvan {

// The command line as the system gives it, the program's name first, before
// any application object exists. (Windows hands main() its arguments in the
// computer's ANSI code page, which has no room for every letter of a
// folder's name; the system's own UTF-16 line is taken there.)
QStringList programArguments(int argc, char *argv[]);

// A Windows program has no console of its own, so that starting it from the
// Start menu opens no black window beside it; started from a console, it
// writes its help, its version and its messages there. Elsewhere nothing to
// do. Called first thing in main().
void useStartingConsole();

// Writes `text` to `stream` (stdout or stderr) whole: UTF-8 to a file or a
// pipe, and to a Windows console as the console shows Unicode.
void printText(std::FILE *stream, const QString &text);

} // namespace zorvan
