// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What both programs do with the teacher's assignment (files/assignment.h).
//
// The pupils' program: while an assignment holds (its exercise is the one
// chosen, and today is not past its last day) a session's targets are
// chosen among the assigned facts:
//   1. the pupil's misses there, then the assigned facts the pupil's log
//      calls «не наизусть», in the order and by the rule of the usual
//      targets (records/practice.h);
//   2. then the assigned facts not answered yet, in the order of the file;
//   3. when the pupil knows every one of them by heart, the usual targets.
// An assignment missing, damaged or lapsed changes nothing. A session reads
// files::readAssignment() of the class folder beside the pupil's history
// (off the interface thread), takes steeredTargets() where it would take
// practiceTargets(), and shows assignmentWords() above the problem while
// holdingAssignment() gives one.
//
// The teacher's program: the assignment of the open folders, and how many
// of its facts each pupil knows by heart.

#include "files/assignment.h"
#include "files/folder.h"
#include "problems/fact.h"
#include "records/fluency.h"
#include "records/practice.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace zorvan::records {

// The assignment read from a class folder when it steers a session of
// `exercise` on `today`; nothing otherwise.
std::optional<files::Assignment> holdingAssignment(const files::AssignmentRead &read, Exercise exercise,
                                                   const QDate &today);

// The targets of a session while `assignment` holds, most pressing first,
// at most `limit` (see above).
QList<problems::Fact> assignedTargets(Exercise exercise, const files::Assignment &assignment,
                                      const PracticeHistory &history, const QDate &today,
                                      int limit = mostPracticeTargets);

// The targets of a session on `today`, for the assignment read from the
// class folder: assignedTargets() while it holds, practiceTargets() otherwise.
QList<problems::Fact> steeredTargets(Exercise exercise, const files::AssignmentRead &read,
                                     const PracticeHistory &history, const QDate &today);

// What the practice window shows above the problem: «Задание учителя: ×6, ×7».
QString assignmentWords(const files::Assignment &assignment);

// How many of the assigned facts the pupil knows by heart.
FluentCount assignedFluentCount(const Fluency &fluency, const QString &pupil,
                                const files::Assignment &assignment, int thresholdMs);
// "задание: 5 из 16 наизусть"
QString assignedFluentText(const FluentCount &count);

// The assignment as the teacher's window tells it: "Таблица умножения: ×6,
// ×7 — до 20.12.2026".
QString assignmentSummary(const files::Assignment &assignment);

// The assignment of the folders a teacher has open: the first that has one
// that reads, each folder in turn; one line for each file that
// could not be read or is damaged.
struct ClassAssignment
{
    std::optional<files::Assignment> assignment;
    QStringList problems;
};
ClassAssignment readClassAssignment(const QList<files::Folder> &folders);
// Writes the assignment into every folder, or takes it away from every one
// (`assignment` nothing); one line for each that failed.
QStringList saveClassAssignment(const QList<files::Folder> &folders,
                                const std::optional<files::Assignment> &assignment);

} // namespace zorvan::records
