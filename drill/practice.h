// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// «Повторение» without its window: a practice session for one pupil and
// one exercise, built from the pupil's own answers (the facts chosen in
// records/practice.h), timed, limited, and every answer logged.
//
// Incremental rehearsal: a few facts the pupil misses (the targets, at
// most four) each come back again and again between growing runs of facts
// the pupil knows, so that most of what the pupil sees is answered right.
// A target's sequence is four runs:
//   target, known;  target, 2 known;  target, 3 known;  target, 4 known
// fourteen problems, ten of them known facts. The known facts are drawn
// afresh for every run, never twice in one run where there are enough of
// them, and are never a target.
//
// A wrong answer shows the correction: the pupil types the right answer,
// Enter goes on, and the target's sequence starts again from its first
// run. A target is learnt when its last two showings were answered right
// within the threshold. The session ends after the last target's sequence,
// after 60 answers or after 8 minutes, whichever comes first.
//
// A pupil whose history gives no target begins with a first check: up to
// 20 facts spread over the exercise (firstCheckFacts()), each shown once,
// with no correction. A fact answered wrong, or right but slower than the
// threshold, becomes a target: wrong ones first, then slow ones, in the
// order asked, four at most. The facts answered right and quickly join the
// known facts. When every fact was right and quick, the session takes up
// facts the pupil has never answered instead; when there are none, it
// ends there. The check's answers count towards the 60 and the 8 minutes.

#include "drill/answertimer.h"
#include "drill/byheart.h"
#include "drill/exercise.h"
#include "files/answerlog.h"
#include "problems/draw.h"
#include "problems/fact.h"

#include <QList>
#include <QString>
#include <QTime>

#include <chrono>
#include <optional>

namespace zorvan {

class AnswerLogWriter;
class Environment;

// A session practises at most this many targets.
inline constexpr int mostPracticeTargets = 4;

// A target at the end of a session.
struct PracticeTarget
{
    problems::Fact fact;
    bool learnt = false;

    bool operator==(const PracticeTarget &) const = default;
};

// What an Enter did to a session's sequence.
struct PracticeOutcome
{
    enum Kind {
        Ignored,      // an empty box, or the sequence is over
        Right,        // the next problem is on show
        Wrong,        // the correction is on show
        Retyped,      // the right answer typed under the correction: the target starts again
        RetypedWrong, // under the correction, still not the right answer
    };
    Kind kind = Ignored;
    // The answer scored (Right or Wrong): the problem and its number in
    // the sequence, from 1.
    problems::Fact fact;
    int number = 0;
    bool finished = false; // the sequence ended with this Enter
};

// The targets' sequences, without clock or limits.
class PracticeSession
{
public:
    static constexpr int runs = 4; // a target's runs hold 1..runs known facts

    PracticeSession(QList<problems::Fact> targets, QList<problems::Fact> known, problems::NextDraw next,
                    int thresholdMs = defaultFluencyThreshold);

    bool finished() const { return m_finished; }
    bool correcting() const { return m_correcting; }
    // The problem on show; under the correction, the one answered wrongly.
    const problems::Fact &problem() const;
    bool showingTarget() const { return m_position == 0; }
    int answers() const { return m_answers; }

    // An Enter with the answer box's text and the time from the problem's
    // appearing to the Enter.
    PracticeOutcome enter(const QString &typed, qint64 enterMs);
    // Ends the session where it stands.
    void stop()
    {
        m_finished = true;
        m_correcting = false;
    }

    QList<PracticeTarget> results() const;
    int learnt() const;

private:
    void startRun(int run);
    void advance();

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

// The first check of an exercise: up to 20 facts in a drawn order. For the
// tables each multiplier (each divisor) 2..9 twice, with sixteen different
// second numbers, each of them at most twice, then four more facts; for
// sums five from each training range.
inline constexpr int firstCheckSize = 20;
QList<problems::Fact> firstCheckFacts(Exercise exercise, const problems::NextDraw &next);

// What a session is built from, chosen from the pupil's history.
struct PracticePlan
{
    QList<problems::Fact> targets; // none: the session begins with a first check
    QList<problems::Fact> known;
    // Facts the pupil has never answered, for a check that finds nothing
    // to practise.
    QList<problems::Fact> unanswered;
};

// What an Enter, or the end of the time, did, for the window to show.
struct PracticeStep
{
    enum Kind {
        Ignored,      // nothing on show, or an empty box
        Checked,      // a fact of the first check answered: the next on show
        Right,        // the next problem is to be shown after the tick
        Wrong,        // the correction is on show
        Retyped,      // the correction gave way: the target from the start again
        RetypedWrong, // under the correction, still not the right answer
        TimeUp,       // the session's time ran out
    };
    Kind kind = Ignored;
    // The first check ended with this Enter, and what it found.
    enum CheckEnd { NoCheckEnd, TargetsFound, AllRightAndQuick };
    CheckEnd checkEnd = NoCheckEnd;
    bool finished = false; // the session ended
};

// One practice window's session. It keeps the problem on show, times each
// answer and keeps every scored answer for the answer log, with the mode
// «повторение», the whole session under one start time and numbered from 1.
class Practice
{
public:
    static constexpr int mostAnswers = 60;
    static constexpr std::chrono::minutes longest{8};

    Practice(Environment &environment, AnswerLogWriter &answerLog, int thresholdMs = defaultFluencyThreshold);

    // A session for `pupil` in `exercise`: the plan's targets, or a first
    // check when it has none.
    void start(const QString &pupil, Exercise exercise, const PracticePlan &plan);
    // The problem on show has just appeared (after the tick): its time
    // starts now.
    void problemShown();
    // The pupil changed the answer box to `typed`.
    void edited(const QString &typed);
    // Enter with `typed` in the answer box.
    PracticeStep enter(const QString &typed);
    // The session's time is up, with no Enter to notice it.
    PracticeStep timeUp();

    // What the window shows.
    bool running() const { return m_running; }
    bool checking() const { return m_checking; }
    const QString &pupil() const { return m_pupil; }
    Exercise exercise() const { return m_exercise; }
    // The problem on show; under the correction, the one answered wrongly.
    const problems::Fact &problem() const;
    bool correcting() const;
    // The number of the problem on show in the session, from 1.
    int problemNumber() const { return int(m_answers.size()) + 1; }
    // How many facts the check asks.
    int checkSize() const { return int(m_check.size()); }
    int targets() const { return int(m_targets.size()); }
    int learnt() const;

    // The targets, learnt or not; at the end, what the session did.
    QList<PracticeTarget> results() const;
    // The session's scored answers, as logged.
    const QList<files::Answer> &answers() const { return m_answers; }

private:
    PracticeStep finish(PracticeStep step);
    PracticeStep endCheck(PracticeStep step);
    bool overLimits() const;
    void log(const problems::Fact &fact, const QString &typed, bool right);

    Environment &m_environment;
    AnswerLogWriter &m_answerLog;
    int m_thresholdMs;

    bool m_running = false;
    bool m_checking = false;
    QString m_pupil;
    Exercise m_exercise = Exercise::Multiplication;
    PracticePlan m_plan;
    QList<problems::Fact> m_check;
    int m_checked = 0;
    QList<problems::Fact> m_checkWrong, m_checkSlow, m_checkKnown;
    QList<problems::Fact> m_targets;
    std::optional<PracticeSession> m_session;
    std::chrono::milliseconds m_start{0};
    QTime m_startTime; // of day, for the answer log
    AnswerTimer m_timer;
    QList<files::Answer> m_answers;
};

} // namespace zorvan
