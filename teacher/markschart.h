// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/summaries.h"

#include <QImage>
#include <QSize>

QT_BEGIN_NAMESPACE
class QChart;
QT_END_NAMESPACE

namespace zorvan::teacher {

// A pupil's marks over time, one line an exercise. The x axis gives the
// dates when every test has one, otherwise the tests' order.
QChart *marksChart(const records::PupilSummary &summary);

// The same chart laid out at `size` and drawn into an image `scale` times
// as large, for paper.
QImage marksChartImage(const records::PupilSummary &summary, QSize size, int scale);

} // namespace zorvan::teacher
