// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/classdata.h"

#include <utility>

namespace zorvan::teacher {

ClassData::ClassData(QObject *parent) : QObject(parent) { }

// Always emits recordsChanged, even when the new records equal the old, so every view rebuilds.
void ClassData::setRecords(QList<records::TestRecord> records)
{
    m_records = std::move(records);
    // Pupils are derived from the stored list after the move, so the two never disagree.
    m_pupils = records::pupilsOf(m_records);
    Q_EMIT recordsChanged();
}

void ClassData::setPeriod(const records::Period &period)
{
    // Only from and to are compared; an equal period returns early, so no view redraws for
    // nothing.
    if (period.from == m_period.from && period.to == m_period.to)
        return;
    m_period = period;
    Q_EMIT periodChanged();
}

void ClassData::setFluency(std::shared_ptr<const records::Fluency> fluency)
{
    // The fluency before lives until every view has let it go.
    const std::shared_ptr<const records::Fluency> before = std::exchange(m_fluency, std::move(fluency));
    // The old pointer sits in `before` until after the signal returns, so this object's reference
    // drops only once directly connected views have seen the new one.
    Q_EMIT fluencyChanged();
}

void ClassData::setThreshold(int thresholdMs)
{
    // The same threshold returns early, without a signal.
    if (thresholdMs == m_thresholdMs)
        return;
    m_thresholdMs = thresholdMs;
    Q_EMIT thresholdChanged();
}

void ClassData::setAssignment(const std::optional<files::Assignment> &assignment, const QString &problem)
{
    // Assignment and problem are set together, and the signal fires every time.
    m_assignment = assignment;
    m_assignmentProblem = problem;
    Q_EMIT assignmentChanged();
}

} // namespace zorvan::teacher
