// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the teacher's window shows, held once: the records of the open
// folders and their pupils, the period chosen, the fluency read from the
// answer logs and the threshold of «наизусть», and the teacher's
// assignment in the open folders. The window sets it; each
// view observes what it shows and draws itself again once for each change.

#include "files/assignment.h"
#include "records/fluency.h"
#include "records/records.h"

#include <QObject>

#include <memory>

namespace zorvan::teacher {

class ClassData final : public QObject
{
    Q_OBJECT

public:
    explicit ClassData(QObject *parent = nullptr);

    // Every record, in chronological order, and their pupils (records::pupilsOf).
    const QList<records::TestRecord> &records() const { return m_records; }
    const QStringList &pupils() const { return m_pupils; }
    const records::Period &period() const { return m_period; }
    // What the answer logs gave for the period; nothing before they are read.
    const std::shared_ptr<const records::Fluency> &fluency() const { return m_fluency; }
    int threshold() const { return m_thresholdMs; }
    // The assignment of the open folders; when there is none, why a file
    // there could not be used, or empty.
    const std::optional<files::Assignment> &assignment() const { return m_assignment; }
    const QString &assignmentProblem() const { return m_assignmentProblem; }

    void setRecords(QList<records::TestRecord> records);
    // A period, or a threshold, the same as before changes nothing.
    void setPeriod(const records::Period &period);
    void setFluency(std::shared_ptr<const records::Fluency> fluency);
    void setThreshold(int thresholdMs);
    void setAssignment(const std::optional<files::Assignment> &assignment, const QString &problem);

Q_SIGNALS:
    void recordsChanged();
    void periodChanged();
    void fluencyChanged();
    void thresholdChanged();
    void assignmentChanged();

private:
    QList<records::TestRecord> m_records;
    QStringList m_pupils;
    records::Period m_period;
    std::shared_ptr<const records::Fluency> m_fluency;
    int m_thresholdMs = records::defaultFluencyThreshold;
    std::optional<files::Assignment> m_assignment;
    QString m_assignmentProblem;
};

} // namespace zorvan::teacher
