// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>

namespace zorvan {

QString ValueOption::valueWanted() const
{
    return QCoreApplication::translate("zorvan::CommandLine", "после --%1 нужно указать %2")
        .arg(option->names().first(), what);
}

QString commandLineMistake(QCommandLineParser &parser, const QStringList &arguments,
                           const QList<ValueOption> &valueOptions)
{
    if (parser.parse(arguments)) {
        for (const ValueOption &option : valueOptions) {
            if (parser.isSet(*option.option) && parser.value(*option.option).isEmpty())
                return option.valueWanted();
            // Taking the last of two would quietly drop the first.
            if (parser.values(*option.option).size() > 1) {
                return QCoreApplication::translate("zorvan::CommandLine",
                                                   "параметр --%1 указан больше одного раза")
                    .arg(option.option->names().first());
            }
        }
        return {};
    }
    // An option the program does not know, the last word an option that
    // wants a value after it, a value given to an option that takes none.
    if (!parser.unknownOptionNames().isEmpty())
        return QCoreApplication::translate("zorvan::CommandLine", "неизвестный параметр «%1»")
            .arg(parser.unknownOptionNames().first());
    for (const ValueOption &option : valueOptions) {
        if (arguments.last() == QStringLiteral("--") + option.option->names().first())
            return option.valueWanted();
    }
    for (const QString &name : {QStringLiteral("help"), QStringLiteral("version")}) {
        const bool valueGiven = std::any_of(arguments.begin() + 1, arguments.end(),
                                            [&](const QString &argument) {
                                                return argument.startsWith(QStringLiteral("--") + name + u'=')
                                                    || argument.startsWith(u'-' + name.first(1) + u'=');
                                            });
        if (valueGiven)
            return QCoreApplication::translate("zorvan::CommandLine", "у параметра --%1 не бывает значения")
                .arg(name);
    }
    // Qt's own words, without their full stop
    return parser.errorText().chopped(parser.errorText().endsWith(u'.') ? 1 : 0);
}

} // namespace zorvan
