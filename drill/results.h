// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <chrono>

namespace zorvan {

// The grade and the percentage follow from the errors by the journal's
// rules: files::gradeFor() and files::percentFor() (files/journalformat.h).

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
