// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A table's facts grid as a table model: each cell the fact and how often
// it was missed, by how many pupils, and, where the answer logs cover the
// tests, of how many answers in tests. MissesRole and MostRole give what
// colours a cell: its misses against the most of any cell.

#include "records/facts.h"
#include "records/fluency.h"

#include <QAbstractTableModel>
#include <QList>

#include <optional>

namespace zorvan::records {

class FactsGridModel final : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int MissesRole = Qt::UserRole + 1;
    static constexpr int MostRole = Qt::UserRole + 2;

    using QAbstractTableModel::QAbstractTableModel;

    // `answers`: the logs, where they cover the grid's tests, for the
    // answers to each fact (of `pupil`, or of the class).
    void setGrid(FactsGrid grid, const Fluency *answers, const std::optional<QString> &pupil);
    const FactsGrid &grid() const { return m_grid; }
    // The fact at a cell, as shown, and who missed it.
    QString fact(const QModelIndex &index) const;
    const Misses &misses(const QModelIndex &index) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString text(const QModelIndex &index) const;
    QString toolTip(const QModelIndex &index) const;

    FactsGrid m_grid;
    QList<int> m_answers; // a cell's answers in tests, row by row; empty without the logs
    int m_most = 0;
};

} // namespace zorvan::records
