// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/classmodel.h"
#include "records/fluency.h"
#include "records/summaries.h"

#include <memory>

#include <QWidget>

class QSortFilterProxyModel;
class QLabel;
class QTableView;

namespace zorvan::teacher {

// One row a pupil: tests per exercise, last and average mark, trend, the
// date of the last test, and the facts known by heart in each exercise. Sortable by any column.
class ClassView final : public QWidget
{
    Q_OBJECT

public:
    explicit ClassView(QWidget *parent = nullptr);

    void setRecords(const QList<records::TestRecord> *records);
    void setPeriod(const records::Period &period);
    // The answer logs' fluency, for each pupil's «наизусть N из M».
    void setFluency(std::shared_ptr<const records::Fluency> fluency, int thresholdMs);

    const QList<records::ClassRow> &rows() const;
    QTableView *table() const { return m_table; }

Q_SIGNALS:
    void pupilActivated(const QString &pupil);

private:
    void refresh();

    const QList<records::TestRecord> *m_records = nullptr;
    records::Period m_period;
    std::shared_ptr<const records::Fluency> m_fluency;
    int m_thresholdMs = records::defaultFluencyThreshold;
    records::ClassModel *m_model;
    QSortFilterProxyModel *m_sorted;
    QTableView *m_table;
    QLabel *m_failure;
};

} // namespace zorvan::teacher
