// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The practice window driven as a pupil drives it: a name picked from the
// list, an exercise chosen, «Начать», answers typed, a wrong one corrected
// and retyped, and the box at the end; the boxes that tell a pupil what
// is missing; and a pupil with no history, who begins with a first check.

#include "drill/controlnames.h"
#include "files/answerlog.h"
#include "gui/myfactswindow.h"
#include "gui/practicewindow.h"
#include "gui/statuscolours.h"
#include "records/fluency.h"
#include "records/practice.h"
#include "support/drive.h"
#include "support/testplatform.h"

#include <QDir>
#include <QFile>
#include <QTableView>
#include <QTest>

using namespace zorvan;
using namespace zorvan::testing;

namespace {

inline constexpr Control<QPushButton> multiplicationButton{names::practiceMultiplication};
inline constexpr Control<QPushButton> sumsButton{names::practiceSums};
inline constexpr Control<QLabel> progressLine{names::practiceProgress};
inline constexpr Control<QPushButton> myFactsButton{names::practiceMyFacts};
inline constexpr Control<QLabel> readingLabel{names::practiceReading};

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

// A log in which the pupil answered these problems wrongly the day before.
QByteArray logOfMisses(const TestEnvironment &environment, const QString &pupil, const QStringList &problems)
{
    QList<files::Answer> answers;
    for (const QString &problem : problems) {
        files::Answer a;
        a.date = environment.date.addDays(-1);
        a.time = QTime(10, 0).addSecs(int(answers.size()));
        a.computer = QStringLiteral("класс-1");
        a.pupil = pupil;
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
    const std::optional<problems::Fact> fact = problems::exerciseFact(
        Exercise::Multiplication, records::factOf(problemLabel(window)->text()));
    if (!fact)
        qFatal("no problem shown: %s", qPrintable(problemLabel(window)->text()));
    return fact->answer;
}

} // namespace

class TestPracticeWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { quietHeadlessPlatform(); }
    void sessionFromStartToItsEnd();
    void historyComesFromEveryComputer();
    void historyIsReadWhileTheWindowAnswers();
    void nothingToPractiseIsToldInABox_data();
    void nothingToPractiseIsToldInABox();
    void aPupilWithNoHistoryBeginsWithACheck_data();
    void aPupilWithNoHistoryBeginsWithACheck();
    void myFactsShowTheChosenPupilsGrid();
    void theTeachersAssignmentSteersTheTargets();
};

void TestPracticeWindow::sessionFromStartToItsEnd()
{
    TestPlatform platform;
    write(platform.path(QStringLiteral("Список.txt")), QByteArrayLiteral("Коля\r\nПетя Иванов\r\n"));
    write(platform.path(QString::fromUtf16(files::answerLogName)),
          logOfMisses(platform, QStringLiteral("Петя Иванов"),
                      {QStringLiteral("6 x 7"), QStringLiteral("7 x 8")}));
    PracticeWindow window(platform, platform);
    window.show();
    window.load();
    QVERIFY(fileWorkDone());
    QVERIFY(platform.messages.isEmpty());

    choosePupil(&window, 1);
    click(multiplicationButton(window));
    start(window);
    QVERIFY(platform.messages.isEmpty());
    QCOMPARE(problemLabel(window)->text(), QStringLiteral("7 x 8 ="));
    QCOMPARE(progressLine(window)->text(), QStringLiteral("Пример 1   Выучено: 0 из 2"));
    QVERIFY(!pupilPicker(window)->isEnabled());
    QVERIFY(!correctionCaption(window)->isVisible());

    // The first known fact answered wrongly: the correction, which only the
    // right answer ends; then the target from the start again.
    answer(&window, QStringLiteral("56"));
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
        if (platform.messages.isEmpty())
            QVERIFY(progressLine(window)->text() != before);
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

void TestPracticeWindow::historyComesFromEveryComputer()
{
    // On a file server: this computer's folder has nothing yet, another
    // computer's has the pupil's misses.
    TestPlatform platform;
    platform.computerFolder = QStringLiteral("klass-1-a1b2c3");
    write(platform.path(QStringLiteral("Список.txt")), QByteArrayLiteral("Петя Иванов\r\n"));
    QVERIFY(QDir(platform.folder.path()).mkdir(QStringLiteral("klass-2-d4e5f6")));
    write(platform.path(QStringLiteral("klass-2-d4e5f6/") + QString::fromUtf16(files::answerLogName)),
          logOfMisses(platform, QStringLiteral("Петя Иванов"), {QStringLiteral("6 x 7")}));
    PracticeWindow window(platform, platform);
    window.show();
    window.load();
    QVERIFY(fileWorkDone());
    choosePupil(&window, 0);
    click(multiplicationButton(window));
    start(window);
    QVERIFY2(platform.messages.isEmpty(), qPrintable(platform.texts().join(u'|')));
    QCOMPARE(problemLabel(window)->text(), QStringLiteral("6 x 7 ="));
}

void TestPracticeWindow::historyIsReadWhileTheWindowAnswers()
{
    // The history's folder stops answering as «Начать» is pressed: the
    // window says it is reading and waits with the controls of the choice
    // held, then begins once the history comes.
    TestPlatform platform;
    write(platform.path(QStringLiteral("Список.txt")), QByteArrayLiteral("Петя Иванов\r\n"));
    write(platform.path(QString::fromUtf16(files::answerLogName)),
          logOfMisses(platform, QStringLiteral("Петя Иванов"), {QStringLiteral("6 x 7")}));
    PracticeWindow window(platform, platform);
    window.show();
    window.load();
    QVERIFY(fileWorkDone());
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

    TestPlatform platform;
    write(platform.path(QStringLiteral("Список.txt")), list);
    if (!log.isEmpty())
        write(platform.path(QString::fromUtf16(files::answerLogName)), log);
    PracticeWindow window(platform, platform);
    window.show();
    window.load();
    QVERIFY(fileWorkDone());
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
// straight on; then the session on that fact; every answer in the log.
void TestPracticeWindow::aPupilWithNoHistoryBeginsWithACheck()
{
    QFETCH(QByteArray, log);
    QFETCH(QString, box);

    TestPlatform platform;
    platform.fallback = [n = 0]() mutable { return float((n++ * 7) % 10) / 10.0F; };
    write(platform.path(QStringLiteral("Список.txt")), QByteArrayLiteral("Коля\r\n"));
    if (!log.isEmpty())
        write(platform.path(QString::fromUtf16(files::answerLogName)), log);
    PracticeWindow window(platform, platform);
    window.show();
    window.load();
    QVERIFY(fileWorkDone());
    choosePupil(&window, 0);
    click(multiplicationButton(window));
    start(window);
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
    }
    QVERIFY(platform.messages.isEmpty());
    QCOMPARE(problemLabel(window)->text(), asked.constFirst());
    QCOMPARE(progressLine(window)->text(), QStringLiteral("Пример 21   Выучено: 0 из 1"));

    int answers = 0;
    while (platform.messages.isEmpty() && answers < 100) {
        answer(&window, QString::number(rightAnswerShown(window)));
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
    TestPlatform platform;
    write(platform.path(QStringLiteral("Список.txt")), QByteArrayLiteral("Коля\r\nПетя Иванов\r\n"));
    QVERIFY(QDir(platform.folder.path()).mkdir(QStringLiteral("klass-2-d4e5f6")));
    write(platform.path(QStringLiteral("klass-2-d4e5f6/") + QString::fromUtf16(files::answerLogName)),
          logOfMisses(platform, QStringLiteral("Петя Иванов"), {QStringLiteral("6 x 7")}));
    PracticeWindow window(platform, platform);
    window.show();
    window.load();
    QVERIFY(fileWorkDone());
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

// While the teacher's assignment holds, the targets come from its facts
// and the window says so above the problem.
void TestPracticeWindow::theTeachersAssignmentSteersTheTargets()
{
    TestPlatform platform;
    write(platform.path(QStringLiteral("Список.txt")), QByteArrayLiteral("Петя Иванов\r\n"));
    write(platform.path(QString::fromUtf16(files::answerLogName)),
          logOfMisses(platform, QStringLiteral("Петя Иванов"),
                      {QStringLiteral("7 x 8"), QStringLiteral("6 x 7")}));
    write(platform.path(QStringLiteral("Задание.txt")),
          QByteArrayLiteral("Таблица умножения\r\n×7\r\nдо 20.03.2008\r\n"));
    PracticeWindow window(platform, platform);
    window.show();
    window.load();
    QVERIFY(fileWorkDone());
    choosePupil(&window, 0);
    click(multiplicationButton(window));
    start(window);
    QVERIFY2(platform.messages.isEmpty(), qPrintable(platform.texts().join(u'|')));
    QCOMPARE(problemLabel(window)->text(), QStringLiteral("6 x 7 ="));
    QCOMPARE(progressLine(window)->text(), QStringLiteral("Задание учителя: ×7\nПример 1   Выучено: 0 из 4"));
}

QTEST_MAIN(TestPracticeWindow)
#include "tst_practicewindow.moc"
