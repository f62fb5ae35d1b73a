// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

#include <array>

namespace zorvan {

// The thresholds a teacher may choose for «наизусть», in milliseconds; the
// first is the default.
inline constexpr std::array<int, 3> fluencyThresholds{3000, 6000, 10000};
inline constexpr int defaultFluencyThreshold = fluencyThresholds.front();

// An answer that counts towards knowing a fact by heart: right, and
// entered within the threshold (the threshold itself included). The
// fluency of the answer logs (records/fluency.h), a practice target learnt
// and the first check of a practice session all go by it.
constexpr bool quickAndRight(bool right, qint64 enterMs, int thresholdMs)
{
    return right && enterMs <= thresholdMs;
}

} // namespace zorvan
