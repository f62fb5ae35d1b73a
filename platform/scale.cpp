// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/scale.h"

#include "platform/classfolder.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace zorvan {

std::optional<double> parseScale(const QString &text)
{
    bool ok = false;
    const double scale = QString(text.trimmed()).replace(u',', u'.').toDouble(&ok);
    // The range test is written negated so that NaN, which fails every comparison, is refused too.
    // Both bounds are inclusive.
    if (!ok || !(scale >= smallestScale && scale <= largestScale))
        return std::nullopt;
    return scale;
}

ScaleChoice chooseScale(const QString &commandLine, const QString &setting)
{
    const auto problem = [](const QString &asked, const QString &where) {
        return QCoreApplication::translate(
                   "zorvan::Scale",
                   "масштаб «%1» (%2) не подходит: нужно число от 1 до 4, например 1.5 или 2")
            .arg(asked, where);
    };
    // A given --scale wins even when it is invalid: it gives 1 with a problem, and the setting is
    // not looked at.
    if (!commandLine.isEmpty()) {
        if (const std::optional<double> scale = parseScale(commandLine))
            return ScaleChoice{*scale, {}};
        return ScaleChoice{
            1.0, problem(commandLine, QCoreApplication::translate("zorvan::Scale", "параметр --scale"))};
    }
    if (!setting.isEmpty()) {
        if (const std::optional<double> scale = parseScale(setting))
            return ScaleChoice{*scale, {}};
        return ScaleChoice{1.0,
                           problem(setting, QCoreApplication::translate("zorvan::Scale", "настройка Scale"))};
    }
    // With neither given, the scale is 1 with no problem.
    return ScaleChoice{};
}

double fittingScale(double wanted, const QSizeF &available, const QSizeF &needed)
{
    // An empty size, with either side zero or less, would be divided by, so the wanted scale
    // stands.
    if (needed.isEmpty())
        return wanted;
    const double room = std::min(available.width() / needed.width(), available.height() / needed.height());
    if (!(room < wanted)) // a NaN from a screen with no size leaves the scale alone
        return wanted;
    // The room is rounded down to a multiple of 0.05: room 1.87 gives floor(37.4)/20 = 1.85. The
    // 1e-9 keeps a room of 1.7, stored slightly under, from falling to 1.65. A room under 1 still
    // gives 1.
    return std::max(smallestScale, std::floor(room * 20.0 + 1e-9) / 20.0);
}

QString scaleSetting()
{
    // A value that is no text at all is shown by its kind, and is no scale.
    return sharedSetting(scaleKey);
}

} // namespace zorvan
