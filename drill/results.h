// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <chrono>

namespace zorvan {

// "5" for no error, "4" for 1 or 2, "3" for 3 to 5, "2" for more.
QString gradeFor(int errorCount);

// The share of right answers out of 30 in percent, rounded down.
int percentFor(int errorCount);

struct Elapsed
{
    int minutes = 0;
    int seconds = 0; // 0..59
};

// How long a test took, in whole minutes and seconds, from two readings
// of a steady clock.
Elapsed elapsedOf(std::chrono::milliseconds duration);

// The three lines of the results box "Итоги тестирования".
QString resultsText(const QString &pupilName, int errorCount, int percentScore, const Elapsed &elapsed,
                    const QString &grade);

} // namespace zorvan
