// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a practice session (drill/practice.h) is built from: one pupil's
// history in one exercise, from the answer logs and the journals, and the
// facts chosen from it.
//
// The targets, most pressing first:
//   1. facts the pupil's answer log calls «ошибается», the latest first;
//   2. facts missed in the pupil's tests of the last 30 days, the latest
//      first, unless the log has since found them known by heart;
//   3. facts the log calls «не наизусть», the latest first.
// The known facts: the pupil's «наизусть» facts; where they are too few
// for the longest run (four), the facts the class answers right most often
// as well; where those are still too few, other facts of the exercise.
// With no target, the session begins with a first check; should that find
// everything right and quick, it takes up facts the pupil never answered.

#include "drill/practice.h"
#include "files/assignment.h"
#include "files/folder.h"
#include "problems/draw.h"
#include "problems/fact.h"
#include "records/fluency.h"
#include "records/records.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace zorvan::records {

// What a session is built from: one pupil's history in one exercise.
struct PracticeHistory
{
    // The pupil's facts in the answer log: status, and when last answered.
    struct LoggedFact
    {
        QString fact; // "7 x 8"
        FactStatus status = FactStatus::None;
        QDateTime latest;
    };
    QList<LoggedFact> logged;
    // The facts missed in the pupil's tests, with the test's date, in the
    // order of the journals.
    struct MissedFact
    {
        QString fact;
        QDate date;
    };
    QList<MissedFact> missed;
    // The facts the class answered right, the most often first.
    QStringList classRight;
};

// Gathers one pupil's history in one exercise from every answer of the
// logs and every test of the journals, in the order they are read.
class PracticeHistoryReader
{
public:
    PracticeHistoryReader(QString pupil, Exercise exercise);

    void add(const files::AnswerView &answer);
    void add(const TestRecord &record);

    PracticeHistory history(int thresholdMs = defaultFluencyThreshold) const;
    // Every answer of the exercise read, the class's too.
    const Fluency &fluency() const { return m_fluency; }

private:
    QString m_pupil;
    Exercise m_exercise;
    Fluency m_fluency;
    QHash<QString, QDateTime> m_latest; // the pupil's facts, when last answered
    QList<PracticeHistory::MissedFact> m_missed;
};

// The folders whose journals and answer logs hold a pupil's history. A
// pupil answers on whichever computer is free: every computer's folder of
// the class counts, and this computer's (`own`) wherever it is, once its
// first file has made it. File work.
QList<files::Folder> historyFolders(const files::Folder &classFolder, const files::Folder &own);

// One pupil's history in one exercise read from the journals and answer
// logs of the folders, with what could not be read: one line for
// each file that could not be read at all or that has damage.
struct PracticeRead
{
    PracticeHistory history;
    files::AssignmentRead assignment; // the teacher's, of the class folder
    QStringList problems;
    Fluency fluency; // every answer of the exercise read, for the pupil's counts
};
PracticeRead readPracticeHistory(const QList<files::Folder> &folders, const QString &pupil, Exercise exercise,
                                 int thresholdMs = defaultFluencyThreshold);
// The same for the practice window: the history of the class folder's
// folders (historyFolders()) and the teacher's assignment.
PracticeRead readPractice(const files::Folder &classFolder, const files::Folder &own, const QString &pupil,
                          Exercise exercise);

// The problem a fact stands for in an exercise, as its window would show
// it ("7 x 8" gives "7 x 8 =" with 56); nothing for a text that is no
// problem of the exercise.
std::optional<problems::Fact> practiceFact(Exercise exercise, QStringView fact);

// The targets of a session held on `today`, most pressing first; none
// when there is nothing to practise.
inline constexpr int missedDaysPractised = 30;
QList<problems::Fact> practiceTargets(Exercise exercise, const PracticeHistory &history, QDate today);

// The known facts a session draws from, never one of the targets.
QList<problems::Fact> practiceKnownFacts(Exercise exercise, const PracticeHistory &history,
                                         const QList<problems::Fact> &targets,
                                         const problems::NextDraw &next);

// The plan of a session held on `today`: its targets (steered by the
// teacher's assignment while it holds, records/assignment.h), known facts,
// and the facts the pupil never answered (in a drawn order; for sums,
// drawn from the training ranges).
PracticePlan practicePlan(Exercise exercise, const PracticeHistory &history, QDate today,
                          const problems::NextDraw &next, const files::AssignmentRead &assignment = {});

// The pupil's «наизусть N из M» (records/fluency.h) with a session's
// answers added to those read before it.
FluentCount fluentCountWith(Fluency fluency, const QString &pupil, Exercise exercise,
                            const QList<files::Answer> &answers, int thresholdMs = defaultFluencyThreshold);

} // namespace zorvan::records
