// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The drill without its window: what each mode button and each Enter does,
// and what a finished test reports and writes.

#include "drill/answerlogwriter.h"
#include "drill/drill.h"
#include "drill/spoken.h"
#include "files/cp1251.h"
#include "support/exercises.h"
#include "support/fixtures.h"
#include "support/testenvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

using namespace zorvan;
using namespace zorvan::testing;

// Exercises the Drill model with no window, driven through a TestEnvironment whose draws, clock,
// locale and folders each test scripts. Each test builds a Run, which wires an environment, a
// DrillState and an answer log into one Drill and loads it. The test then calls choose, start and
// enter in the order a pupil would, and checks the outcomes, the state fields, the lamps, the
// journal bytes on disk and the warning texts. A test is only scored after choose has picked a
// test and start has named a pupil, and it finishes on its thirtieth Enter. The three enums are
// registered as metatypes so they can serve as data-table columns.
Q_DECLARE_METATYPE(zorvan::EnterOutcome::Kind)
Q_DECLARE_METATYPE(zorvan::AnswerBoxChange)
Q_DECLARE_METATYPE(zorvan::LampState)

namespace {

// A drill of one exercise in a run of its own.
struct Run
{
    // The drill is handed the three members above it and loaded once here; tests that change
    // environment settings that load reads call load again themselves.
    explicit Run(Exercise exercise) : drill(definition(exercise), state, environment, answerLog)
    {
        drill.load();
    }

    // The window's test `test` set up and started for `pupil`.
    void startTest(const QString &pupil = QStringLiteral("Маша"), int test = 0)
    {
        // choose only sets the test up; it is start with a pupil that puts the first problem on
        // show and starts scoring.
        drill.choose({ModeAction::Test, test});
        drill.start(pupil);
    }

    // Members are built in declaration order, so environment, state and answerLog must stay above
    // drill, which takes them in its initializer; moving drill up would give it members that are
    // not yet constructed.
    TestEnvironment environment;
    DrillState state;
    AnswerLogWriter answerLog{environment};
    Drill drill;
};

// Where each exercise's window stands before an Enter: the row's "state".
void reach(Run &run, const QString &where)
{
    // Each branch repeats the steps of the one before it, and any other text, such as "fresh",
    // does nothing, leaving the drill as loaded with nothing on show.
    Drill &drill = run.drill;
    if (where == u"training") {
        drill.choose({ModeAction::Training, 1});
    } else if (where == u"correction") {
        drill.choose({ModeAction::Training, 1});
        // A wrong answer in training leaves the correction on show, which is the "correction"
        // state.
        drill.enter(wrongAnswer(drill.problem()));
    } else if (where == u"test set up") {
        drill.choose({ModeAction::Test, 0});
    } else if (where == u"test running") {
        run.startTest();
    } else if (where == u"test finished") {
        run.startTest();
        // Thirty right answers are a whole test, so the drill ends up with a finished test and an
        // empty problem.
        for (int i = 0; i < 30; ++i)
            drill.enter(rightAnswer(drill.problem()));
    }
}

} // namespace

// Each table-driven test slot is paired with a _data slot that QTest runs first to fill that
// test's rows.
class DrillModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void enter_data();
    void enter();
    void wrongTrainingAnswerShowsTheCorrection_data();
    void wrongTrainingAnswerShowsTheCorrection();
    void modeButtons_data();
    void modeButtons();
    void startWithoutAPupilOnlyResetsTheCounts();
    void aTestFromStartToFinish_data();
    void aTestFromStartToFinish();
    void workedExample();
    void testTimeIgnoresTheTimeOfDay_data();
    void testTimeIgnoresTheTimeOfDay();
    void journalDateFitsTheCodePage_data();
    void journalDateFitsTheCodePage();
    void unsavedResultIsReported_data();
    void unsavedResultIsReported();
    void journalsGoToTheComputerFolder();
    void anotherComputerInTheFolderIsTold();
    void aComputerFolderThatCannotBeMadeIsReported_data();
    void aComputerFolderThatCannotBeMadeIsReported();
    void problemsInWords_data();
    void problemsInWords();
};

// Crosses every exercise with each window state and each kind of typed text. A lamp value of -1
// means no lamp was lit; 0 means the first lamp, since only the first answer of a test is given.
void DrillModelTest::enter_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("typed"); // "right", "wrong", or the text itself
    QTest::addColumn<EnterOutcome::Kind>("kind");
    QTest::addColumn<AnswerBoxChange>("answerBox");
    QTest::addColumn<int>("lamp");

    // Short names keep each row on one line; "next" is the box change that comes with a new
    // problem.
    const auto ignored = EnterOutcome::Ignored;
    const auto keep = AnswerBoxChange::Keep;
    const auto next = AnswerBoxChange::ClearAndFocus;
    for (const Exercise e : allExercises) {
        const char *name = rowName(e);
        // "fresh" matches no branch in reach, so Enter arrives before any mode button has been
        // pressed.
        QTest::addRow("%s: nothing on show", name) << e << "fresh"
                                                   << "5" << ignored << keep << -1;
        QTest::addRow("%s: right in training", name) << e << "training"
                                                     << "right" << EnterOutcome::Right << next << -1;
        QTest::addRow("%s: wrong in training", name) << e << "training"
                                                     << "wrong" << EnterOutcome::Wrong << keep << -1;
        // An empty box is ignored, but a single blank counts as a wrong answer, as the next row
        // shows.
        QTest::addRow("%s: empty box", name) << e << "training"
                                             << "" << ignored << keep << -1;
        QTest::addRow("%s: blanks are an answer", name) << e << "training"
                                                        << " " << EnterOutcome::Wrong << keep << -1;
        QTest::addRow("%s: text while the correction shows", name)
            << e << "correction"
            << "right" << EnterOutcome::CorrectionLeft << next << -1;
        // Only the multiplication window leaves the correction on an empty box.
        QTest::addRow("%s: empty box while the correction shows", name)
            << e << "correction"
            << "" << (e == Exercise::Multiplication ? EnterOutcome::CorrectionLeft : ignored)
            << (e == Exercise::Multiplication ? next : keep) << -1;
        // Set up but not started, the test has no problem on show, so Enter is ignored.
        QTest::addRow("%s: test set up", name) << e << "test set up"
                                               << "5" << ignored << keep << -1;
        // In a test, a wrong answer also clears the box and moves on, unlike in training, and
        // either kind lights lamp 0.
        QTest::addRow("%s: right in a test", name) << e << "test running"
                                                   << "right" << EnterOutcome::Right << next << 0;
        QTest::addRow("%s: wrong in a test", name) << e << "test running"
                                                   << "wrong" << EnterOutcome::Wrong << next << 0;
        QTest::addRow("%s: test finished", name) << e << "test finished"
                                                 << "5" << ignored << keep << -1;
    }
}

// Puts the drill in the row's state, types the row's text and checks the outcome against the row.
// It also checks that a new problem was drawn only when the box was cleared, and that an ignored
// Enter left the problem unchanged.
void DrillModelTest::enter()
{
    QFETCH(Exercise, exercise);
    QFETCH(QString, where);
    QFETCH(QString, typed);
    Run run(exercise);
    // Draws that never give a sum of 0, so that blanks (read as 0) are wrong.
    run.environment.fallback = [] { return 0.5f; };
    reach(run, where);
    const QString problem = run.drill.problem();
    // The draw count is taken before Enter so that the comparison below can tell whether Enter
    // itself drew a new problem.
    const int draws = run.environment.drawsTaken;
    // The words "right" and "wrong" are replaced by answers worked out from the problem actually
    // on show; any other text is typed as it stands.
    if (typed == u"right")
        typed = rightAnswer(problem);
    else if (typed == u"wrong")
        typed = wrongAnswer(problem);

    const EnterOutcome outcome = run.drill.enter(typed);
    QTEST(outcome.kind, "kind");
    QTEST(outcome.answerBox, "answerBox");
    QTEST(outcome.lamp, "lamp");
    // No row finishes a test: in the "test finished" row the thirtieth answer came inside reach,
    // and this Enter is ignored.
    QVERIFY(!outcome.finished);
    // A new problem comes exactly when the answer box is cleared for it.
    const bool moved = outcome.answerBox == AnswerBoxChange::ClearAndFocus;
    QCOMPARE(run.environment.drawsTaken > draws, moved);
    // Only rows that lit a lamp are checked here, and lamp 0 must show the same verdict as the
    // outcome.
    if (outcome.lamp >= 0)
        QCOMPARE(run.drill.lamp(0),
                 outcome.kind == EnterOutcome::Right ? LampState::Right : LampState::Wrong);
    if (outcome.kind == EnterOutcome::Ignored)
        QCOMPARE(run.drill.problem(), problem);
}

// Each row gives the draws that produce a known training problem, and the right answer shown in
// the correction.
void DrillModelTest::wrongTrainingAnswerShowsTheCorrection_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("answer");
    QTest::newRow("multiplication, group of 3") << Exercise::Multiplication << QList<float>{0.0f} << "3 x 2 ="
                                                << "6";
    QTest::newRow("division, divisor 3") << Exercise::Division << QList<float>{almostOne} << "27 : 3 ="
                                         << "9";
    // 0 - 20: first number 19 * 0.5 + 1 -> 10, "-", second 10 * 0 + 1 -> 1.
    QTest::newRow("sums, 0 - 20") << Exercise::Sums << QList<float>{0.5f, 0.5f, 0.0f} << "10 - 1 ="
                                  << "9";
}

// Checks that a wrong training answer leaves the problem unscored and shows the correction beside
// it, and that the following Enter takes the correction away.
void DrillModelTest::wrongTrainingAnswerShowsTheCorrection()
{
    QFETCH(Exercise, exercise);
    Run run(exercise);
    QFETCH(QList<float>, draws);
    // The draws are set before the mode button, so the first problem is made from them.
    run.environment.draws = draws;
    run.drill.choose({ModeAction::Training, 1});
    QTEST(run.drill.problem(), "problem");
    QVERIFY(!run.drill.correctionShown());

    // "5" is none of the rows' answers (6, 9 and 9), so each row gets Wrong.
    QCOMPARE(run.drill.enter(QStringLiteral("5")).kind, EnterOutcome::Wrong);
    QVERIFY(run.drill.correctionShown());
    QVERIFY(run.drill.answerMarkedWrong());
    QTEST(run.drill.correctionProblem(), "problem");
    QTEST(run.drill.correctionAnswer(), "answer");
    QTEST(run.drill.problem(), "problem"); // still on show, unscored
    // The wrong answer is not counted: answeredCount stays 0.
    QCOMPARE(run.state.answeredCount, 0);

    // The next Enter moves on; the right answer typed now is not scored.
    QFETCH(QString, answer);
    QCOMPARE(run.drill.enter(answer).kind, EnterOutcome::CorrectionLeft);
    QVERIFY(!run.drill.correctionShown());
    QVERIFY(!run.drill.answerMarkedWrong());
}

// Each row is one mode button, with the state fields, picker, problem and draw count it must
// leave. kind is an int because ModeAction::Kind has no metatype; the test casts it back.
void DrillModelTest::modeButtons_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<int>("kind"); // ModeAction::Kind
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("testMode");
    QTest::addColumn<bool>("wholeTable");
    QTest::addColumn<int>("groupIndex");
    QTest::addColumn<int>("rangeMax");
    QTest::addColumn<bool>("signedMode");
    QTest::addColumn<bool>("picker");
    QTest::addColumn<bool>("problem");
    QTest::addColumn<int>("draws");

    const auto m = Exercise::Multiplication;
    const auto d = Exercise::Division;
    const auto s = Exercise::Sums;
    const int training = ModeAction::Training;
    const int whole = ModeAction::WholeTable;
    const int test = ModeAction::Test;
    // Button index 5 of the multiplication window gives groupIndex 5 and takes one draw for its
    // first problem.
    QTest::newRow("multiplication \"7\"")
        << m << training << 5 << false << false << 5 << 0 << false << false << true << 1;
    QTest::newRow("division \"ВСЯ ТАБЛИЦА\"")
        << d << whole << 0 << false << true << 0 << 0 << false << false << true << 2;
    QTest::newRow("multiplication \"ТЕСТИРОВАНИЕ\"")
        << m << test << 0 << true << false << 0 << 0 << false << true << false << 0;
    // For sums, button 0 gives rangeMax 9 unsigned and button 2 gives rangeMax 10 signed, each
    // taking three draws. The test buttons below give 20 signed and 19 unsigned, and take no
    // draws.
    QTest::newRow("sums \"0 - 10\"") << s << training << 0 << false << false << 0 << 9 << false << false
                                     << true << 3;
    QTest::newRow("sums \"-10+10\"") << s << training << 2 << false << false << 0 << 10 << true << false
                                     << true << 3;
    QTest::newRow("sums test \"-20 + 20\"")
        << s << test << 0 << true << false << 0 << 20 << true << true << false << 0;
    QTest::newRow("sums test \"0 - 20\"")
        << s << test << 1 << true << false << 0 << 19 << false << true << false << 0;
}

// Presses one mode button on a freshly loaded drill and reads the whole state it leaves. The lamps
// are hidden after any button.
void DrillModelTest::modeButtons()
{
    QFETCH(Exercise, exercise);
    QFETCH(int, kind);
    QFETCH(int, index);
    Run run(exercise);
    const AnswerBoxChange box = run.drill.choose({ModeAction::Kind(kind), index});
    QTEST(run.state.testMode, "testMode");
    QTEST(run.state.wholeTable, "wholeTable");
    QTEST(run.state.groupIndex, "groupIndex");
    QTEST(run.state.rangeMax, "rangeMax");
    QTEST(run.state.signedMode, "signedMode");
    QTEST(run.drill.pickerShown(), "picker");
    QTEST(!run.drill.problem().isEmpty(), "problem");
    QTEST(run.environment.drawsTaken, "draws");
    QVERIFY(!run.drill.lampsShown());
    // When nothing is on show, as after a test button, the box is only cleared; when there is a
    // problem, it is cleared and focused.
    QCOMPARE(box, run.drill.problem().isEmpty() ? AnswerBoxChange::Clear : AnswerBoxChange::ClearAndFocus);
}

// start with no pupil only zeroes the counts: here they drop from 30 and 4 to 0. It shows no
// problem, draws nothing, keeps the picker enabled and leaves the answer box as it was.
void DrillModelTest::startWithoutAPupilOnlyResetsTheCounts()
{
    Run run(Exercise::Multiplication);
    run.state.answeredCount = 30;
    run.state.errorCount = 4;
    run.drill.choose({ModeAction::Test, 0});
    QCOMPARE(run.drill.start(std::nullopt), AnswerBoxChange::Keep);
    QCOMPARE(run.state.answeredCount, 0);
    QCOMPARE(run.state.errorCount, 0);
    QVERIFY(run.drill.problem().isEmpty());
    QVERIFY(run.drill.pickerEnabled());
    QVERIFY(!run.drill.lampsShown());
    QCOMPARE(run.environment.drawsTaken, 0);
}

// The rows list which of the 30 answers are wrong, with the grade and percent expected. One wrong
// gives 29/30, about 96.7, recorded as 96; five wrong gives 25/30, about 83.3, recorded as 83.
void DrillModelTest::aTestFromStartToFinish_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<QList<int>>("wrong"); // which answers are wrong
    QTest::addColumn<bool>("icon");
    QTest::addColumn<QString>("grade");
    QTest::addColumn<int>("percent");
    QTest::newRow("multiplication, none wrong")
        << Exercise::Multiplication << QList<int>{} << false << "5" << 100;
    QTest::newRow("multiplication, last wrong")
        << Exercise::Multiplication << QList<int>{29} << true << "4" << 96;
    // The icon flag differs between exercises even with no wrong answers, as these rows fix it.
    QTest::newRow("division, none wrong") << Exercise::Division << QList<int>{} << true << "5" << 100;
    QTest::newRow("sums, five wrong") << Exercise::Sums << QList<int>{0, 1, 2, 3, 4} << true << "3" << 83;
    QList<int> all;
    for (int i = 0; i < 30; ++i)
        all << i;
    QTest::newRow("sums, all wrong") << Exercise::Sums << all << true << "2" << 0;
}

// Answers a whole test, checks each lamp as it is lit, then checks the finished result, the list
// of wrong problems and the journal file.
void DrillModelTest::aTestFromStartToFinish()
{
    QFETCH(Exercise, exercise);
    QFETCH(QList<int>, wrong);
    Run run(exercise);
    // Every unscripted draw returns the same value, so the problems are repeatable from run to
    // run.
    run.environment.fallback = [] { return 0.3f; };
    run.startTest(QStringLiteral("Коля"));
    QVERIFY(run.drill.lampsShown());
    QStringList wrongProblems;
    std::optional<TestResult> result;
    for (int i = 0; i < 30; ++i) {
        // A result must appear only on the thirtieth Enter, never before it.
        QVERIFY(!result);
        const QString problem = run.drill.problem();
        const bool isWrong = wrong.contains(i);
        if (isWrong)
            wrongProblems << shortProblemText(definition(exercise).shortening, problem);
        const EnterOutcome outcome = run.drill.enter(isWrong ? wrongAnswer(problem) : rightAnswer(problem));
        // The lamp lit for each answer is the answer's index, 0 to 29.
        QCOMPARE(outcome.lamp, i);
        QCOMPARE(run.drill.lamp(i), isWrong ? LampState::Wrong : LampState::Right);
        result = outcome.finished;
    }
    // The rest of the checks read what savedRecord returns for the drill and the finished result.
    result = savedRecord(run.drill, result);
    QVERIFY(result);
    QVERIFY(run.drill.problem().isEmpty());
    QTEST(result->informationIcon, "icon");
    QTEST(result->record.grade, "grade");
    QTEST(result->record.percent, "percent");
    QCOMPARE(result->record.pupil, QStringLiteral("Коля"));
    QStringList recorded;
    for (const files::WrongProblem &problem : result->record.wrong)
        recorded << problem.text;
    QCOMPARE(recorded, wrongProblems);
    QVERIFY(result->saved);
    QVERIFY(result->unsavedWarning.isEmpty());
    // The journal was empty before the test, so it must hold exactly this one record in the
    // Windows-1251 encoding.
    const QByteArray journal = readAll(run.environment.path(definition(exercise).journalFileName));
    QCOMPARE(journal, files::toWindows1251(files::journalRecordText(result->record)));
    // Enter does nothing more until a mode button is pressed.
    QCOMPARE(run.drill.enter(QStringLiteral("1")).kind, EnterOutcome::Ignored);
}

// Replays a test with known problems, known mistakes and a known time, and compares the results
// text and the journal bytes with fixed fixtures.
void DrillModelTest::workedExample()
{
    Run run(Exercise::Multiplication);
    // The group draw, then the test draw that lands on the entry: "2 x 3 ="
    // is entry 2, "7 x 8 =" entry 87, "9 x 6 =" entry 117 of 1..127.
    QList<int> entries(30, 1);
    entries[0] = 2;
    entries[10] = 87;
    entries[20] = 117;
    for (const int entry : entries)
        run.environment.draws << 0.5f << drawFor(entry, 127);
    run.startTest();
    std::optional<TestResult> result;
    for (int i = 0; i < 30; ++i) {
        // The 247.4 s passed before the last answer make 4 min 7 s once the fraction is dropped.
        if (i == 29)
            run.environment.passTime(247.4);
        const QString problem = run.drill.problem();
        // Answers 0, 10 and 20 are wrong, so 27 of 30 are right: 90 percent and grade 3.
        result = run.drill.enter(i % 10 == 0 ? wrongAnswer(problem) : rightAnswer(problem)).finished;
    }
    result = savedRecord(run.drill, result);
    QVERIFY(result);
    QCOMPARE(result->resultsText, workedExampleResults);
    QVERIFY(!result->informationIcon);
    QCOMPARE(readAll(run.environment.path(QStringLiteral("СтатистикаТУ.txt"))), workedExampleBytes);
    QCOMPARE(result->record.grade, QStringLiteral("3"));
    QCOMPARE(result->record.percent, 90);
    QCOMPARE(result->record.minutes, 4);
    QCOMPARE(result->record.seconds, 7);
    QVERIFY(
        files::journalRecordText(result->record).contains(QStringLiteral("\r\nДопущены ошибки в примерах ")));
}

// Clock values are times of day in seconds; only the seconds passed through passTime are real test
// time. In the rows, 236 s gives 3 min 56 s and 42.9 s gives 0 min 42 s: fractions of a second are
// dropped.
void DrillModelTest::testTimeIgnoresTheTimeOfDay_data()
{
    QTest::addColumn<float>("startClock"); // the time of day at "Начать"
    QTest::addColumn<float>("clockSetTo"); // the time of day once the clock is changed
    QTest::addColumn<double>("seconds");   // how long the test really took
    QTest::addColumn<QString>("timeLine");
    QTest::newRow("set back 10 s just after midnight")
        << 1.0f << 86391.0f << 236.0 << "Затрачено времени:  3  мин  56  сек. Оценка 5";
    QTest::newRow("set back 13 hours")
        << 50000.0f << 3200.0f << 61.5 << "Затрачено времени:  1  мин  1  сек. Оценка 5";
    QTest::newRow("set forward 2 hours")
        << 36000.0f << 43200.0f << 42.9 << "Затрачено времени:  0  мин  42  сек. Оценка 5";
    QTest::newRow("across midnight") << 86390.5f << 20.0f << 74.5
                                     << "Затрачено времени:  1  мин  14  сек. Оценка 5";
}

// The time of day is changed halfway through the test and real time passes before the last answer.
// The journal's time line must count only the real time, whichever way the clock jumped.
void DrillModelTest::testTimeIgnoresTheTimeOfDay()
{
    QFETCH(float, startClock);
    QFETCH(float, clockSetTo);
    QFETCH(double, seconds);
    Run run(Exercise::Division);
    run.environment.clock = startClock;
    run.startTest();
    std::optional<TestResult> result;
    for (int i = 0; i < 30; ++i) {
        if (i == 15)
            run.environment.clock = clockSetTo; // someone changes the time of day
        if (i == 29)
            run.environment.passTime(seconds);
        result = run.drill.enter(rightAnswer(run.drill.problem())).finished;
    }
    QVERIFY(result);
    QFETCH(QString, timeLine);
    QVERIFY2(files::journalRecordText(result->record).contains(timeLine + QStringLiteral("\r\n")),
             qPrintable(files::journalRecordText(result->record)));
}

// One row keeps a user locale whose date is written in it; the languages in the loop get the
// Russian date instead.
void DrillModelTest::journalDateFitsTheCodePage_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("date");
    // The rest of the rule's table is the platform's; here: the drill takes
    // the user's locale, and falls back where it must.
    QTest::newRow("the user's own locale")
        << QLocale(QLocale::English, QLocale::UnitedStates) << "Wednesday, March 12, 2008";
    for (const QLocale::Language language : {QLocale::Arabic, QLocale::Persian, QLocale::Chinese}) {
        QTest::addRow("%s writes Russian", qPrintable(QLocale::languageToString(language)))
            << QLocale(language) << "12 марта 2008 г.";
    }
}

// Runs a whole sums test, chosen with test button 1, under the row's locale and checks the date
// text of the record. The journal bytes must contain no '?'.
void DrillModelTest::journalDateFitsTheCodePage()
{
    QFETCH(QLocale, locale);
    Run run(Exercise::Sums);
    run.environment.userLocale = locale;
    run.startTest(QStringLiteral("Маша"), 1);
    std::optional<TestResult> result;
    for (int i = 0; i < 30; ++i)
        result = run.drill.enter(rightAnswer(run.drill.problem())).finished;
    QVERIFY(result);
    QTEST(result->record.dateText, "date");
    QVERIFY(!readAll(run.environment.path(QStringLiteral("СтатистикаСВ.txt"))).contains('?'));
}

// The rows, a fault and the reason text it must produce, come from a shared fixture.
void DrillModelTest::unsavedResultIsReported_data()
{
    addJournalFaultRows();
}

// Makes saving the journal fail in the row's way and checks that the test still gives its results,
// marked unsaved with a warning naming the journal and the reason. The journal must keep the
// record that was already in it.
void DrillModelTest::unsavedResultIsReported()
{
    QFETCH(JournalFault, fault);
    QFETCH(QString, reason);
    Run run(Exercise::Multiplication);
    const QString journal = run.environment.path(QStringLiteral("СтатистикаТУ.txt"));
    const QByteArray before = "an earlier record\r\n";
    run.startTest();
    std::optional<TestResult> result;
    {
        JournalFaultScope scope(fault, journal, before);
        for (int i = 0; i < 30; ++i)
            result = run.drill.enter(QStringLiteral("1")).finished;
        result = savedRecord(run.drill, result);
        // The fault scope is ended before the journal is read back, so that journalUnchanged
        // compares the file as it is once the fault is gone.
        scope.end();
        QVERIFY(scope.journalUnchanged(before));
    }
    QVERIFY(result);
    QVERIFY(!result->saved);
    QCOMPARE(result->unsavedWarning,
             QStringLiteral("Результат тестирования не сохранён в журнале «%1»: %2.")
                 .arg(QDir::toNativeSeparators(journal), reason));
    // The results themselves are whole.
    QVERIFY(result->resultsText.startsWith(QStringLiteral("Для тестируемого  Маша")));
}

namespace {

// Answers the 30 problems of a test, the first two wrong, and gives the result.
std::optional<TestResult> takeATest(Run &run)
{
    run.drill.choose({ModeAction::Test, 0});
    run.drill.start(QStringLiteral("Маша"));
    std::optional<TestResult> result;
    // The loop stops as soon as a result appears, so no Enter follows a finished test.
    for (int i = 0; i < 30 && !result; ++i)
        result = run.drill.enter(i < 2 ? QStringLiteral("1") : rightAnswer(run.drill.problem())).finished;
    return savedRecord(run.drill, result);
}

} // namespace

// With a computer folder set, journals go into a folder of that name inside the class folder. The
// class list is still read at the root, and the computer folder is only made when the first record
// is saved.
void DrillModelTest::journalsGoToTheComputerFolder()
{
    Run run(Exercise::Multiplication);
    const QString computer = QStringLiteral("pc-12-3f9a1c");
    run.environment.computerFolder = computer;
#ifndef Q_OS_WIN
    // Everyone may write in this class folder; so everyone may in the
    // computer folder made in it. (Windows folders inherit their rights.)
    const QString classFolder = run.environment.folder.path();
    // On other systems, the class folder is made writable by all with the sticky bit, 01777, so
    // that the check below can see that the computer folder gets the same mode.
    QVERIFY(::chmod(QFile::encodeName(classFolder).constData(), 01777) == 0);
#endif
    // Loaded again so the drill picks up the computer folder set above.
    run.drill.load();
    // Opening an exercise reads the class list at the class folder's root,
    // and makes no computer folder.
    QObject window;
    bool listRead = false;
    // The list is read asynchronously with the window object as context, so QTRY_VERIFY spins the
    // event loop until the callback has run.
    run.drill.readPupilList(&window, [&listRead](const files::PupilListRead &) { listRead = true; });
    QTRY_VERIFY(listRead);
    QVERIFY(QFileInfo::exists(run.environment.path(QStringLiteral("Список.txt"))));
    QVERIFY(!QFileInfo::exists(run.environment.path(computer)));

    const std::optional<TestResult> result = takeATest(run);
    QVERIFY(result);
    QVERIFY2(result->saved, qPrintable(result->unsavedWarning));
    const QString journal = run.environment.path(computer + QStringLiteral("/СтатистикаТУ.txt"));
    QCOMPARE(readAll(journal), files::toWindows1251(files::journalRecordText(result->record)));
    // No journal may appear at the root of the class folder once a computer folder is in use.
    QVERIFY(!QFileInfo::exists(run.environment.path(QStringLiteral("СтатистикаТУ.txt"))));
#ifndef Q_OS_WIN
    struct stat made = {};
    QVERIFY(::stat(QFile::encodeName(run.environment.path(computer)).constData(), &made) == 0);
    QCOMPARE(made.st_mode & 07777, 01777U);
#endif

    // The next record goes into the folder that is there now.
    const std::optional<TestResult> next = takeATest(run);
    QVERIFY(next && next->saved);
    // Each record holds one dashed line, so two of them show that the second test was appended to
    // the same file.
    QCOMPARE(readAll(journal).count("-------\r\n"), 2);
}

// Two records from this computer, one before and one after a restart, bring no warning. Once a
// record is noted with another boot stamp in the same folder, the next record is saved but carries
// the shared-folder warning.
void DrillModelTest::anotherComputerInTheFolderIsTold()
{
    Run run(Exercise::Multiplication);
    run.environment.computerFolder = QStringLiteral("pc-12-3f9a1c-525400a1b2c3");
    run.drill.load();
    // This computer alone, on each of its starts: nothing to tell.
    std::optional<TestResult> result = takeATest(run);
    QVERIFY(result && result->saved);
    QCOMPARE(result->sharedWarning, QString());
    const QDateTime now = timeNow(run.environment);
    // A boot stamp one minute later stands for this same computer restarted, not for another one.
    run.environment.bootStamp = BootStamp{"restarted", now.addSecs(60)};
    run.environment.passTime(120);
    result = takeATest(run);
    QVERIFY(result && result->saved);
    QCOMPARE(result->sharedWarning, QString());
    // The test's answers follow its record into the folder, in a thread of
    // their own.
    run.answerLog.waitForAppends();

    // A clone of it, running since 07:00, saves into the same folder a
    // quarter of an hour later; this computer's next record is followed by
    // the warning.
    run.environment.passTime(15 * 60);
    // The folder the drill writes to, whose shown name must appear in the warning.
    const files::Folder folder = run.environment.journalFolder();
    QVERIFY(
        noteWriting(folder, BootStamp{"clone", now.addSecs(qint64{-3} * 3600)}, timeNow(run.environment)));
    run.environment.passTime(60);
    result = takeATest(run);
    QVERIFY(result && result->saved);
    QCOMPARE(
        QDir::fromNativeSeparators(result->sharedWarning),
        QStringLiteral("В папку «%1» записывает результаты ещё один компьютер с теми же именем и сетевым "
                       "адресом (скорее всего, оба установлены с одного образа диска). Результаты двух "
                       "компьютеров в одной папке могут теряться. Сообщите об этом учителю.")
            .arg(folder.shown));
    // The folder itself must now be marked as shared.
    QVERIFY(folderSharing(folder).isShared());
}

void DrillModelTest::aComputerFolderThatCannotBeMadeIsReported_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a class folder that may not be written to") << "read-only"
                                                               << "нет прав на доступ к файлу или к папке";
    QTest::newRow("a file under the computer folder's name") << "file"
                                                             << "под этим именем находится файл, а не папка";
}

// Makes the computer folder impossible to create, either because the class folder is read-only or
// because a file has its name. The test must come back unsaved, with a warning that names both the
// journal and the folder.
void DrillModelTest::aComputerFolderThatCannotBeMadeIsReported()
{
    QFETCH(QString, layout);
    QFETCH(QString, reason);
#ifdef Q_OS_WIN
    if (layout == u"read-only")
        QSKIP("made with mode bits, which the tests under wine, run as root, cannot lay out");
#endif
    Run run(Exercise::Multiplication);
    const QString computer = QStringLiteral("pc-12-3f9a1c");
    run.environment.computerFolder = computer;
    const QString classFolder = run.environment.folder.path();
    const QString folder = run.environment.path(computer);
    if (layout == u"file")
        QVERIFY(writeAll(folder, "a note\r\n"));
    std::optional<TestResult> result;
    {
        // The ordinary-user guard is made only for the read-only row, and the braces end it before
        // the folder's rights are restored.
        std::optional<AsOrdinaryUser> ordinary;
        if (layout == u"read-only") {
            QVERIFY(makeReadOnly(classFolder));
            ordinary.emplace();
        }
        result = takeATest(run);
    }
    // The class folder is opened again before any check, since a failing check returns from the
    // test at once.
    makeOpen(classFolder);
    QVERIFY(result);
    QVERIFY(!result->saved);
    QCOMPARE(QDir::fromNativeSeparators(result->unsavedWarning),
             QStringLiteral("Результат тестирования не сохранён в журнале «%1/СтатистикаТУ.txt»: не удалось "
                            "создать папку «%1»: %2.")
                 .arg(folder, reason));
}

// Each row pairs a problem's text with the words it is read out as; empty text gives empty words,
// and text that is not a problem comes back as it was.
void DrillModelTest::problemsInWords_data()
{
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("multiplication") << "7 x 8 ="
                                    << "семь умножить на восемь";
    QTest::newRow("the largest product") << "9 x 9 ="
                                         << "девять умножить на девять";
    QTest::newRow("division") << "12 : 3 ="
                              << "двенадцать разделить на три";
    QTest::newRow("two-digit tens") << "81 : 9 ="
                                    << "восемьдесят один разделить на девять";
    QTest::newRow("round tens") << "40 : 5 ="
                                << "сорок разделить на пять";
    QTest::newRow("teens") << "17 - 9 ="
                           << "семнадцать минус девять";
    QTest::newRow("sum") << "7 + 3 ="
                         << "семь плюс три";
    QTest::newRow("signed, plus first") << "+7 - 4 ="
                                        << "плюс семь минус четыре";
    QTest::newRow("signed, minus first") << "-20 - 1 ="
                                         << "минус двадцать минус один";
    QTest::newRow("zero") << "1 + 0 ="
                          << "один плюс ноль";
    QTest::newRow("nothing on show") << ""
                                     << "";
    QTest::newRow("not a problem") << "abc"
                                   << "abc";
}

void DrillModelTest::problemsInWords()
{
    QFETCH(QString, problem);
    QTEST(spokenProblem(problem), "spoken");
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, whose event loop QTRY_VERIFY relies
// on; the moc include is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(DrillModelTest)
#include "tst_drillmodel.moc"
