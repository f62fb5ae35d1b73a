// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The end of a test: the results box, and the record in the exercise's
// journal that is on disk before the box opens, or a warning that it is not.

#include "files/answerlog.h"
#include "files/cp1251.h"
#include "support/fixtures.h"
#include "support/session.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTimer>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace zorvan;
using namespace zorvan::testing;

namespace {

// A shorter name for the Windows-1251 encoding, since lists and journals are written in it.
QByteArray cp1251(const QString &text)
{
    return files::toWindows1251(text);
}

// Starts a test for list entry `pupil` and answers its 30 problems:
// wrongly where `wrong` says so, rightly elsewhere. The last answer comes
// `seconds` after the start.
void runTest(Session &session, ExerciseWindow *window, const QList<int> &wrong, double seconds,
             Test test = Test::Table, int pupil = 0)
{
    // Time passes only before the thirtieth answer, so the whole duration is counted when the test
    // ends.
    startTest(window, pupil, test);
    for (int i = 0; i < 30; ++i) {
        if (i == 29)
            session.platform.passTime(seconds);
        const QString problem = shownProblem(window);
        // Only the indices in `wrong` get a wrong answer, all others are right.
        answer(window, wrong.contains(i) ? wrongAnswer(problem) : rightAnswer(problem));
    }
}

// Two draws a test problem in the table windows: the group draw, then the
// test draw that lands on `entry`.
QList<float> tableDraws(const QList<int> &entries, int size)
{
    // Two draws per problem, so two entries make four draws, the second of each pair choosing the
    // entry out of `size`.
    QList<float> draws;
    for (const int entry : entries)
        draws << 0.5f << drawFor(entry, size);
    return draws;
}

// Any exercise other than multiplication and division gets the sums journal.
QString journalName(Exercise exercise)
{
    return exercise == Exercise::Multiplication ? QStringLiteral("СтатистикаТУ.txt")
        : exercise == Exercise::Division        ? QStringLiteral("СтатистикаТД.txt")
                                                : QStringLiteral("СтатистикаСВ.txt");
}

} // namespace

// Tests end here with a results box and a journal record. The checks cover the record being on
// disk before the box, the wording in each window, faults that leave results unsaved, and a
// journal that stays locked.
class CompletionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Every test here runs on the headless test platform.
        prepareApplication();
        quietHeadlessPlatform();
    }

    void workedExample();
    void resultsIcon_data();
    void resultsIcon();
    void eachWindowKeepsItsOwnJournal_data();
    void eachWindowKeepsItsOwnJournal();
    void twoTestsMakeTwoRecords();
    void emptyNameAndATestAcrossMidnight();
    void unsavedResultIsReported_data();
    void unsavedResultIsReported();
    void theWindowAnswersWhileTheRecordIsWritten_data();
    void theWindowAnswersWhileTheRecordIsWritten();
};

void CompletionTest::workedExample()
{
    Session session;
    session.writeList(cp1251(QStringLiteral("Маша\r\nКоля\r\n")));
    ExerciseWindow *window = session.open(Exercise::Multiplication);
    // Each of the 30 entries picks a problem out of 127. Three of them differ from the default,
    // and those three are answered wrongly.
    QList<int> entries(30, 1); // "2 x 2 =" unless set below
    entries[0] = 2;            // "2 x 3 ="
    entries[10] = 87;          // "7 x 8 ="
    entries[20] = 117;         // "9 x 6 ="
    session.platform.draws = tableDraws(entries, 127);
    session.platform.clock = 1000.0f;

    // While the box is open, the record is already on disk.
    QByteArray journalWhileOpen;
    const QString journal = session.platform.path(QStringLiteral("СтатистикаТУ.txt"));
    // The journal is read at the moment the box is shown, which proves the record was written
    // before the box opened.
    session.platform.onMessage = [&](const TestPlatform::Message &) { journalWhileOpen = readAll(journal); };

    // Three wrong of 30 gives 27/30 = 90%. The 247.4 s are shown as 4 min 7 s, with the fraction
    // dropped.
    runTest(session, window, {0, 10, 20}, 247.4);

    QCOMPARE(session.platform.messages.size(), 1);
    const TestPlatform::Message box = session.platform.messages.first();
    QCOMPARE(box.title, QStringLiteral("Итоги тестирования"));
    QCOMPARE(box.text, workedExampleResults);
    // Only the multiplication window leaves out the icon, and only when the last answer was right.
    QCOMPARE(box.icon, MessageIcon::None); // the last answer was right
    QCOMPARE(box.parent, window);
    QCOMPARE(journalWhileOpen, workedExampleBytes);
    QCOMPARE(readAll(journal), workedExampleBytes);

    const QString written = files::fromWindows1251(readAll(journal));
    QVERIFY(written.contains(QStringLiteral("Результативность -  90%")));
    QVERIFY(written.contains(QStringLiteral("Допущены ошибки в примерах ")));
    QVERIFY(written.contains(QStringLiteral("Затрачено времени:  4  мин  7  сек. Оценка 3")));
}

void CompletionTest::resultsIcon_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<bool>("lastWrong");
    QTest::addColumn<MessageIcon>("icon");
    QTest::newRow("multiplication, last wrong")
        << Exercise::Multiplication << true << MessageIcon::Information;
    QTest::newRow("multiplication, last right") << Exercise::Multiplication << false << MessageIcon::None;
    QTest::newRow("division, last wrong") << Exercise::Division << true << MessageIcon::Information;
    QTest::newRow("division, last right") << Exercise::Division << false << MessageIcon::Information;
    QTest::newRow("sums, last wrong") << Exercise::Sums << true << MessageIcon::Information;
    QTest::newRow("sums, last right") << Exercise::Sums << false << MessageIcon::Information;
}

void CompletionTest::resultsIcon()
{
    QFETCH(Exercise, exercise);
    QFETCH(bool, lastWrong);
    Session session;
    session.writeList("Ivanov\r\n");
    ExerciseWindow *window = session.open(exercise);
    // One wrong of 30 gives 29/30 = 96.67%, shown as 96%, so the percentage is truncated rather
    // than rounded.
    runTest(session, window, lastWrong ? QList<int>{29} : QList<int>{}, 100.0);
    QCOMPARE(session.platform.messages.size(), 1);
    QTEST(session.platform.messages.first().icon, "icon");
    QVERIFY(session.platform.messages.first().text.contains(
        lastWrong ? QStringLiteral("ошибок - 1. Результативность - 96%.")
                  : QStringLiteral("ошибок - 0. Результативность - 100%.")));
}

void CompletionTest::eachWindowKeepsItsOwnJournal_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<Test>("test");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QString>("errorLine");

    // The division journal keeps a space before each comma in the error list.
    QTest::newRow("division keeps its blanks") << Exercise::Division << Test::Table << tableDraws({13, 2}, 71)
                                               << "Допущены ошибки в примерах 12 : 3 , 4 : 2 \r\n";
    // The sums tests: first number, operation, second number (unsigned);
    // first number, second number, pattern (signed).
    QTest::newRow("sums 0 - 20 lose \" =\"")
        << Exercise::Sums << Test::Unsigned << QList<float>{0.34f, 0.1f, 0.2f, 0.9f, 0.9f, 0.5f}
        << "Допущены ошибки в примерах 7 + 3, 18 - 10\r\n";
    // The signed sums keep each number's sign, including a leading plus.
    QTest::newRow("sums -20 + 20 keep their signs")
        << Exercise::Sums << Test::Signed << QList<float>{0.32f, 0.25f, 0.9f, 0.0f, 0.0f, 0.0f}
        << "Допущены ошибки в примерах -7 - 4, +1 - 1\r\n";
}

void CompletionTest::eachWindowKeepsItsOwnJournal()
{
    QFETCH(Exercise, exercise);
    QFETCH(Test, test);
    QFETCH(QList<float>, draws);
    Session session;
    session.writeList(cp1251(QStringLiteral("Коля\r\n")));
    ExerciseWindow *window = session.open(exercise);
    session.platform.draws = draws;
    // Two wrong answers give 28/30 = 93.33%, shown as 93%. The 59.9 s are recorded as 59 s, with
    // grade 4.
    runTest(session, window, {0, 1}, 59.9, test);
    session.waitForAnswerLog();

    // The folder holds exactly the answer log, the pupil list and this exercise's journal; no
    // other journal is created.
    const QStringList files = QDir(session.platform.folder.path()).entryList(QDir::Files);
    QCOMPARE(files,
             (QStringList{QString::fromUtf16(files::answerLogName), QStringLiteral("Список.txt"),
                          journalName(exercise)}));
    QFETCH(QString, errorLine);
    const QByteArray record = readAll(session.platform.path(journalName(exercise)));
    // A record is a header line with date, name, errors and percentage, then the error line, the
    // time line and 39 dashes, each ending in CRLF.
    QCOMPARE(record,
             cp1251(QStringLiteral("12 марта 2008 г.   Коля. Ошибок -  2. Результативность -  93%\r\n")
                    + errorLine + QStringLiteral("Затрачено времени:  0  мин  59  сек. Оценка 4\r\n")
                    + QString(39, u'-') + QStringLiteral("\r\n")));
}

void CompletionTest::twoTestsMakeTwoRecords()
{
    Session session;
    session.writeList("Ivanov\r\nPetrov\r\n");
    ExerciseWindow *window = session.open(Exercise::Division);
    runTest(session, window, {}, 30.0);
    const QString journal = session.platform.path(QStringLiteral("СтатистикаТД.txt"));
    const QByteArray first = readAll(journal);
    QVERIFY(first.startsWith("12 "));
    // A test without errors writes three lines: header, time and dashes.
    QCOMPARE(first.count("\r\n"), 3);

    session.platform.clock = 40000.0f;
    // Petrov is list entry 1, and one wrong answer adds the error line, making four lines.
    runTest(session, window, {4}, 42.9, Test::Table, 1);
    const QByteArray both = readAll(journal);
    // Each test appends its record after the previous one, leaving the earlier bytes as they were.
    QVERIFY(both.startsWith(first)); // the earlier record is untouched
    const QByteArray second = both.mid(first.size());
    QVERIFY(second.startsWith("12 \xEC\xE0\xF0\xF2\xE0 2008 \xE3.   Petrov. "));
    QVERIFY(second.contains(
        "\xC7\xE0\xF2\xF0\xE0\xF7\xE5\xED\xEE \xE2\xF0\xE5\xEC\xE5\xED\xE8:  0  \xEC\xE8\xED  42  "));
    QCOMPARE(second.count("\r\n"), 4);
    QCOMPARE(session.platform.messages.size(), 2);
    // For a single error the line uses the singular wording.
    QVERIFY(files::fromWindows1251(second).contains(QStringLiteral("\r\nДопущена ошибка в примере ")));

    // A test without errors has no error line.
    runTest(session, window, {}, 30.0);
    const QByteArray third = readAll(journal).mid(both.size());
    QCOMPARE(third.count("\r\n"), 3);
    QVERIFY(!files::fromWindows1251(third).contains(QStringLiteral("Допущен")));
    // Three tests, three separator lines.
    QCOMPARE(readAll(journal).count("---------------------------------------\r\n"), 3);
}

void CompletionTest::emptyNameAndATestAcrossMidnight()
{
    Session session;
    // List entry 1 is the empty line, so the pupil has no name.
    session.writeList("Ivanov\r\n\r\n");
    ExerciseWindow *window = session.open(Exercise::Sums);
    // Starting 10 s before midnight and lasting 75 s, the test ends on the next day.
    session.platform.clock = 86390.0f; // 23:59:50
    runTest(session, window, {}, 75.0, Test::Signed, 1);
    QCOMPARE(session.platform.messages.size(), 1);
    // An empty name leaves only the spaces around it in the box; 75 s are shown as 1 min 15 s.
    QCOMPARE(session.platform.messages.first().text,
             QStringLiteral("Для тестируемого   достигнуты следующие результаты.\r\n"
                            "Из 30 примеров ошибок - 0. Результативность - 100%.\r\n"
                            "Затрачено времени: 1 мин 15 сек. Оценка 5"));
    const QByteArray record = readAll(session.platform.path(QStringLiteral("СтатистикаСВ.txt")));
    QVERIFY(record.startsWith("12 \xEC\xE0\xF0\xF2\xE0 2008 \xE3.   . "));
    QVERIFY(record.contains(":  1  \xEC\xE8\xED  15  \xF1\xE5\xEA."));
}

void CompletionTest::unsavedResultIsReported_data()
{
    addJournalFaultRows();
}

// For each fault in the shared list, the results box still appears, a warning follows naming the
// journal and the reason, and the next test is saved once the fault is mended.
void CompletionTest::unsavedResultIsReported()
{
    QFETCH(JournalFault, fault);
    QFETCH(QString, reason);
    Session session;
    session.writeList("Ivanov\r\n");
    const QString journal = session.platform.path(QStringLiteral("СтатистикаТУ.txt"));
    const QByteArray before = "an earlier record\r\n";
    ExerciseWindow *window = session.open(Exercise::Multiplication);

    {
        // The fault holds only while this test runs. Afterwards the journal must still hold
        // exactly the earlier bytes.
        JournalFaultScope scope(fault, journal, before);
        runTest(session, window, {3}, 200.0);
        scope.end();
        QVERIFY(scope.journalUnchanged(before));
    }

    // First the results, then the warning that they were not saved. The
    // answer log, which meets the same fault in its own time, may tell of
    // it in a box of its own.
    const auto journalBoxes = [&session] {
        QList<TestPlatform::Message> boxes = session.platform.messages;
        boxes.removeIf([](const TestPlatform::Message &box) {
            return box.text.startsWith(QStringLiteral("Ответы учеников не записаны"));
        });
        return boxes;
    };
    QCOMPARE(journalBoxes().size(), 2);
    QCOMPARE(journalBoxes().at(0).title, QStringLiteral("Итоги тестирования"));
    const TestPlatform::Message warning = journalBoxes().at(1);
    QCOMPARE(warning.title, QStringLiteral("Zorvan"));
    QCOMPARE(warning.icon, MessageIcon::Warning);
    QCOMPARE(warning.text,
             QStringLiteral("Результат тестирования не сохранён в журнале «%1»: %2.").arg(journal, reason));
    // The window goes on, in Test finished.
    QVERIFY(shownProblem(window).isEmpty());
    QCOMPARE(lamp(window, 3)->fillColor(), QColor(255, 0, 0));

    // With the fault mended, the next test is saved.
    JournalFaultScope::mend(fault, journal);
    runTest(session, window, {}, 100.0);
    QCOMPARE(journalBoxes().size(), 3);
    const QByteArray after = readAll(journal);
    // Only the read-only and disk-full faults must keep the earlier record. For the other faults
    // the earlier bytes are not required.
    const bool keptBefore = fault == JournalFault::ReadOnlyJournal || fault == JournalFault::DiskFull;
    QVERIFY(after.startsWith(keptBefore ? before : QByteArray()));
    // Exactly one record is counted, the one saved after mending.
    QCOMPARE(after.count("---------------------------------------\r\n"), 1);
}

void CompletionTest::theWindowAnswersWhileTheRecordIsWritten_data()
{
    QTest::addColumn<bool>("folderAnswers"); // before the results box stops waiting
    QTest::newRow("written after a while") << true;
    QTest::newRow("not written in 15 seconds") << false;
}

// The results box must wait while the journal's lock is held. If the lock goes within 15 s, the
// record and box follow; if not, a warning comes and the record is still written later, once.
void CompletionTest::theWindowAnswersWhileTheRecordIsWritten()
{
    // The journal's lock is held elsewhere, so the append waits for it as
    // it would for a file server that stopped answering.
    QFETCH(bool, folderAnswers);
    Session session;
    session.writeList(cp1251(QStringLiteral("Маша\r\n")));
    const QString journal = session.platform.path(QStringLiteral("СтатистикаТУ.txt"));
    QVERIFY(writeAll(journal, QByteArray()));
    // A second descriptor takes an exclusive flock on the empty journal, so the program's append
    // has to wait.
    int held = ::open(QFile::encodeName(journal).constData(), O_RDWR | O_CLOEXEC);
    QVERIFY(held >= 0);
    QCOMPARE(::flock(held, LOCK_EX), 0);
    // Closing goes through std::exchange, so calling letGo twice, here and from the guard, closes
    // only once.
    const auto letGo = [&held] {
        if (held >= 0)
            ::close(std::exchange(held, -1));
    };
    const auto atLast = qScopeGuard(letGo);
    ExerciseWindow *window = session.open(Exercise::Multiplication);
    startTest(window);
    for (int i = 0; i < 29; ++i)
        answer(window, rightAnswer(shownProblem(window)));
    // The thirtieth answer is typed and entered by key press directly, so nothing after it waits
    // for the record.
    type(window, rightAnswer(shownProblem(window)));
    QTest::keyClick(answerBox(window), Qt::Key_Return);

    // The window goes on answering while the record waits.
    QTimer tick;
    QSignalSpy ticks(&tick, &QTimer::timeout);
    // A 1 ms timer that fires at least five times shows the event loop runs while the append is
    // blocked.
    tick.start(1);
    QTRY_VERIFY(ticks.size() >= 5);
    QVERIFY(session.platform.messages.isEmpty());
    QVERIFY(shownProblem(window).isEmpty());

    if (folderAnswers) {
        letGo();
        QTRY_COMPARE(session.platform.messages.size(), 1);
        QCOMPARE(session.platform.messages.at(0).title, QStringLiteral("Итоги тестирования"));
        QCOMPARE(readAll(journal).count("---------------------------------------\r\n"), 1);
        return;
    }
    // At 14.9 s there is still no box; at 15 s the results box and the warning appear together.
    session.platform.passTime(14.9);
    QVERIFY(session.platform.messages.isEmpty());
    session.platform.passTime(0.1);
    QCOMPARE(session.platform.texts().size(), 2);
    QCOMPARE(session.platform.messages.at(0).title, QStringLiteral("Итоги тестирования"));
    QCOMPARE(session.platform.messages.at(1).icon, MessageIcon::Warning);
    QCOMPARE(
        session.platform.texts().at(1),
        QStringLiteral("Результат тестирования пока не записан в журнал «%1»: папка не отвечает 15 секунд. "
                       "Если она ответит, результат запишется.")
            .arg(journal));
    // It is written once the folder answers, and told no more.
    letGo();
    // Once the lock is released, the record is written exactly once and the file work finishes
    // with no third box.
    QTRY_COMPARE(readAll(journal).count("---------------------------------------\r\n"), 1);
    QVERIFY(fileWorkDone());
    QCOMPARE(session.platform.messages.size(), 2);
}

QTEST_MAIN(CompletionTest)
#include "tst_completion.moc"
