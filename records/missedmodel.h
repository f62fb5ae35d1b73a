// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Problems missed in the journals, most missed first, as a table: the
// pupil's page lists them with their exercise, the facts tab (for sums,
// which have no grid) with how many pupils missed each. The views render
// it and hide the columns they do not show.

#include "records/facts.h"

#include <QAbstractTableModel>
#include <QList>

namespace zorvan::records {

class MissedProblemsModel final : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Problem, ExerciseColumn, Misses, Pupils, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setProblems(QList<MissedProblem> problems);
    const MissedProblem &problem(int row) const { return m_problems.at(row); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<MissedProblem> m_problems;
};

} // namespace zorvan::records
