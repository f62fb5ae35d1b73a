// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The programs in English: the pupils' windows' texts, which fit their
// fixed sizes, the problems as a screen reader speaks them, the files,
// which stay as they are in Russian, and the teacher's window and exports.

#include "drill/controlnames.h"
#include "drill/spoken.h"
#include "files/answerlog.h"
#include "files/cp1251.h"
#include "files/pupillist.h"
#include "gui/pictures.h"
#include "gui/practicewindow.h"
#include "gui/rasterized.h"
#include "gui/startup.h"
#include "records/csv.h"
#include "support/drive.h"
#include "support/fsfaults.h"
#include "support/session.h"
#include "teacher/journalwindow.h"
#include "teacher/widgetnames.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QTabWidget>

using namespace zorvan;
using namespace zorvan::testing;

namespace {

// Every caption of `window` fits the control it is on.
void verifyCaptionsFit(const QWidget *window)
{
    // Each button's text, measured in the button's own font, must fit its width with 4 pixels to
    // spare; a failure prints the text that overflowed, so the message names the caption to
    // shorten.
    for (const QPushButton *button : window->findChildren<QPushButton *>()) {
        QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) <= button->width() - 4,
                 qPrintable(button->text()));
    }
    // Group box titles get 16 pixels to spare.
    for (const QGroupBox *frame : window->findChildren<QGroupBox *>()) {
        QVERIFY2(frame->fontMetrics().horizontalAdvance(frame->title()) <= frame->width() - 16,
                 qPrintable(frame->title()));
    }
    // Only labels that don't wrap are measured: a wrapping label spreads its text over several
    // lines, so a one-line width would say nothing about whether it fits.
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->wordWrap()) {
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->text()));
        }
    }
}

// The journal and the answer log after Маша's multiplication test of
// thirty "2 x 2 =", the third answered wrongly, under a Russian locale.
struct Files
{
    // The multiplication journal's bytes as read from the platform's folder after the test.
    QByteArray journal;
    // The answer log's bytes, read only after session.waitForAnswerLog() has returned.
    QByteArray answerLog;
    // The first text the platform showed, which is the results message; value(0) gives an empty
    // string if nothing was shown.
    QString results;
};

// Each call runs a whole test in a fresh Session, so two calls made under different translations
// start from the same empty files and can be compared byte for byte.
Files filesOfATest()
{
    Session session;
    // A fixed Russian locale keeps the date in the journal the same whichever translation is
    // installed, so only the translation differs between the two runs.
    session.platform.userLocale = QLocale(QLocale::Russian, QLocale::Russia);
    session.writeList("Маша\r\n");
    ExerciseWindow *window = session.open(Exercise::Multiplication);
    startTest(window);
    // Thirty answers, each 2 seconds of platform time after the last. Answer 3 is "5" and the
    // others are "4", so exactly one error goes into the journal ("Ошибок -  1"), and the third
    // answer's line in the log is the wrong one.
    for (int i = 1; i <= 30; ++i) {
        session.platform.passTime(2.0);
        answer(window, i == 3 ? QStringLiteral("5") : QStringLiteral("4"));
    }
    // The files are read only after the answer log is written; reading earlier could catch the log
    // before the last answer is in it.
    session.waitForAnswerLog();
    return Files{readAll(session.platform.path(QString::fromUtf16(files::multiplicationJournalName))),
                 readAll(session.platform.path(QString::fromUtf16(files::answerLogName))),
                 session.platform.texts().value(0)};
}

} // namespace

// Runs the program's windows, spoken problems and exports under the English translation. It also
// checks that the files written to disk stay the same as under Russian.
class EnglishTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // English is installed once for every slot. filesAreTheSameInEveryLanguage switches to Russian
    // and back again, so the slots after it still run in English.
    void initTestCase()
    {
        prepareApplication();
        quietHeadlessPlatform();
        installTranslations(QStringLiteral("en"));
    }

    void mainWindow();
    void exerciseWindows_data();
    void exerciseWindows();
    void lampsAndCorrection();
    void practiceWindow();
    void spokenProblems_data();
    void spokenProblems();
    void filesAreTheSameInEveryLanguage();
    void teachersWindow();
    void exportsHaveEnglishColumnNames();
};

void EnglishTest::mainWindow()
{
    Session session;
    QCOMPARE(menuCommand(session.main, Exercise::Multiplication)->text(),
             QStringLiteral("Multiplication table"));
    QCOMPARE(menuCommand(session.main, Exercise::Division)->text(), QStringLiteral("Division table"));
    QCOMPARE(menuCommand(session.main, Exercise::Sums)->text(), QStringLiteral("Addition and subtraction"));
    QCOMPARE(aboutCommand(session.main)->text(), QStringLiteral("About"));
    // The whole menu shows on the bar, with no overflow.
    QVERIFY(session.main.menuBar()->actionGeometry(aboutCommand(session.main)).right()
            < session.main.width());
    QCOMPARE(boyPictureBox(session.main)->accessibleName(),
             QStringLiteral("A boy writing numbers with a pencil"));
    // The title's words are drawn in English too.
    QCOMPARE(titlePicture().drawing, QStringLiteral(":/pictures/title-en.svg"));
    // This compares addresses, not contents: it passes only when the image's pixels are the
    // compiled-in English raster itself.
    QCOMPARE(titlePicture().pixels.constBits(),
             reinterpret_cast<const uchar *>(rasterized::titleEnglish.pixels));
    QCOMPARE(titlePictureBox(session.main)->picture(), titlePicture().pixels);

    chooseAbout(session.main);
    AboutPanel *panel = aboutPanel(session.main);
    QVERIFY(panel->isVisible());
    QVERIFY(panel->text().contains(QStringLiteral("Zorvan, version ")));
    // No more lines than the Russian text's seven, which the panel is made for.
    QVERIFY2(panel->visualLines().size() <= 7, qPrintable(panel->visualLines().join(u'|')));
}

// Three rows, one per exercise: the window title and the accessible name of the first training
// button.
void EnglishTest::exerciseWindows_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("firstTraining"); // what a screen reader calls the first training button
    QTest::newRow("multiplication") << Exercise::Multiplication << "Multiplication table"
                                    << "Training: the 2 times table";
    QTest::newRow("division") << Exercise::Division << "Division table"
                              << "Training: dividing by 2";
    QTest::newRow("sums") << Exercise::Sums << "Addition and subtraction"
                          << "Training from 0 to 10";
}

// Checks the English captions of an exercise window before and after TEST is pressed, then
// measures every caption against its control.
void EnglishTest::exerciseWindows()
{
    QFETCH(Exercise, exercise);
    Session session;
    ExerciseWindow *window = session.open(exercise);
    QTEST(window->windowTitle(), "title");
    QTEST(trainingButton(window, 0)->accessibleName(), "firstTraining");
    QCOMPARE(trainingFrame(window)->title(), QStringLiteral("Training"));
    QCOMPARE(testButton(window)->text(), QStringLiteral("TEST"));
    // The sums exercise has no whole-table button, so this is checked only for the two tables.
    if (exercise != Exercise::Sums)
        QCOMPARE(wholeTableButton(window)->text(), QStringLiteral("WHOLE TABLE"));
    // Clicking TEST brings up the Start button and the pupil picker, so the check that follows
    // also measures them.
    click(testButton(window));
    QCOMPARE(startButton(window)->text(), QStringLiteral("Start"));
    QCOMPARE(pupilPicker(window)->currentText(), QStringLiteral("Choose a pupil"));
    verifyCaptionsFit(window);
}

void EnglishTest::lampsAndCorrection()
{
    Session session;
    session.writeList("Маша\r\n");
    ExerciseWindow *window = session.open(Exercise::Multiplication);
    startTest(window);
    // Lamps are numbered from 1 in their spoken names: lamp index 0 is "Problem 1".
    QCOMPARE(lamp(window, 0)->accessibleName(), QStringLiteral("Problem 1: not answered yet"));
    // The first problem of the test is "2 x 2 =", which the label describes in words for a screen
    // reader.
    QCOMPARE(problemLabel(window)->accessibleDescription(), QStringLiteral("two times two"));
    answer(window, QStringLiteral("5"));
    QCOMPARE(lamp(window, 0)->accessibleName(), QStringLiteral("Problem 1: wrong"));

    // Training buttons start at the 2 times table at index 0, so index 5 is the 7 times table (5 +
    // 2).
    click(trainingButton(window, 5)); // the 7 times table
    // "1" is wrong for any problem in the 7 times table, which brings up the correction caption.
    answer(window, QStringLiteral("1"));
    QLabel *caption = control<QLabel>(window, QString::fromLatin1(names::correctionCaption));
    QVERIFY(caption->isVisible());
    // The spaced-out capitals match the Russian caption that spokenProblems passes through
    // unchanged.
    QCOMPARE(caption->text(), QStringLiteral("L E A R N   I T !"));
    verifyCaptionsFit(window);
}

// The practice window is built straight on a TestPlatform, without a Session, and reads a one-name
// list written beforehand.
void EnglishTest::practiceWindow()
{
    TestPlatform platform;
    writeAll(platform.path(QString::fromUtf16(files::pupilListName)), "Маша\r\n");
    PracticeWindow window(platform, platform);
    window.show();
    window.load();
    // The list reading started by load() must have finished before the window's captions and
    // buttons are checked.
    QVERIFY(fileWorkDone());
    QCOMPARE(window.windowTitle(), QStringLiteral("Practice"));
    QCOMPARE(control<QPushButton>(&window, QString::fromLatin1(names::practiceSums))->text(),
             QStringLiteral("Addition and subtraction"));
    verifyCaptionsFit(&window);
    // Pressing Start with no pupil chosen gives exactly one message, titled like the window.
    click(startButton(&window));
    QCOMPARE(platform.texts(), QStringList{QStringLiteral("Choose your name from the list.")});
    QCOMPARE(platform.messages.constFirst().title, QStringLiteral("Practice"));
}

// Each row pairs a problem as shown with the words a screen reader gets for it.
void EnglishTest::spokenProblems_data()
{
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("times") << "7 x 8 ="
                           << "seven times eight";
    QTest::newRow("divided by") << "72 : 9 ="
                                << "seventy-two divided by nine";
    // A leading '+' is spoken as "plus", just as a leading '-' is spoken as "minus" in the next
    // row.
    QTest::newRow("signs") << "+7 - 4 ="
                           << "plus seven minus four";
    QTest::newRow("negative") << "-17 + 20 ="
                              << "minus seventeen plus twenty";
    QTest::newRow("teens and tens") << "13 + 40 ="
                                    << "thirteen plus forty";
    // Text that is not a problem comes back as it is, Russian letters and all.
    QTest::newRow("no problem") << "З А П О М Н И !"
                                << "З А П О М Н И !";
}

void EnglishTest::spokenProblems()
{
    QFETCH(QString, problem);
    QTEST(spokenProblem(problem), "spoken");
    // 100 lies past every number in the rows, so the words for hundreds are checked as well.
    QCOMPARE(numberInWords(100), QStringLiteral("one hundred"));
}

// The same test is run under Russian and then under English. The messages differ, but the journal
// and the answer log must be identical.
void EnglishTest::filesAreTheSameInEveryLanguage()
{
    // Switching back to English afterwards keeps the later slots running in English.
    installTranslations(QStringLiteral("ru"));
    const Files russian = filesOfATest();
    installTranslations(QStringLiteral("en"));
    const Files english = filesOfATest();

    // The Russian results line has two blanks before the name, where the English one has "Results
    // for" and a colon.
    QVERIFY(russian.results.startsWith(QStringLiteral("Для тестируемого  Маша")));
    QVERIFY(english.results.startsWith(QStringLiteral("Results for Маша:")));
    QCOMPARE(english.journal, russian.journal);
    QCOMPARE(english.answerLog, russian.answerLog);
    // ... and they are the Russian files, date and all.
    QVERIFY(russian.journal.contains(files::toWindows1251(QStringLiteral("12 марта 2008 г."))));
    QVERIFY(russian.journal.contains(files::toWindows1251(QStringLiteral("Маша. Ошибок -  1."))));
    const QList<QByteArray> log = russian.answerLog.split('\n');
    // Splitting at '\n' leaves an empty piece after the final line end: 1 header + 30 answers + 1
    // = 32.
    QCOMPARE(log.size(), 32); // the header, thirty answers, and the end of the last line
    // The header line begins with the UTF-8 byte-order mark and ends in '\r', because split()
    // removed only the '\n' of each CR LF.
    QCOMPARE(log.at(0),
             QByteArrayLiteral("\xEF\xBB\xBF") + QString::fromUtf16(files::answerLogHeader).toUtf8() + '\r');
    // Index 3 is the third answer (index 0 is the header), the one answered "5". Its fields carry
    // the Russian pupil name, exercise and mode.
    QVERIFY(log.at(3).contains(QStringLiteral(";Маша;Таблица умножения;тест;").toUtf8()));
}

// The teacher's journal window, checked by its title, its tab captions and its menus.
void EnglishTest::teachersWindow()
{
    RecordedBoxes boxes;
    teacher::JournalWindow window(boxes);
    window.show();
    QCOMPARE(window.windowTitle(), QStringLiteral("Zorvan Journal"));
    // The tab widget is found by its object name; the QVERIFY stops the test before a null pointer
    // is used.
    auto *tabs = window.findChild<QTabWidget *>(QString::fromLatin1(teacher::names::tabs));
    QVERIFY(tabs);
    QStringList captions;
    for (int i = 0; i < tabs->count(); ++i)
        captions << tabs->tabText(i);
    // The '&' in each caption marks its keyboard mnemonic, so the comparison also checks the
    // access keys.
    QCOMPARE(captions,
             QStringList({QStringLiteral("&Tests"), QStringLiteral("&Pupil"),
                          QStringLiteral("&Errors in problems"), QStringLiteral("&Class"),
                          QStringLiteral("&Fluency")}));
    QStringList menus;
    for (const QAction *menu : window.menuBar()->actions())
        menus << menu->text();
    QCOMPARE(menus, QStringList({QStringLiteral("&File"), QStringLiteral("&Help")}));
}

// Exports keep the byte-order mark, ';' separators and CR LF, with only the column names in
// English; empty inputs still produce the header row.
void EnglishTest::exportsHaveEnglishColumnNames()
{
    QVERIFY(records::testsCsv(QList<records::TestRecord>{})
                .startsWith("\xEF\xBB\xBF"
                            "Date;Pupil;Exercise;Errors;Score, %;Time;Grade;Errors in problems;Folder\r\n"));
    QVERIFY(records::classCsv({}).startsWith("\xEF\xBB\xBF"
                                             "Pupil;Tests: Multiplication table;Tests: Division table;"
                                             "Tests: Addition and subtraction;Last grade;Average grade;Trend;"
                                             "Last test\r\n"));
}

// QTEST_MAIN creates the application object that the windows in these tests need.
QTEST_MAIN(EnglishTest)
#include "tst_english.moc"
