// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/answertimer.h"

#include <algorithm>
#include <limits>

namespace zorvan {

// Each problem starts afresh; -1 marks that no key has come yet.
void AnswerTimer::problemShown(std::chrono::milliseconds now)
{
    m_shown = now;
    m_firstKey = std::chrono::milliseconds{-1};
    m_corrections = 0;
    m_length = 0;
}

void AnswerTimer::edited(std::chrono::milliseconds now, qsizetype length)
{
    if (m_firstKey.count() < 0)
        m_firstKey = now;
    // Only shrinking counts: going from 5 characters to 3 adds 2, while a replacement of equal
    // length adds nothing; the count stops at the largest int.
    if (length < m_length) {
        const qsizetype removed = std::min<qsizetype>(m_length - length,
                                                      std::numeric_limits<int>::max() - m_corrections);
        m_corrections += int(removed);
    }
    m_length = length;
}

AnswerTimer::Times AnswerTimer::answered(std::chrono::milliseconds now) const
{
    // The steady clock never runs back; a test's scripted one might.
    const qint64 enter = std::max<qint64>(0, (now - m_shown).count());
    // With no key, the first-key time equals the Enter time; otherwise it is kept between 0 and
    // the Enter time.
    const qint64 firstKey = m_firstKey.count() < 0
        ? enter
        : std::clamp<qint64>((m_firstKey - m_shown).count(), 0, enter);
    return Times{firstKey, enter, m_corrections};
}

} // namespace zorvan
