// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The problems read aloud: the words said, and the way from the windows
// through Qt TextToSpeech to an engine, here the tests' own plugin
// (tests/speechengine), which tells a recorder what it was asked to do
// and when, fails or hangs when told to. An engine that fails or hangs
// leaves the drill, its files and its boxes as they are without speech.

#include "drill/controlnames.h"
#include "drill/spoken.h"
#include "files/answerlog.h"
#include "files/journalnames.h"
#include "gui/practicewindow.h"
#include "gui/readaloud.h"
#include "gui/startup.h"
#include "support/answers.h"
#include "support/drive.h"
#include "support/fsfaults.h"
#include "support/session.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QRegularExpression>
#include <QWaitCondition>

using namespace zorvan;
using namespace zorvan::testing;
using namespace std::chrono_literals;

namespace {

// What the recording engine was asked, in order: "open", "locale: ru_RU",
// "stop", "say: семь умножить на восемь", "close".
class SpeechRecorder final : public QObject
{
    Q_OBJECT

public:
    // The request that fails ("open", "say"), and the one that hangs until
    // release().
    QString failOn;
    QString hangOn;

    QStringList requests() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_requests;
    }
    // The words said, in order.
    QStringList said() const
    {
        QStringList words;
        for (const QString &request : requests()) {
            if (request.startsWith(u"say: "))
                words << request.mid(5);
        }
        return words;
    }
    // When each request came, in milliseconds since the recorder was made.
    QList<qint64> times() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_times;
    }

    void release()
    {
        const QMutexLocker lock(&m_mutex);
        m_released = true;
        m_releasedCondition.wakeAll();
    }

    // Called by the engine, on its thread.
    Q_INVOKABLE QString heard(const QString &request, const QString &words)
    {
        const QMutexLocker lock(&m_mutex);
        m_requests << (words.isEmpty() ? request : request + QStringLiteral(": ") + words);
        m_times << m_clock.elapsed();
        while (request == hangOn && !m_released)
            m_releasedCondition.wait(&m_mutex);
        return request == failOn ? QStringLiteral("нет звука") : QString();
    }

private:
    mutable QMutex m_mutex;
    QWaitCondition m_releasedCondition;
    bool m_released = false;
    QStringList m_requests;
    QList<qint64> m_times;
    QElapsedTimer m_clock{[] {
        QElapsedTimer clock;
        clock.start();
        return clock;
    }()};
};

// Reading aloud on, through the recording engine with voices of `locales`.
void speakThrough(Environment &environment, SpeechRecorder &recorder,
                  const QStringList &locales = {QStringLiteral("ru_RU"), QStringLiteral("en_GB")})
{
    ReadingAloud &speech = environment.readingAloud;
    speech.on = true;
    speech.engine = QStringLiteral("zorvan-recording");
    speech.engineParameters = {{QStringLiteral("recorder"), QVariant::fromValue<QObject *>(&recorder)},
                               {QStringLiteral("locales"), locales}};
}

// What a test leaves behind: the journal, the answer log and the results
// box, and the problems it showed.
struct Outcome
{
    QByteArray journal;
    QByteArray answerLog;
    QStringList boxes;
    QStringList problems;
    // When reading aloud failed: why, and what the window then says.
    QString failure;
    QString description;
};

// Маша's multiplication test, every third answer wrong, with `speech` set
// up before the window opens; `beforeAnswer` is called with the number of
// each problem on show before it is answered; with `failing`, until reading
// aloud fails.
Outcome takeATest(const std::function<void(Environment &)> &speech, bool failing = false,
                  const std::function<void(int)> &beforeAnswer = {})
{
    Outcome outcome;
    Session session;
    speech(session.platform);
    session.writeList("Маша\r\n");
    ExerciseWindow *window = session.open(Exercise::Multiplication);
    startTest(window);
    for (int i = 1; i <= 30; ++i) {
        outcome.problems << shownProblem(window);
        if (beforeAnswer)
            beforeAnswer(i);
        session.platform.passTime(2.0);
        answer(window, i % 3 == 0 ? QStringLiteral("0") : QStringLiteral("4"));
    }
    session.waitForAnswerLog();
    outcome.journal = readAll(session.platform.path(QString::fromUtf16(files::multiplicationJournalName)));
    outcome.answerLog = readAll(session.platform.path(QString::fromUtf16(files::answerLogName)));
    outcome.boxes = session.platform.texts();
    if (failing) {
        const ReadingAloud &reading = session.platform.readingAloud;
        if (!QTest::qWaitFor([&reading] { return !reading.failure.isEmpty(); }, 20'000))
            qWarning("reading aloud did not fail");
        outcome.failure = reading.failure;
        outcome.description = window->accessibleDescription();
    }
    return outcome;
}

// The answer log of a pupil who answered 7 x 8 wrongly the day before.
QByteArray logOfAMiss(const TestEnvironment &environment, const QString &pupil)
{
    files::Answer a = loggedAnswer(environment.date.addDays(-1), pupil, QStringLiteral("7 x 8 ="), false,
                                   2000);
    a.answer = QStringLiteral("1");
    a.rightAnswer = QStringLiteral("56");
    return files::answerLogBytes({a}, files::LogStart::Creating);
}

} // namespace

class SpeechTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        prepareApplication();
        quietHeadlessPlatform();
        QCoreApplication::addLibraryPath(QStringLiteral(ZORVAN_SPEECH_PLUGINS));
    }
    void cleanup() { installTranslations(QStringLiteral("ru")); }

    void words_data();
    void words();
    void trainingSaysTheProblemThenTheRightFact();
    void englishIsSaidInEnglish();
    void aTestSaysOnlyItsProblems();
    void theKeyTurnsReadingOnAndOff();
    void practiceSaysTheProblemThenTheRightFact();
    void faultsLeaveTheDrillAsItIs_data();
    void faultsLeaveTheDrillAsItIs();
};

void SpeechTest::words_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("spokenProblem");
    QTest::addColumn<QString>("spokenFact");
    const QString ru = QStringLiteral("ru");
    const QString en = QStringLiteral("en");
    QTest::newRow("multiplication") << ru << "7 x 8 ="
                                    << "56"
                                    << "семь умножить на восемь"
                                    << "семь умножить на восемь — пятьдесят шесть";
    QTest::newRow("division") << ru << "72 : 9 ="
                              << "8"
                              << "семьдесят два разделить на девять"
                              << "семьдесят два разделить на девять — восемь";
    QTest::newRow("sum") << ru << "13 + 7 ="
                         << "20"
                         << "тринадцать плюс семь"
                         << "тринадцать плюс семь — двадцать";
    QTest::newRow("signed, plus first") << ru << "+7 - 4 ="
                                        << "3"
                                        << "плюс семь минус четыре"
                                        << "плюс семь минус четыре — три";
    QTest::newRow("signed, below zero") << ru << "-20 - 1 ="
                                        << "-21"
                                        << "минус двадцать минус один"
                                        << "минус двадцать минус один — минус двадцать один";
    QTest::newRow("English multiplication") << en << "7 x 8 ="
                                            << "56"
                                            << "seven times eight"
                                            << "seven times eight — fifty-six";
    QTest::newRow("English division") << en << "72 : 9 ="
                                      << "8"
                                      << "seventy-two divided by nine"
                                      << "seventy-two divided by nine — eight";
    QTest::newRow("English sum") << en << "13 + 7 ="
                                 << "20"
                                 << "thirteen plus seven"
                                 << "thirteen plus seven — twenty";
    QTest::newRow("English signed") << en << "-20 - 1 ="
                                    << "-21"
                                    << "minus twenty minus one"
                                    << "minus twenty minus one — minus twenty-one";
}

void SpeechTest::words()
{
    QFETCH(QString, language);
    QFETCH(QString, problem);
    QFETCH(QString, answer);
    installTranslations(language);
    QTEST(spokenProblem(problem), "spokenProblem");
    QTEST(spokenFact(problem, answer), "spokenFact");
}

void SpeechTest::trainingSaysTheProblemThenTheRightFact()
{
    SpeechRecorder recorder;
    Session session;
    speakThrough(session.platform, recorder);
    ExerciseWindow *window = session.open(Exercise::Multiplication);
    session.platform.draws = {0.0f, 0.0f};
    click(trainingButton(window, 5));
    const QString first = shownProblem(window);
    QTRY_COMPARE(recorder.said(), QStringList{spokenProblem(first)});
    QCOMPARE(recorder.requests().mid(0, 2),
             (QStringList{QStringLiteral("open"), QStringLiteral("locale: ru_RU")}));

    // A wrong answer: the right fact, as the correction shows it.
    answer(window, QStringLiteral("1"));
    QVERIFY(correctionCaption(window)->isVisible());
    const QString fact = spokenFact(correctionProblem(window)->text(), correctionAnswer(window)->text());
    QVERIFY(fact.contains(u'—'));
    QTRY_COMPARE(recorder.said(), (QStringList{spokenProblem(first), fact}));

    // The next problem cuts off what is being said.
    answer(window, QStringLiteral("1"));
    QVERIFY(!correctionCaption(window)->isVisible());
    const QString next = spokenProblem(shownProblem(window));
    QTRY_COMPARE(recorder.said(), (QStringList{spokenProblem(first), fact, next}));
    const QStringList requests = recorder.requests();
    QCOMPARE(requests.at(requests.size() - 2), QStringLiteral("stop"));
    // ... and no sign ever reaches the engine.
    for (const QString &words : recorder.said()) {
        for (const QChar sign : QStringLiteral("x×:=+-"))
            QVERIFY2(!words.contains(sign), qPrintable(words));
    }
    // Each request came in order, none before the one it follows.
    const QList<qint64> times = recorder.times();
    QVERIFY(std::is_sorted(times.cbegin(), times.cend()));
}

void SpeechTest::englishIsSaidInEnglish()
{
    installTranslations(QStringLiteral("en"));
    SpeechRecorder recorder;
    Session session;
    speakThrough(session.platform, recorder);
    session.platform.readingAloud.language = QStringLiteral("en");
    ExerciseWindow *window = session.open(Exercise::Division);
    session.platform.draws = {0.0f, 0.0f};
    click(trainingButton(window, 0));
    QTRY_COMPARE(recorder.said(), QStringList{spokenProblem(shownProblem(window))});
    QVERIFY(recorder.said().constFirst().contains(QStringLiteral("divided by")));
    QVERIFY(recorder.requests().contains(QStringLiteral("locale: en_GB")));
    QCOMPARE(window->accessibleDescription(),
             QStringLiteral("Problems are read aloud; F2 turns reading off."));
}

void SpeechTest::aTestSaysOnlyItsProblems()
{
    SpeechRecorder recorder;
    // The pupil hears each problem out before answering it.
    const Outcome outcome = takeATest(
        [&recorder](Environment &environment) { speakThrough(environment, recorder); }, false,
        [&recorder](int problem) {
            QVERIFY(QTest::qWaitFor([&] { return recorder.said().size() == problem; }, 20'000));
        });
    QStringList problems;
    for (const QString &problem : outcome.problems)
        problems << spokenProblem(problem);
    // The thirty problems, and after the last answer silence: no word of
    // whether an answer was right.
    QTRY_COMPARE(recorder.requests().constLast(), QStringLiteral("close"));
    QCOMPARE(recorder.said(), problems);
    const QStringList requests = recorder.requests();
    QCOMPARE(requests.at(requests.size() - 2), QStringLiteral("stop"));
    QCOMPARE(outcome.boxes.size(), 1);
}

void SpeechTest::theKeyTurnsReadingOnAndOff()
{
    SpeechRecorder recorder;
    Session session;
    speakThrough(session.platform, recorder);
    session.platform.readingAloud.on = false;
    ExerciseWindow *window = session.open(Exercise::Sums);
    // The key is the active window's, as the pupil's window is.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(window->accessibleDescription(), QStringLiteral("F2 включает чтение примеров вслух."));
    QCOMPARE(window->toolTip(), window->accessibleDescription());
    click(trainingButton(window, 1));
    const QString first = spokenProblem(shownProblem(window));

    // On: the problem on show is said at once.
    QTest::keyClick(keyTarget(window), ReadAloud::key);
    QVERIFY(session.platform.readingAloud.on);
    QCOMPARE(window->accessibleDescription(), QStringLiteral("Примеры читаются вслух; F2 выключает чтение."));
    QTRY_COMPARE(recorder.said(), QStringList{first});

    // Off: silence at once, and through a correction and the next problem.
    QTest::keyClick(keyTarget(window), ReadAloud::key);
    QVERIFY(!session.platform.readingAloud.on);
    QCOMPARE(window->accessibleDescription(), QStringLiteral("F2 включает чтение примеров вслух."));
    QTRY_COMPARE(recorder.requests().constLast(), QStringLiteral("stop"));
    answer(window, QStringLiteral("99"));
    QVERIFY(correctionCaption(window)->isVisible());
    answer(window, QStringLiteral("0"));
    QVERIFY(!correctionCaption(window)->isVisible());
    const QString next = spokenProblem(shownProblem(window));

    // On again: the problem on show then, and nothing of what went by.
    QTest::keyClick(keyTarget(window), ReadAloud::key);
    QTRY_COMPARE(recorder.said(), (QStringList{first, next}));
}

void SpeechTest::practiceSaysTheProblemThenTheRightFact()
{
    SpeechRecorder recorder;
    TestPlatform platform;
    speakThrough(platform, recorder);
    writeAll(platform.path(QString::fromUtf16(files::pupilListName)), "Петя\r\n");
    writeAll(platform.path(QString::fromUtf16(files::answerLogName)),
             logOfAMiss(platform, QStringLiteral("Петя")));
    PracticeWindow window(platform, platform);
    window.show();
    window.load();
    QVERIFY(fileWorkDone());
    choosePupil(&window, 0);
    click(control<QPushButton>(&window, QString::fromLatin1(names::practiceMultiplication)));
    click(startButton(window));
    QTRY_COMPARE(shownProblem(&window), QStringLiteral("7 x 8 ="));
    QTRY_COMPARE(recorder.said(), QStringList{QStringLiteral("семь умножить на восемь")});

    answer(&window, QStringLiteral("55"));
    QVERIFY(correctionCaption(window)->isVisible());
    QTRY_COMPARE(recorder.said().constLast(), QStringLiteral("семь умножить на восемь — пятьдесят шесть"));
    // A wrong retyping leaves the correction as it is, said once.
    answer(&window, QStringLiteral("57"));
    answer(&window, QStringLiteral("56"));
    QVERIFY(!correctionCaption(window)->isVisible());
    QTRY_COMPARE(recorder.said(),
                 (QStringList{QStringLiteral("семь умножить на восемь"),
                              QStringLiteral("семь умножить на восемь — пятьдесят шесть"),
                              spokenProblem(shownProblem(&window))}));
}

void SpeechTest::faultsLeaveTheDrillAsItIs_data()
{
    QTest::addColumn<QString>("failOn");
    QTest::addColumn<QString>("hangOn");
    QTest::addColumn<QStringList>("locales");
    QTest::addColumn<QString>("failure");
    const QStringList voices{QStringLiteral("ru_RU")};
    QTest::newRow("the engine does not start") << "open"
                                               << "" << voices << "синтезатор речи не запустился";
    QTest::newRow("the engine cannot speak") << "say"
                                             << "" << voices << "ошибка синтезатора речи (нет звука)";
    QTest::newRow("no Russian voice") << ""
                                      << "" << QStringList{QStringLiteral("en_GB")} << "нет русского голоса";
    QTest::newRow("the engine never answers") << ""
                                              << "say" << voices << "синтезатор речи не отвечает";
}

void SpeechTest::faultsLeaveTheDrillAsItIs()
{
    QFETCH(QString, failOn);
    QFETCH(QString, hangOn);
    QFETCH(QStringList, locales);
    const Outcome silent = takeATest([](Environment &) {});

    SpeechRecorder recorder;
    recorder.failOn = failOn;
    if (failOn == u"open")
        QTest::ignoreMessage(QtCriticalMsg,
                             QRegularExpression(QStringLiteral("zorvan-recording.*нет звука")));
    recorder.hangOn = hangOn;
    const Outcome spoken = takeATest(
        [&](Environment &environment) {
            speakThrough(environment, recorder, locales);
            if (!hangOn.isEmpty())
                environment.readingAloud.patience = 500ms;
        },
        true);
    QCOMPARE(spoken.problems, silent.problems);
    QCOMPARE(spoken.journal, silent.journal);
    QCOMPARE(spoken.answerLog, silent.answerLog);
    QCOMPARE(spoken.boxes, silent.boxes);
    // Why, in the window; the engine tried once and never again.
    QTEST(spoken.failure, "failure");
    QCOMPARE(spoken.description, QStringLiteral("Примеры не читаются вслух: %1.").arg(spoken.failure));
    QCOMPARE(recorder.requests().count(QStringLiteral("open")), 1);
    if (!hangOn.isEmpty()) {
        // The whole test was answered while the engine hung on its first words.
        QCOMPARE(recorder.said().size(), 1);
    }
    // The engine's thread ends once the engine answers, before the recorder goes.
    recorder.release();
    if (failOn != u"open")
        QTRY_COMPARE(recorder.requests().constLast(), QStringLiteral("close"));
}

QTEST_MAIN(SpeechTest)
#include "tst_speech.moc"
