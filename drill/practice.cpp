// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/practice.h"

#include "drill/answer.h"
#include "drill/answerlogwriter.h"
#include "files/journalformat.h"
#include "platform/environment.h"
#include "problems/fact.h"
#include "problems/sums.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace zorvan {

namespace {

// A whole number of 0..bound-1.
int drawBelow(int bound, const problems::NextDraw &next)
{
    // The clamp keeps the index inside 0..bound-1 whatever drawFromOne returns for the draw.
    return std::clamp(problems::drawFromOne(bound, next()) - 1, 0, bound - 1);
}

// The draws of `next`, each moved on along a walk of the golden ratio: as
// even as `next`'s, and still new facts where `next` keeps to a few values.
problems::NextDraw walking(const problems::NextDraw &next)
{
    // The lambda keeps `next` by reference, so it must not be used after the function it was made
    // from is gone. The step runs 0..999 and wraps. Example: if `next` returns 0.5 twice, the
    // first draw gives 0.5 and the second gives 0.5 + 0.618034 = 1.118034, whose fraction is
    // 0.118034.
    return [&next, step = 0]() mutable {
        const float draw = next() + 0.618034F * float(step++ % 1000);
        return draw - float(int(draw));
    };
}

template<typename T>
void shuffle(QList<T> &items, const problems::NextDraw &next)
{
    // Each position from the last down is swapped with a drawn position from 0 to itself.
    for (qsizetype i = items.size() - 1; i > 0; --i)
        items.swapItemsAt(i, drawBelow(int(i) + 1, next));
}

// Rows 2..9, and second numbers 2..9 for multiplication, 1..9 for division.
QList<problems::Fact> tableCheck(Exercise exercise, const problems::NextDraw &next)
{
    // The columns run from firstColumn to 9: eight of them when firstColumn is 2, nine when it is
    // 1.
    const int firstColumn = problems::tableGrid(exercise)->firstColumn;
    QList<int> columns(10 - firstColumn);
    std::iota(columns.begin(), columns.end(), firstColumn);
    shuffle(columns, next);

    // Row r takes columns[r] and then the column after it, round the list:
    // every row twice with two second numbers, no second number more than
    // twice.
    QList<problems::Fact> facts;
    for (int round = 0; round < 2; ++round) {
        for (int row = 2; row <= 9; ++row) {
            // With eight columns, row 2 takes columns[0] and then columns[1], and row 9 takes
            // columns[7] and then columns[0]. With nine columns, columns[0] and columns[8] are
            // used once each and the others twice.
            const int column = columns.at((row - 2 + round) % columns.size());
            facts.append(problems::gridFact(exercise, row, column));
        }
    }
    const problems::NextDraw walk = walking(next);
    // Tops the list up to 20 with distinct random facts, row 2..9 and any column. The walk lets
    // repeated draws still reach new facts, and the cap of 1000 tries ends the loop even when no
    // new fact turns up.
    for (int tries = 0; facts.size() < firstCheckSize && tries < 1000; ++tries) {
        const problems::Fact fact = problems::gridFact(exercise, 2 + drawBelow(8, walk),
                                                       firstColumn + drawBelow(int(columns.size()), walk));
        if (!facts.contains(fact))
            facts.append(fact);
    }
    return facts;
}

QList<problems::Fact> sumsCheck(const problems::NextDraw &next)
{
    constexpr int ranges = 4;
    const problems::NextDraw walk = walking(next);
    QList<problems::Fact> facts;
    problems::SumProblem sum;
    for (int button = 0; button < ranges; ++button) {
        const problems::SumRange range = problems::trainingRange(button);
        sum.rangeMax = range.rangeMax;
        sum.signedMode = range.signedMode;
        // The target is cumulative: 5, 10, 15, then 20. If a range yields only 3 new sums, the
        // next range aims for 10 in all and may add 7.
        const qsizetype wanted = (button + 1) * firstCheckSize / ranges;
        for (int tries = 0; facts.size() < wanted && tries < 1000; ++tries) {
            problems::generateSum(sum, walk);
            const problems::Fact fact = sum.fact();
            if (!facts.contains(fact))
                facts.append(fact);
        }
    }
    return facts;
}

} // namespace

QList<problems::Fact> firstCheckFacts(Exercise exercise, const problems::NextDraw &next)
{
    // The final shuffle mixes the facts so that they no longer come grouped by row or by range.
    QList<problems::Fact> facts = exercise == Exercise::Sums ? sumsCheck(next) : tableCheck(exercise, next);
    shuffle(facts, next);
    return facts;
}

PracticeSession::PracticeSession(QList<problems::Fact> targets, QList<problems::Fact> known,
                                 problems::NextDraw next, int thresholdMs)
    : m_targets(std::move(targets)), m_known(std::move(known)), m_next(std::move(next)),
      m_thresholdMs(thresholdMs), m_showings(m_targets.size())
{
    // A known fact that is also a target is dropped, so a run never shows a target as a known
    // fact. With no targets the session is finished from the start, and enter ignores every
    // answer.
    m_known.removeIf([this](const problems::Fact &fact) { return m_targets.contains(fact); });
    m_finished = m_targets.isEmpty();
    if (!m_finished)
        startRun(1);
}

const problems::Fact &PracticeSession::problem() const
{
    // This empty fact keeps the returned reference valid when there are no targets.
    static const problems::Fact none;
    if (m_targets.isEmpty())
        return none;
    // Position 0, or a run with no known facts, shows the target. The min keeps the last target on
    // show once advance has moved past it.
    if (m_position == 0 || m_position > m_runKnown.size())
        return m_targets.at(std::min<qsizetype>(m_target, m_targets.size() - 1));
    return m_runKnown.at(m_position - 1);
}

// A run of the target and `run` known facts: drawn without putting back
// where there are enough of them, else with.
void PracticeSession::startRun(int run)
{
    m_run = run;
    m_position = 0;
    m_runKnown.clear();
    if (m_known.isEmpty())
        return;
    // Draws without putting back and refills from the full list when it runs dry. With two known
    // facts, run 4 shows each of them twice.
    QList<problems::Fact> left = m_known;
    for (int drawn = 0; drawn < run; ++drawn) {
        if (left.isEmpty())
            left = m_known;
        const int index = problems::drawFromOne(int(left.size()), m_next()) - 1;
        m_runKnown.append(left.takeAt(std::clamp(index, 0, int(left.size()) - 1)));
    }
}

void PracticeSession::advance()
{
    // The order is the run's known facts, then the next run, and after run 4 the next target. With
    // no known facts every run is empty, so the target is shown four times in a row.
    if (m_position < m_runKnown.size()) {
        ++m_position;
        return;
    }
    if (m_run < runs) {
        startRun(m_run + 1);
        return;
    }
    ++m_target;
    if (m_target >= m_targets.size()) {
        m_finished = true;
        return;
    }
    startRun(1);
}

PracticeOutcome PracticeSession::enter(const QString &typed, qint64 enterMs)
{
    PracticeOutcome outcome;
    if (m_finished || typed.trimmed().isEmpty())
        return outcome;
    const problems::Fact &shown = problem();
    const bool right = normalizeAnswer(typed) == QString::number(shown.answer);

    // Under the correction only the right answer gets out. It is neither counted nor recorded as a
    // showing, and it restarts the current target's sequence from run 1, even when the wrong
    // answer was on a known fact.
    if (m_correcting) {
        if (!right) {
            outcome.kind = PracticeOutcome::RetypedWrong;
            return outcome;
        }
        m_correcting = false;
        outcome.kind = PracticeOutcome::Retyped;
        startRun(1);
        return outcome;
    }

    ++m_answers;
    outcome.fact = shown;
    outcome.number = m_answers;
    // Only showings of the target are recorded. A wrong answer is recorded as false before the
    // correction starts.
    if (showingTarget())
        m_showings[m_target].append(quickAndRight(right, enterMs, m_thresholdMs));
    if (!right) {
        m_correcting = true;
        outcome.kind = PracticeOutcome::Wrong;
        return outcome;
    }
    outcome.kind = PracticeOutcome::Right;
    advance();
    outcome.finished = m_finished;
    return outcome;
}

QList<PracticeTarget> PracticeSession::results() const
{
    QList<PracticeTarget> results;
    for (qsizetype i = 0; i < m_targets.size(); ++i) {
        const QList<bool> &showings = m_showings.at(i);
        // Learnt needs the last two showings both quick and right: [false, true, true] is learnt,
        // [true, false] is not.
        const bool learnt = showings.size() >= 2 && showings.at(showings.size() - 1)
            && showings.at(showings.size() - 2);
        results.append({m_targets.at(i), learnt});
    }
    return results;
}

int PracticeSession::learnt() const
{
    const QList<PracticeTarget> all = results();
    return int(std::count_if(all.cbegin(), all.cend(), [](const PracticeTarget &t) { return t.learnt; }));
}

Practice::Practice(Environment &environment, AnswerLogWriter &answerLog, int thresholdMs)
    : m_environment(environment), m_answerLog(answerLog), m_thresholdMs(thresholdMs)
{
}

void Practice::start(const QString &pupil, Exercise exercise, const PracticePlan &plan)
{
    m_pupil = pupil;
    m_exercise = exercise;
    m_plan = plan;
    m_answers.clear();
    m_checkWrong.clear();
    m_checkSlow.clear();
    m_checkKnown.clear();
    m_checked = 0;
    m_start = m_environment.steadyTime();
    m_startTime = timeOfDay(m_environment);
    m_running = true;
    const problems::NextDraw next = [this] { return m_environment.nextRandom(); };
    m_targets = plan.targets;
    // A plan with no targets starts with the first check, and no session exists until endCheck
    // builds one.
    m_checking = m_targets.isEmpty();
    m_check = m_checking ? firstCheckFacts(exercise, next) : QList<problems::Fact>();
    if (m_checking)
        m_session.reset();
    else
        m_session.emplace(m_targets, plan.known, next, m_thresholdMs);
    problemShown();
}

void Practice::problemShown()
{
    m_timer.problemShown(m_environment.steadyTime());
}

void Practice::edited(const QString &typed)
{
    if (m_running && !correcting())
        m_timer.edited(m_environment.steadyTime(), typed.size());
}

const problems::Fact &Practice::problem() const
{
    static const problems::Fact none;
    if (!m_running)
        return none;
    if (m_checking)
        return m_check.at(m_checked);
    return m_session->problem();
}

bool Practice::correcting() const
{
    // While running and not checking, start or endCheck has always built m_session, so
    // dereferencing it here is valid.
    return m_running && !m_checking && m_session->correcting();
}

int Practice::learnt() const
{
    return m_session ? m_session->learnt() : 0;
}

QList<PracticeTarget> Practice::results() const
{
    return m_session ? m_session->results() : QList<PracticeTarget>();
}

bool Practice::overLimits() const
{
    // Every logged answer counts, the check's as well; the time runs on the steady clock from
    // start.
    return m_answers.size() >= mostAnswers || m_environment.steadyTime() - m_start >= longest;
}

void Practice::log(const problems::Fact &fact, const QString &typed, bool right)
{
    files::Answer answer = answerNow(m_environment, m_timer);
    answer.pupil = files::journalPupilName(m_pupil);
    answer.exercise = m_exercise;
    answer.mode = files::AnswerMode::Review;
    answer.start = m_startTime;
    // The check's answers and the practice answers share one numbering, from 1.
    answer.number = int(m_answers.size()) + 1;
    answer.problem = fact.text;
    answer.answer = typed;
    answer.rightAnswer = QString::number(fact.answer);
    answer.right = right;
    m_answers.append(answer);
    m_answerLog.keep(answer);
}

PracticeStep Practice::enter(const QString &typed)
{
    PracticeStep step;
    if (!m_running || typed.trimmed().isEmpty())
        return step;

    if (m_checking) {
        // Each fact once, with no correction: the next fact whatever the answer.
        const problems::Fact fact = problem();
        const bool right = normalizeAnswer(typed) == QString::number(fact.answer);
        // Splits the check into three lists: wrong, right but slower than the threshold, and right
        // and quick.
        const qint64 enterMs = m_timer.answered(m_environment.steadyTime()).enterMs;
        log(fact, typed, right);
        if (!right)
            m_checkWrong.append(fact);
        else if (!quickAndRight(right, enterMs, m_thresholdMs))
            m_checkSlow.append(fact);
        else
            m_checkKnown.append(fact);
        step.kind = PracticeStep::Checked;
        ++m_checked;
        // Reaching a limit in the middle of the check finishes the session without endCheck, so no
        // targets are chosen.
        if (overLimits())
            return finish(step);
        if (m_checked < m_check.size()) {
            problemShown();
            return step;
        }
        return endCheck(step);
    }

    const qint64 enterMs = m_timer.answered(m_environment.steadyTime()).enterMs;
    const PracticeOutcome outcome = m_session->enter(typed, enterMs);
    switch (outcome.kind) {
    case PracticeOutcome::Ignored:
        return step;
    case PracticeOutcome::RetypedWrong:
        step.kind = PracticeStep::RetypedWrong;
        return step;
    case PracticeOutcome::Retyped:
        // Typing the right answer under the correction is no answer.
        step.kind = PracticeStep::Retyped;
        if (overLimits())
            return finish(step);
        problemShown();
        return step;
    case PracticeOutcome::Wrong:
        log(outcome.fact, typed, false);
        step.kind = PracticeStep::Wrong;
        return step;
    case PracticeOutcome::Right:
        log(outcome.fact, typed, true);
        step.kind = PracticeStep::Right;
        if (outcome.finished || overLimits())
            return finish(step);
        // Its time starts when the tick has gone and the problem shows.
        return step;
    }
    return step;
}

PracticeStep Practice::endCheck(PracticeStep step)
{
    m_checking = false;
    QList<problems::Fact> known = m_checkKnown;
    for (const problems::Fact &fact : std::as_const(m_plan.known)) {
        if (!known.contains(fact))
            known.append(fact);
    }
    // Wrong answers come first, then slow ones, cut to four: with 3 wrong and 2 slow, the targets
    // are the 3 wrong and the first slow one.
    m_targets = (m_checkWrong + m_checkSlow)
                    .first(
                        std::min<qsizetype>(mostPracticeTargets, m_checkWrong.size() + m_checkSlow.size()));
    step.checkEnd = PracticeStep::TargetsFound;
    if (m_targets.isEmpty()) {
        step.checkEnd = PracticeStep::AllRightAndQuick;
        // Only facts the check did not ask are taken, up to four. With none, the session built
        // below has no targets, is finished at once and ends the practice.
        for (const problems::Fact &fact : std::as_const(m_plan.unanswered)) {
            if (m_targets.size() >= mostPracticeTargets)
                break;
            if (!m_check.contains(fact) && !m_targets.contains(fact))
                m_targets.append(fact);
        }
    }
    // The known facts are the check's quick ones plus the plan's, without duplicates; the
    // session's constructor then drops any that became targets.
    m_session.emplace(
        m_targets, known, [this] { return m_environment.nextRandom(); }, m_thresholdMs);
    if (m_session->finished())
        return finish(step);
    problemShown();
    return step;
}

PracticeStep Practice::timeUp()
{
    // Once the session has ended, a late timer gives an Ignored step.
    if (!m_running)
        return {};
    PracticeStep step;
    step.kind = PracticeStep::TimeUp;
    return finish(step);
}

PracticeStep Practice::finish(PracticeStep step)
{
    m_running = false;
    m_checking = false;
    // The session is stopped but kept, so results() and learnt() still report on it after the end.
    if (m_session)
        m_session->stop();
    step.finished = true;
    return step;
}

} // namespace zorvan
