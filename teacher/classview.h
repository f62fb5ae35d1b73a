// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/summaries.h"

#include <QWidget>

class QSortFilterProxyModel;
class QStandardItemModel;
class QTableView;

namespace zorvan::teacher {

// One row a pupil: tests per exercise, last and average mark, trend and
// the date of the last test. Sortable by any column.
class ClassView final : public QWidget
{
    Q_OBJECT

public:
    explicit ClassView(QWidget *parent = nullptr);

    void setRecords(const QList<records::TestRecord> *records);
    void setPeriod(const records::Period &period);

    const QList<records::ClassRow> &rows() const { return m_rows; }
    QTableView *table() const { return m_table; }

Q_SIGNALS:
    void pupilActivated(const QString &pupil);

private:
    void refresh();

    const QList<records::TestRecord> *m_records = nullptr;
    records::Period m_period;
    QList<records::ClassRow> m_rows;
    QStandardItemModel *m_model;
    QSortFilterProxyModel *m_sorted;
    QTableView *m_table;
};

} // namespace zorvan::teacher
