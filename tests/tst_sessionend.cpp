// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A session of the pupils' program ended the way a school ends it (a
// logout, a shutdown at the bell, Ctrl+C, the X server gone, another
// exercise chosen): every answer scored before is in the answer log.

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

// The lines of answers in the log of `folder` (the header not counted).
int answersInLog(const QTemporaryDir &folder)
{
    QFile log(folder.filePath(QStringLiteral("Ответы.csv")));
    if (!log.open(QIODevice::ReadOnly))
        return 0;
    return int(log.readAll().count("\r\n")) - 1;
}

} // namespace

class SessionEndTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyScoredAnswerIsLogged_data();
    void everyScoredAnswerIsLogged();
};

void SessionEndTest::everyScoredAnswerIsLogged_data()
{
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("signal"); // sent after the answers; 0 for none
    QTest::addColumn<int>("answers");
    QTest::addColumn<int>("status"); // the program's exit status
    for (const int answers : {1, 5, 9}) {
        const QByteArray count = QByteArray::number(answers);
        QTest::newRow("SIGTERM after " + count) << "wait" << SIGTERM << answers << 0;
        QTest::newRow("SIGHUP after " + count) << "wait" << SIGHUP << answers << 0;
        QTest::newRow("SIGINT after " + count) << "wait" << SIGINT << answers << 0;
        QTest::newRow("X server gone after " + count) << "exit" << 0 << answers << 1;
    }
    QTest::newRow("another exercise chosen after 12") << "menu" << SIGTERM << 12 << 0;
}

void SessionEndTest::everyScoredAnswerIsLogged()
{
    QFETCH(QString, end);
    QFETCH(int, signal);
    QFETCH(int, answers);
    QFETCH(int, status);
    QTemporaryDir folder;
    QProcess session;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), folder.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.filePath(QStringLiteral("config")));
    // exit() leaves the windows to the system, which a leak checker would
    // call leaks.
    if (end == u"exit" && environment.contains(QStringLiteral("ASAN_OPTIONS"))) {
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS"))
                               + QStringLiteral(":detect_leaks=0"));
    }
    session.setProcessEnvironment(environment);
    session.start(QStringLiteral(ZORVAN_PUPIL_SESSION), {folder.path(), QString::number(answers), end});
    QVERIFY(session.waitForReadyRead(60000));
    QCOMPARE(session.readLine(), "scored\n");
    if (end == u"menu") // the answers reach the log while the program runs on
        QTRY_COMPARE_WITH_TIMEOUT(answersInLog(folder), answers, 10000);
    if (signal != 0)
        QCOMPARE(::kill(pid_t(session.processId()), signal), 0);
    QVERIFY(session.waitForFinished(60000));
    QCOMPARE(answersInLog(folder), answers);
    QCOMPARE(session.exitStatus(), QProcess::NormalExit);
    QCOMPARE(session.exitCode(), status);
}

QTEST_GUILESS_MAIN(SessionEndTest)
#include "tst_sessionend.moc"
