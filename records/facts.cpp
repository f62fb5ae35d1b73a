// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/facts.h"

#include "files/assignment.h"

#include <QHash>

#include <algorithm>

namespace zorvan::records {

bool Selection::contains(const TestRecord &record) const
{
    return (!exercise || record.exercise == *exercise) && (!pupil || record.pupil == *pupil)
        && period.contains(record);
}

void Misses::add(const QString &pupil)
{
    ++count;
    ++byPupil[pupil];
}

int FactsGrid::mostInACell() const
{
    int most = 0;
    for (const Misses &cell : cells)
        most = std::max(most, cell.count);
    return most;
}

std::optional<std::pair<int, int>> gridPlace(Exercise exercise, const files::WrongProblem &problem)
{
    switch (exercise) {
    case Exercise::Multiplication:
        if (problem.operation == u'x' && problem.first >= 2 && problem.first <= 9 && problem.second >= 2
            && problem.second <= 9)
            return std::pair{problem.first, problem.second};
        return std::nullopt;
    case Exercise::Division: {
        const int divisor = problem.second;
        if (problem.operation != u':' || divisor < 2 || divisor > 9 || problem.first % divisor != 0)
            return std::nullopt;
        const int quotient = problem.first / divisor;
        if (quotient < 1 || quotient > 9)
            return std::nullopt;
        return std::pair{divisor, quotient};
    }
    case Exercise::Sums:
        break;
    }
    return std::nullopt;
}

namespace {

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
    if (const std::optional<files::TableGrid> shape = files::tableGrid(exercise)) {
        grid.firstRow = shape->firstRow;
        grid.rows = shape->rows;
        grid.firstColumn = shape->firstColumn;
        grid.columns = shape->columns;
    }
    grid.cells.resize(qsizetype(grid.rows) * grid.columns);
    Selection ofExercise = selection;
    ofExercise.exercise = exercise;
    QHash<QString, MissedProblem> listed;
    for (const TestRecord &record : records) {
        if (!ofExercise.contains(record))
            continue;
        ++grid.tests;
        for (const files::WrongProblem &problem : record.wrong) {
            ++grid.misses;
            if (const auto place = gridPlace(exercise, problem)) {
                grid.cells[(place->first - grid.firstRow) * grid.columns + (place->second - grid.firstColumn)]
                    .add(record.pupil);
                continue;
            }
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
    if (problems.size() > limit)
        problems.resize(limit);
    return problems;
}

} // namespace zorvan::records
