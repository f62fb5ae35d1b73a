// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The practice window driven as a pupil drives it: a name picked from the
// list, an exercise chosen, «Начать», answers typed, a wrong one corrected
// and retyped, and the box at the end; and the boxes that tell a pupil
// why there is nothing to practise.

#include "drill/controlnames.h"
#include "files/answerlog.h"
#include "gui/practicewindow.h"
#include "records/practice.h"
#include "support/drive.h"
#include "support/testplatform.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace zorvan;
using namespace zorvan::testing;

namespace {

inline constexpr Control<QPushButton> multiplicationButton{names::practiceMultiplication};
inline constexpr Control<QPushButton> sumsButton{names::practiceSums};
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
    const std::optional<problems::Fact> fact = records::practiceFact(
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

    // Every answer right from here: two targets of fourteen problems each.
    int answers = 0;
    while (platform.messages.isEmpty() && answers < 100) {
        answer(&window, QString::number(rightAnswerShown(window)));
        ++answers;
    }
    QCOMPARE(answers, 28);
    QCOMPARE(platform.texts(),
             QStringList{QStringLiteral("Повторение окончено!\n\n7 x 8 = 56 — выучено\n"
                                        "6 x 7 = 42 — выучено")});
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
    QTest::newRow("no history") << QByteArray("Коля\r\n") << true << QByteArray()
                                << "Здесь пока нет твоих ответов.";
    QTest::newRow("a log of damage only") << QByteArray("Коля\r\n") << true << QByteArray("\x01;;;\r\n\"\r\n")
                                          << "Не всё из прошлых ответов удалось прочитать:";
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

QTEST_MAIN(TestPracticeWindow)
#include "tst_practicewindow.moc"
