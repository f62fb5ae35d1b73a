// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The window of zorvan-journal, driven as a teacher would: folders opened
// and dropped, filters, sorting, a facts cell clicked, a journal that
// grows while the window is open, exports, the keyboard, its settings.

#include "files/answerlog.h"
#include "records/csv.h"
#include "records/fluencymodel.h"
#include "support/journalwindowfixture.h"
#include "teacher/classview.h"
#include "teacher/factsview.h"
#include "teacher/filework.h"
#include "teacher/fluencyview.h"
#include "teacher/markschart.h"
#include "teacher/periodbar.h"
#include "teacher/pupilview.h"
#include "teacher/reports.h"
#include "teacher/testsview.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPointF>
#include <QPushButton>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

using namespace zorvan;
using namespace zorvan::teacher;
using namespace zorvan::testing;
using records::TestsModel;

namespace {

// One timeout, the fixture's windowPatience, bounds every QTRY_*_WITH_TIMEOUT wait below, so all
// waits for background reading can be lengthened or shortened in one place.
constexpr int patience = windowPatience;

// The text a reader sees where Qt shows `text` as rich text.
QString shownAsHtml(const QString &text)
{
    // QTextDocument parses the markup as Qt's rich-text widgets do, so tags drop out and entities
    // are decoded: "<b>X</b>" comes back as "X" and "A &lt; B" as "A < B".
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// Picks an entry by its exact visible text, not its index. If the text is missing, QVERIFY2 fails
// the test with that text as the message. It returns only from this helper, so the caller goes on
// running, though the test is already marked failed.
void choose(QComboBox *box, const QString &text)
{
    const int index = box->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    box->setCurrentIndex(index);
}

} // namespace

// Each test slot runs against a fresh JournalWindow: init opens it and cleanup closes it.
// m_window, m_boxes, the folders m_a, m_b and m_folder, and the part<T> lookup come from the
// JournalWindowFixture base.
class JournalWindowTest : public QObject, public JournalWindowFixture
{
    Q_OBJECT

    void openFixtures();

    // Each accessor calls part<T> with a name from names:: every time it is used, so no test keeps
    // a widget pointer across calls, and the accessors still work after a test replaces m_window.
    QTabWidget *tabs() const { return part<QTabWidget>(names::tabs); }
    TestsView *testsView() const { return part<TestsView>(names::testsView); }
    PupilView *pupilView() const { return part<PupilView>(names::pupilView); }
    FactsView *factsView() const { return part<FactsView>(names::factsView); }
    ClassView *classView() const { return part<ClassView>(names::classView); }
    FluencyView *fluencyView() const { return part<FluencyView>(names::fluencyView); }
    PeriodBar *periodBar() const { return part<PeriodBar>(names::periodBar); }
    QListWidget *folderList() const { return part<QListWidget>(names::folderList); }
    QListWidget *problemList() const { return part<QListWidget>(names::problemList); }
    // The permanent label of the status bar, which at the end of manyDamagedStretchesAreSummed
    // carries the total count of journal problems.
    QString statusText() const { return part<QLabel>(names::status)->text(); }
    // What the status bar says for a moment, over statusText().
    QString statusMessage() const { return m_window->statusBar()->currentMessage(); }
    // Rows of the model the tests table actually shows, so after filtering it counts only visible
    // tests; most waits for background reading poll this number.
    int shownTests() const { return testsView()->table()->model()->rowCount(); }

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void opensFoldersAndNamesTheDamage();
    void filtersAndSorts();
    void periodFiltersEveryView();
    void everyModelShownHoldsTogether();
    // Following the QTest convention, each *_data slot supplies the rows for the slot of the same
    // name declared after it.
    void periodChoices_data();
    void periodChoices();
    void periodMovesOnAtMidnight();
    void clickingAFactsCellListsWhoMissedIt();
    void fluencyTab();
    void computerFoldersAreOneClass();
    void foldersAreAddedByDropAndRemovedByKey();
    void aFolderThatDoesNotAnswer_data();
    void aFolderThatDoesNotAnswer();
    void manyDamagedStretchesAreSummed();
    void namesAreShownAsWritten_data();
    void namesAreShownAsWritten();
    void exports();
    void printouts();
    void classRowOpensThePupil();
    void pupilsMarksChart_data();
    void pupilsMarksChart();
    void everyControlIsReachableByKeyboard();
    void remembersSizeAndFolders();
    void rememberedFoldersAreKept();
};

void JournalWindowTest::initTestCase()
{
    // Runs once before any test, so the settings the windows save and read back (size, remembered
    // folders, fluency threshold) all go through the fixture's test settings.
    useTestSettings();
}

void JournalWindowTest::init()
{
    // A new window before every test function, and before every data row of a data-driven test.
    openWindow();
}

void JournalWindowTest::cleanup()
{
    // Runs after every test, failed ones included, so the window open at the end is closed,
    // including one a test built itself to replace m_window.
    closeWindow();
}

void JournalWindowTest::openFixtures()
{
    // Both folders are read in the background, so the order of checks matters. QTRY polls until
    // the seven fixture tests (six from m_a, one from m_b) are in the table, and waitUntilRead
    // then waits for the rest of the reading. Later exact counts depend on both having happened.
    m_window->openFolder(files::Folder::at(m_a));
    m_window->openFolder(files::Folder::at(m_b));
    QTRY_COMPARE_WITH_TIMEOUT(shownTests(), 7, patience);
    // Like choose, a failure here returns only from this helper; the calling test goes on, already
    // marked failed.
    QVERIFY(waitUntilRead());
}

void JournalWindowTest::opensFoldersAndNamesTheDamage()
{
    openFixtures();
    // Folders are listed in the order they were opened, so m_a is first.
    QCOMPARE(folderList()->count(), 2);
    QCOMPARE(folderList()->item(0)->text(), m_a);
    const QAbstractItemModel *tests = testsView()->table()->model();
    // Model order before any sort: the six tests of m_a, then m_b's single test, whose pupil name
    // is shown as the raw text read from the journal.
    QCOMPARE(columnTexts(tests, TestsModel::Pupil),
             (QStringList{"Маша", "Петя", "Маша", "Петя", "Маша", "Петя", "=СУММ(1;2)"}));
    // A date that cannot be read is shown as the text the journal holds, not blanked.
    QCOMPARE(columnTexts(tests, TestsModel::Date).at(5), QStringLiteral("вчера"));
    QCOMPARE(columnTexts(tests, TestsModel::Folder).last(), m_b);
    // The mark is coloured, with readable text.
    const QModelIndex two = tests->index(6, TestsModel::Mark);
    QCOMPARE(two.data().toString(), QStringLiteral("2"));
    QCOMPARE(two.data(Qt::BackgroundRole).value<QColor>(), QColor(0xC6, 0x28, 0x28));
    QCOMPARE(two.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
    // Exactly two problems come from the fixtures: a damaged stretch of lines and an unreadable
    // date, in that order.
    QCOMPARE(problemList()->count(), 2);
    QCOMPARE(
        problemList()->item(0)->text(),
        QStringLiteral("Журнал «%1/СтатистикаТУ.txt», строки 9–10: в строке с ошибками не столько примеров, "
                       "сколько ошибок в записи.")
            .arg(m_a));
    // The test of "вчера" is in no period but the whole time, and said to be.
    QCOMPARE(problemList()->item(1)->text(),
             QStringLiteral("Журнал «%1/СтатистикаСВ.txt», строка 5: дата «вчера» не прочитана: такие тесты "
                            "видны только за всё время.")
                 .arg(m_a));
    QVERIFY(m_boxes.messages.isEmpty()); // named in the window, not in a box
}

void JournalWindowTest::filtersAndSorts()
{
    openFixtures();
    TestsView *view = testsView();
    const QAbstractItemModel *tests = view->table()->model();
    // The pupil filter leaves that pupil's three tests, dated ones first and the undated one last.
    choose(view->pupilFilter(), QStringLiteral("Петя"));
    QCOMPARE(columnTexts(tests, TestsModel::Date), (QStringList{"13.03.2008", "15.03.2008", "вчера"}));
    // Filters combine: the exercise filter narrows what the pupil filter left, down to one test.
    choose(view->exerciseFilter(), QStringLiteral("Таблица деления"));
    QCOMPARE(columnTexts(tests, TestsModel::Date), QStringList{"15.03.2008"});
    // Choosing the "all" entries of both boxes removes both filters, and all seven tests show
    // again.
    choose(view->pupilFilter(), QStringLiteral("все ученики"));
    choose(view->exerciseFilter(), QStringLiteral("все упражнения"));
    QCOMPARE(shownTests(), 7);

    view->textFilter()->setFocus();
    // Typed key by key, as a user would type it. The text filter then keeps the three tests whose
    // text contains the problem "7 x 8".
    QTest::keyClicks(view->textFilter(), QStringLiteral("7 x 8"));
    QCOMPARE(columnTexts(tests, TestsModel::Pupil), (QStringList{"Маша", "Петя", "=СУММ(1;2)"}));

    // A click on the header of the marks sorts by mark; a second, the other way.
    QHeaderView *header = view->table()->horizontalHeader();
    // Centre of header section 6, the mark column in this table. It uses the section's viewport
    // position, so it would still find the right spot if the header were scrolled.
    const QPoint markHeader(header->sectionViewportPosition(6) + header->sectionSize(6) / 2,
                            header->height() / 2);
    // The first click sorts the three filtered rows ascending by mark: 2, 3, 4.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, markHeader);
    QCOMPARE(columnTexts(tests, TestsModel::Mark), (QStringList{"2", "3", "4"}));
    // A second click on the same section reverses the order.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, markHeader);
    QCOMPARE(columnTexts(tests, TestsModel::Mark), (QStringList{"4", "3", "2"}));
    view->textFilter()->clear();
    // Clearing the text filter keeps the descending sort. All seven tests come back, with equal
    // marks next to each other.
    QCOMPARE(columnTexts(tests, TestsModel::Mark), (QStringList{"5", "5", "4", "4", "4", "3", "2"}));
}

void JournalWindowTest::periodFiltersEveryView()
{
    openFixtures();
    // One setDates call on the bar narrows every view at once. The checks below cover the tests
    // table, the class table and the facts grid.
    periodBar()->setDates(QDate(2008, 3, 14), QDate(2008, 3, 16));
    // The undated test is outside any dated period, so only the three tests from 14 to 16 March
    // remain.
    QCOMPARE(columnTexts(testsView()->table()->model(), TestsModel::Date),
             (QStringList{"14.03.2008", "15.03.2008", "16.03.2008"})); // not the undated one
    // Two pupils have tests in the period; a third appears once all time is chosen again.
    QCOMPARE(classView()->rows().size(), 2);
    QCOMPARE(factsView()->grid().tests, 1);
    periodBar()->choose(PeriodBar::AllTime);
    QCOMPARE(shownTests(), 7);
    QCOMPARE(classView()->rows().size(), 3);
}

void JournalWindowTest::everyModelShownHoldsTogether()
{
    // Every table and list of every tab, watched while the records come,
    // the period narrows and widens, and each tab is shown.
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
    // The testers are attached before any folder is opened, so every insertion, reset and removal
    // the models make while reading is checked. They live in the vector and are destroyed when
    // this function returns.
    for (const QAbstractItemView *view : m_window->findChildren<QAbstractItemView *>()) {
        if (view->model() != nullptr)
            testers.push_back(std::make_unique<QAbstractItemModelTester>(
                view->model(), QAbstractItemModelTester::FailureReportingMode::QtTest));
    }
    // At least four views in the window have a model; fewer would mean the search missed the
    // window's tables.
    QVERIFY(testers.size() >= 4);
    openFixtures();
    periodBar()->setDates(QDate(2008, 3, 14), QDate(2008, 3, 16));
    // Showing each tab lets views that fill their models only when shown do so under the testers.
    for (int tab = 0; tab < tabs()->count(); ++tab)
        tabs()->setCurrentIndex(tab);
    pupilView()->choosePupil(QStringLiteral("Петя"));
    factsView()->chooseExercise(Exercise::Sums);
    periodBar()->choose(PeriodBar::AllTime);
    QCOMPARE(shownTests(), 7);
    // Removing a folder shrinks every model. The wait lets that finish while the testers are still
    // alive.
    m_window->removeFolder(m_b);
    QTRY_VERIFY_WITH_TIMEOUT(!library().isReading(), patience);
}

void JournalWindowTest::periodChoices_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    // Each row gives a choice, the day taken as today, and the period the bar must then report; an
    // invalid QDate means no bound.
    QTest::newRow("all") << int(PeriodBar::AllTime) << QDate(2008, 3, 12) << QDate() << QDate();
    // The last week counts today: 6 to 12 March inclusive is seven days.
    QTest::newRow("a week") << int(PeriodBar::LastWeek) << QDate(2008, 3, 12) << QDate(2008, 3, 6)
                            << QDate(2008, 3, 12);
    // A month back goes to the same day of the previous month: from 12 March to 12 February.
    QTest::newRow("a month") << int(PeriodBar::LastMonth) << QDate(2008, 3, 12) << QDate(2008, 2, 12)
                             << QDate(2008, 3, 12);
    // The school year runs from 1 September to 31 August. On 12 March 2008 that is 1 September
    // 2007 to 31 August 2008.
    QTest::newRow("school year in spring")
        << int(PeriodBar::SchoolYear) << QDate(2008, 3, 12) << QDate(2007, 9, 1) << QDate(2008, 8, 31);
    // The boundary: on 1 September itself the new school year has already begun, 2008 to 2009.
    QTest::newRow("school year from 1 September")
        << int(PeriodBar::SchoolYear) << QDate(2008, 9, 1) << QDate(2008, 9, 1) << QDate(2009, 8, 31);
}

void JournalWindowTest::periodChoices()
{
    QFETCH(int, choice);
    QFETCH(QDate, today);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    // A bare PeriodBar with no window, so today can be set without touching the clock.
    PeriodBar bar;
    bar.setToday(today);
    QSignalSpy changed(&bar, &PeriodBar::periodChanged);
    // Switching to Dates first makes the next choice a real change, so periodChanged is expected
    // to fire even if the bar's default equals the row's choice.
    bar.choose(PeriodBar::Dates);
    bar.choose(PeriodBar::Choice(choice));
    QVERIFY(!changed.isEmpty());
    QCOMPARE(bar.period().from, from);
    QCOMPARE(bar.period().to, to);
    // Two dates the wrong way round still make a period.
    bar.setDates(QDate(2008, 3, 20), QDate(2008, 3, 1));
    QCOMPARE(bar.period().from, QDate(2008, 3, 1));
    QCOMPARE(bar.period().to, QDate(2008, 3, 20));
}

void JournalWindowTest::periodMovesOnAtMidnight()
{
    // "The last 7 days" in a window left open overnight: at midnight the
    // bar counts again from the new day and tells the views.
    PeriodBar bar;
    // The timer is found by its object name, "newDay". The checks below show it runs only while a
    // choice counted back from today is in force.
    auto *newDay = bar.findChild<QTimer *>(QStringLiteral("newDay"));
    QVERIFY(newDay != nullptr);
    // A newly made bar does not start the timer; it is first seen running once LastWeek is chosen.
    QVERIFY(!newDay->isActive());
    bar.choose(PeriodBar::LastWeek);
    QVERIFY(newDay->isActive());
    // The wait until midnight is at most one day plus one second of slack: 86,400,000 + 1,000 ms.
    QVERIFY(newDay->remainingTime() <= 24 * 3600 * 1000 + 1000);
    QSignalSpy changed(&bar, &PeriodBar::periodChanged);
    // A zero interval makes the timer fire on the next turn of the event loop, which the QTRY
    // below provides.
    newDay->start(0); // midnight now
    QTRY_COMPARE(changed.size(), 1);
    // The recomputed week ends on the real current date, since this bar was never given a fixed
    // today.
    QCOMPARE(bar.period().to, QDate::currentDate());
    // After firing, the bar starts the timer again for the following midnight.
    QVERIFY(newDay->isActive()); // and again the next night
    bar.choose(PeriodBar::AllTime);
    // A period that does not count back from today stops the timer.
    QVERIFY(!newDay->isActive());
}

void JournalWindowTest::clickingAFactsCellListsWhoMissedIt()
{
    openFixtures();
    tabs()->setCurrentIndex(JournalWindow::FactsTab);
    FactsView *facts = factsView();
    QTableView *grid = facts->gridTable();
    // Display text of a grid cell, read straight from the model.
    const auto cell = [grid](int row, int column) {
        return grid->model()->index(row, column).data().toString();
    };
    // What each cell says: tst_recordmodels.
    QVERIFY(!facts->perAnswers());
    // The grid's rows and columns start at factor 2, so 7 × 8 is row 7 − 2 = 5, column 8 − 2 = 6.
    const QModelIndex sevenEights = grid->model()->index(7 - 2, 8 - 2);
    // A real mouse click at the cell's centre, so the view's own selection handling fills the
    // list.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(sevenEights).center());
    QStringList who;
    for (int row = 0; row < facts->whoMissed()->count(); ++row)
        who << facts->whoMissed()->item(row)->text();
    // Listed by count of misses, highest first, then by name. The pupil with two misses comes
    // before the two with one each.
    QCOMPARE(who, (QStringList{"=СУММ(1;2) — 2 р.", "Маша — 1 р.", "Петя — 1 р."}));

    // One pupil: the grid is hers alone.
    choose(facts->pupilBox(), QStringLiteral("Маша"));
    // With one pupil chosen, the cell counts only her: one miss and one pupil.
    QCOMPARE(cell(7 - 2, 8 - 2), QStringLiteral("7 × 8\n1 р. · 1 уч."));

    // Division: divisor by quotient, with the keyboard.
    factsView()->chooseExercise(Exercise::Division);
    choose(facts->pupilBox(), QStringLiteral("весь класс"));
    // The division grid has 9 columns, one per quotient, where the multiplication grid starts its
    // factors at 2.
    QCOMPARE(grid->model()->columnCount(), 9);
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 0));
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(grid, Qt::Key_Down);
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(grid, Qt::Key_Right);
    QCOMPARE(facts->whoMissed()->count(), 1);
    QCOMPARE(facts->whoMissed()->item(0)->text(), QStringLiteral("Петя — 1 р.")); // 56 : 8
    // The answer log began before the first division test (but after the
    // first multiplication test, above): errors per answers in tests.
    QVERIFY(facts->perAnswers());
    // In this grid the row is the divisor minus 2 and the column is the quotient minus 1: divisor
    // 8 and quotient 7 give row 6, column 6.
    QCOMPARE(cell(8 - 2, 7 - 1), QStringLiteral("56 : 8\n1 из 2 · 1 уч."));

    // Sums: a list of problems.
    factsView()->chooseExercise(Exercise::Sums);
    // Sums have no table to lay out, so the view shows a plain list, here with one problem.
    QCOMPARE(facts->problemList()->model()->rowCount(), 1);
}

// «Беглость», driven by its controls' names: the class's 7 × 8 is red, as
// Маша's latest answer (in the second folder's log) is wrong; Петя's 56 : 8,
// right in 6.5 and 7 s, becomes «наизусть» at 10 s, and the threshold
// chosen is there in the next window.
void JournalWindowTest::fluencyTab()
{
    openFixtures();
    QTabBar *tabBar = tabs()->tabBar();
    // The tab is opened by clicking its tab-bar rectangle, not by setCurrentIndex, so the mouse
    // path is tested too.
    QTest::mouseClick(tabBar, Qt::LeftButton, {}, tabBar->tabRect(JournalWindow::FluencyTab).center());
    QCOMPARE(tabs()->currentWidget(), fluencyView());
    // The controls are found by object name, since the view gives no accessors for them. A missing
    // name makes the QVERIFY below fail.
    auto *exercise = m_window->findChild<QComboBox *>(QStringLiteral("fluencyExercise"));
    auto *pupil = m_window->findChild<QComboBox *>(QStringLiteral("fluencyPupil"));
    auto *threshold = m_window->findChild<QComboBox *>(QStringLiteral("fluencyThreshold"));
    auto *grid = m_window->findChild<QTableView *>(QStringLiteral("fluencyGrid"));
    auto *who = m_window->findChild<QListWidget *>(QStringLiteral("fluencyWho"));
    auto *summary = m_window->findChild<QLabel *>(QStringLiteral("fluencySummary"));
    QVERIFY(exercise && pupil && threshold && grid && who && summary);
    // The threshold is a saved setting (see the end of this test), so it is set to a known value
    // first.
    choose(threshold, QStringLiteral("3 с")); // whatever an earlier run left

    const QAbstractItemModel *cells = grid->model();
    // Eight rows, one per factor from 2 to 9, as in the facts grid.
    QCOMPARE(cells->rowCount(), 8);
    const QModelIndex sevenEights = cells->index(7 - 2, 8 - 2);
    // The cell text is the problem, then the class's time in seconds with a decimal comma.
    QCOMPARE(sevenEights.data().toString(), QStringLiteral("7 × 8\n2,6 с"));
    QCOMPARE(sevenEights.data(Qt::BackgroundRole).value<QColor>(), QColor(0xC6, 0x28, 0x28));
    // Cell (0, 0), the 2 × 2 fact, has a different background from the cell with a wrong latest
    // answer.
    QCOMPARE(cells->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(0xEE, 0xEE, 0xEE));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(sevenEights).center());
    QCOMPARE(who->count(), 1);
    QCOMPARE(who->item(0)->text(), QStringLiteral("Маша — ошибается: 2,6 с, ответов 3, верно 2"));

    // Петя's division, with the keyboard: 56 : 8 is row 8, column 7.
    choose(pupil, QStringLiteral("Петя"));
    choose(exercise, QStringLiteral("Таблица деления"));
    // Division has 72 facts in all; under 3 s none of this pupil's count as known by heart.
    QCOMPARE(summary->text(), QStringLiteral("наизусть 0 из 72"));
    grid->setFocus();
    grid->setCurrentIndex(cells->index(0, 0));
    // The same keyboard path as in the facts tab reaches row 6, column 6, the fact 56 : 8.
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(grid, Qt::Key_Down);
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(grid, Qt::Key_Right);
    QCOMPARE(who->count(), 1);
    QCOMPARE(who->item(0)->text(), QStringLiteral("Петя — не наизусть: 7,0 с, ответов 2, верно 2"));
    const QModelIndex fiftySix = cells->index(8 - 2, 7 - 1);
    QCOMPARE(fiftySix.data(Qt::BackgroundRole).value<QColor>(), QColor(0xFF, 0xC1, 0x07));
    // Only the threshold changes: the 7,0 s answers now pass at 10 s, so the cell's colour and the
    // summary change with it.
    choose(threshold, QStringLiteral("10 с"));
    QCOMPARE(cells->index(8 - 2, 7 - 1).data(Qt::BackgroundRole).value<QColor>(), QColor(0x2E, 0x7D, 0x32));
    QCOMPARE(summary->text(), QStringLiteral("наизусть 1 из 72"));
    // The same count on the pupil's page and in the class table.
    pupilView()->choosePupil(QStringLiteral("Петя"));
    // The pupil's page shows the same count, with 64 multiplication facts against 72 for division.
    QVERIFY2(pupilView()->figures()->text().contains(
                 QStringLiteral("Таблица умножения — наизусть 0 из 64; Таблица деления — наизусть 1 из 72.")),
             qPrintable(pupilView()->figures()->text()));
    // (The class table's counts at 10 s: tst_recordmodels.)
    const QAbstractItemModel *classTable = classView()->table()->model();
    // The last row of the class table carries the same "1 из 72" in its division column.
    QCOMPARE(columnTexts(classTable, records::ClassModel::DivisionFluent).last(), QStringLiteral("1 из 72"));

    // Sums: a list.
    choose(pupil, QStringLiteral("весь класс"));
    choose(exercise, QStringLiteral("Сложение и вычитание"));
    // For sums the grid holds a single-column list of problems, one row here.
    QCOMPARE(cells->rowCount(), 1);
    QCOMPARE(cells->index(0, 0).data().toString(), QStringLiteral("+7 - 4"));

    m_window->close();
    // Assigning the new window destroys the old one. The new window must read back the 10 s
    // threshold the old one saved.
    m_window = std::make_unique<JournalWindow>(m_boxes);
    auto *kept = m_window->findChild<QComboBox *>(QStringLiteral("fluencyThreshold"));
    QCOMPARE(kept->currentText(), QStringLiteral("10 с"));
    // Set back to 3 s so the saved setting is the same for later tests and later runs.
    choose(kept, QStringLiteral("3 с"));
}

void JournalWindowTest::computerFoldersAreOneClass()
{
    // 3Б on a file server: its journal at the root from before, one
    // computer's folder, and then a second computer's first test.
    copyFixture("class-a", m_b + QStringLiteral("/pc-12-3f9a1c"));
    m_window->openFolder(files::Folder::at(m_b));
    // Opening m_b alone reads its subfolders too: 1 root test + 6 from the subfolder = 7, with a
    // single folder in the list.
    QTRY_COMPARE_WITH_TIMEOUT(shownTests(), 7, patience);
    QCOMPARE(folderList()->count(), 1);
    const QString first = m_b + QStringLiteral("/pc-12-3f9a1c");
    // The Folder column names the subfolder a test came from, not m_b.
    QCOMPARE(columnTexts(testsView()->table()->model(), TestsModel::Folder).count(first), 6);
    QVERIFY(problemList()->item(0)->text().startsWith(
        QStringLiteral("Журнал «%1/СтатистикаТУ.txt», строки 9–10").arg(first)));

    const QString second = m_b + QStringLiteral("/pc-14-77b0e2");
    // A second computer's folder appears while the window is open. The next wait shows it is
    // picked up without reopening m_b.
    QVERIFY(QDir().mkpath(second));
    QVERIFY(writeAll(second + QStringLiteral("/СтатистикаТД.txt"),
                     journalBytes(QStringLiteral("18.03.2008"), QStringLiteral("Оля"), {})));
    QTRY_COMPARE_WITH_TIMEOUT(shownTests(), 8, patience);
    QCOMPARE(columnTexts(testsView()->table()->model(), TestsModel::Folder).last(), second);
    // Its journal is watched from now on.
    QFile file(second + QStringLiteral("/СтатистикаТД.txt"));
    // Appending a record to the new journal shows that it is watched too: the count goes from 8 to
    // 9.
    QVERIFY(file.open(QIODevice::Append));
    file.write(journalBytes(QStringLiteral("19.03.2008"), QStringLiteral("Оля"), {}));
    file.close();
    QTRY_COMPARE_WITH_TIMEOUT(shownTests(), 9, patience);
}

void JournalWindowTest::foldersAreAddedByDropAndRemovedByKey()
{
    // The QMimeData is not handed to either event, so the test keeps it alive through both and
    // deletes it itself afterwards.
    auto *data = new QMimeData;
    const QString gone = m_folder->filePath(QStringLiteral("3В"));
    // Three URLs: a folder, a journal file inside m_b, and a path that does not exist.
    data->setUrls({QUrl::fromLocalFile(m_a), QUrl::fromLocalFile(m_b + QStringLiteral("/СтатистикаТУ.txt")),
                   QUrl::fromLocalFile(gone)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data, Qt::LeftButton, {});
    QApplication::sendEvent(m_window.get(), &enter);
    // The drop event is sent only after the window has accepted the drag-enter event.
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, data, Qt::LeftButton, {});
    QApplication::sendEvent(m_window.get(), &drop);
    // A dropped journal opens its folder; what is not there is refused.
    QTRY_COMPARE_WITH_TIMEOUT(folderList()->count(), 2, patience);
    QTRY_COMPARE_WITH_TIMEOUT(shownTests(), 7, patience);
    // The missing path gives exactly one message box, and the valid URLs are opened anyway.
    QCOMPARE(m_boxes.texts(),
             QStringList{QStringLiteral("Не удалось открыть «%1»: такой папки или файла нет.").arg(gone)});
    delete data;

    QListWidget *folders = folderList();
    folders->setFocus();
    folders->setCurrentRow(0);
    // Delete with row 0 current removes m_a; only m_b and its single test remain.
    QTest::keyClick(folders, Qt::Key_Delete);
    QCOMPARE(folders->count(), 1);
    QCOMPARE(folders->item(0)->text(), m_b);
    QTRY_COMPARE_WITH_TIMEOUT(shownTests(), 1, patience);
    // With m_a gone, its problems go too, and the list shows its placeholder line.
    QCOMPARE(problemList()->item(0)->text(), QStringLiteral("Замечаний нет."));
}

void JournalWindowTest::aFolderThatDoesNotAnswer_data()
{
    QTest::addColumn<bool>("whileRead"); // its journals' read hangs, else its check
    QTest::newRow("checked") << false;
    QTest::newRow("read") << true;
}

void JournalWindowTest::aFolderThatDoesNotAnswer()
{
    // 3А is on a file server that stopped answering: its check or the read of
    // its journals hangs until the server is back, and so does the read of
    // its answer log. 3Б is read meanwhile, the window goes on, and says so.
    QFETCH(bool, whileRead);
    // Shared, because copies of the lambdas stay inside the library and may run after this
    // function returns.
    auto serverBack = std::make_shared<QSemaphore>();
    // Whatever happens below, the hanging calls end before the test does.
    const auto backAtLast = qScopeGuard([serverBack] { serverBack->release(); });
    // Works as a gate. acquire blocks until the first release; the release after it lets the next
    // blocked call through, so once opened the gate stays open. Only m_a's path is held.
    const auto answerOnceBack = [serverBack, hung = m_a](const files::Folder &folder) {
        if (folder.path == hung) {
            serverBack->acquire();
            serverBack->release();
        }
    };
    JournalLibrary &checked = library();
    // The checker blocks only in the "checked" row. Otherwise it returns the real identity and
    // error of the folder. The limit passed with it is 200 ms.
    checked.setFolderChecker(
        [answerOnceBack, whileRead](const files::Folder &folder) {
            if (!whileRead)
                answerOnceBack(folder);
            return JournalLibrary::FolderCheck{folderIdentity(folder), folderError(folder)};
        },
        std::chrono::milliseconds(200));
    // The reader blocks only in the "read" row, and then reads as the library would.
    checked.setJournalReader([answerOnceBack, whileRead](const files::Folder &folder, Exercise exercise,
                                                         records::ReadBudget *budget) {
        if (whileRead)
            answerOnceBack(folder);
        return records::readExercise(folder, exercise, budget);
    });
    m_window->openFolder(files::Folder::at(m_a));
    m_window->openFolder(files::Folder::at(m_b));
    QCOMPARE(folderList()->count(), 2);
    // While m_a hangs, the problem list names it as not answering instead of waiting on it.
    QTRY_COMPARE_WITH_TIMEOUT(problemList()->item(0)->text(),
                              QStringLiteral("Папка «%1» не отвечает.").arg(m_a), patience);
    // Only m_b's one test is shown; m_a's six come later.
    QTRY_COMPARE_WITH_TIMEOUT(shownTests(), 1, patience);
    QTRY_VERIFY_WITH_TIMEOUT(!checked.isReading(), patience); // all that answers is read
    QTRY_VERIFY_WITH_TIMEOUT(!answers().isReading() && answers().fluency(), patience);
    // The number of answers from m_b alone, to compare with once m_a's answer log is read too.
    const qint64 answersOfB = answers().fluency()->answers();
    QVERIFY(answersOfB > 0);

    // 3Б grows, and F5 reads it again at once, not behind 3А.
    QFile journal(m_b + QStringLiteral("/СтатистикаТУ.txt"));
    QVERIFY(journal.open(QIODevice::Append));
    journal.write(journalBytes(QStringLiteral("18.03.2008"), QStringLiteral("Оля"), {}));
    journal.close();
    // F5 is sent to the window, so the window is made active first, and the wait confirms it is.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTest::keyClick(m_window.get(), Qt::Key_F5);
    // 2 = m_b's one test + the appended one, read while m_a is still hanging.
    QTRY_COMPARE_WITH_TIMEOUT(shownTests(), 2, patience);
    QTRY_COMPARE_WITH_TIMEOUT(problemList()->item(0)->text(),
                              QStringLiteral("Папка «%1» не отвечает.").arg(m_a), patience);

    // Opening the gate lets every blocked check and read go on.
    serverBack->release();
    // 8 = m_a's six + m_b's two. The answer count grows once m_a's log is read.
    QTRY_COMPARE_WITH_TIMEOUT(shownTests(), 8, patience);
    QTRY_VERIFY_WITH_TIMEOUT(answers().fluency()->answers() > answersOfB, patience);
    QTRY_VERIFY_WITH_TIMEOUT(!checked.isReading(), patience);
    // With m_a answering, the "not answering" line is gone and a journal problem is listed first.
    QVERIFY(problemList()->item(0)->text().startsWith(QStringLiteral("Журнал «")));
}

void JournalWindowTest::manyDamagedStretchesAreSummed()
{
    // Every record followed by a line of junk: 300 damaged stretches, listed
    // in part (tst_journallibrary) and counted whole in the status bar (with
    // the fixture's test of "вчера" in the sums' journal).
    const QString journal = m_a + QStringLiteral("/СтатистикаТУ.txt");
    // Each of the 300 records is followed by a junk line, so the file holds 300 separate damaged
    // stretches.
    QByteArray bytes;
    for (int i = 0; i < 300; ++i)
        bytes += journalBytes(QStringLiteral("12.03.2008"), QStringLiteral("Маша"), {}) + "junk\r\n";
    QVERIFY(writeAll(journal, bytes));
    m_window->openFolder(files::Folder::at(m_a));
    // More than 300 tests are shown, since m_a's other journals add their fixture tests to the 300
    // written here.
    QTRY_VERIFY_WITH_TIMEOUT(shownTests() > 300 && !library().isReading(), patience);
    // The list shows 22 lines, far fewer than the problems found, while the status label counts
    // all of them: 300 damaged stretches + 1 unreadable date = 301.
    QCOMPARE(problemList()->count(), 22);
    QVERIFY2(statusText().endsWith(QStringLiteral(" Замечаний о журналах: 301.")), qPrintable(statusText()));
}

void JournalWindowTest::namesAreShownAsWritten_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("bold") << QStringLiteral("<b>Маша</b>");
    QTest::newRow("entity") << QStringLiteral("Том &lt; Джерри");
    // Read as an image, /dev/zero never ends.
    QTest::newRow("image") << QStringLiteral("<img src=\"/dev/zero\">");
}

void JournalWindowTest::namesAreShownAsWritten()
{
    QFETCH(QString, name);
    // One record built directly, with no window, so the name reaches each view unchanged.
    const QList<records::TestRecord> tests{
        testRecord(name, Exercise::Multiplication, QStringLiteral("13.03.2008"), {QStringLiteral("7 x 8")})};
    QCOMPARE(tests.first().pupil, name);

    // The chart title joins its prefix to the name as plain text.
    QCOMPARE(MarksChart(records::pupilSummary(tests, name, {})).title(), QStringLiteral("Оценки: ") + name);

    records::TestsModel model;
    model.setRecords(tests);
    // For both columns, a tooltip that Qt would render as rich text must render to exactly the
    // display text, so markup in a name is shown, not applied.
    for (const int column : {int(records::TestsModel::Pupil), int(records::TestsModel::WrongProblems)}) {
        const QString tip = model.index(0, column).data(Qt::ToolTipRole).toString();
        const QString shown = Qt::mightBeRichText(tip) ? shownAsHtml(tip) : tip;
        QCOMPARE(shown, model.index(0, column).data().toString());
    }
    // The pupil tooltip is always rich-escaped: rendered, it gives back the name exactly as
    // written.
    QCOMPARE(shownAsHtml(model.index(0, records::TestsModel::Pupil).data(Qt::ToolTipRole).toString()), name);

    Report report({m_a}, {});
    report.addWholeClass(tests);
    const QList<ReportSection> &sections = report.sections();
    // Both the first and the last report section show the name as text once the HTML is rendered.
    QVERIFY(shownAsHtml(sections.first().html).contains(name));
    QVERIFY(shownAsHtml(sections.last().html).contains(QStringLiteral("Ученик: ") + name));
}

void JournalWindowTest::exports()
{
    openFixtures();
    // Each file is written off the interface thread, the status bar saying so.
    const auto saved = [this](const QString &path) {
        QCOMPARE(statusMessage(), QStringLiteral("Сохранение файла «%1»…").arg(path));
        QTRY_COMPARE_WITH_TIMEOUT(statusMessage(), QStringLiteral("Файл «%1» сохранён.").arg(path), patience);
    };
    choose(testsView()->pupilFilter(), QStringLiteral("Петя"));
    const QString tests = m_folder->filePath(QStringLiteral("тесты.csv"));
    m_window->exportTests(tests);
    saved(tests);
    const QByteArray csv = readAll(tests);
    // The CSV opens with the three bytes of the UTF-8 byte order mark.
    QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
    // With the pupil filter on, three tests are exported; each line ends in CRLF, and 4 counts one
    // more line than the tests.
    QCOMPARE(csv.count("\r\n"), 4); // the filtered tests only
    // Fields are separated by semicolons, and the line is the filtered test's own fields in table
    // order.
    QVERIFY(csv.contains("\r\n13.03.2008;Петя;Таблица умножения;1;96;0:03:15;4;7 x 8;"));

    const QString table = m_folder->filePath(QStringLiteral("класс.csv"));
    m_window->exportClassTable(table);
    saved(table);
    // The class file is byte for byte what records::classCsv makes from the rows the class view
    // shows.
    QCOMPARE(readAll(table), records::classCsv(classView()->rows()));

    // The parent folder does not exist. The error arrives as a message box once the background
    // write fails.
    const QString nowhere = m_folder->filePath(QStringLiteral("нет/тесты.csv"));
    m_window->exportTests(nowhere);
    QTRY_COMPARE_WITH_TIMEOUT(
        m_boxes.texts(),
        QStringList{QStringLiteral("Не удалось сохранить файл «%1»: папка не найдена.").arg(nowhere)},
        patience);
    // After the failure, no temporary status message is left showing.
    QCOMPARE(statusMessage(), QString());
}

void JournalWindowTest::printouts()
{
    openFixtures();
    // Tests tab: the whole report, with a fluency page for each exercise.
    const std::array<int, 5> sections{10, 1, 1, 1, 1};
    for (int tab = 0; tab < 5; ++tab) {
        tabs()->setCurrentIndex(tab);
        const Report report = m_window->currentReport();
        QCOMPARE(report.sections().size(), sections.at(std::size_t(tab)));
        const QString pdf = m_folder->filePath(QStringLiteral("вид%1.pdf").arg(tab));
        m_window->savePdf(report, pdf);
        // The PDF is written in the background, so the test polls until the file starts with the
        // PDF header.
        QTRY_VERIFY_WITH_TIMEOUT(readAll(pdf).startsWith("%PDF"), patience);
    }
    pupilView()->choosePupil(QStringLiteral("=СУММ(1;2)"));
    // The practice sheet is built from this pupil's five most missed problems.
    QVERIFY(pupilView()->summary().mostMissed.size() == 5);
    const Report sheet = m_window->practiceSheet();
    QCOMPARE(sheet.sections().size(), 2); // problems, then answers
    QVERIFY(sheet.sections().at(0).html.contains(QStringLiteral("7 × 8 =")));
    QVERIFY(sheet.sections().at(0).html.contains(QStringLiteral("______")));
    // The answer section shows 56, the answer to a problem from the sheet, in bold.
    QVERIFY(sheet.sections().at(1).html.contains(QStringLiteral("<b>56</b>")));
    QVERIFY(m_boxes.messages.isEmpty());
}

void JournalWindowTest::classRowOpensThePupil()
{
    openFixtures();
    // In the class table, Enter on row 2 opens that pupil's page and switches to its tab.
    tabs()->setCurrentIndex(JournalWindow::ClassTab);
    QTableView *table = classView()->table();
    QCOMPARE(table->model()->rowCount(), 3);
    table->setFocus();
    table->setCurrentIndex(table->model()->index(2, 0));
    QTest::keyClick(table, Qt::Key_Return);
    QCOMPARE(tabs()->currentIndex(), int(JournalWindow::PupilTab));
    QCOMPARE(pupilView()->pupil(), std::optional<QString>(QStringLiteral("Петя")));
    QCOMPARE(pupilView()->summary().tests, 3);
    // The average of the marks 4, 4 and 5 is 13 / 3 = 4.33, shown with one decimal and a comma as
    // "4,3".
    QVERIFY(pupilView()->figures()->text().contains(QStringLiteral("Средняя оценка: 4,3")));
}

void JournalWindowTest::pupilsMarksChart_data()
{
    QTest::addColumn<QString>("pupil");
    QTest::addColumn<QByteArray>("divisionJournal"); // empty: the fixture's
    QTest::addColumn<QString>("timeTitle");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<QList<QPointF>>>("points");
    const QString multiplication = QStringLiteral("Таблица умножения");
    const QString division = QStringLiteral("Таблица деления");
    const QString sums = QStringLiteral("Сложение и вычитание");
    // x counts the days from the first test, 12.03.2008.
    QTest::newRow("dated") << QStringLiteral("Маша") << QByteArray() << QStringLiteral("Дата")
                           << QStringList{multiplication, sums}
                           << QList<QList<QPointF>>{{{0, 3}, {2, 5}}, {{4, 4}}};
    // From 13.03.2008; the test of «вчера» is on the last date before it, 16.03.
    QTest::newRow("sorted by date") << QStringLiteral("Петя") << QByteArray() << QStringLiteral("Дата")
                                    << QStringList{multiplication, division, sums}
                                    << QList<QList<QPointF>>{{{0, 4}}, {{2, 4}}, {{3, 5}}};
    // A test with no date to sort by: x is the test's number in its exercise.
    QTest::newRow("in order") << QStringLiteral("Петя")
                              << journalBytes(QStringLiteral("когда-то"), QStringLiteral("Петя"),
                                              {QStringLiteral("56 : 8"), QStringLiteral("12 : 3"),
                                               QStringLiteral("81 : 9")})
                              << QStringLiteral("Тест по порядку")
                              << QStringList{multiplication, division, sums}
                              << QList<QList<QPointF>>{{{1, 4}}, {{1, 3}}, {{1, 5}}};
}

void JournalWindowTest::pupilsMarksChart()
{
    QFETCH(QString, pupil);
    QFETCH(QByteArray, divisionJournal);
    QFETCH(QString, timeTitle);
    QFETCH(QStringList, names);
    QFETCH(QList<QList<QPointF>>, points);
    // The replacement journal is written before the folder is opened, so it is read in place of
    // the fixture's.
    if (!divisionJournal.isEmpty())
        QVERIFY(writeAll(m_a + QStringLiteral("/СтатистикаТД.txt"), divisionJournal));
    openFixtures();
    tabs()->setCurrentIndex(JournalWindow::PupilTab);
    pupilView()->choosePupil(pupil);
    MarksChartView *view = pupilView()->marksChart();
    // The chart takes no focus, which keeps it out of the keyboard check in
    // everyControlIsReachableByKeyboard.
    QCOMPARE(view->focusPolicy(), Qt::NoFocus);
    QCOMPARE(view->accessibleName(), QStringLiteral("График оценок"));
    const MarksChart &chart = view->chart();
    QCOMPARE(chart.title(), QStringLiteral("Оценки: ") + pupil);
    QCOMPARE(chart.timeTitle(), timeTitle);
    QStringList shownNames;
    QList<QList<QPointF>> shownPoints;
    for (const MarksLine &line : chart.lines()) {
        shownNames << line.name;
        shownPoints << line.points;
    }
    QCOMPARE(shownNames, names);
    QCOMPARE(shownPoints, points);

    // A later test stands to the right, a better mark higher.
    const QRectF screenArea = view->rect();
    QList<QPointF> every;
    for (const QList<QPointF> &linePoints : std::as_const(points))
        every << linePoints;
    for (const QPointF &one : std::as_const(every)) {
        for (const QPointF &other : std::as_const(every)) {
            const QPointF onePlace = chart.placeOf(one, screenArea);
            const QPointF otherPlace = chart.placeOf(other, screenArea);
            QCOMPARE(one.x() < other.x(), onePlace.x() < otherPlace.x());
            QCOMPARE(one.y() < other.y(), onePlace.y() > otherPlace.y());
        }
    }
    // On the screen and on the pupil's page on paper (drawn three times as
    // large), each point is a dot of its line's colour.
    const Report report = m_window->currentReport();
    // Each image is a URL and a function that draws it; the function is called only when the image
    // is needed.
    const QList<std::pair<QUrl, std::function<QImage()>>> &images = report.sections().first().images;
    QCOMPARE(images.size(), 1);
    const QImage paper = images.first().second();
    // 640 × 320 times 3 is 1920 × 960 pixels.
    QCOMPARE(paper.size(), QSize(640, 320) * 3);
    const QImage screen = view->grab().toImage();
    QCOMPARE(screen.size(), view->size());
    for (const MarksLine &line : chart.lines()) {
        for (const QPointF &point : line.points) {
            const QPoint onScreen = chart.placeOf(point, screenArea).toPoint();
            // The pixel at each point's place has its line's colour, on screen and on paper. For
            // paper, the place in a 640 × 320 area is multiplied by 3.
            QCOMPARE(screen.pixelColor(onScreen), line.colour);
            const QPointF onPaper = chart.placeOf(point, QRectF(0, 0, 640, 320)) * 3;
            QCOMPARE(paper.pixelColor(onPaper.toPoint()), line.colour);
        }
    }
}

void JournalWindowTest::everyControlIsReachableByKeyboard()
{
    openFixtures();
    for (int tab = 0; tab < tabs()->count(); ++tab) {
        tabs()->setCurrentIndex(tab);
        // Every control that takes focus is on the Tab chain and has a Russian name.
        QSet<QWidget *> chain;
        // Starts at the tab widget and follows nextInFocusChain until it comes back there,
        // collecting every widget on the chain.
        QWidget *start = tabs();
        QWidget *widget = start;
        do {
            chain.insert(widget);
            widget = widget->nextInFocusChain();
        } while (widget != start);
        const QList<QWidget *> all = m_window->findChildren<QWidget *>();
        for (QWidget *control : all) {
            // Hidden, disabled or tab-unfocusable widgets need not be on the chain.
            if (!control->isVisible() || !control->isEnabled() || !(control->focusPolicy() & Qt::TabFocus))
                continue;
            if (qobject_cast<QAbstractButton *>(control) || qobject_cast<QComboBox *>(control)
                || qobject_cast<QLineEdit *>(control) || qobject_cast<QAbstractItemView *>(control)) {
                // A line edit inside a combo box or spin box is reached through its parent, so
                // only the parent is checked.
                if (qobject_cast<QLineEdit *>(control) && qobject_cast<QComboBox *>(control->parent()))
                    continue;
                if (qobject_cast<QLineEdit *>(control) && control->parent()->inherits("QAbstractSpinBox"))
                    continue;
                QVERIFY2(chain.contains(control), qPrintable(control->metaObject()->className()));
                // Without an accessible name, a button's visible text counts as its name.
                const QString name = control->accessibleName().isEmpty()
                        && qobject_cast<QAbstractButton *>(control)
                    ? qobject_cast<QAbstractButton *>(control)->text()
                    : control->accessibleName();
                // The name must hold at least one Cyrillic letter.
                QVERIFY2(name.contains(QRegularExpression(QStringLiteral("[А-Яа-яЁё]"))),
                         qPrintable(QStringLiteral("%1 in tab %2")
                                        .arg(QString::fromLatin1(control->metaObject()->className()))
                                        .arg(tab)));
            }
        }
    }
    // The tabs by their Alt keys.
    // Each tab has an Alt key of its own (QTest cannot type Cyrillic keys).
    const QList<char16_t> letters{u'Т', u'Ч', u'О', u'К', u'Б'};
    QCOMPARE(tabs()->count(), letters.size());
    for (int tab = 0; tab < tabs()->count(); ++tab) {
        QCOMPARE(QKeySequence::mnemonic(tabs()->tabText(tab)),
                 QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(letters.at(tab)))));
    }
    QVERIFY(!m_window->windowIcon().isNull());
    QVERIFY(m_window->windowTitle().startsWith(QStringLiteral("Журнал Zorvan")));
}

void JournalWindowTest::remembersSizeAndFolders()
{
    openFixtures();
    // The size is set before closing, so it is saved on close and a new window comes back at 1100
    // × 700.
    m_window->resize(1100, 700);
    m_window->close();
    // Remembered in the order the folders were opened.
    QCOMPARE(JournalWindow::rememberedFolders(), (QStringList{m_a, m_b}));
    m_window = std::make_unique<JournalWindow>(m_boxes);
    QCOMPARE(m_window->size(), QSize(1100, 700));
    m_window->removeFolder(m_a);
}

void JournalWindowTest::rememberedFoldersAreKept()
{
    // A folder on a share that is not mounted at start stays in the list.
    const QString share = m_folder->filePath(QStringLiteral("сервер/3В"));
    m_window->openFolder(files::Folder::at(m_a));
    m_window->openFolder(files::Folder::at(share));
    m_window->close();
    // A folder that cannot be found stays remembered and keeps its place after m_a.
    QCOMPARE(JournalWindow::rememberedFolders(), (QStringList{m_a, share}));
    // With no folder on the command line, the start folders are the remembered ones.
    const QList<files::Folder> start = JournalWindow::startFolders(std::nullopt, {});
    QCOMPARE(start, (QList<files::Folder>{files::Folder::at(m_a), files::Folder::at(share)}));

    // Folders named on the command line are for that time only.
    QCOMPARE(JournalWindow::startFolders(files::Folder::at(m_b), {files::Folder::at(m_a)}),
             (QList<files::Folder>{files::Folder::at(m_b), files::Folder::at(m_a)}));
    m_window = std::make_unique<JournalWindow>(m_boxes);
    // With remembering off, opening m_b leaves the saved list as it was.
    m_window->setRemembersFolders(false);
    m_window->openFolder(files::Folder::at(m_b));
    m_window->close();
    QCOMPARE(JournalWindow::rememberedFolders(), (QStringList{m_a, share}));

    // The share mounted later: F5 reads it.
    m_window = std::make_unique<JournalWindow>(m_boxes);
    for (const files::Folder &folder : start)
        m_window->openFolder(folder);
    QCOMPARE(folderList()->count(), 2);
    // Only m_a can be read, so 6 tests show and the missing share is named as not found.
    QTRY_COMPARE_WITH_TIMEOUT(shownTests(), 6, patience);
    QTRY_COMPARE_WITH_TIMEOUT(problemList()->item(0)->text(),
                              QStringLiteral("Папка «%1» не найдена.").arg(share), patience);
    // The share appears after the window has started; F5 reads it, adding m_b's fixture test: 7.
    copyFixture("class-b", share);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTest::keyClick(m_window.get(), Qt::Key_F5);
    QTRY_COMPARE_WITH_TIMEOUT(shownTests(), 7, patience);
}

// QTEST_MAIN makes the QApplication the widgets need, then runs every private slot in declaration
// order.
QTEST_MAIN(JournalWindowTest)
#include "tst_journalwindow.moc"
