// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The teacher's assignment in the words «Беглость» says it in, the same on
// the screen and on paper.

#include "files/assignment.h"
#include "records/fluency.h"

#include <QStringList>

namespace zorvan::teacher {

// «Задание для повторения: Таблица умножения: ×6, ×7 — до 20.12.2026.»
QString assignmentLine(const files::Assignment &assignment);
// «задание: 5 из 16 наизусть» of one pupil.
QString pupilAssigned(const records::Fluency &fluency, const QString &pupil,
                      const files::Assignment &assignment, int thresholdMs);
// Each pupil the answer logs know, with how many of the assigned facts the
// pupil knows by heart: «Маша — задание: 5 из 16 наизусть».
QStringList assignedByPupil(const records::Fluency &fluency, const files::Assignment &assignment,
                            int thresholdMs);

} // namespace zorvan::teacher
