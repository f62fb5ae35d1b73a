// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader learns of the windows: every control's role, its
// Russian name, the problem in words, and the lamps as a test runs; and
// message boxes as alerts whose text is shown as written.

#include "files/answerlog.h"
#include "gui/practicewindow.h"
#include "support/answers.h"
#include "support/session.h"

#include <QAccessible>
#include <QMessageBox>
#include <QTimer>

using namespace zorvan;
using namespace zorvan::testing;

namespace {

QAccessibleInterface *accessible(QObject *object)
{
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(object);
    // A missing interface stops the whole test run, not just one test, since every later check
    // would read through it.
    if (!interface)
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return interface;
}

QString nameOf(QObject *object)
{
    return accessible(object)->text(QAccessible::Name);
}

QString descriptionOf(QObject *object)
{
    return accessible(object)->text(QAccessible::Description);
}

// Every control in `root`'s accessibility tree that the keyboard can reach
// and a screen reader would name by nothing: its role and object name each.
QStringList unnamedFocusable(QAccessibleInterface *root, int depth = 0)
{
    QStringList unnamed;
    // The depth limit of 20 bounds the recursion if a tree is very deep or leads back on itself.
    if (!root || depth > 20)
        return unnamed;
    const QAccessible::State state = root->state();
    // A name made only of blanks counts as no name, because it is trimmed first; hidden controls
    // are never reported.
    if (state.focusable && !state.invisible && root->text(QAccessible::Name).trimmed().isEmpty()) {
        const QObject *object = root->object();
        unnamed << QStringLiteral("role %1, %2 «%3»")
                       .arg(int(root->role()))
                       .arg(object ? QString::fromLatin1(object->metaObject()->className()) : QString(),
                            object ? object->objectName() : QString());
    }
    // Children are searched whatever their parent's state, so a named container cannot hide an
    // unnamed control inside it.
    for (int i = 0; i < root->childCount(); ++i)
        unnamed << unnamedFocusable(root->child(i), depth + 1);
    return unnamed;
}

bool hasCyrillic(const QString &text)
{
    // True if even one character is Cyrillic: "Ответ 5" passes, while "OK" fails.
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        prepareApplication();
        // Installed before any test, so the filter is in place for the first window that is shown.
        quietHeadlessPlatform();
    }

    void everyControlHasARussianName_data();
    void everyControlHasARussianName();
    void noFocusableControlIsUnnamed_data();
    void noFocusableControlIsUnnamed();
    void practiceWindowIsNamedThroughout();
    void modeButtons_data();
    void modeButtons();
    void problemIsSpokenInWords_data();
    void problemIsSpokenInWords();
    void lampsSayHowEachAnswerWent();
    void mainWindowAndAboutPanel();
    void boxesAreAlertsInPlainText_data();
    void boxesAreAlertsInPlainText();
};

void AccessibilityTest::everyControlHasARussianName_data()
{
    addExerciseRows();
}

void AccessibilityTest::everyControlHasARussianName()
{
    QFETCH(Exercise, exercise);
    Session session;
    ExerciseWindow *window = session.open(exercise);
    // A window of its own, named by its caption, not an anonymous filler.
    QAccessibleInterface *windowInterface = accessible(window);
    QCOMPARE(windowInterface->role(), QAccessible::Window);
    QCOMPARE(windowInterface->text(QAccessible::Name), window->windowTitle());

    // Every control the pupil can reach, or that shows something, is named
    // in Russian, with the role a reader expects of it.
    const QList<QWidget *> controls = window->findChildren<QWidget *>();
    int checked = 0;
    for (QWidget *control : controls) {
        const QString name = control->objectName();
        // Widgets without an object name are skipped too, so only controls the program named are
        // checked.
        if (name.isEmpty() || name.startsWith(u"qt_"))
            continue; // a part of a Qt widget, named by its owner
        const QString spoken = nameOf(control);
        QVERIFY2(hasCyrillic(spoken), qPrintable(name + QStringLiteral(": ") + spoken));
        ++checked;
    }
    // A lower bound, so the loop cannot pass just by finding few named controls.
    QVERIFY(checked >= 30 + 9);
    QCOMPARE(accessible(answerBox(window))->role(), QAccessible::EditableText);
    QCOMPARE(nameOf(answerBox(window)), QStringLiteral("Ответ"));
    QCOMPARE(nameOf(problemLabel(window)), QStringLiteral("Пример"));
    QCOMPARE(nameOf(pupilPicker(window)), QStringLiteral("Выбор учащегося"));
    QCOMPARE(accessible(pupilPicker(window))->role(), QAccessible::ComboBox);
    QCOMPARE(descriptionOf(pupilPicker(window)), QStringLiteral("Выбор учащегося для теста"));
    QCOMPARE(nameOf(startButton(window)), QStringLiteral("Начать тест"));
    QCOMPARE(nameOf(correctionCaption(window)), QStringLiteral("Запомни!"));
    QCOMPARE(nameOf(correctionProblem(window)), QStringLiteral("Пример с ошибкой"));
    QCOMPARE(nameOf(correctionAnswer(window)), QStringLiteral("Правильный ответ"));
    QCOMPARE(accessible(lamp(window, 0))->role(), QAccessible::StaticText);
}

void AccessibilityTest::noFocusableControlIsUnnamed_data()
{
    addExerciseRows();
}

void AccessibilityTest::noFocusableControlIsUnnamed()
{
    QFETCH(Exercise, exercise);
    Session session;
    // One pupil in the list, so a test can be set up and started later on.
    session.writeList("Маша\r\n");
    // All unnamed controls are joined into one failure message, tagged with the state of the
    // window at that moment.
    const auto check = [](QWidget *window, const char *when) {
        const QStringList unnamed = unnamedFocusable(accessible(window));
        QVERIFY2(unnamed.isEmpty(),
                 qPrintable(QString::fromLatin1(when) + QStringLiteral(": ")
                            + unnamed.join(QStringLiteral("; "))));
    };
    check(&session.main, "main window");
    // The about panel shows different controls from the main window, so it is checked on its own.
    chooseAbout(session.main);
    check(&session.main, "about panel");
    ExerciseWindow *window = session.open(exercise);
    check(window, "opened");
    click(trainingButton(window, 0));
    // A wrong answer brings up the correction, whose controls are only then visible to the check.
    answer(window, wrongAnswer(shownProblem(window)));
    check(window, "correction");
    // Each check follows a change of state, because controls appear and hide as the window moves
    // from training to a test.
    click(testButton(window));
    check(window, "test set up");
    click(startButton(window));
    check(window, "test running");
}

// The practice window: opened, its session running, a correction on show.
void AccessibilityTest::practiceWindowIsNamedThroughout()
{
    TestPlatform platform;
    writeAll(platform.path(QStringLiteral("Список.txt")), "Маша\r\n");
    // Yesterday's wrong answer to 7 x 8 gives the practice window a problem to repeat; it is the
    // problem later spoken as "семь умножить на восемь".
    files::Answer missed = loggedAnswer(platform.date.addDays(-1), QStringLiteral("Маша"),
                                        QStringLiteral("7 x 8 ="), false, 0);
    missed.answer = QStringLiteral("54");
    missed.rightAnswer = QStringLiteral("56");
    writeAll(platform.path(QString::fromUtf16(files::answerLogName)),
             files::answerLogBytes({missed}, files::LogStart::Creating));
    PracticeWindow window(platform, platform);
    window.show();
    window.load();
    // The log and list are read as file work; the checks must wait for it, or the window would
    // still be empty.
    QVERIFY(fileWorkDone());
    const auto check = [&window](const char *when) {
        const QStringList unnamed = unnamedFocusable(accessible(&window));
        QVERIFY2(unnamed.isEmpty(),
                 qPrintable(QString::fromLatin1(when) + QStringLiteral(": ")
                            + unnamed.join(QStringLiteral("; "))));
    };
    check("opened");
    QCOMPARE(nameOf(&window), QStringLiteral("Повторение"));
    QCOMPARE(descriptionOf(pupilPicker(window)), QStringLiteral("Выбор учащегося для повторения"));
    choosePupil(&window, 0);
    click(window.findChild<QPushButton *>(QString::fromLatin1(names::practiceMultiplication)));
    click(startButton(window));
    QVERIFY(fileWorkDone());
    check("running");
    // No message box may appear while the session starts; if one does, the failure lists their
    // texts joined by '|'.
    QVERIFY2(platform.messages.isEmpty(), qPrintable(platform.texts().join(u'|')));
    QCOMPARE(descriptionOf(problemLabel(window)), QStringLiteral("семь умножить на восемь"));
    // "1" is wrong for 7 x 8, so the correction comes up.
    answer(&window, QStringLiteral("1"));
    check("correction");
    QVERIFY(correctionCaption(window)->isVisible());
    QCOMPARE(nameOf(correctionAnswer(window)), QStringLiteral("Правильный ответ"));
}

void AccessibilityTest::modeButtons_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<ButtonOf>("button");
    QTest::addColumn<QString>("name");
    // Training button 5 is the table of 7, and for division button 7 is division by 9: the buttons
    // count from 2.
    QTest::newRow("multiplication \"7\"")
        << Exercise::Multiplication << trainingButtonOf(5) << "Тренировка: таблица умножения на 7";
    QTest::newRow("multiplication whole table")
        << Exercise::Multiplication << ButtonOf(wholeTableButton) << "Вся таблица";
    QTest::newRow("division \"9\"") << Exercise::Division << trainingButtonOf(7)
                                    << "Тренировка: деление на 9";
    QTest::newRow("division test") << Exercise::Division << testButtonOf(Test::Table) << "Тестирование";
    QTest::newRow("sums \"-10+10\"") << Exercise::Sums << trainingButtonOf(2)
                                     << "Тренировка от минус 10 до плюс 10";
    QTest::newRow("sums test \"0 - 20\"")
        << Exercise::Sums << testButtonOf(Test::Unsigned) << "Тестирование от 0 до 20";
    QTest::newRow("sums test \"-20 + 20\"")
        << Exercise::Sums << testButtonOf(Test::Signed) << "Тестирование от минус 20 до плюс 20";
}

void AccessibilityTest::modeButtons()
{
    QFETCH(Exercise, exercise);
    QFETCH(ButtonOf, button);
    Session session;
    ExerciseWindow *window = session.open(exercise);
    QAccessibleInterface *interface = accessible(button(window));
    QCOMPARE(interface->role(), QAccessible::Button);
    // QTEST compares the spoken name against the row's "name" column.
    QTEST(interface->text(QAccessible::Name), "name");
}

void AccessibilityTest::problemIsSpokenInWords_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<int>("training");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("spoken");
    // Group of 7, entry 16 * 5 + 16: "8 x 7 =".
    QTest::newRow("multiplication") << Exercise::Multiplication << 5 << QList<float>{almostOne} << "9 x 7 ="
                                    << "девять умножить на семь";
    // Training button 1 is division by 3, counting from 2 as in modeButtons.
    QTest::newRow("division") << Exercise::Division << 1 << QList<float>{0.4f} << "12 : 3 ="
                              << "двенадцать разделить на три";
    // Sums training 2 is the range from minus 10 to plus 10, so its problem carries signs, while
    // training 0 gives an unsigned one.
    QTest::newRow("sums, signed") << Exercise::Sums << 2 << QList<float>{0.6f, 0.2f, 0.0f} << "+7 - 1 ="
                                  << "плюс семь минус один";
    QTest::newRow("sums, unsigned") << Exercise::Sums << 0 << QList<float>{0.6f, 0.2f, 0.5f} << "6 + 2 ="
                                    << "шесть плюс два";
}

void AccessibilityTest::problemIsSpokenInWords()
{
    QFETCH(Exercise, exercise);
    QFETCH(int, training);
    QFETCH(QList<float>, draws);
    Session session;
    ExerciseWindow *window = session.open(exercise);
    // Before any mode is chosen, the problem label has no description for a reader to say.
    QVERIFY(descriptionOf(problemLabel(window)).isEmpty()); // nothing on show yet
    // The draws are queued only after the window opens, so they are left for the problem the
    // training button draws.
    session.platform.draws = draws;
    click(trainingButton(window, training));
    QTEST(shownProblem(window), "problem");
    QTEST(descriptionOf(problemLabel(window)), "spoken");

    // A wrong answer: the correction repeats the problem, in words too.
    answer(window, wrongAnswer(shownProblem(window)));
    QAccessibleInterface *correction = accessible(correctionProblem(window));
    QTEST(correction->text(QAccessible::Description), "spoken");
    QVERIFY(!correction->state().invisible);
    // The right answer is read as the correction's value, and it must match the one computed from
    // the problem on show.
    QCOMPARE(accessible(correctionAnswer(window))->text(QAccessible::Value),
             rightAnswer(shownProblem(window)));
}

void AccessibilityTest::lampsSayHowEachAnswerWent()
{
    Session session;
    session.writeList("Маша\r\n");
    ExerciseWindow *window = session.open(Exercise::Division);
    // Lamps are hidden outside a test, so a reader finds none.
    QVERIFY(accessible(lamp(window, 0))->state().invisible); // no test yet
    startTest(window);
    // Each of the 30 lamps is named by its 1-based number: lamp 0 is "Пример 1".
    for (int i = 0; i < 30; ++i) {
        QAccessibleInterface *interface = accessible(lamp(window, i));
        QVERIFY(!interface->state().invisible);
        QCOMPARE(interface->text(QAccessible::Name), QStringLiteral("Пример %1: ещё не решён").arg(i + 1));
    }
    // One wrong answer, then one right, so the first two lamps differ and the third is still
    // unsolved.
    answer(window, wrongAnswer(shownProblem(window)));
    answer(window, rightAnswer(shownProblem(window)));
    QCOMPARE(nameOf(lamp(window, 0)), QStringLiteral("Пример 1: неверно"));
    QCOMPARE(nameOf(lamp(window, 1)), QStringLiteral("Пример 2: верно"));
    QCOMPARE(nameOf(lamp(window, 2)), QStringLiteral("Пример 3: ещё не решён"));

    // A training button puts the lamps away again.
    click(trainingButton(window, 0));
    QVERIFY(accessible(lamp(window, 0))->state().invisible);
}

void AccessibilityTest::mainWindowAndAboutPanel()
{
    Session session;
    QCOMPARE(accessible(&session.main)->text(QAccessible::Name), QStringLiteral("Zorvan"));
    // Every exercise's menu command, not just one, must read in Russian.
    for (const Exercise exercise : allExercises)
        QVERIFY(hasCyrillic(menuCommand(session.main, exercise)->text()));
    QVERIFY(hasCyrillic(aboutCommand(session.main)->text()));
    QAccessibleInterface *panel = accessible(aboutPanel(session.main));
    QCOMPARE(panel->text(QAccessible::Name), QStringLiteral("О программе"));
    // Only the opening sentence is compared, so the rest of the panel's text may change freely.
    QVERIFY(
        panel->text(QAccessible::Description)
            .startsWith(QStringLiteral("Программа для развития вычислительных навыков младших школьников.")));
    QCOMPARE(nameOf(titlePictureBox(session.main)), QStringLiteral("Учимся считать!"));
}

void AccessibilityTest::boxesAreAlertsInPlainText_data()
{
    QTest::addColumn<QString>("pupil");
    // Each pupil name would turn into formatting, an entity or a link if it were read as rich
    // text.
    QTest::newRow("bold markup") << "<b>Маша</b>";
    QTest::newRow("an entity") << "Том &lt; Джерри";
    QTest::newRow("a link") << "<a href=\"x\">Коля</a>";
}

void AccessibilityTest::boxesAreAlertsInPlainText()
{
    QFETCH(QString, pupil);
    // The text breaks lines with "\r\n"; it must come out as three lines when split on '\n'.
    const QString text = QStringLiteral("Для тестируемого  %1 достигнуты следующие результаты.\r\n"
                                        "Из 30 примеров ошибок - 0. Результативность - 100%.\r\n"
                                        "Затрачено времени: 1 мин 5 сек. Оценка 5")
                             .arg(pupil);
    // The system boxes themselves, not the recorded ones, so a real modal box opens.
    SystemMessageBoxes boxes;
    QWidget window;
    window.show();
    QString shown;
    QAccessible::Role role = QAccessible::NoRole;
    QString description;
    Qt::TextFormat format = Qt::AutoText;
    bool widthShort = false;
    // While the box is open: read it as a reader would, then close it.
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        role = accessible(box)->role();
        description = accessible(box)->text(QAccessible::Description);
        format = box->textFormat();
        // If Qt's text label is not found, shown stays empty and the check on three lines fails.
        const QList<QLabel *> labels = box->findChildren<QLabel *>(QStringLiteral("qt_msgbox_label"));
        if (!labels.isEmpty()) {
            shown = labels.first()->text();
            // Each line on one line of the screen: the box is wide enough.
            const QFontMetrics metrics(labels.first()->font());
            for (const QString &line : shown.split(u'\n'))
                widthShort = widthShort || metrics.horizontalAdvance(line) > labels.first()->width();
        }
        // Accepting the box ends its event loop, so boxes.show returns and the checks below can
        // run.
        box->accept();
    });
    boxes.show(&window, text, QStringLiteral("Итоги тестирования"), MessageIcon::Information);
    QCOMPARE(role, QAccessible::AlertMessage);
    QCOMPARE(format, Qt::PlainText);
    QVERIFY(!widthShort);
    // Three lines, the name exactly as written.
    const QStringList lines = shown.split(u'\n');
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines.first().contains(pupil));
    // A reader's description must hold the same three lines as the screen, with the name kept as
    // written.
    QCOMPARE(description.split(u'\n'), lines);
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
