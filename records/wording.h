// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The teacher's program's words, once for the screen and for paper: how a
// problem, a pupil, a date, a grid's cell and its figures are shown, and
// the notes that explain them. The views and the reports take them from
// here, as they take their colours from gui/statuscolours.h.

#include "drill/exercise.h"

#include <QDate>
#include <QString>

namespace zorvan::records {

// A problem as a journal writes it, as the teacher reads it: "7 x 8" -> "7 × 8"
// (problems::shownFact()) in the multiplication journal; the others' as written.
QString shownProblem(Exercise exercise, const QString &journalText);

// The fact in a cell of a table's grid as shown (problems::gridFact() in
// problems::shownFact()'s form): "7 × 8", or "56 : 8" for
// the division row 8, column 7. Paper, where the cells are narrow, drops the
// blanks (compactFact).
QString shownGridFact(Exercise exercise, int row, int column);
QString compactFact(const QString &fact);
// A header of a table's grid: a row "7 ×" and a column "× 8" of
// multiplication; a divisor ": 8" and a quotient "= 7" of division.
QString gridHeader(Exercise exercise, Qt::Orientation orientation, int value);

// What a grid's cell holds, in words.
QString gridLegend(Exercise exercise);

// The decimal separator of the interface's language: "4,5" in Russian.
QChar decimalSeparator();

// A pupil's name; "(без имени)" for a record that names nobody.
QString shownPupil(const QString &pupil);

// A date as read ("12.03.2008"), or as the journal wrote it where it could
// not be read.
QString shownDate(const QDate &date, const QString &written);

// Errors per 10 tests, with a decimal comma: "2,5"; and the phrase a
// summary ends with: ", в среднем 2,5 на 10 тестов".
QString perTenTests(int misses, int tests);
QString averagePerTenTests(int misses, int tests);

// How the trend of a pupil's marks is worked out.
QString trendNote();

} // namespace zorvan::records
