// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Which problems were answered wrongly, and by whom. A journal lists only
// the wrong answers of a test, never every problem asked, so what can be
// said is how often a fact was missed, by how many pupils, and in how many
// tests of the exercise: nothing here pretends to know how often a fact
// was asked.

#include "records/records.h"

#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace zorvan::records {

// The tests a view looks at: one exercise or all, one pupil or the class,
// over a period.
struct Selection
{
    std::optional<Exercise> exercise;
    std::optional<QString> pupil; // nothing: the whole class
    Period period;

    bool contains(const TestRecord &record) const;
};

// How often one fact or problem was missed in a selection.
struct Misses
{
    int count = 0;
    QMap<QString, int> byPupil; // pupil -> times missed

    int pupils() const { return int(byPupil.size()); }
    void add(const QString &pupil);
};

// A problem with its misses, as a list shows it: "7 x 8", "+7 - 4".
struct MissedProblem
{
    Exercise exercise = Exercise::Multiplication;
    QString text;
    Misses misses;
};

// The misses in the facts grid of a table (problems::tableGrid()). Sums
// have no grid: their problems are listed.
struct FactsGrid
{
    Exercise exercise = Exercise::Multiplication;
    int firstRow = 0, rows = 0;       // the row header values firstRow..firstRow+rows-1
    int firstColumn = 0, columns = 0; // likewise for the columns
    QList<Misses> cells;              // row by row
    // Wrong problems that have no cell: for sums every problem, for a
    // table those it could not place (an unreadable text). Most missed first.
    QList<MissedProblem> listed;
    int tests = 0;  // tests of the exercise in the selection
    int misses = 0; // wrong answers in them

    const Misses &cell(int row, int column) const
    {
        return cells.at((row - firstRow) * columns + (column - firstColumn));
    }
    int mostInACell() const;
};

// The grid a table's grid shape and the misses of `selection` (whose
// exercise decides which grid).
FactsGrid factsGrid(const QList<TestRecord> &records, Exercise exercise, const Selection &selection);

// The problems of `selection` missed most often, most first, ties in the
// order of the texts; at most `limit`.
QList<MissedProblem> mostMissed(const QList<TestRecord> &records, const Selection &selection, int limit);

} // namespace zorvan::records
