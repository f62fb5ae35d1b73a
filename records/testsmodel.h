// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The tests as a table: one row a test, and the proxy that sorts and
// filters them for the view.

#include "records/records.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>

#include <optional>

namespace zorvan::records {

class TestsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column {
        Date,
        Pupil,
        ExerciseColumn,
        Errors,
        Percent,
        Time,
        Mark,
        WrongProblems,
        Folder,
        ColumnCount
    };
    // The mark as a number 2..5 (0 for none), for the views that colour it.
    static constexpr int MarkRole = Qt::UserRole + 1;

    explicit TestsModel(QObject *parent = nullptr);

    // Records in chronological order; the model keeps its own copy.
    void setRecords(QList<TestRecord> records);
    const QList<TestRecord> &records() const { return m_records; }
    const TestRecord &record(int row) const { return m_records.at(row); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<TestRecord> m_records;
};

// Sorts by any column (ties, and the date column itself, in the order the
// tests were taken) and filters by pupil, exercise, period and a text
// found anywhere in the row.
class TestsFilter : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit TestsFilter(QObject *parent = nullptr);

    void setPupil(const std::optional<QString> &pupil);
    void setExercise(const std::optional<Exercise> &exercise);
    void setPeriod(const Period &period);
    void setText(const QString &text);

    const std::optional<QString> &pupil() const { return m_pupil; }
    const std::optional<Exercise> &exercise() const { return m_exercise; }
    const Period &period() const { return m_period; }

    // The records the view shows, in its order.
    QList<const TestRecord *> shownRecords() const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    const TestsModel *tests() const;

    std::optional<QString> m_pupil;
    std::optional<Exercise> m_exercise;
    Period m_period;
    QString m_text;
};

} // namespace zorvan::records
