// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QCommandLineOption;
class QCommandLineParser;

namespace zorvan {

// An option that wants a value after it, and what it wants, in words
// ("папку", "файл", "дату").
struct ValueOption
{
    const QCommandLineOption *option;
    QString what;
    // "после --folder нужно указать папку"
    QString valueWanted() const;
};

// Parses `arguments` with `parser` and says, without a full stop,
// what is wrong with them: an option the program does not know, an option
// of `valueOptions` without its value (last on the line, or given empty, as
// a script's variable left empty gives it) or given more than once, a value
// given to --help or --version. Empty when nothing is.
QString commandLineMistake(QCommandLineParser &parser, const QStringList &arguments,
                           const QList<ValueOption> &valueOptions);

} // namespace zorvan
