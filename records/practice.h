// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A practice session for one pupil and one exercise, built from the pupil's
// own answers: incremental rehearsal. A few facts the pupil misses (the
// targets, at most four) each come back again and again between growing
// runs of facts the pupil knows, so that most of what the pupil sees is
// answered right. A target's sequence is four runs:
//   target, known;  target, 2 known;  target, 3 known;  target, 4 known
// fourteen problems, ten of them known facts. The known facts are drawn
// afresh for every run, never twice in one run where there are enough of
// them, and are never a target.
//
// The targets, most pressing first:
//   1. facts the pupil's answer log calls «ошибается», the latest first;
//   2. facts missed in the pupil's tests of the last 30 days, the latest
//      first, unless the log has since found them known by heart;
//   3. facts the log calls «не наизусть», the latest first.
// The known facts: the pupil's «наизусть» facts; where they are too few
// for the longest run (four), the facts the class answers right most often
// as well; where those are still too few, other facts of the exercise.
//
// A wrong answer shows the correction: the pupil types the right answer,
// Enter goes on, and the target's sequence starts again from its first
// run. A target is learnt when its last two showings were answered right
// within the threshold. The session ends after the last target's sequence,
// after 60 answers or after 8 minutes, whichever comes first.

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

#include <chrono>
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

private:
    QString m_pupil;
    Exercise m_exercise;
    Fluency m_fluency;
    QHash<QString, QDateTime> m_latest; // the pupil's facts, when last answered
    QList<PracticeHistory::MissedFact> m_missed;
};

// One pupil's history in one exercise read from the journals and answer
// logs of the folders, with what could not be read: one Russian line for
// each file that could not be read at all or that has damage.
struct PracticeRead
{
    PracticeHistory history;
    QStringList problems;
};
PracticeRead readPracticeHistory(const QList<files::Folder> &folders, const QString &pupil, Exercise exercise,
                                 int thresholdMs = defaultFluencyThreshold);

// The problem a fact stands for in an exercise, as its window would show
// it ("7 x 8" gives "7 x 8 =" with 56); nothing for a text that is no
// problem of the exercise.
std::optional<problems::Fact> practiceFact(Exercise exercise, QStringView fact);

// The targets of a session held on `today`, most pressing first; none
// when there is nothing to practise.
inline constexpr int mostPracticeTargets = 4;
inline constexpr int missedDaysPractised = 30;
QList<problems::Fact> practiceTargets(Exercise exercise, const PracticeHistory &history, QDate today);

// The known facts a session draws from, never one of the targets.
QList<problems::Fact> practiceKnownFacts(Exercise exercise, const PracticeHistory &history,
                                         const QList<problems::Fact> &targets,
                                         const problems::NextDraw &next);

// A target at the end of a session.
struct PracticeTarget
{
    problems::Fact fact;
    bool learnt = false;

    bool operator==(const PracticeTarget &) const = default;
};

// What an Enter did, for the window to show.
struct PracticeOutcome
{
    enum Kind {
        Ignored,      // an empty box, or the session is over
        Right,        // the next problem is on show
        Wrong,        // the correction is on show
        Retyped,      // the right answer typed under the correction: the target starts again
        RetypedWrong, // under the correction, still not the right answer
    };
    Kind kind = Ignored;
    // The answer scored (Right or Wrong): the problem and its number in
    // the session, from 1.
    problems::Fact fact;
    int number = 0;
    bool finished = false; // the session ended with this Enter
};

class PracticeSession
{
public:
    static constexpr int runs = 4; // a target's runs hold 1..runs known facts
    static constexpr int mostAnswers = 60;
    static constexpr std::chrono::minutes longest{8};

    PracticeSession(QList<problems::Fact> targets, QList<problems::Fact> known, problems::NextDraw next,
                    int thresholdMs = defaultFluencyThreshold);

    bool finished() const { return m_finished; }
    bool correcting() const { return m_correcting; }
    // The problem on show; under the correction, the one answered wrongly.
    const problems::Fact &problem() const;
    bool showingTarget() const { return m_position == 0; }
    int answers() const { return m_answers; }

    // An Enter with the answer box's text, the time from the problem's
    // appearing to the Enter, and the time since the session began.
    PracticeOutcome enter(const QString &typed, qint64 enterMs, std::chrono::milliseconds sinceStart);
    // Ends the session where it stands (its time is up).
    void stop() { m_finished = true; }

    QList<PracticeTarget> results() const;

private:
    void startRun(int run);
    void advance();
    bool overLimits(std::chrono::milliseconds sinceStart) const;

    QList<problems::Fact> m_targets;
    QList<problems::Fact> m_known;
    problems::NextDraw m_next;
    int m_thresholdMs;

    int m_target = 0;   // the target whose sequence runs
    int m_run = 1;      // its run, 1..runs
    int m_position = 0; // 0: the target; 1..m_run: a known fact
    QList<problems::Fact> m_runKnown;
    QList<QList<bool>> m_showings; // per target: each showing answered right within the threshold
    int m_answers = 0;
    bool m_correcting = false;
    bool m_finished = false;
};

} // namespace zorvan::records
