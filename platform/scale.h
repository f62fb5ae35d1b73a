// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSizeF>
#include <QString>

#include <optional>

namespace zorvan {

// How much larger every window, font and picture is drawn: 1 on an
// ordinary screen, 1.5 or 2 on a classroom board or projector.
inline constexpr double smallestScale = 1.0;
inline constexpr double largestScale = 4.0;
inline constexpr char scaleKey[] = "Scale";

// A scale as a teacher writes it: "1.5" or "1,5", from 1 to 4.
std::optional<double> parseScale(const QString &text);

struct ScaleChoice
{
    double scale = 1.0;
    QString problem; // when what was asked for is no scale
};

// The --scale option first, then the Scale setting, else 1.
ScaleChoice chooseScale(const QString &commandLine, const QString &setting);

// The largest scale, no larger than `wanted` and no smaller than 1, at
// which windows of `needed` (in points, their frames included) fit a screen
// whose free area is `available` device pixels; in steps of 0.05, so that
// it reads well when it is told.
double fittingScale(double wanted, const QSizeF &available, const QSizeF &needed);

// The Scale setting, as the user's or the system's configuration has it
// ("1,5" too, which QSettings reads as a list).
QString scaleSetting();

} // namespace zorvan
