// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Every answer the drill scores, in the answer log: a test's answers
// together after its journal record, training answers as they are scored, and a
// log that cannot be written leaving the test as it would be without it.

#include "drill/answerlogwriter.h"
#include "drill/drill.h"
#include "files/cp1251.h"
#include "files/journalreader.h"
#include "support/exercises.h"
#include "support/fixtures.h"
#include "support/fsfaults.h"
#include "support/testenvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

using namespace zorvan;
using namespace zorvan::testing;

namespace {

using namespace std::chrono_literals;

const QString logName = QString::fromUtf16(files::answerLogName);

// A drill of one exercise, with the run's answer log.
struct Run
{
    explicit Run(Exercise exercise, std::chrono::milliseconds lockWait = files::journalLockWait)
        : answerLog(environment, lockWait), drill(definition(exercise), state, environment, answerLog)
    {
        drill.load();
    }

    // The pupil reads the problem for a second, types the answer a key a
    // second, and presses Enter half a second later.
    EnterOutcome answer(const QString &typed)
    {
        environment.passTime(1.0);
        for (qsizetype i = 1; i <= typed.size(); ++i) {
            drill.edited(typed.left(i));
            environment.passTime(1.0);
        }
        environment.passTime(0.5);
        return drill.enter(typed);
    }

    QByteArray log()
    {
        answerLog.waitForAppends();
        return readAll(environment.path(logName));
    }

    TestEnvironment environment;
    DrillState state;
    AnswerLogWriter answerLog;
    Drill drill;
};

} // namespace

// One line of the log as this file's runs write it: Маша's multiplication
// test begun at 10:00:00 on 12.03.2008 on the computer «класс-3».
QByteArray testLine(int number, const char *time, const char *typed, bool right, int firstKeyMs, int enterMs,
                    int corrections)
{
    return QStringLiteral(
               "12.03.2008;%1;класс-3;Маша;Таблица умножения;тест;10:00:00;%2;2 x 2 =;%3;4;%4;%5;%6;%7\r\n")
        .arg(QString::fromLatin1(time))
        .arg(number)
        .arg(QString::fromLatin1(typed))
        .arg(right ? 1 : 0)
        .arg(firstKeyMs)
        .arg(enterMs)
        .arg(corrections)
        .toUtf8();
}

const QByteArray logStart = QByteArrayLiteral("\xEF\xBB\xBF")
    + QStringLiteral(
          "Дата;Время;Компьютер;Ученик;Упражнение;Режим;Начало;Номер;Пример;Ответ;Верный ответ;Верно;"
          "До первой клавиши, мс;До Enter, мс;Исправления\r\n")
          .toUtf8();

// Маша's test of thirty "2 x 2 =" (the generator always draws the first
// problem), each typed a second after it shows: the third answer wrong, the
// fifth typed as "5", taken back and typed again.
std::optional<TestResult> runTest(Run &run, const QString &pupil = QStringLiteral("Маша"))
{
    run.drill.choose({ModeAction::Test, 0});
    run.drill.start(pupil);
    std::optional<TestResult> finished;
    for (int i = 1; i <= 30; ++i) {
        if (i == 5) {
            run.environment.passTime(1.0);
            run.drill.edited(QStringLiteral("5"));
            run.environment.passTime(1.0);
            run.drill.edited(QString());
            run.environment.passTime(1.0);
            run.drill.edited(QStringLiteral("4"));
            run.environment.passTime(0.5);
            finished = run.drill.enter(QStringLiteral("4")).finished;
        } else {
            finished = run.answer(i == 3 ? QStringLiteral("5") : QStringLiteral("4")).finished;
        }
    }
    return savedRecord(run.drill, finished);
}

class AnswerLogWritingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aTestsAnswersFollowItsRecord();
    void trainingAnswersGoAsTheyAreScored();
    void answersWaitInOrderWhileTheLogIsHeld();
    void aNameOutsideTheCodePageIsOnePupil();
    void aLogThatCannotBeWrittenLeavesTheTestAlone_data();
    void aLogThatCannotBeWrittenLeavesTheTestAlone();
};

void AnswerLogWritingTest::aTestsAnswersFollowItsRecord()
{
    Run run(Exercise::Multiplication);
    const std::optional<TestResult> finished = runTest(run);
    QVERIFY(finished && finished->saved);

    // A second apiece to the first key, two and a half to Enter; the fifth
    // took a key more and was corrected once.
    QByteArray expected = logStart;
    const char *times[] = {"10:00:02", "10:00:05", "10:00:07", "10:00:10", "10:00:13"};
    for (int i = 1; i <= 5; ++i)
        expected += testLine(i, times[i - 1], i == 3 ? "5" : "4", i != 3, 1000, i == 5 ? 3500 : 2500,
                             i == 5 ? 1 : 0);
    for (int i = 6; i <= 30; ++i) {
        const int secondsIn = (27 + (i - 5) * 5) / 2; // from 10:00:13.5 on, two and a half seconds each
        const QString time = QStringLiteral("10:%1:%2")
                                 .arg(secondsIn / 60, 2, 10, QChar(u'0'))
                                 .arg(secondsIn % 60, 2, 10, QChar(u'0'));
        expected += testLine(i, time.toLatin1().constData(), "4", true, 1000, 2500, 0);
    }
    QCOMPARE(QString::fromUtf8(run.log()).split(u'\n'), QString::fromUtf8(expected).split(u'\n'));

    // The journal has the record the results box reports, and only that.
    QCOMPARE(readAll(run.environment.path(definition(Exercise::Multiplication).journalFileName)),
             files::toWindows1251(files::journalRecordText(finished->record)));
}

void AnswerLogWritingTest::trainingAnswersGoAsTheyAreScored()
{
    Run run(Exercise::Sums);
    run.drill.choose({ModeAction::Training, 0});
    const auto lines = [&run] { return run.log().count("\r\n") - 1; };
    for (int i = 1; i <= 12; ++i) {
        run.answer(rightAnswer(run.drill.problem()));
        QCOMPARE(lines(), i);
    }
    // A mode button ends the run, and the next run counts from 1 again.
    run.drill.choose({ModeAction::Training, 1});
    run.answer(wrongAnswer(run.drill.problem()));
    const QList<QByteArray> log = run.log().split('\n');
    QCOMPARE(log.size(), 1 + 13 + 1);
    const QList<QByteArray> last = log.at(13).split(';');
    QCOMPARE(QString::fromUtf8(last.at(3)), QString()); // no pupil in training
    QCOMPARE(QString::fromUtf8(last.at(5)), QStringLiteral("тренировка"));
    QCOMPARE(last.at(7), "1");
    QCOMPARE(last.at(11), "0");
    QCOMPARE(log.at(12).split(';').at(7), "12");
}

void AnswerLogWritingTest::answersWaitInOrderWhileTheLogIsHeld()
{
#ifdef Q_OS_WIN
    QSKIP("the log is held through flock here; on Windows tst_files holds it through the files layer");
#else
    // The log held by another copy of the program for a moment: the
    // answers scored meanwhile wait, and then go in the order scored.
    Run run(Exercise::Sums);
    const QString log = run.environment.path(logName);
    writeAll(log, logStart);
    const int held = ::open(QFile::encodeName(log).constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(held >= 0 && ::flock(held, LOCK_EX) == 0);
    run.drill.choose({ModeAction::Training, 0});
    for (int i = 0; i < 6; ++i)
        run.answer(rightAnswer(run.drill.problem()));
    ::close(held);
    const QList<QByteArray> lines = run.log().split('\n');
    QCOMPARE(lines.size(), 1 + 6 + 1);
    for (int i = 1; i <= 6; ++i)
        QCOMPARE(lines.at(i).split(';').at(7), QByteArray::number(i));
#endif
}

void AnswerLogWritingTest::aNameOutsideTheCodePageIsOnePupil()
{
    // «Ә» has no byte in the journal's code page, which writes "?" for it:
    // the log names her as the journal does, so that her tests and her
    // answers are one pupil's.
    Run run(Exercise::Multiplication);
    QVERIFY(runTest(run, QStringLiteral("Әлия Гарипова")));
    const files::JournalContents journal = files::parseJournal(
        readAll(run.environment.path(definition(Exercise::Multiplication).journalFileName)));
    QCOMPARE(journal.records.size(), 1);
    QCOMPARE(journal.records.constFirst().pupil, QStringLiteral("?лия Гарипова"));
    const QList<QByteArray> lines = run.log().split('\n');
    QCOMPARE(lines.size(), 1 + 30 + 1);
    for (int i = 1; i <= 30; ++i)
        QCOMPARE(QString::fromUtf8(lines.at(i).split(';').at(3)), journal.records.constFirst().pupil);
}

void AnswerLogWritingTest::aLogThatCannotBeWrittenLeavesTheTestAlone_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("read-only log") << "read-only";
    QTest::newRow("full disk") << "full";
    QTest::newRow("log held by another copy") << "held";
    QTest::newRow("a folder in the log's place") << "folder";
}

void AnswerLogWritingTest::aLogThatCannotBeWrittenLeavesTheTestAlone()
{
#ifdef Q_OS_WIN
    QSKIP("its faults are made with flock, file-size limits and another user, which Windows has not");
#else
    QFETCH(QString, fault);
    Run reference(Exercise::Multiplication);
    const std::optional<TestResult> expected = runTest(reference);

    Run run(Exercise::Multiplication, 200ms);
    const QString log = run.environment.path(logName);
    const QString journal = run.environment.path(definition(Exercise::Multiplication).journalFileName);
    QSignalSpy failures(&run.answerLog, &AnswerLogWriter::failed);
    int held = -1;
    std::optional<FileSizeLimit> limit;
    if (fault == u"read-only") {
        writeAll(log, logStart);
        QVERIFY(QFile::setPermissions(log, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    } else if (fault == u"full") {
        limit.emplace(1000); // the record fits, thirty answers do not
    } else if (fault == u"held") {
        writeAll(log, logStart);
        held = ::open(QFile::encodeName(log).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(held >= 0 && ::flock(held, LOCK_EX) == 0);
    } else {
        QVERIFY(QDir().mkdir(log));
    }
    const QByteArray logBefore = QFileInfo(log).isFile() ? readAll(log) : QByteArray();

    // As root, file modes stop no one: the appends then run as an ordinary
    // user, who may add to the journal but not to a read-only log.
    const bool asNobody = fault == u"read-only" && ::geteuid() == 0;
    if (asNobody) {
        writeAll(journal, {});
        QVERIFY(QFile::setPermissions(journal,
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                          | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther));
        QVERIFY(makeOpen(run.environment.folder.path()));
        QCOMPARE(::seteuid(65534), 0);
    }
    const std::optional<TestResult> finished = runTest(run);
    run.answerLog.waitForAppends();
    const QByteArray logAfterTest = QFileInfo(log).isFile() ? readAll(log) : QByteArray();
    // Training answers that fail too are not told of again.
    run.drill.choose({ModeAction::Training, 0});
    for (int i = 0; i < 3; ++i)
        run.answer(rightAnswer(run.drill.problem()));
    run.answerLog.waitForAppends();
    if (asNobody)
        QCOMPARE(::seteuid(0), 0);
    limit.reset();
    if (held >= 0)
        ::close(held);

    QVERIFY(finished && expected);
    QVERIFY2(finished->saved, qPrintable(finished->unsavedWarning));
    QCOMPARE(finished->resultsText, expected->resultsText);
    QCOMPARE(finished->informationIcon, expected->informationIcon);
    QCOMPARE(readAll(journal), files::toWindows1251(files::journalRecordText(expected->record)));
    QCOMPARE(failures.size(), 1);
    const QString warning = failures.constFirst().constFirst().toString();
    QVERIFY2(warning.contains(QDir::toNativeSeparators(log)), qPrintable(warning));
    QCOMPARE(logAfterTest, logBefore);
#endif
}

QTEST_GUILESS_MAIN(AnswerLogWritingTest)
#include "tst_answerlogwriting.moc"
