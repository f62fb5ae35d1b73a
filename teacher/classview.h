// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/classmodel.h"
#include "records/fluency.h"
#include "records/summaries.h"

#include "teacher/journalview.h"

class QSortFilterProxyModel;
class QLabel;
class QTableView;

namespace zorvan::teacher {

class ClassData;

// One row a pupil: tests per exercise, last and average mark, trend, the
// date of the last test, and the facts known by heart in each exercise
// (each pupil's «наизусть N из M» from the answer logs). Sortable by any
// column. On paper: the class table.
class ClassView final : public JournalView
{
    Q_OBJECT

public:
    explicit ClassView(const ClassData &data, QWidget *parent = nullptr);

    void addToReport(Report &report) const override;

    const QList<records::ClassRow> &rows() const;
    QTableView *table() const { return m_table; }

Q_SIGNALS:
    void pupilActivated(const QString &pupil);

private:
    void refresh();

    const ClassData &m_data;
    records::ClassModel *m_model;
    QSortFilterProxyModel *m_sorted;
    QTableView *m_table;
    QLabel *m_failure;
};

} // namespace zorvan::teacher
