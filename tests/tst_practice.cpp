// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A practice session without its window: which facts it takes up from a
// pupil's history, the known facts it mixes in, the order it shows them in,
// a wrong answer retyped, the three ways it ends, the first check of a
// pupil with nothing to practise, and the log of it all. The generator is
// a fixed sequence of draws.

#include "drill/answerlogwriter.h"
#include "drill/practice.h"
#include "files/answerlog.h"
#include "files/answerlogreader.h"
#include "problems/tables.h"
#include "records/practice.h"
#include "support/answers.h"
#include "support/testenvironment.h"

#include <QFile>
#include <QMap>
#include <QTest>

using namespace std::chrono_literals;
using namespace zorvan;
using namespace zorvan::records;
using zorvan::testing::TestEnvironment;

using Logged = PracticeHistory::LoggedFact;
using Missed = PracticeHistory::MissedFact;

namespace {

// Drives the practice code without a window through fixed data and a repeatable draw sequence. The
// helpers turn readable fact texts into problem facts and back, so rows can be written and
// compared as strings. Target and known-fact selection are checked on hand-built histories, and a
// session is walked answer by answer. The first check, the three ways a session ends, the log file
// it leaves and a history read from a log and a test journal are checked through Practice with a
// test environment. Each `_data` slot fills the rows its matching slot runs once per row.
const QDate today(2026, 3, 20);

// Returns the day before `today` at the given hour, so facts logged at a later hour count as the
// later answer in every history built here.
QDateTime at(int hour)
{
    return QDateTime(today.addDays(-1), QTime(hour, 0));
}

// Draws that walk through [0, 1) and round again.
problems::NextDraw fixedDraws()
{
    // With `n` counting up from 0, `(n * 7) % 10` visits every residue once in ten calls: 0, 0.7,
    // 0.4, 0.1, 0.8, 0.5, 0.2, 0.9, 0.6, 0.3. The same sequence then starts again, so each run of
    // a test sees the same picks.
    return [n = 0]() mutable { return float((n++ * 7) % 10) / 10.0F; };
}

// Keeps the facts' order, so a comparison with an expected list also checks the order the code
// under test chose.
QStringList texts(const QList<problems::Fact> &facts)
{
    QStringList texts;
    for (const problems::Fact &fact : facts)
        texts.append(fact.text);
    return texts;
}

// Stops the whole test run if a text is not a fact of the exercise, so a mistyped row fails at
// once instead of silently dropping a fact.
problems::Fact fact(Exercise exercise, const QString &text)
{
    const std::optional<problems::Fact> found = problems::exerciseFact(exercise, text);
    if (!found)
        qFatal("no such fact: %s", qPrintable(text));
    return *found;
}

// Looks each text up in turn and keeps the given order.
QList<problems::Fact> facts(Exercise exercise, const QStringList &texts)
{
    QList<problems::Fact> found;
    for (const QString &text : texts)
        found.append(fact(exercise, text));
    return found;
}

QString answerTo(const problems::Fact &fact)
{
    return QString::number(fact.answer);
}

// Adding one always gives a number other than the answer, so this is wrong for every fact.
QString wrongAnswerTo(const problems::Fact &fact)
{
    return QString::number(fact.answer + 1);
}

} // namespace

// Qt Test fixture whose private slots run in declaration order; each `_data` slot fills the table
// its partner slot runs once per row.
class TestPractice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void targets_data();
    void targets();
    void knownFacts_data();
    void knownFacts();
    void sequence_data();
    void sequence();
    void wrongAnswerIsRetypedAndTheTargetStartsAgain();
    void learntNeedsTheLastTwoShowingsQuickAndRight_data();
    void learntNeedsTheLastTwoShowingsQuickAndRight();
    void endings_data();
    void endings();
    void endsWhenTheTimeIsUp();
    void firstCheckSpreadsOverTheExercise_data();
    void firstCheckSpreadsOverTheExercise();
    void firstCheck_data();
    void firstCheck();
    void historyFromLogAndJournal() const;
};

void TestPractice::targets_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<PracticeHistory>("history");
    QTest::addColumn<QStringList>("expected");

    // An empty history yields no targets at all.
    QTest::newRow("no history") << Exercise::Multiplication << PracticeHistory{} << QStringList{};

    PracticeHistory oneMissed;
    oneMissed.missed = {{QStringLiteral("7 x 8"), today.addDays(-3)}};
    QTest::newRow("one missed fact") << Exercise::Multiplication << oneMissed
                                     << QStringList{QStringLiteral("7 x 8 =")};

    PracticeHistory many;
    // Wrong facts come first, latest first: 6 x 7 (11 o'clock) before 3 x 4 (10 o'clock). Neither
    // the not-fluent 9 x 9 nor the fluent 2 x 2 appears in this row's expected list.
    many.logged = {{QStringLiteral("3 x 4"), FactStatus::Wrong, at(10)},
                   {QStringLiteral("6 x 7"), FactStatus::Wrong, at(11)},
                   {QStringLiteral("9 x 9"), FactStatus::NotFluent, at(12)},
                   {QStringLiteral("2 x 2"), FactStatus::Fluent, at(12)}};
    // The latest missed day here is yesterday, so 8 x 8 from five days back is dropped. Of
    // yesterday's, 6 x 7 is already a target, leaving 5 x 9 then 4 x 6, the later journal entry
    // first.
    many.missed = {{QStringLiteral("8 x 8"), today.addDays(-5)},
                   {QStringLiteral("4 x 6"), today.addDays(-1)},
                   {QStringLiteral("6 x 7"), today.addDays(-1)},
                   {QStringLiteral("5 x 9"), today.addDays(-1)}};
    QTest::newRow("many: wrong, then missed of the latest day, latest in the journal first")
        << Exercise::Multiplication << many
        << QStringList{QStringLiteral("6 x 7 ="), QStringLiteral("3 x 4 ="), QStringLiteral("5 x 9 ="),
                       QStringLiteral("4 x 6 =")};

    PracticeHistory notFluentOnly;
    // The fluent 18 : 2 is no target. The two not-fluent ones come latest first: 27 : 3 (14
    // o'clock) before 56 : 8 (9 o'clock).
    notFluentOnly.logged = {{QStringLiteral("56 : 8"), FactStatus::NotFluent, at(9)},
                            {QStringLiteral("27 : 3"), FactStatus::NotFluent, at(14)},
                            {QStringLiteral("18 : 2"), FactStatus::Fluent, at(15)}};
    QTest::newRow("не наизусть only, the latest first")
        << Exercise::Division << notFluentOnly
        << QStringList{QStringLiteral("27 : 3 ="), QStringLiteral("56 : 8 =")};

    PracticeHistory old;
    // Only the entry thirty days back survives. Thirty-one days back is too old, a day after
    // `today` is in the future, and a null date is never read as a day.
    old.missed = {{QStringLiteral("7 x 8"), today.addDays(-31)},
                  {QStringLiteral("6 x 8"), today.addDays(-30)},
                  {QStringLiteral("5 x 8"), today.addDays(1)},
                  {QStringLiteral("4 x 8"), QDate()}};
    QTest::newRow("old mistakes: 30 days back still, 31 no longer; a date ahead or unread never")
        << Exercise::Multiplication << old << QStringList{QStringLiteral("6 x 8 =")};

    PracticeHistory learntSince;
    learntSince.missed = {{QStringLiteral("7 x 8"), today.addDays(-2)}};
    // A fluent answer logged yesterday outweighs the test mistake two days back, so no target is
    // left.
    learntSince.logged = {{QStringLiteral("7 x 8"), FactStatus::Fluent, at(12)}};
    QTest::newRow("missed in a test, known by heart since")
        << Exercise::Multiplication << learntSince << QStringList{};

    PracticeHistory sums;
    // Plain and signed sums are both taken. The multiplication text and the bare `?` are not sums
    // and are skipped, and the later entry, 12 + 5, comes first.
    sums.missed = {{QStringLiteral("+7 - 4"), today},
                   {QStringLiteral("7 x 8"), today},
                   {QStringLiteral("?"), today},
                   {QStringLiteral("12 + 5"), today}};
    QTest::newRow("sums; what is no sum passed over")
        << Exercise::Sums << sums << QStringList{QStringLiteral("12 + 5 ="), QStringLiteral("+7 - 4 =")};
}

void TestPractice::targets()
{
    QFETCH(Exercise, exercise);
    QFETCH(PracticeHistory, history);
    QFETCH(QStringList, expected);

    // Compares texts, which carry the trailing ` =` of each fact, in the order `practiceTargets`
    // returns them.
    QCOMPARE(texts(practiceTargets(exercise, history, today)), expected);
}

void TestPractice::knownFacts_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<PracticeHistory>("history");
    QTest::addColumn<QStringList>("targets");
    QTest::addColumn<QStringList>("firstKnown"); // the known facts must begin with these
    QTest::addColumn<int>("least");              // and hold at least as many

    PracticeHistory fluent;
    // Six fluent facts, of which 7 x 8 is the target and must be left out. The other five are
    // expected latest first, from 2 x 7 (13 o'clock) down to 2 x 3.
    fluent.logged = {{QStringLiteral("2 x 3"), FactStatus::Fluent, at(9)},
                     {QStringLiteral("2 x 4"), FactStatus::Fluent, at(10)},
                     {QStringLiteral("2 x 5"), FactStatus::Fluent, at(11)},
                     {QStringLiteral("2 x 6"), FactStatus::Fluent, at(12)},
                     {QStringLiteral("2 x 7"), FactStatus::Fluent, at(13)},
                     {QStringLiteral("7 x 8"), FactStatus::Fluent, at(14)}};
    QTest::newRow("the pupil's own, none of them a target")
        << Exercise::Multiplication << fluent << QStringList{QStringLiteral("7 x 8")}
        << QStringList{QStringLiteral("2 x 7 ="), QStringLiteral("2 x 6 ="), QStringLiteral("2 x 5 ="),
                       QStringLiteral("2 x 4 ="), QStringLiteral("2 x 3 =")}
        << 5;

    PracticeHistory fewFluent;
    fewFluent.logged = {{QStringLiteral("2 x 3"), FactStatus::Fluent, at(9)}};
    // The class list holds the pupil's own 2 x 3 and the target 7 x 8, both expected to be
    // skipped. That leaves 5 x 5, 3 x 3, 4 x 4 after 2 x 3, in list order; 6 x 6 is not in the
    // expected beginning.
    fewFluent.classRight = {QStringLiteral("5 x 5"), QStringLiteral("2 x 3"), QStringLiteral("7 x 8"),
                            QStringLiteral("3 x 3"), QStringLiteral("4 x 4"), QStringLiteral("6 x 6")};
    QTest::newRow("too few of the pupil's: the class's most right after them")
        << Exercise::Multiplication << fewFluent << QStringList{QStringLiteral("7 x 8")}
        << QStringList{QStringLiteral("2 x 3 ="), QStringLiteral("5 x 5 ="), QStringLiteral("3 x 3 ="),
                       QStringLiteral("4 x 4 =")}
        << 4;

    // With no history there is no fixed beginning to check, only the count and the per-fact rules
    // in `knownFacts`.
    QTest::newRow("no answers at all: other facts of the table")
        << Exercise::Division << PracticeHistory{} << QStringList{QStringLiteral("56 : 8")} << QStringList{}
        << 4;
    // A signed sum as target; the per-fact check in `knownFacts` requires each known sum to be
    // signed as well.
    QTest::newRow("no answers at all: sums of the targets' range")
        << Exercise::Sums << PracticeHistory{} << QStringList{QStringLiteral("-7 + 4")} << QStringList{} << 4;
}

void TestPractice::knownFacts()
{
    QFETCH(Exercise, exercise);
    QFETCH(PracticeHistory, history);
    QFETCH(QStringList, targets);
    QFETCH(QStringList, firstKnown);
    QFETCH(int, least);

    const QList<problems::Fact> targetFacts = facts(exercise, targets);
    const QList<problems::Fact> known = practiceKnownFacts(exercise, history, targetFacts, fixedDraws());
    // Checked before `first()`, which needs at least that many items; every row sets `least` no
    // lower than the length of `firstKnown`.
    QVERIFY2(known.size() >= least, qPrintable(texts(known).join(u", ")));
    QCOMPARE(texts(known.first(firstKnown.size())), firstKnown);
    for (const problems::Fact &fact : known) {
        // Each known fact must be a non-target, appear once, and survive a round trip through
        // `factOf` and `exerciseFact` unchanged.
        QVERIFY2(!targetFacts.contains(fact), qPrintable(fact.text));
        QCOMPARE(known.count(fact), 1);
        QCOMPARE(problems::exerciseFact(exercise, factOf(fact.text)), fact);
        if (exercise == Exercise::Sums)
            QVERIFY2(fact.text.startsWith(u'+') || fact.text.startsWith(u'-'), qPrintable(fact.text));
    }
}

void TestPractice::sequence_data()
{
    QTest::addColumn<int>("targets");
    QTest::addColumn<int>("knownFacts");

    // The first two rows give enough known facts for runs of any length. The third gives only two,
    // so later runs must repeat known facts and the no-repeat check is skipped there.
    QTest::newRow("one target, known facts to spare") << 1 << 8;
    QTest::newRow("four targets") << 4 << 8;
    QTest::newRow("fewer known facts than a run needs") << 2 << 2;
}

// Every answer right and quick: each target's fourteen problems, the
// target first in each of its four runs, about three quarters of them
// known facts, none a target, no known fact twice in a run where there
// are enough of them; every target learnt.
void TestPractice::sequence()
{
    QFETCH(int, targets);
    QFETCH(int, knownFacts);

    // `first(targets)` takes the leading targets; every row asks for at most four, the length of
    // this list.
    const QList<problems::Fact> targetFacts = facts(
        Exercise::Multiplication,
        QStringList{QStringLiteral("6 x 7"), QStringLiteral("7 x 8"), QStringLiteral("8 x 9"),
                    QStringLiteral("6 x 9")}
            .first(targets));
    const QList<problems::Fact> known = facts(Exercise::Multiplication,
                                              QStringList{QStringLiteral("2 x 2"), QStringLiteral("2 x 3"),
                                                          QStringLiteral("2 x 4"), QStringLiteral("2 x 5"),
                                                          QStringLiteral("3 x 3"), QStringLiteral("3 x 4"),
                                                          QStringLiteral("5 x 5"), QStringLiteral("4 x 4")}
                                                  .first(knownFacts));
    PracticeSession session(targetFacts, known, fixedDraws());

    int knownShown = 0;
    // Each run is the target followed by `run` known facts. Over four runs that is 2 + 3 + 4 + 5 =
    // 14 problems, 10 of them known, which the totals after the loop check per target.
    for (int target = 0; target < targets; ++target) {
        for (int run = 1; run <= PracticeSession::runs; ++run) {
            QList<problems::Fact> inRun;
            for (int position = 0; position <= run; ++position) {
                QVERIFY(!session.finished());
                const problems::Fact shown = session.problem();
                QCOMPARE(session.showingTarget(), position == 0);
                if (position == 0) {
                    QCOMPARE(shown, targetFacts.at(target));
                } else {
                    QVERIFY2(!targetFacts.contains(shown), qPrintable(shown.text));
                    QVERIFY(known.contains(shown));
                    // Repeats inside a run are only ruled out when there are at least as many
                    // known facts as the run needs.
                    if (knownFacts >= run)
                        QVERIFY2(!inRun.contains(shown), qPrintable(shown.text));
                    inRun.append(shown);
                    ++knownShown;
                }
                // Every answer is right at 1.5 seconds. The outcome's number must equal the count
                // of answers so far, so numbering starts at 1 and goes up by one per answer.
                const PracticeOutcome outcome = session.enter(answerTo(shown), 1500);
                QCOMPARE(outcome.kind, PracticeOutcome::Right);
                QCOMPARE(outcome.fact, shown);
                QCOMPARE(outcome.number, session.answers());
            }
        }
    }
    QVERIFY(session.finished());
    QCOMPARE(session.answers(), 14 * targets);
    QCOMPARE(knownShown, 10 * targets);
    for (const PracticeTarget &result : session.results())
        QVERIFY2(result.learnt, qPrintable(result.fact.text));
    // Once finished, further input is ignored instead of scored.
    QCOMPARE(session.enter(QStringLiteral("1"), 1000).kind, PracticeOutcome::Ignored);
}

void TestPractice::wrongAnswerIsRetypedAndTheTargetStartsAgain()
{
    const problems::Fact target = fact(Exercise::Multiplication, QStringLiteral("7 x 8"));
    // One target and two known facts, so the draw order of known facts is decided by `fixedDraws`.
    PracticeSession session(
        {target}, facts(Exercise::Multiplication, {QStringLiteral("2 x 2"), QStringLiteral("3 x 3")}),
        fixedDraws());

    // Through the first run into the second: target, known, target, known.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(session.enter(answerTo(session.problem()), 1000).kind, PracticeOutcome::Right);
    // Three right answers cover run one (target, known) and the target of run two, so the fourth
    // problem is a known fact.
    const problems::Fact missed = session.problem();
    QVERIFY(!session.showingTarget());

    // Blank input is ignored and is neither counted nor marked wrong.
    QCOMPARE(session.enter(QStringLiteral("   "), 1000).kind, PracticeOutcome::Ignored);
    const PracticeOutcome wrong = session.enter(wrongAnswerTo(missed), 1000);
    QCOMPARE(wrong.kind, PracticeOutcome::Wrong);
    QCOMPARE(wrong.fact, missed);
    QVERIFY(session.correcting());
    // After a wrong answer the same fact stays shown for retyping.
    QCOMPARE(session.problem(), missed);

    // Under the correction only the right answer goes on; retyping is no answer.
    QCOMPARE(session.enter(wrongAnswerTo(missed), 1000).kind, PracticeOutcome::RetypedWrong);
    QVERIFY(session.correcting());
    // The answer count stays at four: three right answers plus the wrong one, with the ignored
    // blank and both retypes not counted.
    QCOMPARE(session.enter(answerTo(missed), 1000).kind, PracticeOutcome::Retyped);
    QVERIFY(!session.correcting());
    QCOMPARE(session.answers(), 4);

    // The target's sequence from its first run again: fourteen more to the end.
    QVERIFY(session.showingTarget());
    // A wrong answer anywhere in the target's sequence sends it back to its first run, target
    // first.
    QCOMPARE(session.problem(), target);
    int left = 0;
    while (!session.finished()) {
        QCOMPARE(session.enter(answerTo(session.problem()), 1000).kind, PracticeOutcome::Right);
        ++left;
    }
    // A full sequence again: 14 problems, as in `sequence`.
    QCOMPARE(left, 14);
}

void TestPractice::learntNeedsTheLastTwoShowingsQuickAndRight_data()
{
    QTest::addColumn<QList<int>>("targetTimes"); // ms to Enter at the target's four showings
    QTest::addColumn<bool>("learnt");

    // Known facts always take one second, so only the target's four times vary.
    QTest::newRow("all quick") << QList<int>{1000, 1000, 1000, 1000} << true;
    // Three seconds still counts as quick, and early slow showings do not matter when the last two
    // are quick.
    QTest::newRow("slow at first, the last two on the threshold")
        << QList<int>{9000, 9000, 3000, 3000} << true;
    // 3001 ms is one millisecond past the limit and breaks the last showing.
    QTest::newRow("the last just over the threshold") << QList<int>{1000, 1000, 1000, 3001} << false;
    QTest::newRow("the one before the last slow") << QList<int>{1000, 1000, 5000, 1000} << false;
}

void TestPractice::learntNeedsTheLastTwoShowingsQuickAndRight()
{
    QFETCH(QList<int>, targetTimes);
    QFETCH(bool, learnt);

    // One target and four known facts, enough for every run without repeats.
    PracticeSession session({fact(Exercise::Division, QStringLiteral("56 : 8"))},
                            facts(Exercise::Division,
                                  {QStringLiteral("4 : 2"), QStringLiteral("9 : 3"), QStringLiteral("8 : 4"),
                                   QStringLiteral("10 : 5")}),
                            fixedDraws());
    qsizetype showing = 0;
    while (!session.finished()) {
        // Only the target's showings take their time from the row, in order; `showing` ends at the
        // number of times the target was shown.
        const int ms = session.showingTarget() ? targetTimes.at(showing++) : 1000;
        session.enter(answerTo(session.problem()), ms);
    }
    QCOMPARE(showing, targetTimes.size());
    QCOMPARE(session.results().size(), 1);
    QCOMPARE(session.results().constFirst().learnt, learnt);
}

void TestPractice::endings_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("answers");

    // Two targets of 14 problems each give 28 answers.
    QTest::newRow("after the last target's sequence") << "right" << 28;
    // Every target showing is answered wrong, so the first target never gets past its sequence and
    // the session stops at 60 answers.
    QTest::newRow("after 60 answers, the target never got past") << "target wrong" << 60;
    // Sixty seconds pass before each answer, so eight answers reach eight minutes.
    QTest::newRow("after 8 minutes") << "slow" << 8;
}

void TestPractice::endings()
{
    QFETCH(QString, how);
    QFETCH(int, answers);

    TestEnvironment environment;
    // Draws the environment falls back on follow the fixed walk, making the session's picks
    // repeatable.
    environment.fallback = fixedDraws();
    AnswerLogWriter log(environment);
    Practice practice(environment, log);
    const QList<problems::Fact> targets = facts(Exercise::Multiplication,
                                                {QStringLiteral("6 x 7"), QStringLiteral("7 x 8")});
    // A plan with targets, known facts and an empty third part starts a session directly, without
    // the first check.
    practice.start(QStringLiteral("Петя"), Exercise::Multiplication,
                   PracticePlan{targets,
                                facts(Exercise::Multiplication,
                                      {QStringLiteral("2 x 2"), QStringLiteral("3 x 3"),
                                       QStringLiteral("4 x 4"), QStringLiteral("5 x 5")}),
                                {}});
    QVERIFY(practice.running());
    QVERIFY(!practice.checking());
    int enters = 0;
    PracticeStep step;
    // The cap of 1000 answers keeps a session that never ends from hanging the test.
    while (practice.running() && enters < 1000) {
        ++enters;
        const problems::Fact shown = practice.problem();
        if (how == u"slow")
            environment.passTime(60);
        // Only the first answer to a target is wrong. While correcting, the right answer is typed
        // through the common path below so the retype goes through.
        if (how == u"target wrong" && targets.contains(shown) && !practice.correcting()) {
            QCOMPARE(practice.enter(wrongAnswerTo(shown)).kind, PracticeStep::Wrong);
            continue;
        }
        step = practice.enter(answerTo(shown));
        // `problemShown` is called after each right answer that does not end the session, and not
        // after wrong answers or retypes.
        if (step.kind == PracticeStep::Right && !step.finished)
            practice.problemShown();
    }
    QVERIFY(step.finished);
    QCOMPARE(practice.answers().size(), answers);
    QVERIFY(!practice.correcting());
    QCOMPARE(practice.results().size(), 2);
    QCOMPARE(practice.enter(QStringLiteral("1")).kind, PracticeStep::Ignored);

    // Every scored answer logged, numbered through the session under its start.
    log.waitForAppends();
    QFile file(environment.path(QString::fromUtf16(files::answerLogName)));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // One header line, then one line per scored answer, checked field by field: pupil in field 3,
    // the same mode text in field 5, the session-wide answer number in field 7.
    const QList<QByteArray> lines = file.readAll().trimmed().split('\n');
    QCOMPARE(lines.size(), 1 + answers);
    for (int n = 1; n <= answers; ++n) {
        const QList<QByteArray> fields = lines.at(n).trimmed().split(';');
        QCOMPARE(QString::fromUtf8(fields.at(3)), QStringLiteral("Петя"));
        QCOMPARE(QString::fromUtf8(fields.at(5)), QStringLiteral("повторение"));
        QCOMPARE(fields.at(7).toInt(), n);
        // Field 6 of every line must equal the first answer's, so all answers share one value for
        // the session's start.
        QCOMPARE(fields.at(6), lines.at(1).split(';').at(6));
    }
}

void TestPractice::endsWhenTheTimeIsUp()
{
    TestEnvironment environment;
    AnswerLogWriter log(environment);
    Practice practice(environment, log);
    // Before any session has started, time running out is ignored.
    QCOMPARE(practice.timeUp().kind, PracticeStep::Ignored);
    // An empty plan sends the pupil into the first check.
    practice.start(QStringLiteral("Петя"), Exercise::Division, PracticePlan{});
    QVERIFY(practice.checking());
    QCOMPARE(practice.enter(answerTo(practice.problem())).kind, PracticeStep::Checked);
    const PracticeStep step = practice.timeUp();
    // Time running out ends the session even in the middle of the check, keeping the one answer
    // given.
    QCOMPARE(step.kind, PracticeStep::TimeUp);
    QVERIFY(step.finished);
    QVERIFY(!practice.running());
    QCOMPARE(practice.answers().size(), 1);
}

void TestPractice::firstCheckSpreadsOverTheExercise_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<float>("draw"); // every draw, or none: the fixed walk

    // A draw of -1 means the fixed walk. The other rows pin every draw to the lowest or highest
    // value, checking that extreme picks still spread over the exercise.
    QTest::newRow("multiplication") << Exercise::Multiplication << -1.0F;
    QTest::newRow("multiplication, every draw the lowest") << Exercise::Multiplication << 0.0F;
    QTest::newRow("division") << Exercise::Division << -1.0F;
    QTest::newRow("division, every draw the highest") << Exercise::Division << 0.999F;
    QTest::newRow("sums") << Exercise::Sums << -1.0F;
    QTest::newRow("sums, every draw the lowest") << Exercise::Sums << 0.0F;
}

void TestPractice::firstCheckSpreadsOverTheExercise()
{
    QFETCH(Exercise, exercise);
    QFETCH(float, draw);

    const QList<problems::Fact> check = firstCheckFacts(
        exercise, draw < 0 ? fixedDraws() : problems::NextDraw([draw] { return draw; }));
    QCOMPARE(check.size(), firstCheckSize);
    QMap<int, int> rows;
    QMap<int, int> seconds;
    int small = 0;
    int signedSums = 0;
    for (const problems::Fact &fact : check) {
        // Each fact appears once and survives a round trip through its text.
        QCOMPARE(check.count(fact), 1);
        QCOMPARE(problems::exerciseFact(exercise, factOf(fact.text)), fact);
        if (exercise == Exercise::Sums) {
            const bool isSigned = fact.text.startsWith(u'+') || fact.text.startsWith(u'-');
            signedSums += isSigned ? 1 : 0;
            // Counts sums whose two numbers and answer all lie within 10 either way, such as 7 + 3
            // = 10.
            if (std::abs(fact.first) <= 10 && std::abs(fact.second) <= 10 && std::abs(fact.answer) <= 10)
                ++small;
            continue;
        }
        // The multiplier, or the divisor, and the other number.
        const int row = exercise == Exercise::Multiplication ? fact.first : fact.second;
        ++rows[row];
        ++seconds[exercise == Exercise::Multiplication ? fact.second : fact.answer];
    }
    if (exercise == Exercise::Sums) {
        // Five of each training range: half signed, and at least half within 10.
        QCOMPARE(signedSums, firstCheckSize / 2);
        QVERIFY2(small >= firstCheckSize / 2, qPrintable(texts(check).join(u", ")));
        return;
    }
    // Every row 2 through 9 must appear, each at least twice, and the other number must take at
    // least eight values.
    QCOMPARE(rows.keys(), (QList<int>{2, 3, 4, 5, 6, 7, 8, 9}));
    for (const int times : std::as_const(rows))
        QVERIFY2(times >= 2, qPrintable(texts(check).join(u", ")));
    QVERIFY2(seconds.size() >= 8, qPrintable(texts(check).join(u", ")));
}

void TestPractice::firstCheck_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("unanswered");
    QTest::addColumn<int>("checkEnd");
    QTest::addColumn<int>("targets");

    // The third check fact is wrong and the fifth slow, giving two targets.
    QTest::newRow("one wrong, one slow") << "wrong, slow" << 4 << int(PracticeStep::TargetsFound) << 2;
    // Six wrong facts still give four targets, the first four missed.
    QTest::newRow("six wrong: four targets") << "six wrong" << 4 << int(PracticeStep::TargetsFound) << 4;
    // A fully right, quick check takes its targets from the 30 never-answered facts of the plan.
    QTest::newRow("all right and quick: facts never answered")
        << "right" << 30 << int(PracticeStep::AllRightAndQuick) << 4;
    // With nothing never-answered either, there is nothing to practise and the check ends the
    // session.
    QTest::newRow("all right and quick, nothing else to learn")
        << "right" << 0 << int(PracticeStep::AllRightAndQuick) << 0;
}

// A pupil with no target: twenty facts asked once each, no correction
// after a wrong answer, every answer logged; then the session on what the
// check found.
void TestPractice::firstCheck()
{
    QFETCH(QString, how);
    QFETCH(int, unanswered);
    QFETCH(int, checkEnd);
    QFETCH(int, targets);

    TestEnvironment environment;
    environment.fallback = fixedDraws();
    AnswerLogWriter log(environment);
    Practice practice(environment, log);
    PracticePlan plan;
    const problems::TableBank &bank = problems::multiplicationBank();
    // Entries are taken from 1 upwards, as many as the row's `unanswered` count.
    for (int entry = 1; entry <= unanswered; ++entry)
        plan.unanswered.append(bank.entry(entry));
    practice.start(QStringLiteral("Коля"), Exercise::Multiplication, plan);
    QVERIFY(practice.checking());
    QCOMPARE(practice.checkSize(), firstCheckSize);

    QList<problems::Fact> asked;
    QList<problems::Fact> missed;
    PracticeStep step;
    for (int n = 1; n <= firstCheckSize; ++n) {
        QCOMPARE(practice.problemNumber(), n);
        const problems::Fact shown = practice.problem();
        QVERIFY2(!asked.contains(shown), qPrintable(shown.text));
        asked.append(shown);
        const bool wrong = (how == u"six wrong" && n <= 6) || (how == u"wrong, slow" && n == 3);
        // Three and a half seconds pass before the fifth answer, past the three-second limit, so a
        // right answer still counts as missed.
        if (how == u"wrong, slow" && n == 5)
            environment.passTime(3.5);
        if (wrong || (how == u"wrong, slow" && n == 5))
            missed.append(shown);
        step = practice.enter(wrong ? wrongAnswerTo(shown) : answerTo(shown));
        QCOMPARE(step.kind, PracticeStep::Checked);
        QVERIFY(!practice.correcting());
        // `checkEnd` stays unset until the last check answer, which carries how the check ended.
        QCOMPARE(step.checkEnd == PracticeStep::NoCheckEnd, n < firstCheckSize);
    }
    QCOMPARE(int(step.checkEnd), checkEnd);
    QCOMPARE(practice.answers().size(), firstCheckSize);
    for (const files::Answer &answer : practice.answers())
        QCOMPARE(answer.mode, files::AnswerMode::Review);
    QCOMPARE(practice.targets(), targets);
    QCOMPARE(step.finished, targets == 0);
    QVERIFY(!practice.checking());
    if (targets == 0)
        return;
    // The targets: what the check found, wrong first; or facts not yet
    // answered, none of them asked in the check.
    QList<problems::Fact> found;
    for (const PracticeTarget &target : practice.results())
        found.append(target.fact);
    if (checkEnd == PracticeStep::TargetsFound) {
        // Targets are the missed facts in the order met, so a wrong third answer comes before a
        // slow fifth one.
        QCOMPARE(found, missed.first(targets));
    } else {
        for (const problems::Fact &fact : std::as_const(found))
            QVERIFY2(!asked.contains(fact) && plan.unanswered.contains(fact), qPrintable(fact.text));
    }
    // The practice after the check opens on its first target.
    QCOMPARE(practice.problem(), found.constFirst());
    // The facts answered right and quick are the known facts in between.
    QCOMPARE(practice.enter(answerTo(practice.problem())).kind, PracticeStep::Right);
    practice.problemShown();
    QVERIFY2(asked.contains(practice.problem()) && !missed.contains(practice.problem()),
             qPrintable(practice.problem().text));
}

// A log and a journal read into one pupil's history, and the targets and
// known facts it gives.
void TestPractice::historyFromLogAndJournal() const
{
    using files::Answer;
    QList<Answer> answers;
    // Builds one test-mode answer for the day before `today`, numbered in order of adding; the
    // problem text gets the trailing ` =`.
    const auto answer = [&answers](const QString &pupil, const QString &problem, int second, bool right,
                                   int ms) {
        Answer a = testing::loggedAnswer(today.addDays(-1), pupil, problem + QStringLiteral(" ="), right, ms,
                                         second);
        a.mode = files::AnswerMode::Test;
        a.number = int(answers.size()) + 1;
        answers.append(a);
    };
    const QString pupil = QStringLiteral("Петя Иванов");
    answer(pupil, QStringLiteral("7 x 8"), 1, false, 2000); // «ошибается»
    answer(pupil, QStringLiteral("6 x 7"), 2, true, 9000);  // «не наизусть»
    answer(pupil, QStringLiteral("2 x 2"), 3, true, 1000);  // «наизусть»
    answer(pupil, QStringLiteral("2 x 2"), 4, true, 1000);
    answer(QStringLiteral("Коля"), QStringLiteral("3 x 3"), 5, true, 1000); // the class's
    answer(QStringLiteral("Коля"), QStringLiteral("3 x 3"), 6, true, 1000);
    answer(QStringLiteral("Коля"), QStringLiteral("4 x 4"), 7, true, 1000);
    // An answer with an empty pupil name, which still feeds the class list below.
    answer(QStringLiteral(""), QStringLiteral("5 x 5"), 8, true, 1000);
    // An addition answer, outside the multiplication history read here.
    answer(pupil, QStringLiteral("7 + 3"), 9, false, 1000); // another exercise

    PracticeHistoryReader reader(pupil, Exercise::Multiplication);
    // The answers go through the real log format and back, each parsed answer fed to the reader,
    // and the parse must report no damage.
    QVERIFY(files::parseAnswerLog(files::answerLogBytes(answers, files::LogStart::Creating),
                                  [&reader](const files::AnswerView &answer) { reader.add(answer); })
                .damage.isEmpty());

    TestRecord test;
    test.pupil = pupil;
    test.exercise = Exercise::Multiplication;
    test.sortDate = today.addDays(-2);
    // The pupil's test two days back missed 9 x 9 and 2 x 2; the other pupil's test with 8 x 8
    // must not reach this history.
    test.wrong = {files::WrongProblem{QStringLiteral("9 x 9"), u'x', 9, 9},
                  files::WrongProblem{QStringLiteral("2 x 2"), u'x', 2, 2}};
    reader.add(test);
    TestRecord someoneElse = test;
    someoneElse.pupil = QStringLiteral("Коля");
    someoneElse.wrong = {files::WrongProblem{QStringLiteral("8 x 8"), u'x', 8, 8}};
    reader.add(someoneElse);

    const PracticeHistory history = reader.history();
    // Three logged facts: 7 x 8, 6 x 7, and 2 x 2 once although answered twice. The two missed
    // facts come from the pupil's own test only.
    QCOMPARE(history.logged.size(), 3);
    QCOMPARE(history.missed.size(), 2);
    // The two facts answered right twice, 2 x 2 and 3 x 3, lead the class list.
    QCOMPARE(history.classRight.mid(0, 2), (QStringList{QStringLiteral("2 x 2"), QStringLiteral("3 x 3")}));

    // The wrong 7 x 8, then the missed 9 x 9, then the not-fluent 6 x 7. 2 x 2 is missed in the
    // test but fluent since, so it is no target.
    QCOMPARE(texts(practiceTargets(Exercise::Multiplication, history, today)),
             (QStringList{QStringLiteral("7 x 8 ="), QStringLiteral("9 x 9 ="), QStringLiteral("6 x 7 =")}));
    const QList<problems::Fact> known = practiceKnownFacts(
        Exercise::Multiplication, history, practiceTargets(Exercise::Multiplication, history, today),
        fixedDraws());
    // The pupil's own fluent 2 x 2 first, then the class's 3 x 3, 4 x 4 and 5 x 5.
    QCOMPARE(texts(known),
             (QStringList{QStringLiteral("2 x 2 ="), QStringLiteral("3 x 3 ="), QStringLiteral("4 x 4 ="),
                          QStringLiteral("5 x 5 =")}));
}

// Runs the fixture without a GUI application, since no window is involved.
QTEST_GUILESS_MAIN(TestPractice)
#include "tst_practice.moc"
