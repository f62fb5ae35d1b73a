// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A pupil's page and the class table, drawn from the tests of a period.

#include "records/facts.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>

namespace zorvan::records {

// The direction of a pupil's last marks. The last three marks (all
// exercises together, in the order the tests were taken) are compared with
// the three before them; with fewer than six tests, the later half with
// the earlier half, and with fewer than four there is no trend. An
// average half a mark or more higher is "better", half a mark or more
// lower "worse", anything between "same".
enum class Trend { None, Better, Same, Worse };

Trend trendOf(const QList<int> &marks);
QString trendText(Trend trend); // "лучше", "так же", "хуже", "—"

struct MarkPoint
{
    QDate date; // the date it sorts by; invalid when none could be read
    int mark = 0;
    int seconds = 0;
};

struct PupilSummary
{
    QString pupil;
    int tests = 0;
    std::array<QList<MarkPoint>, 3> marks; // per exercise, in the order taken
    double averageMark = 0;                // 0 without tests
    double averageSeconds = -1;            // -1 without a test whose time is known
    QList<MissedProblem> mostMissed;       // at most ten, most first
};

PupilSummary pupilSummary(const QList<TestRecord> &records, const QString &pupil, const Period &period);

struct ClassRow
{
    QString pupil;
    std::array<int, 3> tests{}; // per exercise
    int lastMark = 0;
    double averageMark = 0;
    Trend trend = Trend::None;
    QDate lastDate;       // invalid when the last test's date could not be read
    QString lastDateText; // the last test's date as written
};

// One row a pupil, in Russian alphabetical order.
QList<ClassRow> classTable(const QList<TestRecord> &records, const Period &period);

// A mark average with one decimal and a comma, as Russian writes it: "4,3".
QString averageText(double average);
// Seconds as minutes and seconds: "4 мин 07 сек"; "—" for a time not known
// (below zero).
QString durationText(double seconds);

} // namespace zorvan::records
