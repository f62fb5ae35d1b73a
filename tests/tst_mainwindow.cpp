// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The start-up window: its layout, the About panel, and how it opens and
// closes the exercise windows.

#include "drill/drillstate.h"
#include "gui/messageboxes.h"
#include "gui/startup.h"
#include "support/drive.h"
#include "support/fsfaults.h"
#include "support/testplatform.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

using namespace zorvan;
using namespace zorvan::testing;

namespace {

// Runs every pending deleteLater() deletion at once, without an event loop. The tests call it
// after a window is replaced or closed, before checking what is left.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// topLevelWidgets() also lists hidden windows, so a replaced window still counts here until its
// deferred deletion has run.
QList<QWidget *> openExerciseWindows()
{
    QList<QWidget *> open;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (qobject_cast<ExerciseWindow *>(window))
            open << window;
    }
    return open;
}

} // namespace

class MainWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        prepareApplication();
        quietHeadlessPlatform();
    }
    void init();
    void cleanup();

    void startsAloneAndReadsNothing();
    void windowLayout();
    void menuBar();
    void controls_data();
    void controls();
    void aboutPanelLooks();
    void aboutTextWrapsBeforeItsSecondHalf();

    void menuWorksWithTheKeyboard();
    void aboutToggles();
    void aboutCountNeverOverflows();

    void eachCommandOpensItsWindowAndClosesTheOthers_data();
    void eachCommandOpensItsWindowAndClosesTheOthers();
    void theNewWindowShowsBeforeTheOldGoes();
    void choosingTheOpenExerciseKeepsItAsItIs();
    void closeBoxLeavesTheMainWindowAndTheNextOpenIsFresh();
    void switchingExerciseDropsARunningTestWithoutARecord();
    void drillStateOutlivesTheWindows();
    void longListLinesAreToldOnceARunForTheSameList();
    void closingTheMainWindowClosesEverything();
    void messageBoxGoesWithItsWindow();
    void aWarningBoxWrapsItsText();
    void everyWindowSharesOneIcon();

    // Not a slot: Qt Test would take a slot for a test function.
private: // NOLINT(readability-redundant-access-specifiers)
    // The main window holds references to the drill state and to the platform. cleanup() therefore
    // destroys it before either of them.
    std::unique_ptr<TestPlatform> m_platform;
    std::unique_ptr<DrillState> m_state;
    std::unique_ptr<MainWindow> m_main;
};

// Each test function gets a new platform, drill state and shown main window. The one platform
// object is passed for both of the main window's last two parameters.
void MainWindowTest::init()
{
    m_platform = std::make_unique<TestPlatform>();
    m_state = std::make_unique<DrillState>();
    m_main = std::make_unique<MainWindow>(*m_state, *m_platform, *m_platform);
    m_main->show();
}

void MainWindowTest::cleanup()
{
    // The main window goes first, then flushDeletes() runs any deferred deletions it queued. Those
    // deletions run while the state and platform still exist.
    m_main.reset();
    flushDeletes();
    m_state.reset();
    m_platform.reset();
}

void MainWindowTest::startsAloneAndReadsNothing()
{
    QVERIFY(openExerciseWindows().isEmpty());
    QCOMPARE(m_main->aboutClicks(), 0);
    // No seed has been drawn and no file written before any exercise is opened.
    QVERIFY(m_platform->seeds.isEmpty());
    QVERIFY(QDir(m_platform->folder.path()).isEmpty()); // no list created yet
}

void MainWindowTest::windowLayout()
{
    QCOMPARE(m_main->windowTitle(), QStringLiteral("Zorvan"));
    // Equal minimum and maximum sizes fix the window's size. Its flags allow minimising and
    // closing but not maximising.
    QCOMPARE(m_main->centralWidget()->size(), QSize(436, 212));
    QCOMPARE(m_main->minimumSize(), m_main->maximumSize()); // the user cannot resize it
    const Qt::WindowFlags flags = m_main->windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!m_main->windowIcon().isNull());
    QVERIFY(m_main->windowIcon().availableSizes().contains(QSize(16, 16)));
    // The menu bar sits above the client area.
    QCOMPARE(m_main->centralWidget()->y(), m_main->menuBar()->height());
}

void MainWindowTest::menuBar()
{
    // The bar holds exactly four top-level actions. They are compared by identity, in order, with
    // the commands the helpers look up.
    const QList<QAction *> actions = m_main->menuBar()->actions();
    const QList<QAction *> commands{menuCommand(*m_main, Exercise::Multiplication),
                                    menuCommand(*m_main, Exercise::Division),
                                    menuCommand(*m_main, Exercise::Sums), aboutCommand(*m_main)};
    const QStringList captions{"Таблица умножения", "Таблица деления", "Сложение и вычитание", "О программе"};
    QCOMPARE(actions.size(), 4);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(actions.at(i), commands.at(i));
        QCOMPARE(actions.at(i)->text(), captions.at(i));
        QVERIFY(!actions.at(i)->menu()); // acts directly, no submenu
        // The whole caption shows on the bar, with no overflow.
        QVERIFY(m_main->menuBar()->actionGeometry(actions.at(i)).right() < m_main->width());
        QCOMPARE(m_main->menuBar()->actionGeometry(actions.at(i)).top(), 0);
    }
}

void MainWindowTest::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QSize>("picture");
    // "client" is the object name of the widget that holds the pictures' frame. An invalid QSize
    // in `picture` marks rows that are not picture boxes, so their picture check is skipped.
    QTest::newRow("pictures' frame") << names::picturesFrame << "client" << QRect(8, 0, 425, 209) << true
                                     << QSize();
    QTest::newRow("boy") << names::boyPicture << names::picturesFrame << QRect(8, 16, 140, 181) << true
                         << QSize(140, 181);
    QTest::newRow("title") << names::titlePicture << names::picturesFrame << QRect(168, 16, 250, 184) << true
                           << QSize(250, 184);
    // The About panel starts hidden, at x 216 inside the frame. That puts it over part of the
    // title picture, which spans x 168 to 417.
    QTest::newRow("about panel") << names::aboutPanel << names::picturesFrame << QRect(216, 0, 217, 97)
                                 << false << QSize();
}

void MainWindowTest::controls()
{
    QFETCH(QString, name);
    QWidget *widget = control(m_main.get(), name);
    QTEST(widget->parentWidget()->objectName(), "parent");
    QTEST(widget->geometry(), "geometry");
    QTEST(widget->isVisibleTo(m_main.get()), "visible");
    QFETCH(QSize, picture);
    // The static_cast is only reached for rows with a valid picture size, and those name
    // PictureBox widgets.
    if (picture.isValid())
        QCOMPARE(static_cast<PictureBox *>(widget)->picture().size(), picture);
}

void MainWindowTest::aboutPanelLooks()
{
    AboutPanel *panel = aboutPanel(*m_main);
    QCOMPARE(panel->palette().color(QPalette::Window), QColor(224, 224, 224));
    QCOMPARE(panel->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    QVERIFY(panel->autoFillBackground());
    QCOMPARE(panel->font().family(), QStringLiteral("Calibri"));
    QCOMPARE(panel->font().pixelSize(), 11); // 8.25 points
    QVERIFY(!panel->font().bold());
    // The panel lies over the title picture.
    PictureBox *title = titlePictureBox(*m_main);
    // Among its siblings the panel comes after the title picture, so it is drawn on top of it.
    const QObjectList siblings = panel->parentWidget()->children();
    QVERIFY(siblings.indexOf(panel) > siblings.indexOf(title));
}

void MainWindowTest::aboutTextWrapsBeforeItsSecondHalf()
{
    // The text is split on CRLF into six source lines, and none of them may keep a stray CR or LF.
    const QStringList lines = MainWindow::aboutText().split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 6);
    for (const QString &line : lines)
        QVERIFY(!line.contains(u'\r') && !line.contains(u'\n'));
    QCOMPARE(lines.at(0),
             QStringLiteral("  Программа для развития вычислительных          "
                            "навыков младших школьников."));
    QCOMPARE(lines.at(1), QStringLiteral("   ") + QString(40, u'_'));
    QVERIFY(lines.at(2).contains(QStringLiteral("Zorvan")));

    AboutPanel *panel = aboutPanel(*m_main);
    const QStringList shown = panel->visualLines();
    // The run of spaces in the first source line lets it wrap once inside the panel, so it shows
    // as two visual lines and the display has seven in all.
    QCOMPARE(shown.size(), 7); // the first line wraps once; the others fit
    QVERIFY(shown.at(0).startsWith(QStringLiteral("  Программа для развития вычислительных")));
    QCOMPARE(shown.at(1), QStringLiteral("навыков младших школьников."));
    for (int i = 2; i < 7; ++i)
        QCOMPARE(shown.at(i), lines.at(i - 1));
    // Every line lies inside the panel and, but for the rule, inside the
    // part of it the frame does not cut off.
    const QFontMetrics metrics(panel->font());
    QVERIFY(7 * metrics.height() <= panel->height());
    const int visible = picturesFrame(*m_main)->width() - panel->x();
    for (int i = 2; i < 6; ++i)
        QVERIFY2(metrics.horizontalAdvance(lines.at(i)) < visible, qPrintable(lines.at(i)));
}

void MainWindowTest::menuWorksWithTheKeyboard()
{
    QMenuBar *bar = m_main->menuBar();
    // The window has to be active, or the key clicks would not reach its menu bar.
    QApplication::setActiveWindow(m_main.get());
    QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
    // Alt alone takes the keyboard to the menu bar, on its first command.
    QTest::keyClick(m_main.get(), Qt::Key_Alt);
    QCOMPARE(bar->activeAction(), bar->actions().first());
    // Right moves from the first command to the second, division, and Return runs it. That opens
    // the division window and leaves no multiplication window.
    QTest::keyClick(bar, Qt::Key_Right);
    QTest::keyClick(bar, Qt::Key_Return);
    QVERIFY(m_main->exerciseWindow(Exercise::Division));
    QVERIFY(!m_main->exerciseWindow(Exercise::Multiplication));
}

// Each About command toggles the panel and adds one to aboutClicks().
void MainWindowTest::aboutToggles()
{
    AboutPanel *panel = aboutPanel(*m_main);
    const auto about = [this] { chooseAbout(*m_main); };

    about();
    QVERIFY(panel->isVisible());
    QCOMPARE(m_main->aboutClicks(), 1);
    about();
    QVERIFY(!panel->isVisible());
    about();
    QVERIFY(panel->isVisible());

    // A click on the panel hides it; the next command shows it again.
    QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(20, 20));
    QVERIFY(!panel->isVisible());
    QCOMPARE(m_main->aboutClicks(), 4);
    about();
    QVERIFY(panel->isVisible());
    QCOMPARE(m_main->aboutClicks(), 5);
}

void MainWindowTest::aboutCountNeverOverflows()
{
    AboutPanel *panel = aboutPanel(*m_main);
    // Up to the top of the count's range...
    QAction *about = aboutCommand(*m_main);
    // Since each trigger toggles the panel, the loop stops on the even count 32766, with the panel
    // hidden.
    while (m_main->aboutClicks() < 32766)
        about->trigger();
    chooseAbout(*m_main);
    QCOMPARE(m_main->aboutClicks(), 32767);
    QVERIFY(panel->isVisible());
    // 32767 is the top of a signed 16-bit count. The next command takes the count down to 32766
    // instead of past the top, and the panel still toggles.
    chooseAbout(*m_main);
    QCOMPARE(m_main->aboutClicks(), 32766);
    QVERIFY(!panel->isVisible());
    chooseAbout(*m_main);
    QVERIFY(panel->isVisible());
    QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!panel->isVisible());
    QVERIFY(m_main->aboutClicks() > 0);
}

void MainWindowTest::eachCommandOpensItsWindowAndClosesTheOthers_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<QString>("caption");
    QTest::newRow("multiplication") << Exercise::Multiplication << "Таблица умножения";
    QTest::newRow("division") << Exercise::Division << "Таблица деления";
    QTest::newRow("sums") << Exercise::Sums << "Сложение и вычитание";
}

void MainWindowTest::eachCommandOpensItsWindowAndClosesTheOthers()
{
    // The other two exercises are opened first, so the chosen one has to replace a window that is
    // already open.
    QFETCH(Exercise, exercise);
    // Open the other two first, one after the other.
    for (const Exercise other : allExercises) {
        if (other != exercise)
            open(*m_main, other);
    }
    ExerciseWindow *window = open(*m_main, exercise);
    // Replaced windows may only be marked for deletion. Flushing first makes the count below see
    // only the windows that remain.
    flushDeletes();
    const QList<QWidget *> openWindows = openExerciseWindows();
    QCOMPARE(openWindows.size(), 1);
    QCOMPARE(m_main->exerciseWindow(exercise), window);
    QCOMPARE(openWindows.first(), window);
    QTEST(window->windowTitle(), "caption");
    QVERIFY(window->isVisible());
    QVERIFY(!window->parentWidget()); // no owner window
    for (const Exercise other : allExercises)
        QCOMPARE(m_main->exerciseWindow(other) != nullptr, other == exercise);
    // A newly loaded window stands in the middle of the screen.
    const QRect screen = window->screen()->availableGeometry();
    // The one-pixel tolerance allows for rounding when the frame's centre is placed on the
    // screen's centre.
    QVERIFY(qAbs(window->frameGeometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(window->frameGeometry().center().y() - screen.center().y()) <= 1);
    // The main window and its menu stay usable.
    QVERIFY(m_main->isVisible());
    QVERIFY(!window->isModal());
}

void MainWindowTest::theNewWindowShowsBeforeTheOldGoes()
{
    ExerciseWindow *old = open(*m_main, Exercise::Multiplication);
    bool newShownWhenOldWent = false;
    // The flag is set only when `destroyed` fires. It passes only if the old window is gone by the
    // time open() returns and the sums window is already visible at that moment.
    connect(old, &QObject::destroyed, this, [this, &newShownWhenOldWent] {
        newShownWhenOldWent = m_main->exerciseWindow(Exercise::Sums)
            && m_main->exerciseWindow(Exercise::Sums)->isVisible();
    });
    open(*m_main, Exercise::Sums);
    QVERIFY(newShownWhenOldWent);
}

void MainWindowTest::choosingTheOpenExerciseKeepsItAsItIs()
{
    // The list changes after the window has loaded it. The checks below show that choosing the
    // same exercise again reads nothing new and redraws nothing.
    QVERIFY(writeAll(m_platform->path("Список.txt"), "Ivanov\r\nPetrov\r\n"));
    // A QPointer becomes null if the window is deleted, so the comparison below would then fail.
    QPointer<ExerciseWindow> window = open(*m_main, Exercise::Multiplication);
    startTest(window, 1);
    answer(window, "1");
    const QString problem = shownProblem(window);
    const int seeds = int(m_platform->seeds.size());
    QVERIFY(writeAll(m_platform->path("Список.txt"), "Sidorov\r\n"));

    open(*m_main, Exercise::Multiplication);
    flushDeletes();
    QCOMPARE(m_main->exerciseWindow(Exercise::Multiplication), window.data());
    QCOMPARE(m_platform->seeds.size(), seeds); // the load step did not run again
    QCOMPARE(shownProblem(window), problem);
    // After one answer, the first lamp shows red and the second lamp is visible. The picker still
    // holds the two names read at load, with the second selected and locked.
    QCOMPARE(lamp(window, 0)->fillColor(), QColor(255, 0, 0));
    QVERIFY(lamp(window, 1)->isVisible());
    QComboBox *picker = pupilPicker(window);
    QCOMPARE(picker->count(), 2);
    QCOMPARE(picker->currentIndex(), 1);
    QVERIFY(!picker->isEnabled());
    QCOMPARE((*m_state).answeredCount, 1);
}

void MainWindowTest::closeBoxLeavesTheMainWindowAndTheNextOpenIsFresh()
{
    QVERIFY(writeAll(m_platform->path("Список.txt"), "Ivanov\r\n"));
    // Clicking training button 0 puts a problem on show. The fresh window below must come up
    // without it.
    QPointer<ExerciseWindow> first = open(*m_main, Exercise::Sums);
    click(trainingButton(first, 0));
    QVERIFY(first->close());
    flushDeletes();
    QVERIFY(first.isNull());
    QVERIFY(m_main->isVisible());
    QVERIFY(!m_main->exerciseWindow(Exercise::Sums));

    QVERIFY(writeAll(m_platform->path("Список.txt"), "Ivanov\r\nPetrov\r\n"));
    ExerciseWindow *second = open(*m_main, Exercise::Sums);
    QVERIFY(second);
    QVERIFY(shownProblem(second).isEmpty());
    QCOMPARE(pupilPicker(second)->count(), 2); // read anew
    // One seed is drawn per load: one for the first window and one for the second.
    QCOMPARE(m_platform->seeds.size(), 2);
}

void MainWindowTest::switchingExerciseDropsARunningTestWithoutARecord()
{
    QVERIFY(writeAll(m_platform->path("Список.txt"), "Ivanov\r\n"));
    ExerciseWindow *window = open(*m_main, Exercise::Multiplication);
    startTest(window);
    // 29 answers leave the test unfinished. Switching exercise must then show no message and leave
    // only the list file in the folder, so no record was written.
    for (int i = 0; i < 29; ++i)
        answer(window, "0");
    open(*m_main, Exercise::Division);
    flushDeletes();
    QVERIFY(!m_main->exerciseWindow(Exercise::Multiplication));
    QVERIFY(m_platform->messages.isEmpty());
    const QStringList files = QDir(m_platform->folder.path()).entryList(QDir::Files);
    QCOMPARE(files, QStringList{QStringLiteral("Список.txt")});
}

void MainWindowTest::longListLinesAreToldOnceARunForTheSameList()
{
    const QString path = m_platform->path("Список.txt");
    QVERIFY(writeAll(path, "Ivanov\r\n" + QByteArray(101, 'x') + "\r\n"));
    const QString note = QStringLiteral(
                             "В списке учащихся «%1» строка 2 длиннее 100 знаков; в выборе учащегося "
                             "она укорочена до первых 100 знаков.")
                             .arg(path);
    // Read at every load, told at the first.
    open(*m_main, Exercise::Multiplication);
    open(*m_main, Exercise::Division);
    open(*m_main, Exercise::Sums);
    QCOMPARE(m_platform->texts(), QStringList{note});
    QCOMPARE(m_platform->messages.first().icon, MessageIcon::Information);
    // Item 0 is the first name, so item 1 is the long line cut to its first 100 characters.
    QCOMPARE(pupilPicker(m_main->exerciseWindow(Exercise::Sums))->itemText(1), QString(100, u'x'));

    // A changed list is told of again, with the lines it has now.
    QVERIFY(writeAll(path, "Ivanov\r\n" + QByteArray(101, 'x') + "\r\n" + QByteArray(102, 'y') + "\r\n"));
    open(*m_main, Exercise::Multiplication);
    open(*m_main, Exercise::Division);
    // The changed list brings one new message at the first load after the change, and none at the
    // second.
    QCOMPARE(m_platform->messages.size(), 2);
    QCOMPARE(
        m_platform->texts().last(),
        QStringLiteral("В списке учащихся «%1» 2 строки длиннее 100 знаков (первая из них — строка 2); в "
                       "выборе учащегося они укорочены до первых 100 знаков.")
            .arg(path));

    // A list that cannot be read is told of at every load.
    QVERIFY(QFile::remove(path));
    // A directory under the list's name cannot be read as a file. Each of the two loads then adds
    // a message, taking the count from 2 to 4.
    QVERIFY(QDir().mkdir(path));
    open(*m_main, Exercise::Multiplication);
    open(*m_main, Exercise::Division);
    QCOMPARE(m_platform->messages.size(), 4);
}

void MainWindowTest::drillStateOutlivesTheWindows()
{
    ExerciseWindow *table = open(*m_main, Exercise::Multiplication);
    click(trainingButton(table, 5)); // "7"
    click(testButton(table));
    // The chosen group and the test mode live in the shared DrillState, not in the window, so they
    // are still set after the window changes.
    QCOMPARE((*m_state).groupIndex, 5);
    QCOMPARE((*m_state).testMode, true);

    ExerciseWindow *sums = open(*m_main, Exercise::Sums);
    // A window opened after another starts with nothing on show, whatever
    // the flags it inherits.
    QCOMPARE((*m_state).testMode, true);
    QCOMPARE((*m_state).groupIndex, 5);
    QVERIFY(shownProblem(sums).isEmpty());
    QVERIFY(!pupilPicker(sums)->isVisible());
    QVERIFY(!lamp(sums, 0)->isVisible());
}

void MainWindowTest::closingTheMainWindowClosesEverything()
{
    // The QPointer becoming null shows that closing the main window deleted the exercise window
    // too.
    QPointer<ExerciseWindow> window = open(*m_main, Exercise::Division);
    QVERIFY(m_main->close());
    flushDeletes();
    QVERIFY(window.isNull());
    QVERIFY(openExerciseWindows().isEmpty());
}

void MainWindowTest::messageBoxGoesWithItsWindow()
{
    // The window goes while its box is open: the box goes with it, once.
    SystemMessageBoxes boxes;
    auto *window = new QWidget;
    window->show();
    QPointer<QWidget> watched(window);
    // The timer is queued before show(), so it fires inside the box's own event loop and deletes
    // the owner window while the box is open. The test only ends if show() then returns.
    QTimer::singleShot(0, qApp, [window] { delete window; });
    boxes.show(window, QStringLiteral("Итоги"), QStringLiteral("Zorvan"), MessageIcon::Information);
    QVERIFY(watched.isNull());
}

void MainWindowTest::aWarningBoxWrapsItsText()
{
    // The log's warning in a read-only folder on a file server, a long
    // line: the box wraps it and shows it whole, on any screen (the test
    // runs again on a school's 1280 × 1024).
    SystemMessageBoxes boxes;
    const QString warning = QStringLiteral(
        "Ответы учеников не записаны в файл «/home/school/класс-3/pc-12-3f9a1c/Ответы.csv»: файл только "
        "для чтения. Результаты тестов в журналах это не затрагивает.");
    QRect label;
    QRect box;
    int heightNeeded = -1;
    // Runs inside the modal loop of the box opened below. It reads the text label, which
    // QMessageBox names "qt_msgbox_label", measuring its rectangle in box coordinates and the
    // height it needs at its width. done(0) then closes the box so show() can return.
    QTimer::singleShot(0, qApp, [&] {
        auto *shown = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!shown)
            return;
        const auto *text = shown->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        label = QRect(text->mapTo(shown, QPoint()), text->size());
        box = shown->rect();
        heightNeeded = text->heightForWidth(text->width());
        shown->done(0);
    });
    boxes.show(nullptr, warning, QStringLiteral("Zorvan"), MessageIcon::Warning);
    // The label must lie wholly inside the box, and be at least as tall as its wrapped text needs,
    // so no part is cut off.
    QVERIFY2(box.contains(label),
             qPrintable(QStringLiteral("the text at %1–%2 in a box %3 wide")
                            .arg(label.left())
                            .arg(label.right())
                            .arg(box.width())));
    QVERIFY(label.height() >= heightNeeded);
}

void MainWindowTest::everyWindowSharesOneIcon()
{
    // An icon of its own for every window opened would leave its pixmaps in
    // Qt's cache each time: memory that grows with every open.
    const qint64 icon = m_main->windowIcon().cacheKey();
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(open(*m_main, Exercise::Multiplication)->windowIcon().cacheKey(), icon);
        QCOMPARE(open(*m_main, Exercise::Sums)->windowIcon().cacheKey(), icon);
    }
}

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
