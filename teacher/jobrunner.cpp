// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/jobrunner.h"

namespace zorvan::teacher {

// The message is kept for resultOf to set as the failure when a result could not be made.
JobRunner::JobRunner(QString outOfMemory, QObject *parent)
    : QObject(parent), m_outOfMemory(std::move(outOfMemory))
{
}

QStringList JobRunner::failureLines() const
{
    // No failure gives no lines, otherwise one, matching failureCount's 0 or 1.
    return m_failure.isEmpty() ? QStringList() : QStringList{m_failure};
}

} // namespace zorvan::teacher
