// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/missedmodel.h"
#include "drill/exercisecaption.h"

#include "records/wording.h"

#include <QCoreApplication>

namespace zorvan::records {

void MissedProblemsModel::setProblems(QList<MissedProblem> problems)
{
    // Resetting the model tells attached views that every row may have changed, since the new list
    // can differ in length and order. The argument is taken by value and moved in.
    beginResetModel();
    m_problems = std::move(problems);
    endResetModel();
}

int MissedProblemsModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: only the invalid root has rows, one per missed problem, and any valid
    // parent (a cell) has none.
    return parent.isValid() ? 0 : int(m_problems.size());
}

int MissedProblemsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant MissedProblemsModel::data(const QModelIndex &index, int role) const
{
    // checkIndex() rejects an invalid index, an index of another model, a row or column out of
    // range, and a child index. This keeps the at() below within m_problems.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role == Qt::TextAlignmentRole)
        return index.column() == Misses || index.column() == Pupils ? QVariant(Qt::AlignCenter) : QVariant();
    if (role != Qt::DisplayRole)
        return {};
    const MissedProblem &problem = m_problems.at(index.row());
    switch (index.column()) {
    case Problem:
        return shownProblem(problem.exercise, problem.text);
    case ExerciseColumn:
        return exerciseCaption(problem.exercise);
    case Misses:
        // Returned as a number rather than text, so it compares numerically wherever a view sorts
        // by it.
        return problem.misses.count;
    case Pupils:
        return problem.misses.pupils();
    default:
        return {};
    }
}

QVariant MissedProblemsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and every role other than display fall through to the base class, whose
    // display text for a section is its number plus one.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Problem:
        // All four headers use the same translation context as the other records texts.
        return QCoreApplication::translate("zorvan::records::Texts", "Пример");
    case ExerciseColumn:
        return QCoreApplication::translate("zorvan::records::Texts", "Упражнение");
    case Misses:
        return QCoreApplication::translate("zorvan::records::Texts", "Ошибок");
    case Pupils:
        return QCoreApplication::translate("zorvan::records::Texts", "Учеников");
    default:
        return {};
    }
}

} // namespace zorvan::records
