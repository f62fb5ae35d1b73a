// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A practice sheet of a pupil's own mistakes: as many problems of one
// exercise as a test has, in which the facts the pupil missed most each
// stand at least twice, mixed with other facts of the same exercise.

#include "files/journalformat.h"
#include "records/facts.h"

#include <QList>
#include <QString>

namespace zorvan::records {

struct PracticeProblem
{
    QString text;        // as printed: "7 × 8 =", "56 : 8 =", "+7 - 4 ="
    QString answer;      // "56", "7", "3"
    bool missed = false; // one of the pupil's own mistakes
    bool operator==(const PracticeProblem &) const = default;
};

inline constexpr int practiceSheetSize = files::testLength;
// At most this many of the pupil's mistakes go on a sheet, each twice, so
// that at least a third of the sheet is other facts.
inline constexpr int mostMistakesOnASheet = 10;

// The missed facts of `pupil` in `exercise` over `period` that a sheet
// can hold (facts the exercise gives, problems::exerciseFact(), most missed
// first, at most mostMistakesOnASheet).
QList<MissedProblem> practiceMistakes(const QList<TestRecord> &records, const QString &pupil,
                                      Exercise exercise, const Period &period);

// The sheet: its order comes from `seed`, so a sheet can be made again.
QList<PracticeProblem> practiceSheet(const QList<TestRecord> &records, const QString &pupil,
                                     Exercise exercise, const Period &period, quint32 seed);

} // namespace zorvan::records
