// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/facts.h"

#include "problems/fact.h"

#include <QHash>

#include <algorithm>

namespace zorvan::records {

// A record belongs to the selection when each part that is set matches it. An unset exercise or
// pupil accepts any record, and the period is always checked.
bool Selection::contains(const TestRecord &record) const
{
    return (!exercise || record.exercise == *exercise) && (!pupil || record.pupil == *pupil)
        && period.contains(record);
}

// Each miss counts once in the total and once for its pupil, so count is the sum of byPupil, and
// pupils() is the number of distinct pupils.
void Misses::add(const QString &pupil)
{
    ++count;
    ++byPupil[pupil];
}

// Gives 0 for a grid with no cells or no misses.
int FactsGrid::mostInACell() const
{
    int most = 0;
    for (const Misses &cell : cells)
        most = std::max(most, cell.count);
    return most;
}

namespace {

// Sorts most misses first, then by exercise in enum order, then by text. The result therefore does
// not depend on the hash order the problems were gathered in.
void sortMostFirst(QList<MissedProblem> &problems)
{
    std::sort(problems.begin(), problems.end(), [](const MissedProblem &a, const MissedProblem &b) {
        if (a.misses.count != b.misses.count)
            return a.misses.count > b.misses.count;
        if (a.exercise != b.exercise)
            return a.exercise < b.exercise;
        return a.text < b.text;
    });
}

} // namespace

FactsGrid factsGrid(const QList<TestRecord> &records, Exercise exercise, const Selection &selection)
{
    FactsGrid grid;
    grid.exercise = exercise;
    // An exercise without a table grid (sums) leaves rows and columns at 0. Its cells stay empty,
    // and every wrong problem goes to the listed problems.
    if (const std::optional<problems::TableGrid> shape = problems::tableGrid(exercise)) {
        grid.firstRow = shape->firstRow;
        grid.rows = shape->rows;
        grid.firstColumn = shape->firstColumn;
        grid.columns = shape->columns;
    }
    grid.cells.resize(qsizetype(grid.rows) * grid.columns);
    // The grid's exercise overrides whatever exercise the selection named.
    Selection ofExercise = selection;
    ofExercise.exercise = exercise;
    QHash<QString, MissedProblem> listed;
    for (const TestRecord &record : records) {
        if (!ofExercise.contains(record))
            continue;
        // Counts every selected test, including those without any wrong answer.
        ++grid.tests;
        for (const files::WrongProblem &problem : record.wrong) {
            ++grid.misses;
            if (const auto place = problems::gridPlace(exercise, problem.operation, problem.first,
                                                       problem.second)) {
                // Cells are stored row by row. With firstRow 2, firstColumn 2 and 9 columns, a
                // place at row 7, column 8 lands at (7-2)*9+(8-2) = 51.
                grid.cells[(place->row - grid.firstRow) * grid.columns + (place->column - grid.firstColumn)]
                    .add(record.pupil);
                continue;
            }
            // Problems that cannot be placed are merged by their text.
            MissedProblem &entry = listed[problem.text];
            entry.exercise = exercise;
            entry.text = problem.text;
            entry.misses.add(record.pupil);
        }
    }
    grid.listed = listed.values();
    sortMostFirst(grid.listed);
    return grid;
}

QList<MissedProblem> mostMissed(const QList<TestRecord> &records, const Selection &selection, int limit)
{
    // Keyed by exercise and text, so the same text in two exercises is counted separately.
    QHash<std::pair<int, QString>, MissedProblem> counted;
    for (const TestRecord &record : records) {
        if (!selection.contains(record))
            continue;
        for (const files::WrongProblem &problem : record.wrong) {
            MissedProblem &entry = counted[{int(record.exercise), problem.text}];
            entry.exercise = record.exercise;
            entry.text = problem.text;
            entry.misses.add(record.pupil);
        }
    }
    QList<MissedProblem> problems = counted.values();
    sortMostFirst(problems);
    // The limit is applied after sorting, so the ones kept are the most missed.
    if (problems.size() > limit)
        problems.resize(limit);
    return problems;
}

} // namespace zorvan::records
