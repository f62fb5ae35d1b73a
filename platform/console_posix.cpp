// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/console.h"

namespace zorvan {

// Each argument, argv[0] included, is decoded from the local 8-bit encoding the system passed it
// in.
QStringList programArguments(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void useStartingConsole() { }

void printText(std::FILE *stream, const QString &text)
{
    // The text goes out as UTF-8 bytes, and the stream is not flushed here.
    std::fputs(text.toUtf8().constData(), stream);
}

} // namespace zorvan
