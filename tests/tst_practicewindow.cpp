// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The practice window driven as a pupil drives it: a name picked from the
// list, an exercise chosen, «Начать», answers typed, a wrong one corrected
// and retyped, the tick after a right answer, and the box at the end; the
// boxes that tell a pupil what is missing; and a pupil with no history,
// who begins with a first check.

#include "drill/controlnames.h"
#include "files/answerlog.h"
#include "gui/myfactswindow.h"
#include "gui/practicewindow.h"
#include "gui/statuscolours.h"
#include "records/fluency.h"
#include "records/practice.h"
#include "support/drive.h"
#include "support/testplatform.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QTableView>
#include <QTest>

#include <optional>

using namespace zorvan;
using namespace zorvan::testing;

namespace {

inline constexpr Control<QPushButton> multiplicationButton{names::practiceMultiplication};
inline constexpr Control<QPushButton> sumsButton{names::practiceSums};
inline constexpr Control<QLabel> progressLine{names::practiceProgress};
inline constexpr Control<QPushButton> myFactsButton{names::practiceMyFacts};
inline constexpr Control<QLabel> readingLabel{names::practiceReading};
inline constexpr Control<QLabel> tick{names::practiceTick};

// «Начать», and until the pupil's history is read.
void start(QWidget &window)
{
    click(startButton(window));
    QTRY_VERIFY(!readingLabel(window)->isVisible());
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A log in which Петя Иванов answered these problems wrongly the day before.
QByteArray logOfMisses(const TestEnvironment &environment, const QStringList &problems)
{
    QList<files::Answer> answers;
    for (const QString &problem : problems) {
        files::Answer a;
        a.date = environment.date.addDays(-1);
        a.time = QTime(10, 0).addSecs(int(answers.size()));
        a.computer = QStringLiteral("класс-1");
        a.pupil = QStringLiteral("Петя Иванов");
        a.exercise = Exercise::Multiplication;
        a.mode = files::AnswerMode::Test;
        a.start = QTime(10, 0);
        a.number = int(answers.size()) + 1;
        a.problem = problem + QStringLiteral(" =");
        a.answer = QStringLiteral("1");
        a.rightAnswer = QStringLiteral("2");
        a.enterMs = 2000;
        answers.append(a);
    }
    return files::answerLogBytes(answers, files::LogStart::Creating);
}

int rightAnswerShown(const QWidget &window)
{
    const std::optional<problems::Fact> fact = records::practiceFact(
        Exercise::Multiplication, records::factOf(problemLabel(window)->text()));
    if (!fact)
        qFatal("no problem shown: %s", qPrintable(problemLabel(window)->text()));
    return fact->answer;
}

// A class folder and the practice window over it.
struct Practising
{
    TestPlatform platform;
    std::optional<PracticeWindow> window;

    // The answer log of `folder`, the class folder's own when empty, in
    // which Петя Иванов missed `problems` the day before.
    void writeMisses(const QStringList &problems, const QString &folder = QString())
    {
        if (!folder.isEmpty())
            QVERIFY(QDir(platform.folder.path()).mkpath(folder));
        write(platform.path((folder.isEmpty() ? QString() : folder + u'/')
                            + QString::fromUtf16(files::answerLogName)),
              logOfMisses(platform, problems));
    }
    // The window on the screen, the class list `list` read.
    bool open(const QByteArray &list)
    {
        write(platform.path(QStringLiteral("Список.txt")), list);
        window.emplace(platform, platform);
        window->show();
        window->load();
        return fileWorkDone();
    }
    // Chooses list entry `pupil` and the multiplication table, and
    // «Начать» until the pupil's history is read.
    void startMultiplication(int pupil)
    {
        choosePupil(&*window, pupil);
        click(multiplicationButton(*window));
        start(*window);
    }
};

// The tick's time passed: the next problem shows.
void afterTheTick(TestEnvironment &environment)
{
    environment.passTime(std::chrono::duration<double>(PracticeWindow::tickTime).count());
}

} // namespace

class TestPracticeWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { quietHeadlessPlatform(); }
    void sessionFromStartToItsEnd();
    void aRightAnswerShowsATickBeforeTheNextProblem();
    void theFirstTargetComesFromTheHistory_data();
    void theFirstTargetComesFromTheHistory();
    void historyIsReadWhileTheWindowAnswers();
    void nothingToPractiseIsToldInABox_data();
    void nothingToPractiseIsToldInABox();
    void aPupilWithNoHistoryBeginsWithACheck_data();
    void aPupilWithNoHistoryBeginsWithACheck();
    void myFactsShowTheChosenPupilsGrid();
};

void TestPracticeWindow::sessionFromStartToItsEnd()
{
    Practising practising;
    TestPlatform &platform = practising.platform;
    practising.writeMisses({QStringLiteral("6 x 7"), QStringLiteral("7 x 8")});
    QVERIFY(practising.open("Коля\r\nПетя Иванов\r\n"));
    PracticeWindow &window = *practising.window;
    QVERIFY(platform.messages.isEmpty());

    practising.startMultiplication(1);
    QVERIFY(platform.messages.isEmpty());
    QCOMPARE(problemLabel(window)->text(), QStringLiteral("7 x 8 ="));
    QCOMPARE(progressLine(window)->text(), QStringLiteral("Пример 1   Выучено: 0 из 2"));
    QVERIFY(!pupilPicker(window)->isEnabled());
    QVERIFY(!correctionCaption(window)->isVisible());

    // The first known fact answered wrongly: the correction, which only the
    // right answer ends; then the target from the start again.
    answer(&window, QStringLiteral("56"));
    afterTheTick(platform);
    const QString missed = problemLabel(window)->text();
    QVERIFY(missed != QStringLiteral("7 x 8 ="));
    const int right = rightAnswerShown(window);
    answer(&window, QString::number(right + 1));
    QVERIFY(correctionCaption(window)->isVisible());
    QCOMPARE(correctionProblem(window)->text(), missed);
    QCOMPARE(correctionAnswer(window)->text(), QString::number(right));
    QVERIFY(answerBox(window)->text().isEmpty());
    answer(&window, QString::number(right + 2));
    QVERIFY(correctionCaption(window)->isVisible());
    answer(&window, QString::number(right));
    QVERIFY(!correctionCaption(window)->isVisible());
    QCOMPARE(problemLabel(window)->text(), QStringLiteral("7 x 8 ="));

    // Every answer right from here: two targets of fourteen problems each,
    // the progress line counting them and the targets learnt.
    int answers = 0;
    while (platform.messages.isEmpty() && answers < 100) {
        const QString before = progressLine(window)->text();
        QCOMPARE(before.section(QStringLiteral("   "), 0, 0), QStringLiteral("Пример %1").arg(answers + 3));
        answer(&window, QString::number(rightAnswerShown(window)));
        ++answers;
        if (platform.messages.isEmpty()) {
            afterTheTick(platform);
            QVERIFY(progressLine(window)->text() != before);
        }
    }
    QCOMPARE(answers, 28);
    QCOMPARE(platform.texts().size(), 1);
    QStringList summary = platform.texts().constFirst().split(u'\n');
    const QString fluent = summary.takeLast();
    QCOMPARE(summary,
             (QStringList{QStringLiteral("Повторение окончено!"), QString(),
                          QStringLiteral("7 x 8 = 56 — выучено"), QStringLiteral("6 x 7 = 42 — выучено"),
                          QString()}));
    QCOMPARE(platform.messages.constFirst().title, QStringLiteral("Повторение"));
    QVERIFY(problemLabel(window)->text().isEmpty());
    QVERIFY(!tick(window)->isVisible());
    QVERIFY(pupilPicker(window)->isEnabled());
    QVERIFY(startButton(window)->isEnabled());

    // Every scored answer went to the log after the two it was built from;
    // typing the right answer under the correction is no answer.
    window.answerLog().waitForAppends();
    QFile log(platform.path(QString::fromUtf16(files::answerLogName)));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = log.readAll().split('\n');
    QCOMPARE(lines.size(), 1 + 2 + 30 + 1);
    for (int n = 1; n <= 30; ++n) {
        const QList<QByteArray> fields = lines.at(2 + n).trimmed().split(';');
        QCOMPARE(QString::fromUtf8(fields.at(3)), QStringLiteral("Петя Иванов"));
        QCOMPARE(QString::fromUtf8(fields.at(4)), QStringLiteral("Таблица умножения"));
        QCOMPARE(QString::fromUtf8(fields.at(5)), QStringLiteral("повторение"));
        QCOMPARE(fields.at(7).toInt(), n);
        QCOMPARE(fields.at(11), n == 2 ? "0" : "1");
    }
    QCOMPARE(lines.at(3).split(';').mid(8, 4), (QList<QByteArray>{"7 x 8 =", "56", "56", "1"}));
    QCOMPARE(lines.at(4).split(';').at(8), missed.toUtf8());

    // «Наизусть» after the session is what the teacher's «Беглость» finds
    // in the log; before it, nothing was.
    records::Fluency fluency;
    records::readAnswerLog(files::Folder::at(platform.folder.path()), fluency);
    const records::FluentCount now = fluency.fluentCount(
        QStringLiteral("Петя Иванов"), Exercise::Multiplication, records::defaultFluencyThreshold);
    QVERIFY(now.fluent >= 2);
    QCOMPARE(fluent, QStringLiteral("Наизусть: %1 из 64. До повторения: 0 из 64.").arg(now.fluent));
}

// A right answer: a tick, read to a screen reader, with the problem and
// its answer on show until the tick's time has passed; then the next
// problem, timed from when it shows. Enter during the tick goes on at once
// and scores nothing; a tick cut short ends no later one. A wrong answer
// has no tick.
void TestPracticeWindow::aRightAnswerShowsATickBeforeTheNextProblem()
{
    Practising practising;
    TestPlatform &platform = practising.platform;
    practising.writeMisses({QStringLiteral("7 x 8")});
    QVERIFY(practising.open("Петя Иванов\r\n"));
    PracticeWindow &window = *practising.window;
    practising.startMultiplication(0);
    QCOMPARE(problemLabel(window)->text(), QStringLiteral("7 x 8 ="));
    QVERIFY(!tick(window)->isVisible());

    answer(&window, QStringLiteral("56"));
    QVERIFY(tick(window)->isVisible());
    QCOMPARE(QAccessible::queryAccessibleInterface(tick(window))->text(QAccessible::Name),
             QStringLiteral("Верно!"));
    QCOMPARE(QAccessible::queryAccessibleInterface(answerBox(window))->text(QAccessible::Description),
             QStringLiteral("Верно!"));
    type(&window, QStringLiteral("3"));
    platform.passTime(
        std::chrono::duration<double>(PracticeWindow::tickTime - std::chrono::milliseconds(1)).count());
    QVERIFY(tick(window)->isVisible());
    QCOMPARE(problemLabel(window)->text(), QStringLiteral("7 x 8 ="));
    QCOMPARE(answerBox(window)->text(), QStringLiteral("56"));
    QCOMPARE(progressLine(window)->text(), QStringLiteral("Пример 1   Выучено: 0 из 1"));
    platform.passTime(0.001);
    QVERIFY(!tick(window)->isVisible());
    QVERIFY(problemLabel(window)->text() != QStringLiteral("7 x 8 ="));
    QVERIFY(answerBox(window)->text().isEmpty());
    QVERIFY(
        QAccessible::queryAccessibleInterface(answerBox(window))->text(QAccessible::Description).isEmpty());
    QCOMPARE(progressLine(window)->text(), QStringLiteral("Пример 2   Выучено: 0 из 1"));

    // Answered 1.5 s after it showed, the tick's time not counted.
    platform.passTime(1.5);
    answer(&window, QString::number(rightAnswerShown(window)));
    QVERIFY(tick(window)->isVisible());
    platform.passTime(0.3);
    pressEnter(&window);
    QVERIFY(!tick(window)->isVisible());
    QCOMPARE(progressLine(window)->text(), QStringLiteral("Пример 3   Выучено: 0 из 1"));
    answer(&window, QString::number(rightAnswerShown(window)));
    QVERIFY(tick(window)->isVisible());
    platform.passTime(0.3); // when the tick cut short would have ended
    QVERIFY(tick(window)->isVisible());
    afterTheTick(platform);
    QVERIFY(!tick(window)->isVisible());

    answer(&window, QString::number(rightAnswerShown(window) + 1));
    QVERIFY(correctionCaption(window)->isVisible());
    QVERIFY(!tick(window)->isVisible());

    window.answerLog().waitForAppends();
    QFile log(platform.path(QString::fromUtf16(files::answerLogName)));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = log.readAll().trimmed().split('\n');
    QCOMPARE(lines.size(), 1 + 1 + 4);
    QList<int> numbers;
    QList<int> enterMs;
    for (const QByteArray &line : lines.mid(2)) {
        const QList<QByteArray> fields = line.trimmed().split(';');
        numbers << fields.at(7).toInt();
        enterMs << fields.at(13).toInt();
    }
    QCOMPARE(numbers, (QList<int>{1, 2, 3, 4}));
    QCOMPARE(enterMs, (QList<int>{0, 1500, 0, 0}));
}

void TestPracticeWindow::theFirstTargetComesFromTheHistory_data()
{
    QTest::addColumn<QString>("logFolder"); // where the pupil's misses are
    QTest::addColumn<QStringList>("misses");
    QTest::addColumn<QByteArray>("assignment");
    QTest::addColumn<QString>("progress");

    // On a file server: this computer's folder has nothing yet, another
    // computer's has the pupil's misses.
    QTest::newRow("another computer's log") << "klass-2-d4e5f6" << QStringList{QStringLiteral("6 x 7")}
                                            << QByteArray() << "Пример 1   Выучено: 0 из 1";
    // While the teacher's assignment holds, the targets come from its
    // facts and the window says so above the problem.
    QTest::newRow("the teacher's assignment")
        << "" << QStringList{QStringLiteral("7 x 8"), QStringLiteral("6 x 7")}
        << QByteArray("Таблица умножения\r\n×7\r\nдо 20.03.2008\r\n")
        << "Задание учителя: ×7\nПример 1   Выучено: 0 из 4";
}

void TestPracticeWindow::theFirstTargetComesFromTheHistory()
{
    QFETCH(QString, logFolder);
    QFETCH(QStringList, misses);
    QFETCH(QByteArray, assignment);

    Practising practising;
    TestPlatform &platform = practising.platform;
    if (!logFolder.isEmpty())
        platform.computerFolder = QStringLiteral("klass-1-a1b2c3");
    practising.writeMisses(misses, logFolder);
    if (!assignment.isEmpty())
        write(platform.path(QStringLiteral("Задание.txt")), assignment);
    QVERIFY(practising.open("Петя Иванов\r\n"));
    practising.startMultiplication(0);
    QVERIFY2(platform.messages.isEmpty(), qPrintable(platform.texts().join(u'|')));
    QCOMPARE(problemLabel(*practising.window)->text(), QStringLiteral("6 x 7 ="));
    QTEST(progressLine(*practising.window)->text(), "progress");
}

void TestPracticeWindow::historyIsReadWhileTheWindowAnswers()
{
    // The history's folder stops answering as «Начать» is pressed: the
    // window says it is reading and waits with the controls of the choice
    // held, then begins once the history comes.
    Practising practising;
    TestPlatform &platform = practising.platform;
    practising.writeMisses({QStringLiteral("6 x 7")});
    QVERIFY(practising.open("Петя Иванов\r\n"));
    PracticeWindow &window = *practising.window;
    choosePupil(&window, 0);
    click(multiplicationButton(window));
    platform.holdFileWork = true;
    click(startButton(window));
    QCOMPARE(platform.fileWorkHeld(), 1);
    QVERIFY(readingLabel(window)->isVisible());
    QCOMPARE(readingLabel(window)->text(), QStringLiteral("Читаю твои ответы…"));
    QVERIFY(!startButton(window)->isEnabled());
    QVERIFY(!pupilPicker(window)->isEnabled());
    QVERIFY(!multiplicationButton(window)->isEnabled());
    QVERIFY(problemLabel(window)->text().isEmpty());

    platform.releaseFileWork();
    QTRY_COMPARE(problemLabel(window)->text(), QStringLiteral("6 x 7 ="));
    QVERIFY(!readingLabel(window)->isVisible());
    QVERIFY(answerBox(window)->isEnabled());
    QVERIFY(platform.messages.isEmpty());
}

void TestPracticeWindow::nothingToPractiseIsToldInABox_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<bool>("choosePupil");
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<QString>("box");

    QTest::newRow("empty class list")
        << QByteArray() << false << QByteArray() << "В списке учащихся нет ни одного имени.";
    QTest::newRow("no name chosen") << QByteArray("Коля\r\n") << false << QByteArray()
                                    << "Выбери своё имя в списке.";
}

void TestPracticeWindow::nothingToPractiseIsToldInABox()
{
    QFETCH(QByteArray, list);
    QFETCH(bool, choosePupil);
    QFETCH(QByteArray, log);
    QFETCH(QString, box);

    Practising practising;
    TestPlatform &platform = practising.platform;
    if (!log.isEmpty())
        write(platform.path(QString::fromUtf16(files::answerLogName)), log);
    QVERIFY(practising.open(list));
    PracticeWindow &window = *practising.window;
    if (choosePupil)
        testing::choosePupil(&window, 0);
    click(sumsButton(window));
    start(window);
    QVERIFY(!platform.messages.isEmpty());
    QVERIFY2(platform.texts().constFirst().startsWith(box), qPrintable(platform.texts().join(u'|')));
    QVERIFY(problemLabel(window)->text().isEmpty());
    QVERIFY(startButton(window)->isEnabled());
}

void TestPracticeWindow::aPupilWithNoHistoryBeginsWithACheck_data()
{
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<QString>("box"); // before the check; empty: none

    QTest::newRow("no history") << QByteArray() << QString();
    QTest::newRow("a log of damage only")
        << QByteArray("\x01;;;\r\n\"\r\n") << "Не всё из прошлых ответов удалось прочитать:";
}

// The check's twenty facts, one answered wrongly and the window going
// straight on, with no tick; then the session on that fact; every answer
// in the log.
void TestPracticeWindow::aPupilWithNoHistoryBeginsWithACheck()
{
    QFETCH(QByteArray, log);
    QFETCH(QString, box);

    Practising practising;
    TestPlatform &platform = practising.platform;
    platform.fallback = [n = 0]() mutable { return float((n++ * 7) % 10) / 10.0F; };
    if (!log.isEmpty())
        write(platform.path(QString::fromUtf16(files::answerLogName)), log);
    QVERIFY(practising.open("Коля\r\n"));
    PracticeWindow &window = *practising.window;
    practising.startMultiplication(0);
    QCOMPARE(platform.messages.size(), box.isEmpty() ? 0 : 1);
    if (!box.isEmpty())
        QVERIFY2(platform.texts().constFirst().startsWith(box), qPrintable(platform.texts().join(u'|')));
    platform.messages.clear();

    QStringList asked;
    for (int n = 1; n <= 20; ++n) {
        const QString shown = problemLabel(window)->text();
        QVERIFY2(!shown.isEmpty() && !asked.contains(shown), qPrintable(shown));
        asked << shown;
        QCOMPARE(progressLine(window)->text(), QStringLiteral("Проверка: пример %1 из 20").arg(n));
        answer(&window, QString::number(rightAnswerShown(window) + (n == 1 ? 1 : 0)));
        QVERIFY(!correctionCaption(window)->isVisible());
        QVERIFY(!tick(window)->isVisible());
    }
    QVERIFY(platform.messages.isEmpty());
    QCOMPARE(problemLabel(window)->text(), asked.constFirst());
    QCOMPARE(progressLine(window)->text(), QStringLiteral("Пример 21   Выучено: 0 из 1"));

    int answers = 0;
    while (platform.messages.isEmpty() && answers < 100) {
        answer(&window, QString::number(rightAnswerShown(window)));
        afterTheTick(platform);
        ++answers;
    }
    QCOMPARE(answers, 14);
    QVERIFY2(platform.texts().constFirst().contains(asked.constFirst().chopped(2) + QStringLiteral(" = ")),
             qPrintable(platform.texts().join(u'|')));

    window.answerLog().waitForAppends();
    QFile file(platform.path(QString::fromUtf16(files::answerLogName)));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    QList<QByteArray> logged;
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.trimmed().split(';');
        if (fields.size() > 8 && fields.at(5) == "повторение")
            logged << fields.at(8);
    }
    QCOMPARE(logged.size(), 20 + 14);
    for (int n = 0; n < 20; ++n)
        QCOMPARE(QString::fromUtf8(logged.at(n)), asked.at(n));
}

// «Мои примеры»: offered once a pupil is chosen, the pupil's grid of the
// chosen exercise from the logs of every computer, read while the window
// answers; not while a session runs.
void TestPracticeWindow::myFactsShowTheChosenPupilsGrid()
{
    Practising practising;
    TestPlatform &platform = practising.platform;
    practising.writeMisses({QStringLiteral("6 x 7")}, QStringLiteral("klass-2-d4e5f6"));
    QVERIFY(practising.open("Коля\r\nПетя Иванов\r\n"));
    PracticeWindow &window = *practising.window;
    QVERIFY(!myFactsButton(window)->isEnabled());
    choosePupil(&window, 1);
    QVERIFY(myFactsButton(window)->isEnabled());
    click(myFactsButton(window));
    QCOMPARE(platform.texts(),
             QStringList{QStringLiteral("Выбери, что повторять: таблицу умножения, таблицу "
                                        "деления или сложение и вычитание.")});
    click(multiplicationButton(window));
    click(myFactsButton(window));
    auto *facts = window.findChild<MyFactsWindow *>();
    QVERIFY(facts);
    QVERIFY(facts->isVisible());
    QTRY_VERIFY(!facts->reading());
    const auto *grid = control<QTableView>(facts, QString::fromLatin1(names::myFactsGrid));
    QVERIFY(grid->isVisible());
    QCOMPARE(grid->model()->rowCount(), 8);
    QCOMPARE(grid->model()->index(6 - 2, 7 - 2).data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("6 × 7: ошибается"));
    QCOMPARE(grid->model()->index(6 - 2, 7 - 2).data(Qt::BackgroundRole).value<QColor>(),
             statusColours(records::FactStatus::Wrong, true).background);
    QCOMPARE(grid->model()->index(0, 0).data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("2 × 2: ещё не было"));
    QCOMPARE(control<QLabel>(facts, QString::fromLatin1(names::myFactsCount))->text(),
             QStringLiteral("Наизусть 0 из 64"));
    QVERIFY(!control<QLabel>(facts, QString::fromLatin1(names::myFactsLegend))->text().isEmpty());

    start(window);
    QVERIFY(!myFactsButton(window)->isEnabled());
}

QTEST_MAIN(TestPracticeWindow)
#include "tst_practicewindow.moc"
