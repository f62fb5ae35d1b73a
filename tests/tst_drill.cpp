// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Training and a running test, driven as a pupil would: the mode buttons,
// the pupil picker, and every Enter.

#include "problems/tables.h"
#include "support/session.h"

#include <QAbstractItemView>
#include <QKeyEvent>

using namespace zorvan;
using namespace zorvan::testing;

namespace {

// Lamp and answer-box colours are compared against these exact RGB values, so a colour that
// differs in any channel fails the check.
const QColor green(0, 128, 0);
const QColor red(255, 0, 0);

// Judges by the caption whether the correction is on show. If the problem or answer label
// disagrees with the caption, qFatal aborts the whole run rather than failing one row.
bool correctionShown(const QWidget *window)
{
    const bool shown = correctionCaption(window)->isVisible();
    // The three parts of the correction always show together.
    if (correctionProblem(window)->isVisible() != shown || correctionAnswer(window)->isVisible() != shown)
        qFatal("the correction display is split");
    return shown;
}

QColor answerColour(const QWidget *window)
{
    return answerBox(window)->palette().color(QPalette::Text);
}

// Counts the visible lamps among indexes 0 to 29. A fresh window gives 0 and a started test gives
// 30, so any other count means only some lamps came up.
int lampsShown(const QWidget *window)
{
    int shown = 0;
    for (int i = 0; i < 30; ++i)
        shown += lamp(window, i)->isVisible() ? 1 : 0;
    return shown;
}

// The window of `exercise`, with `list` as the class list, and `test` set
// up: the picker offered, nobody chosen yet.
ExerciseWindow *setUpTest(Session &session, Exercise exercise, const QByteArray &list,
                          Test test = Test::Table)
{
    // The list goes to disk before the window opens, because the picker checks below rely on the
    // window reading it while opening.
    session.writeList(list);
    ExerciseWindow *window = session.open(exercise);
    click(testButton(window, test));
    return window;
}

// Opens `exercise` and presses training button `button`, with `draws`
// queued for its first problem.
ExerciseWindow *train(Session &session, Exercise exercise, int button, const QList<float> &draws)
{
    ExerciseWindow *window = session.open(exercise);
    // The draws are queued after opening, since opening only seeds the generator, and before the
    // click, which spends them on the first problem.
    session.platform.draws = draws;
    click(trainingButton(window, button));
    return window;
}

// Everything Enter could change, to tell that it changed nothing.
struct Snapshot
{
    QString problem, typed;
    bool correction;
    QList<QColor> lamps;
    int answered, errors;
    // Counts the draws taken, so a hidden redraw shows up even when the new problem's text matches
    // the old one.
    int draws;
    qsizetype messages;
    // Lists the file names in the platform folder, so a new log or journal file makes two
    // snapshots differ.
    QStringList files;

    // Waits for the answer log first, so appends still in flight land before the folder is listed;
    // otherwise two snapshots could differ only by timing.
    static Snapshot of(const QWidget *window, Session &session)
    {
        session.waitForAnswerLog();
        const TestPlatform &platform = session.platform;
        Snapshot s{shownProblem(window),
                   answerBox(window)->text(),
                   correctionShown(window),
                   {},
                   session.state.answeredCount,
                   session.state.errorCount,
                   platform.drawsTaken,
                   platform.messages.size(),
                   QDir(platform.folder.path()).entryList(QDir::Files)};
        // Lamp colours are stored in index order, so equality also catches a lamp lit in the wrong
        // place.
        for (int i = 0; i < 30; ++i)
            s.lamps << lamp(window, i)->fillColor();
        return s;
    }
    // The defaulted equality compares every field, so one changed counter, colour or file name
    // makes the snapshots unequal.
    bool operator==(const Snapshot &) const = default;
};

} // namespace

// Each slot ending in _data supplies rows for the slot of the same name without the suffix. QtTest
// runs that slot once per row, and each run builds its own Session.
class DrillTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before every other slot, so the application setup and the quiet headless platform
    // hold for all rows.
    void initTestCase()
    {
        prepareApplication();
        quietHeadlessPlatform();
    }

    void freshWindowShowsNothing_data();
    void freshWindowShowsNothing();
    void trainingButtonDrawsFromItsGroup();
    void wholeTableKeepsTheGroupAndDrawsTwice();
    void eachTableDrawsFromItsOwnBank();
    void modes_data();
    void modes();
    void sumsButtonsSetTheRange_data();
    void sumsButtonsSetTheRange();

    void pickerHoldsTheListAsWritten();
    void unreadableListStillOpensTheWindow();
    void aListThatTakesLongIsWaitedFor();
    void startNeedsAnEntryChosenFromTheList();
    void editedEntryStartsForTheEntryAsListed();
    void emptyLineIsAPupilToo();

    void rightTrainingAnswerBringsTheNextProblem_data();
    void rightTrainingAnswerBringsTheNextProblem();
    void wrongTrainingAnswerIsCorrected_data();
    void wrongTrainingAnswerIsCorrected();
    void guards_data();
    void guards();
    void keysReachTheAnswerBoxUnchanged();
    void windowSeesEnterBeforeTheAnswerBox();
    void enterScoresFromAnywhereInTheWindow();
    void answersAreReadAsNumbers_data();
    void answersAreReadAsNumbers();
    void enterDoesNothingWithoutAProblem_data();
    void enterDoesNothingWithoutAProblem();

    void testLightsTheLampsInOrder();
    void thirtiethAnswerFinishesTheTest_data();
    void thirtiethAnswerFinishesTheTest();
    void answersAreTimedByTheKeys();
    void aLogThatCannotBeWrittenIsToldOnce();
    void warningsComeAfterTheResults_data();
    void warningsComeAfterTheResults();
};

void DrillTest::freshWindowShowsNothing_data()
{
    // Adds one row per exercise, so each window is checked from a fresh open.
    addExerciseRows();
}

void DrillTest::freshWindowShowsNothing()
{
    QFETCH(Exercise, exercise);
    Session session;
    ExerciseWindow *window = session.open(exercise);
    QVERIFY(shownProblem(window).isEmpty());
    QVERIFY(answerBox(window)->text().isEmpty());
    QVERIFY(!correctionShown(window));
    QCOMPARE(lampsShown(window), 0);
    QVERIFY(!pupilPicker(window)->isVisible());
    QVERIFY(!startButton(window)->isVisible());
    // The load step seeded the generator from the clock and drew nothing.
    QCOMPARE(session.platform.seeds, QList<float>{session.platform.clock});
    QCOMPARE(session.platform.drawsTaken, 0);
}

void DrillTest::trainingButtonDrawsFromItsGroup()
{
    Session session;
    ExerciseWindow *window = session.open(Exercise::Multiplication);
    session.platform.draws = {0.0f};
    click(trainingButton(window, 5)); // "7"
    // groupIndex counts buttons from 0, so the button labelled "7" stores 5.
    QCOMPARE(session.state.groupIndex, 5);
    // Draw 0.0 must land on bank entry 81, and the next line pins that entry's text, so a change
    // to either the bank or the mapping from draw to entry is caught.
    QCOMPARE(shownProblem(window), problems::multiplicationBank().entry(81).text);
    QCOMPARE(shownProblem(window), QStringLiteral("7 x 2 ="));
    QCOMPARE(session.platform.drawsTaken, 1);
    // Training hands focus to the answer box and colours it green, ready for typing.
    QCOMPARE(window->focusWidget(), answerBox(window));
    QCOMPARE(answerColour(window), green);
    type(window, "14");
    QCOMPARE(answerBox(window)->text(), QStringLiteral("14"));

    // A draw just under 1 on button 7 must reach bank entry 128, the top of that group.
    session.platform.draws = {almostOne};
    click(trainingButton(window, 7)); // "9": its last entry repeats "9 x 9 ="
    QCOMPARE(shownProblem(window), problems::multiplicationBank().entry(128).text);
    QCOMPARE(shownProblem(window), QStringLiteral("9 x 9 ="));
}

void DrillTest::wholeTableKeepsTheGroupAndDrawsTwice()
{
    Session session;
    ExerciseWindow *window = session.open(Exercise::Division);
    session.platform.draws = {almostOne, almostOne};
    click(wholeTableButton(window));
    QCOMPARE(session.state.groupIndex, 0); // never set in this run
    QCOMPARE(session.state.wholeTable, true);
    // The whole table spends two draws on one problem. With both at almostOne it lands on entry
    // 71, so even the highest draws stop one entry short of the bank's last division.
    QCOMPARE(session.platform.drawsTaken, 2);
    QCOMPARE(shownProblem(window), problems::divisionBank().entry(71).text); // never 72, "81 : 9 ="
    QCOMPARE(shownProblem(window), QStringLiteral("72 : 9 ="));
}

void DrillTest::eachTableDrawsFromItsOwnBank()
{
    Session session;
    // Training button `button` with the draw `r`: the problem shown, and
    // whether `typed` is then taken as right.
    const auto drawAndAnswer = [&session](Exercise exercise, int button, float r, const QString &typed) {
        // Each call opens the window again from the same session, so interleaving the exercises
        // checks that one window's draws never index into the other's bank.
        ExerciseWindow *window = session.open(exercise);
        session.platform.draws = {r};
        click(trainingButton(window, button));
        const QString shown = shownProblem(window);
        answer(window, typed);
        // The answer counts as right when no correction follows it, since training corrects only
        // wrong answers.
        return std::pair{shown, !correctionShown(window)};
    };
    using Result = std::pair<QString, bool>;
    // Division's last entry, before and after the multiplication window,
    // whose bank is longer; and both banks' first entries.
    QCOMPARE(drawAndAnswer(Exercise::Division, 7, almostOne, "9"), Result("81 : 9 =", true));
    QCOMPARE(drawAndAnswer(Exercise::Multiplication, 0, 0.0f, "4"), Result("2 x 2 =", true));
    QCOMPARE(drawAndAnswer(Exercise::Division, 0, 0.0f, "1"), Result("2 : 2 =", true));
    // Division is checked again after multiplication has been opened, so its last entry must not
    // shift to the longer bank's numbering.
    QCOMPARE(drawAndAnswer(Exercise::Division, 7, almostOne, "9"), Result("81 : 9 =", true));
    // Multiplication's entry 72 after the division window: its own "6 x 9 =".
    QCOMPARE(drawAndAnswer(Exercise::Multiplication, 4, 0.47f, "54"), Result("6 x 9 =", true));
    QCOMPARE(drawAndAnswer(Exercise::Multiplication, 0, 0.0f, "4"), Result("2 x 2 =", true));
}

void DrillTest::modes_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("testMode");
    QTest::addColumn<bool>("wholeTable");
    QTest::addColumn<int>("groupIndex");
    QTest::addColumn<int>("lamps");     // lamps on show
    QTest::addColumn<bool>("firstLit"); // the first lamp still red
    QTest::addColumn<bool>("picker");   // picker and "Начать" on show
    QTest::addColumn<bool>("enabled");  // picker and "Начать" enabled
    QTest::addColumn<bool>("problem");  // a problem on show
    QTest::addColumn<int>("draws");
    QTest::addColumn<int>("answered");

    // Each row starts from a running test with three answers scored.
    QTest::newRow("training button") << "7" << false << false << 5 << 0 << false << false << false << true
                                     << 1 << 3;
    // The training-button row ends the test, spends one draw and leaves the answered count at 3.
    // The whole-table row keeps groupIndex 7 from the running test and spends its usual two draws.
    QTest::newRow("whole table") << "whole" << false << true << 7 << 0 << false << false << false << true << 2
                                 << 3;
    // The test button hides the lamps without repainting them, so lamp 0 stays red. It offers the
    // picker enabled, with no problem on show and no draw taken.
    QTest::newRow("test button") << "test" << true << false << 7 << 0 << true << true << true << false << 0
                                 << 3;
    // Starting again with the earlier choice shows all 30 lamps unlit and disables the picker. It
    // spends the two draws of one test problem and sets the answered count back to 0.
    QTest::newRow("test again, then start")
        << "restart" << true << false << 7 << 30 << false << true << false << true << 2 << 0;
    // Start with no pupil chosen takes no draw and shows no lamp, and lamp 0 keeps its red. The
    // row expects the answered count to read 0 and the picker to stay enabled.
    QTest::newRow("start with nothing chosen")
        << "start unchosen" << true << false << 7 << 0 << true << true << true << false << 0 << 0;
}

void DrillTest::modes()
{
    QFETCH(QString, action);
    Session session;
    // Two pupils are listed, so index 1 chooses "Petrov", whom the restart row expects to stay
    // chosen.
    session.writeList("Ivanov\r\nPetrov\r\n");
    ExerciseWindow *window = session.open(Exercise::Multiplication);
    startTest(window, 1);
    // Three wrong answers make lamp 0 red and the answered count 3, the baseline every row is
    // measured from.
    for (int i = 0; i < 3; ++i)
        answer(window, wrongAnswer(shownProblem(window)));
    QCOMPARE(lamp(window, 0)->fillColor(), red);
    // Draws are counted from here, so the rows' draw column covers only the action under test.
    const int drawsBefore = session.platform.drawsTaken;

    if (action == u"7") {
        click(trainingButton(window, 5));
    } else if (action == u"whole") {
        click(wholeTableButton(window));
    } else if (action == u"test") {
        click(testButton(window));
    } else if (action == u"restart") {
        click(testButton(window));
        click(startButton(window)); // the pupil chosen before is still chosen
        QCOMPARE(session.state.pupilName, QStringLiteral("Petrov"));
    } else {
        click(testButton(window));
        // Clearing the index in code leaves the picker on its placeholder with nobody chosen.
        pupilPicker(window)->setCurrentIndex(-1);
        click(startButton(window));
    }

    QTEST(session.state.testMode, "testMode");
    QTEST(session.state.wholeTable, "wholeTable");
    QTEST(session.state.groupIndex, "groupIndex");
    QTEST(lampsShown(window), "lamps");
    QFETCH(bool, firstLit);
    QCOMPARE(lamp(window, 0)->fillColor() == red, firstLit);
    QTEST(pupilPicker(window)->isVisible(), "picker");
    // The start button is read against the same picker column, because the two show and hide
    // together.
    QTEST(startButton(window)->isVisible(), "picker");
    QFETCH(bool, enabled);
    // The enabled state is compared only when the picker shows, since no row says anything about a
    // hidden picker's enabled flag.
    if (pupilPicker(window)->isVisible()) {
        QCOMPARE(pupilPicker(window)->isEnabled(), enabled);
        QCOMPARE(startButton(window)->isEnabled(), enabled);
    }
    QTEST(!shownProblem(window).isEmpty(), "problem");
    // Every action leaves the answer box empty, whether or not a problem is shown.
    QVERIFY(answerBox(window)->text().isEmpty());
    QTEST(session.platform.drawsTaken - drawsBefore, "draws");
    QTEST(session.state.answeredCount, "answered");
    QVERIFY(session.platform.messages.isEmpty()); // nothing finished, nothing shown
}

void DrillTest::sumsButtonsSetTheRange_data()
{
    QTest::addColumn<ButtonOf>("button");
    QTest::addColumn<int>("rangeMax");
    QTest::addColumn<bool>("signedMode");
    QTest::addColumn<bool>("testMode");
    // The unsigned buttons store one less than the upper number of their label: "0 - 10" gives 9
    // and "0 - 20" gives 19. The signed ones store it unchanged: "-10+10" gives 10.
    QTest::newRow("0 - 10") << trainingButtonOf(0) << 9 << false << false;
    QTest::newRow("0 - 20") << trainingButtonOf(1) << 19 << false << false;
    QTest::newRow("-10+10") << trainingButtonOf(2) << 10 << true << false;
    QTest::newRow("-20+20") << trainingButtonOf(3) << 20 << true << false;
    // The sums test buttons set the same range as the matching training buttons, with testMode
    // turned on.
    QTest::newRow("test 0 - 20") << testButtonOf(Test::Unsigned) << 19 << false << true;
    QTest::newRow("test -20 + 20") << testButtonOf(Test::Signed) << 20 << true << true;
}

void DrillTest::sumsButtonsSetTheRange()
{
    QFETCH(ButtonOf, button);
    Session session;
    ExerciseWindow *window = session.open(Exercise::Sums);
    // The row's ButtonOf is called with the window to find its button, so one column serves both
    // training and test buttons.
    click(button(window));
    QTEST(session.state.rangeMax, "rangeMax");
    QTEST(session.state.signedMode, "signedMode");
    QTEST(session.state.testMode, "testMode");
    QCOMPARE(session.state.groupIndex, 0); // the sums window leaves it alone
}

void DrillTest::pickerHoldsTheListAsWritten()
{
    Session session;
    // The list mixes CRLF lines, a name padded with spaces, an empty line, a repeated name and a
    // last line without a line break.
    session.writeList("Petrov\r\n Ivanov \r\n\r\nPetrov");
    ExerciseWindow *window = session.open(Exercise::Division);
    QComboBox *list = pupilPicker(window);
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->itemText(i);
    // Each line becomes one entry exactly as written. Spaces are kept, the empty line stays, the
    // duplicate is not merged, and the last line counts without its break.
    QCOMPARE(entries, (QStringList{"Petrov", " Ivanov ", "", "Petrov"}));
    // Nothing is chosen on opening; the picker shows its placeholder text instead.
    QCOMPARE(list->currentIndex(), -1);
    QCOMPARE(list->currentText(), QStringLiteral("Выбор учащегося"));
    QVERIFY(session.platform.messages.isEmpty());

    // With no list at all, the window makes an empty one and offers nobody.
    Session fresh;
    ExerciseWindow *other = fresh.open(Exercise::Sums);
    QCOMPARE(pupilPicker(other)->count(), 0);
    // A missing list file is created empty when the window opens.
    QCOMPARE(QFileInfo(fresh.platform.path("Список.txt")).size(), 0);
}

void DrillTest::unreadableListStillOpensTheWindow()
{
    Session session;
    QVERIFY(makeOpen(session.platform.folder.path()));
    session.writeList("Ivanov\r\n");
    QVERIFY(QFile::setPermissions(session.platform.path("Список.txt"), {}));
    ExerciseWindow *window = nullptr;
    {
        AsOrdinaryUser ordinary;
        window = session.open(Exercise::Multiplication);
    }
    // The failed read must not stop the window: it opens, visible, with an empty picker.
    QVERIFY(window && window->isVisible());
    QCOMPARE(pupilPicker(window)->count(), 0);
    // Exactly one Information box is shown, and it names the list file by its full path.
    QCOMPARE(session.platform.messages.size(), 1);
    const TestPlatform::Message message = session.platform.messages.first();
    QCOMPARE(message.title, QStringLiteral("Zorvan"));
    QCOMPARE(message.icon, MessageIcon::Information);
    QVERIFY(message.text.contains(session.platform.path("Список.txt")));
    QVERIFY(message.text.contains(QStringLiteral("нет прав")));
    // The program goes on: training works.
    click(trainingButton(window, 0));
    QVERIFY(!shownProblem(window).isEmpty());
}

void DrillTest::aListThatTakesLongIsWaitedFor()
{
    // The class folder on a file server that stopped answering: the
    // window opens and answers, and the picker fills once the list comes.
    Session session;
    session.writeList("Petrov\r\nIvanov\r\n");
    // holdFileWork keeps file work from finishing until releaseFileWork, so the list read stays
    // pending while the window is in use.
    session.platform.holdFileWork = true;
    // The window is opened through its main-menu command instead of session.open, then looked up
    // by exercise.
    chooseMenu(session.main, menuCommand(session.main, Exercise::Division));
    ExerciseWindow *window = session.main.exerciseWindow(Exercise::Division);
    QVERIFY(window && window->isVisible());
    // Exactly one piece of file work, the list read, is held at this point.
    QCOMPARE(session.platform.fileWorkHeld(), 1);
    QCOMPARE(pupilPicker(window)->count(), 0);
    // Training runs before the list arrives, so it must not wait on the file.
    click(trainingButton(window, 0));
    QVERIFY(!shownProblem(window).isEmpty());

    session.platform.releaseFileWork();
    // QTRY_COMPARE spins the event loop until the released read fills the picker, and fails if
    // that never happens within its timeout.
    QTRY_COMPARE(pupilPicker(window)->count(), 2);
    // Entry 1 is Ivanov, so the file's order survives the late fill.
    QCOMPARE(pupilPicker(window)->itemText(1), QStringLiteral("Ivanov"));
    QVERIFY(session.platform.messages.isEmpty());
}

void DrillTest::startNeedsAnEntryChosenFromTheList()
{
    Session session;
    ExerciseWindow *window = setUpTest(session, Exercise::Multiplication, "Ivanov\r\nPetrov\r\n");
    // Typing a name, even one on the list, neither chooses it nor adds it.
    QComboBox *list = pupilPicker(window);
    // The picker is editable: its line edit's text is selected, then replaced by the typed names.
    list->setFocus();
    list->lineEdit()->selectAll();
    QTest::keyClicks(list, "Petrov");
    // Return after typing a listed name still does not choose that name.
    QTest::keyClick(list, Qt::Key_Return);
    QTest::keyClicks(list, "Sidorov");
    QTest::keyClick(list, Qt::Key_Tab);
    click(startButton(window));
    // The count stays 2 and the index stays -1, so neither the listed name nor "Sidorov" was
    // taken.
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->currentIndex(), -1);
    QVERIFY(shownProblem(window).isEmpty());
    QCOMPARE(lampsShown(window), 0);
    // Start was refused, the picker stays enabled and no draw was spent, so a later valid start
    // begins cleanly.
    QVERIFY(list->isEnabled());
    QCOMPARE(session.platform.drawsTaken, 0);
}

void DrillTest::editedEntryStartsForTheEntryAsListed()
{
    Session session;
    ExerciseWindow *window = setUpTest(session, Exercise::Sums, "Ivanov\r\nPetrov\r\n", Test::Signed);
    // After entry 0 is chosen, the typed keys append to the text in the line edit.
    choosePupil(window, 0);
    QTest::keyClicks(pupilPicker(window), "ich");
    QCOMPARE(pupilPicker(window)->currentText(), QStringLiteral("Ivanovich"));
    // Time passes between set-up and Start, so the start time must be the clock at the click, 12.5
    // seconds on, not at set-up.
    session.platform.passTime(12.5);
    click(startButton(window));
    // The name comes from the chosen list entry, not from the edited text.
    QCOMPARE(session.state.pupilName, QStringLiteral("Ivanov"));
    QCOMPARE(session.state.startTime, session.platform.steady);
    QVERIFY(!shownProblem(window).isEmpty());
    QCOMPARE(window->focusWidget(), answerBox(window));
}

void DrillTest::emptyLineIsAPupilToo()
{
    Session session;
    ExerciseWindow *window = setUpTest(session, Exercise::Multiplication, "Ivanov\r\n\r\nPetrov\r\n");
    // Chosen with the mouse from the open list.
    QComboBox *list = pupilPicker(window);
    // The popup is opened, and entry 1, the empty line, is clicked at the centre of its visual
    // rectangle.
    list->showPopup();
    QAbstractItemView *view = list->view();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(list->model()->index(1, 0)).center());
    QCOMPARE(list->currentIndex(), 1);
    click(startButton(window));
    // The empty line starts the test with an empty name and lights up all 30 lamps.
    QCOMPARE(session.state.pupilName, QString());
    QCOMPARE(lampsShown(window), 30);
}

void DrillTest::rightTrainingAnswerBringsTheNextProblem_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("typed");
    // Each row queues exactly the draws of the first problem: one for a table, three for sums.
    QTest::newRow("multiplication") << Exercise::Multiplication << QList<float>{0.2f} << "2 x 5 ="
                                    << "10";
    QTest::newRow("division") << Exercise::Division << QList<float>{0.5f} << "10 : 2 ="
                              << "5";
    // " 08" checks that a leading blank and a leading zero still read as 8.
    QTest::newRow("sums") << Exercise::Sums << QList<float>{0.6f, 0.2f, 0.5f} << "6 + 2 ="
                          << " 08";
}

void DrillTest::rightTrainingAnswerBringsTheNextProblem()
{
    QFETCH(Exercise, exercise);
    QFETCH(QList<float>, draws);
    Session session;
    ExerciseWindow *window = train(session, exercise, 0, draws);
    QTEST(shownProblem(window), "first");
    const int drawsBefore = session.platform.drawsTaken;
    QFETCH(QString, typed);
    answer(window, typed);
    // A right training answer draws the next problem at once, with no correction in between.
    QVERIFY(session.platform.drawsTaken > drawsBefore); // a new problem was drawn at once
    QVERIFY(!shownProblem(window).isEmpty());
    QVERIFY(answerBox(window)->text().isEmpty());
    QVERIFY(!correctionShown(window));
    QCOMPARE(answerColour(window), green);
    QCOMPARE(window->focusWidget(), answerBox(window));
}

void DrillTest::wrongTrainingAnswerIsCorrected_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<int>("training");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QList<float>>("nextDraws");
    QTest::addColumn<QString>("next");
    // nextDraws are queued only after the wrong answer, and they are spent by the Enter that
    // dismisses the correction.
    QTest::newRow("multiplication") << Exercise::Multiplication << 0 << QList<float>{0.1f} << "2 x 3 ="
                                    << "5"
                                    << "6" << QList<float>{almostOne} << "9 x 2 =";
    QTest::newRow("division") << Exercise::Division << 0 << QList<float>{0.7f} << "14 : 2 ="
                              << "8"
                              << "7" << QList<float>{0.0f} << "2 : 2 =";
    // Sums training button 2 is the signed range, where the right answer here is negative and its
    // positive twin is wrong.
    QTest::newRow("sums") << Exercise::Sums << 2 << QList<float>{0.6f, 0.9f, 0.5f} << "-7 + 3 ="
                          << "4"
                          << "-4" << QList<float>{0.0f, 0.0f, 0.0f} << "+1 - 1 =";
}

void DrillTest::wrongTrainingAnswerIsCorrected()
{
    QFETCH(Exercise, exercise);
    QFETCH(int, training);
    QFETCH(QList<float>, draws);
    QFETCH(QString, problem);
    QFETCH(QString, typed);
    QFETCH(QString, right);
    Session session;
    ExerciseWindow *window = train(session, exercise, training, draws);
    QCOMPARE(shownProblem(window), problem);
    answer(window, typed);
    // The wrong answer stays in the box, in red, next to the correction.
    QCOMPARE(answerBox(window)->text(), typed);
    QCOMPARE(answerColour(window), red);
    QVERIFY(correctionShown(window));
    QCOMPARE(correctionCaption(window)->text(), QStringLiteral("З А П О М Н И !"));
    QCOMPARE(correctionProblem(window)->text(), problem);
    QCOMPARE(correctionAnswer(window)->text(), right);
    QCOMPARE(shownProblem(window), problem);
    QCOMPARE(window->focusWidget(), answerBox(window));
    // Training never scores: both counters stay 0 after a wrong answer.
    QCOMPARE(session.state.answeredCount, 0);
    QCOMPARE(session.state.errorCount, 0);

    // The right answer typed now is not scored: Enter only moves on.
    QFETCH(QList<float>, nextDraws);
    session.platform.draws = nextDraws;
    answerBox(window)->clear();
    // With the correction on show, this Enter only moves on to nextDraws' problem and resets the
    // box to green.
    answer(window, right);
    QVERIFY(!correctionShown(window));
    QTEST(shownProblem(window), "next");
    QVERIFY(answerBox(window)->text().isEmpty());
    QCOMPARE(answerColour(window), green);
    // Moving on after a correction still adds no error.
    QCOMPARE(session.state.errorCount, 0);
}

void DrillTest::guards_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<bool>("correction"); // correction on show when Enter comes
    QTest::addColumn<QString>("box");     // what the answer box then holds
    QTest::addColumn<bool>("movesOn");
    QTest::addColumn<bool>("corrects"); // Enter scores a wrong answer

    for (const Exercise exercise : allExercises) {
        const char *name = rowName(exercise);
        // Only the multiplication window leaves the correction on an empty box.
        const bool emptyMovesOn = exercise == Exercise::Multiplication;
        // With the correction on show, Enter on an emptied box moves on only in the multiplication
        // window; the other windows keep the correction.
        QTest::addRow("%s: correction, box emptied", name) << exercise << true << "" << emptyMovesOn << false;
        // With the correction on show, any text in the box moves on, right or not.
        QTest::addRow("%s: correction, box holds text", name) << exercise << true << "12" << true << false;
        // Without a correction, an empty box is ignored: no draw and no correction.
        QTest::addRow("%s: problem, empty box", name) << exercise << false << "" << false << false;
        // A lone blank is scored as 0 and corrected as wrong.
        QTest::addRow("%s: problem, a blank", name) << exercise << false << " " << false << true;
    }
}

void DrillTest::guards()
{
    QFETCH(Exercise, exercise);
    QFETCH(bool, correction);
    QFETCH(QString, box);
    Session session;
    ExerciseWindow *window = session.open(exercise);
    // A problem whose answer is not 0, so that a blank (read as 0) is wrong.
    session.platform.fallback = [] { return 0.75f; };
    click(trainingButton(window, 0));
    if (correction) {
        answer(window, wrongAnswer(shownProblem(window)));
        QVERIFY(correctionShown(window));
    }
    // The box is emptied by keys, select-all then Backspace, before the row's text is typed.
    answerBox(window)->selectAll();
    QTest::keyClick(answerBox(window), Qt::Key_Backspace);
    type(window, box);
    // Draws are counted from just before Enter, so moving on shows as at least one new draw.
    const int drawsBefore = session.platform.drawsTaken;
    pressEnter(window);

    QFETCH(bool, movesOn);
    QFETCH(bool, corrects);
    QCOMPARE(session.platform.drawsTaken > drawsBefore, movesOn);
    if (movesOn) {
        QVERIFY(!correctionShown(window));
        QVERIFY(answerBox(window)->text().isEmpty());
    } else {
        // When Enter does not move on, the correction shows if it was already up or if the blank
        // was scored wrong, and the box text is left as it was.
        QCOMPARE(correctionShown(window), correction || corrects);
        QCOMPARE(answerBox(window)->text(), box);
    }
}

void DrillTest::keysReachTheAnswerBoxUnchanged()
{
    Session session;
    ExerciseWindow *window = session.open(Exercise::Sums);
    click(trainingButton(window, 2));
    const QString problem = shownProblem(window);
    const int draws = session.platform.drawsTaken;
    // Letters in two scripts, signs and a space must arrive as typed, with no filtering of
    // non-digits.
    type(window, "abc ЖЁ-,.+ x");
    QCOMPARE(answerBox(window)->text(), QStringLiteral("abc ЖЁ-,.+ x"));
    // Escape and F1 neither redraw nor change the problem.
    QTest::keyClick(answerBox(window), Qt::Key_Escape);
    QTest::keyClick(answerBox(window), Qt::Key_F1);
    QCOMPARE(shownProblem(window), problem);
    QCOMPARE(session.platform.drawsTaken, draws);

    // The keypad's Enter is Enter too.
    answerBox(window)->clear();
    type(window, rightAnswer(problem));
    // Key_Enter with KeypadModifier is the keypad key, a different key code from Return, and it
    // must score too.
    QTest::keyClick(answerBox(window), Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(session.platform.drawsTaken > draws);
    QVERIFY(!correctionShown(window));
}

namespace {

// Notes what the window had done by the time Enter reached the answer box.
class EnterWatcher : public QObject
{
public:
    // Holds a reference to the platform, so the watcher must not outlive the Session that owns it;
    // here both live in one test.
    explicit EnterWatcher(const TestPlatform &platform) : m_platform(platform) { }
    // Stays -1 until a Return keypress reaches the box, so a key that never arrives fails the
    // later comparison.
    int drawsSeen = -1;
    QString textSeen;

protected:
    // Notes only Return keypresses, reading the draw count and the box text at the moment the box
    // receives the key.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Return) {
            drawsSeen = m_platform.drawsTaken;
            textSeen = static_cast<QLineEdit *>(watched)->text();
        }
        // Returning false passes every event on to the answer box.
        return false;
    }

private:
    const TestPlatform &m_platform;
};

} // namespace

void DrillTest::windowSeesEnterBeforeTheAnswerBox()
{
    Session session;
    ExerciseWindow *window = session.open(Exercise::Multiplication);
    click(trainingButton(window, 0));
    EnterWatcher watcher(session.platform);
    // The filter sits on the answer box itself, so it fires only when the box gets the key, after
    // the window's own handling.
    answerBox(window)->installEventFilter(&watcher);
    type(window, rightAnswer(shownProblem(window)));
    const int drawsBefore = session.platform.drawsTaken;
    pressEnter(window);
    // The answer was scored and the next problem drawn before the box saw
    // the key; the box still got it.
    QCOMPARE(watcher.drawsSeen, drawsBefore + 1);
    QVERIFY(watcher.textSeen.isEmpty());
}

void DrillTest::enterScoresFromAnywhereInTheWindow()
{
    Session session;
    session.writeList("Ivanov\r\n");
    ExerciseWindow *window = session.open(Exercise::Division);
    // With one pupil on the list, this starts a test for Ivanov.
    startTest(window);
    type(window, rightAnswer(shownProblem(window)));
    // The pupil tabs away from the answer box, then presses Enter.
    QTest::keyClick(answerBox(window), Qt::Key_Tab);
    QVERIFY(window->focusWidget() != answerBox(window));
    pressEnter(window);
    // In a test, a right answer turns its lamp green and counts.
    QCOMPARE(lamp(window, 0)->fillColor(), green);
    QCOMPARE(session.state.answeredCount, 1);
}

void DrillTest::answersAreReadAsNumbers_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    const QList<float> eight{0.15f}; // entry 3, "2 x 4 =", in training "2"
    QTest::newRow("08 for 8") << Exercise::Multiplication << eight << "2 x 4 ="
                              << "08" << true;
    // "8.0" is right but "7.5" is wrong: the whole decimal is read, and a fraction never matches.
    QTest::newRow("8.0 for 8") << Exercise::Multiplication << eight << "2 x 4 ="
                               << "8.0" << true;
    QTest::newRow("7.5 is never right") << Exercise::Multiplication << eight << "2 x 4 ="
                                        << "7.5" << false;
    // Letters after the number are ignored, so "8abc" reads as 8.
    QTest::newRow("8abc for 8") << Exercise::Multiplication << eight << "2 x 4 ="
                                << "8abc" << true;
    // A comma does not continue the number: "7,5" reads as 7, the answer to "14 : 2 =".
    QTest::newRow("7,5 for 7") << Exercise::Division << QList<float>{0.7f} << "14 : 2 ="
                               << "7,5" << true;
    QTest::newRow("-4 for -4") << Exercise::Sums << QList<float>{0.6f, 0.9f, 0.5f} << "-7 + 3 ="
                               << "-4" << true;
    // A blank between the minus and the digit is still read as a negative number.
    QTest::newRow("- 4 for -4") << Exercise::Sums << QList<float>{0.6f, 0.9f, 0.5f} << "-7 + 3 ="
                                << "- 4" << true;
    // The sign counts: "4" is wrong where -4 is right.
    QTest::newRow("4 for -4") << Exercise::Sums << QList<float>{0.6f, 0.9f, 0.5f} << "-7 + 3 ="
                              << "4" << false;
    // Text with no number reads as 0, which is right for "+1 - 1 =".
    QTest::newRow("abc for 0") << Exercise::Sums << QList<float>{0.0f, 0.0f, 0.0f} << "+1 - 1 ="
                               << "abc" << true;
    QTest::newRow("a blank for 0") << Exercise::Sums << QList<float>{0.0f, 0.0f, 0.0f} << "+1 - 1 ="
                                   << " " << true;
}

void DrillTest::answersAreReadAsNumbers()
{
    QFETCH(Exercise, exercise);
    QFETCH(QList<float>, draws);
    Session session;
    // Training "2" in the tables; "-10+10" in the sums window.
    ExerciseWindow *window = train(session, exercise, exercise == Exercise::Sums ? 2 : 0, draws);
    QTEST(shownProblem(window), "problem");
    QFETCH(QString, typed);
    QFETCH(bool, right);
    const int drawsBefore = session.platform.drawsTaken;
    answer(window, typed);
    // Right: the next problem at once. Wrong: the correction.
    QCOMPARE(correctionShown(window), !right);
    QCOMPARE(session.platform.drawsTaken > drawsBefore, right);
    // The box is emptied exactly when the answer was right; a wrong one stays beside the
    // correction.
    QCOMPARE(answerBox(window)->text().isEmpty(), right);
}

void DrillTest::enterDoesNothingWithoutAProblem_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<QString>("state");
    for (const Exercise exercise : allExercises) {
        // Five states in which no problem is on show, each crossed with every exercise.
        for (const char *state : {"just opened", "opened during another window's test", "test set up",
                                  "test set up after a finished test", "test finished"})
            QTest::addRow("%s, %s", rowName(exercise), state) << exercise << QString::fromLatin1(state);
    }
}

void DrillTest::enterDoesNothingWithoutAProblem()
{
    QFETCH(Exercise, exercise);
    QFETCH(QString, state);
    Session session;
    session.writeList("Ivanov\r\n");
    // Answers all 30 right, which finishes a test in that window.
    const auto runTest = [](ExerciseWindow *window) {
        startTest(window);
        for (int i = 0; i < 30; ++i)
            answer(window, rightAnswer(shownProblem(window)));
    };

    ExerciseWindow *window = nullptr;
    if (state == u"just opened") {
        window = session.open(exercise);
    } else if (state == u"opened during another window's test") {
        // The other window is whichever table this exercise is not, so the test runs elsewhere.
        ExerciseWindow *other = session.open(exercise == Exercise::Multiplication ? Exercise::Division
                                                                                  : Exercise::Multiplication);
        startTest(other);
        // One answer is scored there, leaving that test still running.
        answer(other, "1");
        window = session.open(exercise);
        // testMode is shared session state, so the new window opens with it on.
        QCOMPARE(session.state.testMode, true);
    } else {
        window = session.open(exercise);
        // All but "test set up" run a full test first, and all but "test finished" then press the
        // test button so the picker is offered.
        if (state != u"test set up") {
            runTest(window);
            QCOMPARE(session.state.answeredCount, 30);
        }
        if (state != u"test finished")
            click(testButton(window));
    }
    // Messages are counted after set-up, so the results box of a finished test is not charged to
    // Enter.
    const qsizetype messages = session.platform.messages.size();
    const Snapshot before = Snapshot::of(window, session);

    // The pupil clicks into the answer box, types and presses Enter.
    click(answerBox(window));
    QCOMPARE(window->focusWidget(), answerBox(window));
    // A number, zero and text are each typed and entered, in turn.
    for (const char *typed : {"5", "0", "abc"}) {
        answerBox(window)->clear();
        answer(window, typed);
    }
    answerBox(window)->clear();
    Snapshot after = Snapshot::of(window, session);
    // The box was cleared by hand, so its text is copied across and only Enter's effects are
    // compared.
    after.typed = before.typed;
    QVERIFY(after == before);
    QCOMPARE(session.platform.messages.size(), messages);
}

void DrillTest::testLightsTheLampsInOrder()
{
    Session session;
    ExerciseWindow *window = setUpTest(session, Exercise::Multiplication, "Ivanov\r\n");
    choosePupil(window, 0);
    // Every test problem costs two draws: the group draw, then the test draw.
    session.platform.draws = {0.3f, drawFor(87, 127)};
    click(startButton(window));
    QCOMPARE(session.platform.drawsTaken, 2);
    // Group draw 0.3 gives group 7, and the second draw picks "7 x 8 =" from it.
    QCOMPARE(session.state.groupIndex, 7);
    QCOMPARE(shownProblem(window), QStringLiteral("7 x 8 ="));
    QCOMPARE(lampsShown(window), 30);

    // The next problem's draws are queued before the answer, because the answer draws at once.
    session.platform.draws = {0.0f, drawFor(1, 127)};
    // 54 is wrong for 7 x 8: lamp 0 goes red and both counters move to 1.
    answer(window, "54");
    QCOMPARE(lamp(window, 0)->fillColor(), red);
    QCOMPARE(session.state.errorCount, 1);
    QCOMPARE(session.state.answeredCount, 1);
    // errorProblems is read from index 1, which holds the first wrong problem.
    QCOMPARE(session.state.errorProblems[1], QStringLiteral("7 x 8 ="));
    QVERIFY(!correctionShown(window)); // a test corrects nothing
    QCOMPARE(answerColour(window), green);
    QCOMPARE(shownProblem(window), QStringLiteral("2 x 2 =")); // waiting, unscored

    answer(window, "4");
    QCOMPARE(lamp(window, 1)->fillColor(), green);
    QCOMPARE(session.state.answeredCount, 2);
    QCOMPARE(session.state.errorCount, 1);
    // A lamp not yet reached keeps the window's Midlight colour.
    QCOMPARE(lamp(window, 2)->fillColor(), window->palette().color(QPalette::Midlight));
}

void DrillTest::thirtiethAnswerFinishesTheTest_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<bool>("lastWrong");
    for (const Exercise exercise : allExercises) {
        QTest::addRow("%s, last right", rowName(exercise)) << exercise << false;
        QTest::addRow("%s, last wrong", rowName(exercise)) << exercise << true;
    }
}

void DrillTest::thirtiethAnswerFinishesTheTest()
{
    QFETCH(Exercise, exercise);
    QFETCH(bool, lastWrong);
    Session session;
    session.writeList("Ivanov\r\n");
    ExerciseWindow *window = session.open(exercise);
    // The fallback steps through 0, 1/97, 2/97 and so on, wrapping after 96/97, so 30 problems get
    // varied draws without queuing each one.
    session.platform.fallback = [n = 0]() mutable { return float(n++ % 97) / 97.0f; };
    startTest(window);
    QStringList wrong;
    for (int i = 0; i < 30; ++i) {
        const QString problem = shownProblem(window);
        // i % 7 == 3 makes answers 3, 10, 17 and 24 wrong: four errors, or five with a wrong last
        // answer.
        const bool wrongHere = i % 7 == 3 || (i == 29 && lastWrong);
        if (wrongHere)
            wrong << problem;
        answer(window, wrongHere ? wrongAnswer(problem) : rightAnswer(problem));
        QCOMPARE(lamp(window, i)->fillColor(), wrongHere ? red : green);
    }
    QCOMPARE(session.state.answeredCount, 30);
    QCOMPARE(session.state.errorCount, int(wrong.size()));
    // errorProblems holds the wrong problems in order, from index 1 up to errorCount.
    for (int k = 1; k <= wrong.size(); ++k)
        QCOMPARE(session.state.errorProblems[std::size_t(k)], wrong.at(k - 1));
    // Test finished: nothing on show, the lamps lit, the picker held.
    QVERIFY(shownProblem(window).isEmpty());
    QVERIFY(answerBox(window)->text().isEmpty());
    QCOMPARE(lampsShown(window), 30);
    // The finished test leaves the picker and Start on show but disabled, and testMode on.
    QVERIFY(pupilPicker(window)->isVisible() && !pupilPicker(window)->isEnabled());
    QVERIFY(startButton(window)->isVisible() && !startButton(window)->isEnabled());
    QCOMPARE(session.state.testMode, true);
    // Exactly one box, the results, follows the thirtieth answer.
    QCOMPARE(session.platform.messages.size(), 1);
    QCOMPARE(session.platform.messages.first().title, QStringLiteral("Итоги тестирования"));
}

void DrillTest::answersAreTimedByTheKeys()
{
    Session session;
    ExerciseWindow *window = train(session, Exercise::Multiplication, 0, {});
    const QString problem = shownProblem(window);
    // A second and a half to the first key, a wrong digit taken back, the
    // answer, and Enter a second after the first key.
    session.platform.passTime(1.5);
    type(window, QStringLiteral("9"));
    QTest::keyClick(answerBox(window), Qt::Key_Backspace);
    session.platform.passTime(1.0);
    answer(window, rightAnswer(problem));

    // Log appends may still be pending, so waiting first makes the read see the record.
    session.waitForAnswerLog();
    const QList<QByteArray> lines = readAll(session.platform.path(QStringLiteral("Ответы.csv"))).split('\n');
    QCOMPARE(lines.size(), 3);
    const QList<QByteArray> fields = lines.at(1).trimmed().split(';');
    QCOMPARE(QString::fromUtf8(fields.at(8)), problem);
    // 1500 is the time to the first key in milliseconds and 2500 the time to Enter, both counted
    // from when the problem appeared. The Backspace does not reset the first-key time.
    QCOMPARE(fields.mid(11), (QList<QByteArray>{"1", "1500", "2500", "1"}));
}

void DrillTest::aLogThatCannotBeWrittenIsToldOnce()
{
    Session session;
    // A folder with the log's name makes every append to the log fail.
    QVERIFY(QDir(session.platform.folder.path()).mkdir(QStringLiteral("Ответы.csv")));
    ExerciseWindow *window = train(session, Exercise::Sums, 0, {});
    // Three failing appends must give one warning box, not three.
    for (int i = 0; i < 3; ++i)
        answer(window, rightAnswer(shownProblem(window)));
    session.waitForAnswerLog();
    QTRY_COMPARE(session.platform.messages.size(), 1);
    // Events still queued run before the count is checked again, so a late second box would show
    // up.
    QCoreApplication::processEvents();
    QCOMPARE(session.platform.messages.size(), 1);
    QVERIFY(session.platform.texts().constFirst().contains(QStringLiteral("Ответы.csv")));
    QCOMPARE(session.platform.messages.constFirst().icon, MessageIcon::Warning);
}

void DrillTest::warningsComeAfterTheResults_data()
{
    QTest::addColumn<bool>("journalFails");
    QTest::addColumn<bool>("logFails");
    QTest::addColumn<QStringList>("boxes"); // the titles, in the order shown
    const QString results = QStringLiteral("Итоги тестирования");
    const QString warning = QStringLiteral("Zorvan");
    // Both in the way of a folder of the file's name: one reason, one warning.
    QTest::newRow("journal and log fail alike") << true << true << QStringList{results, warning};
    QTest::newRow("only the log fails") << false << true << QStringList{results, warning};
    QTest::newRow("only the journal fails") << true << false << QStringList{results, warning};
    QTest::newRow("nothing fails") << false << false << QStringList{results};
}

void DrillTest::warningsComeAfterTheResults()
{
    QFETCH(bool, journalFails);
    QFETCH(bool, logFails);
    QFETCH(QStringList, boxes);
    Session session;
    const QDir folder(session.platform.folder.path());
    // Folders with the files' names make the journal or log writes fail.
    if (journalFails)
        QVERIFY(folder.mkdir(QStringLiteral("СтатистикаТУ.txt")));
    if (logFails)
        QVERIFY(folder.mkdir(QStringLiteral("Ответы.csv")));
    ExerciseWindow *window = setUpTest(session, Exercise::Multiplication, "Ivanov\r\n");
    // While the results box is open, the log's appends finish and their
    // word arrives: no box may come over the results.
    qsizetype boxesOverTheResults = -1;
    // Runs as each box is shown. For the results box it drains the log and pending events, then
    // counts the boxes shown after it.
    session.platform.onMessage = [&](const TestPlatform::Message &message) {
        if (message.title != boxes.constFirst())
            return;
        session.waitForAnswerLog();
        QCoreApplication::processEvents();
        boxesOverTheResults = session.platform.messages.size() - 1;
    };
    startTest(window);
    for (int i = 0; i < 30; ++i)
        answer(window, rightAnswer(shownProblem(window)));
    session.waitForAnswerLog();
    QCoreApplication::processEvents();
    // No warning came while the results box was open.
    QCOMPARE(boxesOverTheResults, 0);
    QStringList titles;
    for (const TestPlatform::Message &message : std::as_const(session.platform.messages))
        titles << message.title;
    QCOMPARE(titles, boxes);
    // When a warning follows, its text names the journal if the journal failed, else the log; when
    // both fail, the journal is named.
    if (boxes.size() > 1) {
        const QString told = session.platform.messages.constLast().text;
        QVERIFY2(
            told.contains(journalFails ? QStringLiteral("СтатистикаТУ.txt") : QStringLiteral("Ответы.csv")),
            qPrintable(told));
    }
}

QTEST_MAIN(DrillTest)
#include "tst_drill.moc"
