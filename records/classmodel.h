// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The class table as a table model: a row a pupil, with the tests of each
// exercise, the last and the average mark, the trend, the day of the last
// test and, where the answer logs tell, the facts known by heart in each
// exercise. SortRole gives each cell's order, MarkRole the last mark that
// colours its cell, PupilRole the pupil a row stands for.

#include "records/fluency.h"
#include "records/summaries.h"

#include <QAbstractTableModel>
#include <QList>

#include <memory>

namespace zorvan::records {

class ClassModel final : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column {
        Pupil,
        MultiplicationTests,
        DivisionTests,
        SumsTests,
        LastMark,
        AverageMark,
        TrendColumn,
        LastTest,
        MultiplicationFluent,
        DivisionFluent,
        SumsFluent,
        ColumnCount
    };
    static constexpr int SortRole = Qt::UserRole + 1;
    static constexpr int MarkRole = Qt::UserRole + 2;
    static constexpr int PupilRole = Qt::UserRole + 3;

    using QAbstractTableModel::QAbstractTableModel;

    void setRows(QList<ClassRow> rows, std::shared_ptr<const Fluency> fluency, int thresholdMs);
    const QList<ClassRow> &rows() const { return m_rows; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QVariant display(const ClassRow &row, int column) const;
    QVariant sortKey(const ClassRow &row, int rowIndex, int column) const;

    QList<ClassRow> m_rows;
    std::shared_ptr<const Fluency> m_fluency;
    int m_thresholdMs = defaultFluencyThreshold;
};

} // namespace zorvan::records
