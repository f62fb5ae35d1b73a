// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Which facts each pupil knows by heart, from the answer logs: the status
// rule at the edges of its threshold, the totals and medians, the
// selection, «наизусть N из M», logs written, read back from several
// folders and aggregated, the table the «Беглость» tab shows, and the
// pupil's own grid («Мои примеры») beside it.

#include "records/fluency.h"
#include "records/fluencymodel.h"
#include "records/myfactsmodel.h"
#include "records/practice.h"
#include "support/answers.h"

#include <QAbstractItemModelTester>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace zorvan;
using namespace zorvan::files;
using namespace zorvan::records;

namespace {

// One answer of a status case: seconds after 10:00:00, how it went, and
// the log it stands in (logs are read in their order).
struct Given
{
    int second = 0;
    bool right = true;
    int enterMs = 1000;
    int log = 0;
};

Answer answerOf(const QString &pupil, const QString &problem, const Given &given)
{
    Answer a = testing::loggedAnswer(QDate(2026, 3, 2), pupil, problem, given.right, given.enterMs,
                                     given.second);
    // The computer name follows the log index, so answers of log 0 and log 1 carry different
    // computer names, as answers from two machines would.
    a.computer = QStringLiteral("класс-%1").arg(given.log + 1);
    a.answer = given.right ? QStringLiteral("56") : QStringLiteral("54");
    a.rightAnswer = QStringLiteral("56");
    // The first key time is half the entry time, e.g. 900 ms gives 450 ms, so it always falls
    // before the answer is entered.
    a.firstKeyMs = given.enterMs / 2;
    return a;
}

// The answers read into a Fluency, one log after another, each log in the
// order given.
void readInto(Fluency &fluency, const QList<QList<Answer>> &logs)
{
    // Each log is turned into the bytes of a new log file and parsed back, so every answer passes
    // through the same parser as a real file; the callback hands each parsed answer straight to
    // the Fluency.
    for (const QList<Answer> &log : logs) {
        const AnswerLogReport report = parseAnswerLog(answerLogBytes(log, LogStart::Creating),
                                                      [&fluency](const AnswerView &a) { fluency.add(a); });
        // A fixture that the parser reports as damaged would lose answers silently, so damage
        // fails the test; the failed check also returns from this helper, leaving later logs
        // unread.
        QVERIFY(report.damage.isEmpty());
    }
}

// The default selection is empty; the selection test passes an exercise or a period explicitly to
// narrow what is counted.
Fluency fluencyOf(const QList<QList<Answer>> &logs, const FluencySelection &selection = {})
{
    Fluency fluency(selection);
    readInto(fluency, logs);
    return fluency;
}

const QString masha = QStringLiteral("Маша");
const QString petya = QStringLiteral("Петя");
// The problem text carries the trailing " =" as logged, while facts are looked up without it, as
// "7 x 8".
const QString sevenEights = QStringLiteral("7 x 8 =");

} // namespace

// QTest::addColumn and QFETCH need these types registered as metatypes so data rows can hold them.
Q_DECLARE_METATYPE(Given)
Q_DECLARE_METATYPE(zorvan::records::FactStatus)
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::optional<QString>)

class FluencyTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs each private slot as a test, and a slot ending in _data supplies the rows for
    // the slot of the same name.
    void status_data();
    void status();
    void median_data();
    void median();
    void classAndPupils();
    void selection();
    void fluentCount();
    void factsInOrder();
    void roundTripThroughFolders();
    void logsCover_data();
    void logsCover();
    void modelGrid();
    void modelSums();
    void myFactsAgreeWithTheTeachersGrid_data();
    void myFactsAgreeWithTheTeachersGrid();
};

// The rows pin the status rule down: no answers gives None, a latest answer that is wrong gives
// Wrong, and a right latest answer is Fluent only when at least two of the last three answers took
// no more than the threshold; e.g. 9000, 900, 9000 ms gives NotFluent even though two quick
// answers came earlier.
void FluencyTest::status_data()
{
    QTest::addColumn<QList<Given>>("answers");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<FactStatus>("status");
    using G = QList<Given>;
    // Using t and t + 1 ms shows the threshold is inclusive: an answer at exactly t counts as
    // quick.
    const int t = defaultFluencyThreshold;

    QTest::newRow("never answered") << G{} << t << FactStatus::None;
    // A single quick right answer is not enough: two are needed for Fluent.
    QTest::newRow("one answer, right and quick") << G{{1, true, 900}} << t << FactStatus::NotFluent;
    QTest::newRow("one answer, wrong") << G{{1, false, 900}} << t << FactStatus::Wrong;
    QTest::newRow("two right and quick") << G{{1, true, 900}, {2, true, 1500}} << t << FactStatus::Fluent;
    QTest::newRow("two right at exactly T") << G{{1, true, t}, {2, true, t}} << t << FactStatus::Fluent;
    QTest::newRow("one of them at T + 1 ms")
        << G{{1, true, t}, {2, true, t + 1}} << t << FactStatus::NotFluent;
    QTest::newRow("the latest wrong")
        << G{{1, true, 900}, {2, true, 900}, {3, false, 900}} << t << FactStatus::Wrong;
    QTest::newRow("a wrong one before two quick ones")
        << G{{1, false, 900}, {2, true, 900}, {3, true, 900}} << t << FactStatus::Fluent;
    QTest::newRow("two of three quick")
        << G{{1, true, 900}, {2, true, 9000}, {3, true, 900}} << t << FactStatus::Fluent;
    QTest::newRow("one of three quick")
        << G{{1, true, 9000}, {2, true, 900}, {3, true, 9000}} << t << FactStatus::NotFluent;
    QTest::newRow("quick only before the last three")
        << G{{1, true, 900}, {2, true, 900}, {3, true, 9000}, {4, true, 900}, {5, true, 9000}} << t
        << FactStatus::NotFluent;
    QTest::newRow("wrong long ago") << G{{1, false, 900}, {2, true, 900}, {3, true, 900}, {4, true, 9000}}
                                    << t << FactStatus::Fluent;
    // By date and time, whatever the order of the lines.
    QTest::newRow("the latest by time written first")
        << G{{9, false, 900}, {1, true, 900}, {2, true, 900}} << t << FactStatus::Wrong;
    // The wrong answer at second 1 is first by time, so the last three are those at seconds 5, 6
    // and 7, all quick.
    QTest::newRow("an old answer written last")
        << G{{5, true, 900}, {6, true, 900}, {7, true, 900}, {1, false, 900}} << t << FactStatus::Fluent;
    // Answers of one second: the later file's (and the later line's) comes later.
    QTest::newRow("a tie: the second log's answer is the latest")
        << G{{1, true, 900, 0}, {5, true, 900, 0}, {5, false, 900, 1}} << t << FactStatus::Wrong;
    // By time and then log, the order is right (second 1), wrong (second 5, log 0), right (second
    // 5, log 1): the latest is right and two of the three are quick.
    QTest::newRow("a tie: the first log's answer is older")
        << G{{1, true, 900, 1}, {5, false, 900, 0}, {5, true, 900, 1}} << t << FactStatus::Fluent;
    QTest::newRow("a tie within one log: the later line")
        << G{{5, true, 900}, {5, true, 900}, {5, false, 900}} << t << FactStatus::Wrong;
    // The other thresholds.
    QTest::newRow("5 s against 3 s") << G{{1, true, 5000}, {2, true, 5000}} << 3000 << FactStatus::NotFluent;
    QTest::newRow("5 s against 6 s") << G{{1, true, 5000}, {2, true, 5000}} << 6000 << FactStatus::Fluent;
    // 10 000 ms against a 10 000 ms threshold is still quick, as in the default-threshold rows.
    QTest::newRow("exactly 10 s") << G{{1, true, 10000}, {2, true, 10000}} << 10000 << FactStatus::Fluent;
    QTest::newRow("10 s and 1 ms") << G{{1, true, 10000}, {2, true, 10001}} << 10000 << FactStatus::NotFluent;
}

void FluencyTest::status()
{
    QFETCH(QList<Given>, answers);
    QFETCH(int, threshold);
    QFETCH(FactStatus, status);
    // Two logs, because the rows place answers only in log 0 or log 1.
    QList<QList<Answer>> logs(2);
    for (const Given &given : answers) {
        logs[given.log] << answerOf(masha, sevenEights, given);
        // The same answers without a pupil count for the class alone.
        logs[given.log] << answerOf(QString(), sevenEights, given);
    }
    const Fluency fluency = fluencyOf(logs);
    // The answers were logged as "7 x 8 =", but the fact is asked for without the " =".
    const std::optional<PupilFact> fact = fluency.pupilFact(masha, Exercise::Multiplication, u"7 x 8",
                                                            threshold);
    // No PupilFact at all stands for the never-answered case, so it is compared as None.
    QCOMPARE(fact ? fact->status : FactStatus::None, status);
    // The copies without a pupil never add a pupil to the list.
    QCOMPARE(fluency.pupils(), answers.isEmpty() ? QStringList() : QStringList{masha});
    const ClassFact all = fluency.classFact(Exercise::Multiplication, u"7 x 8", threshold);
    // Class totals count every answer, the anonymous copies included, hence twice the row's count.
    QCOMPARE(all.totals.answers, int(2 * answers.size()));
    // The class's status counts tally pupils, so only Маша is counted, and exactly one of the
    // three counters is 1.
    QCOMPARE(all.wrong, status == FactStatus::Wrong ? 1 : 0);
    QCOMPARE(all.notFluent, status == FactStatus::NotFluent ? 1 : 0);
    QCOMPARE(all.fluent, status == FactStatus::Fluent ? 1 : 0);
}

// The median is taken over bins of right answers and reported as the middle of a bin: 100 ms bins
// below 3 s, 200 ms up to 6 s, 500 ms up to 10 s, 2 s up to 20 s, 10 s up to 2 minutes, with
// longer times capped.
void FluencyTest::median_data()
{
    QTest::addColumn<QList<Given>>("answers");
    QTest::addColumn<std::optional<int>>("median");
    using G = QList<Given>;
    // With no right answer there is no median, so the optional stays empty.
    QTest::newRow("none right") << G{{1, false, 900}} << std::optional<int>();
    // 2437 ms falls in the 2400–2500 ms bin, whose middle is 2450.
    QTest::newRow("one: the middle of its 100 ms") << G{{1, true, 2437}} << std::optional(2450);
    QTest::newRow("wrong answers are no part of it")
        << G{{1, true, 2437}, {2, false, 100}, {3, false, 100}} << std::optional(2450);
    // The middle answer, 250 ms, is in the 200–300 ms bin, middle 250; the 50 s outlier only
    // counts as one answer.
    QTest::newRow("three") << G{{1, true, 100}, {2, true, 250}, {3, true, 50000}} << std::optional(250);
    // With an even count the two middle bins are averaged: 1000 lies in 1000–1100 (middle 1050),
    // 3000 in 3000–3200 (middle 3100), and (1050 + 3100) / 2 = 2075.
    QTest::newRow("two: between their bins") << G{{1, true, 1000}, {2, true, 3000}} << std::optional(2075);
    // 5999 ms falls in 5800–6000, middle 5900.
    QTest::newRow("200 ms bins from 3 s") << G{{1, true, 5999}} << std::optional(5900);
    // 7000 ms falls in 7000–7500, middle 7250.
    QTest::newRow("500 ms bins from 6 s") << G{{1, true, 7000}} << std::optional(7250);
    // 10 000 ms falls in 10 000–12 000, middle 11 000.
    QTest::newRow("2 s bins from 10 s") << G{{1, true, 10000}} << std::optional(11000);
    // 59 999 ms falls in 50 000–60 000, middle 55 000.
    QTest::newRow("10 s bins from 20 s") << G{{1, true, 59999}} << std::optional(55000);
    // An hour is reported as the 2-minute cap.
    QTest::newRow("beyond 2 minutes") << G{{1, true, 3'600'000}} << std::optional(120000);
    // A pupil's bin fills up at 255 and every bin is halved: the median
    // stays where the answers are.
    G many(300, Given{1, true, 930});
    // The two 5000 ms answers stay far outnumbered after halving, so the median is still the
    // 900–1000 ms bin's middle, 950.
    many << Given{2, true, 5000} << Given{3, true, 5000};
    QTest::newRow("a bin that fills up") << many << std::optional(950);
}

void FluencyTest::median()
{
    QFETCH(QList<Given>, answers);
    QList<Answer> log;
    for (const Given &given : answers)
        log << answerOf(masha, sevenEights, given);
    const Fluency fluency = fluencyOf({log});
    // Every row has at least one answer, so pupilFact is never empty here; with only Маша
    // answering, her median and the class's must agree, and the threshold plays no part in it.
    QTEST(fluency.pupilFact(masha, Exercise::Multiplication, u"7 x 8", 3000)->totals.medianMs, "median");
    QTEST(fluency.classFact(Exercise::Multiplication, u"7 x 8", 3000).totals.medianMs, "median");
}

void FluencyTest::classAndPupils()
{
    const QList<Answer> log{
        answerOf(masha, sevenEights, {1, true, 1000}),
        answerOf(masha, sevenEights, {2, true, 1200}),
        answerOf(petya, sevenEights, {3, false, 4000}),
        answerOf(petya, sevenEights, {4, true, 8000}),
        answerOf(QString(), sevenEights, {5, true, 2000}),
        answerOf(masha, QStringLiteral("8 x 7 ="), {6, true, 900}),
    };
    const Fluency fluency = fluencyOf({log});
    // All six answers are counted, including the anonymous one and the other fact.
    QCOMPARE(fluency.answers(), qint64(6));
    QCOMPARE(fluency.pupils(), (QStringList{masha, petya}));
    // Facts are listed without the " =" of the logged problem.
    QCOMPARE(fluency.facts(Exercise::Multiplication),
             (QStringList{QStringLiteral("7 x 8"), QStringLiteral("8 x 7")}));
    const ClassFact all = fluency.classFact(Exercise::Multiplication, u"7 x 8", 3000);
    // Totals are answers, right answers and median: five answers to 7 x 8, four right; right times
    // 1000, 1200, 2000 and 8000 ms give bin middles 1050, 1250, 2050 and 8250, and (1250 + 2050) /
    // 2 = 1650. Маша is fluent and Петя, whose latest answer took 8000 ms, is not.
    QCOMPARE(all, (ClassFact{Exercise::Multiplication, QStringLiteral("7 x 8"), {5, 4, 1650}, 0, 1, 1}));
    // Pupil facts come ordered by pupil and then by fact; Маша's 1000 and 1200 ms give (1050 +
    // 1250) / 2 = 1150, and Петя's median uses only his right 8000 ms answer.
    QCOMPARE(
        fluency.pupilFacts(3000),
        (QList<PupilFact>{
            {masha, Exercise::Multiplication, QStringLiteral("7 x 8"), {2, 2, 1150}, FactStatus::Fluent},
            {masha, Exercise::Multiplication, QStringLiteral("8 x 7"), {1, 1, 950}, FactStatus::NotFluent},
            {petya, Exercise::Multiplication, QStringLiteral("7 x 8"), {2, 1, 8250}, FactStatus::NotFluent},
        }));
    // A pupil who never answered a fact gets no PupilFact for it.
    QVERIFY(!fluency.pupilFact(petya, Exercise::Multiplication, u"8 x 7", 3000));
    // A fact nobody answered still yields a ClassFact, with empty totals and zero counts.
    QCOMPARE(fluency.classFact(Exercise::Multiplication, u"9 x 9", 3000),
             (ClassFact{Exercise::Multiplication, QStringLiteral("9 x 9"), {}, 0, 0, 0}));
}

void FluencyTest::selection()
{
    // Moving this wrong answer to February lets the period split it from the March answers.
    Answer early = answerOf(masha, sevenEights, {1, false, 900});
    early.date = QDate(2026, 2, 27);
    Answer division = answerOf(masha, QStringLiteral("56 : 8 ="), {3, true, 900});
    const QList<Answer> log{early, answerOf(masha, sevenEights, {2, true, 900}), division};
    // A null QDate leaves that end of the period open, so this selects from 1 March onwards.
    const Fluency march = fluencyOf({log},
                                    FluencySelection{std::nullopt, Period{QDate(2026, 3, 1), QDate()}});
    // The February answer is dropped; the March multiplication and division answers remain.
    QCOMPARE(march.answers(), qint64(2));
    QCOMPARE(march.pupilFact(masha, Exercise::Multiplication, u"7 x 8", 3000)->totals.answers, 1);
    // Selecting an exercise drops the answers of other exercises from the facts as well as from
    // the count.
    const Fluency tables = fluencyOf({log}, FluencySelection{Exercise::Division, Period{}});
    QCOMPARE(tables.answers(), qint64(1));
    QCOMPARE(tables.facts(Exercise::Multiplication), QStringList());
    QCOMPARE(tables.facts(Exercise::Division), QStringList{QStringLiteral("56 : 8")});
    const Fluency february = fluencyOf({log},
                                       FluencySelection{std::nullopt, Period{QDate(), QDate(2026, 2, 28)}});
    // Up to 28 February only the early wrong answer is left, so the status is Wrong.
    QCOMPARE(february.pupilFact(masha, Exercise::Multiplication, u"7 x 8", 3000)->status, FactStatus::Wrong);
}

// Each fluent count is a number of fluent facts out of a total, and the total depends on the
// exercise.
void FluencyTest::fluentCount()
{
    QList<Answer> log;
    const auto twiceQuick = [&log](const QString &pupil, const QString &problem) {
        log << answerOf(pupil, problem, {1, true, 900}) << answerOf(pupil, problem, {2, true, 900});
    };
    twiceQuick(masha, sevenEights);
    twiceQuick(masha, QStringLiteral("8 x 7 ="));
    log << answerOf(masha, QStringLiteral("9 x 9 ="), {3, true, 900});
    twiceQuick(masha, QStringLiteral("12 x 12 =")); // off the grid
    twiceQuick(masha, QStringLiteral("81 : 9 ="));
    twiceQuick(masha, QStringLiteral("+7 - 4 ="));
    log << answerOf(masha, QStringLiteral("7 + 3 ="), {3, false, 900});
    const Fluency fluency = fluencyOf({log});
    // Only 7 x 8 and 8 x 7 have two quick answers; 9 x 9 has one, and 12 x 12 is outside the 64
    // cells of the multiplication grid.
    QCOMPARE(fluency.fluentCount(masha, Exercise::Multiplication, 3000), (FluentCount{2, 64}));
    // Division counts out of 72 cells, as the division grid of the model test has 8 rows and 9
    // columns.
    QCOMPARE(fluency.fluentCount(masha, Exercise::Division, 3000), (FluentCount{1, 72}));
    // Sums have no grid: the total is the number of sums answered, two here, of which only +7 - 4
    // is fluent.
    QCOMPARE(fluency.fluentCount(masha, Exercise::Sums, 3000), (FluentCount{1, 2}));
    // A pupil with no answers still gets the full grid as total.
    QCOMPARE(fluency.fluentCount(petya, Exercise::Multiplication, 3000), (FluentCount{0, 64}));
    QCOMPARE(fluentCountText(FluentCount{2, 64}), QStringLiteral("наизусть 2 из 64"));
}

void FluencyTest::factsInOrder()
{
    QList<Answer> log;
    // Every problem is answered once and anonymously, with the default Given, which is enough to
    // list its fact.
    for (const char *problem : {"9 x 2 =", "2 x 9 =", "2 x 3 =", "12 x 12 =", "72 : 8 =", "8 : 8 =",
                                "16 : 2 =", "+7 - 4 =", "7 - 4 =", "-7 + 1 =", "12 + 3 =", "7 + 3 ="})
        log << answerOf(QString(), QString::fromLatin1(problem), {});
    const Fluency fluency = fluencyOf({log});
    // Multiplication facts are ordered by number, not as text: 9 x 2 comes before 12 x 12.
    QCOMPARE(fluency.facts(Exercise::Multiplication).join(u'|'), QStringLiteral("2 x 3|2 x 9|9 x 2|12 x 12"));
    // Division facts here come by divisor and then by dividend.
    QCOMPARE(fluency.facts(Exercise::Division).join(u'|'), QStringLiteral("16 : 2|8 : 8|72 : 8"));
    // Sums keep an order of their own, which this expected string pins down.
    QCOMPARE(fluency.facts(Exercise::Sums).join(u'|'), QStringLiteral("7 + 3|7 - 4|12 + 3|-7 + 1|+7 - 4"));
}

// Logs of two computers in two folders: written, read back in the order of
// the folders, and aggregated together.
void FluencyTest::roundTripThroughFolders()
{
    QTemporaryDir first;
    QTemporaryDir second;
    // The file is opened for appending, so two writes into the same folder build one log; the
    // check on the written size fails the test on a short write.
    const auto write = [](const QTemporaryDir &folder, const QByteArray &bytes) {
        QFile file(folder.filePath(QString::fromUtf16(answerLogName)));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Append));
        QCOMPARE(file.write(bytes), bytes.size());
    };
    write(first, answerLogBytes({answerOf(masha, sevenEights, {1, true, 900})}, LogStart::Creating));
    // Same second as a line in the second folder, but that folder is read later, so this answer
    // counts as the older one.
    write(first, answerLogBytes({answerOf(masha, sevenEights, {5, true, 900, 0})}, LogStart::Appending));
    write(second, answerLogBytes({answerOf(masha, sevenEights, {5, false, 900, 1})}, LogStart::Creating));
    // A line that is not an answer is reported as damage in that log's report, and the read goes
    // on.
    write(second, "junk\r\n");
    Fluency fluency;
    // The third folder does not exist, so its read carries an error instead of answers.
    const QList<AnswerLogRead> reads = readAnswerLogs({Folder::at(first.path()), Folder::at(second.path()),
                                                       Folder::at(first.filePath(QStringLiteral("нет")))},
                                                      fluency);
    // Each folder gives one read, the missing one included, in the order the folders were given.
    QCOMPARE(reads.size(), 3);
    QCOMPARE(QDir::fromNativeSeparators(reads.at(0).path), first.filePath(QString::fromUtf16(answerLogName)));
    QCOMPARE(reads.at(0).report.answers, qsizetype(2));
    QCOMPARE(reads.at(1).report.damage,
             (QList<JournalDamage>{{3, 3, QStringLiteral("в строке не 15 полей, разделённых «;»")}}));
    QVERIFY(reads.at(2).report.error.startsWith(QStringLiteral("Не удалось открыть файл ответов")));
    // Three answers, two right with a median of 950; the wrong answer from the second folder is
    // the latest by the tie rule, so Маша is Wrong.
    QCOMPARE(
        fluency.pupilFacts(3000),
        (QList<PupilFact>{
            {masha, Exercise::Multiplication, QStringLiteral("7 x 8"), {3, 2, 950}, FactStatus::Wrong}}));
}

// The facts grid gives errors per answers only where the log began no later
// than the first test it shows; the answers it counts are those of tests.
void FluencyTest::logsCover_data()
{
    // The first test's date is set against the log's date, 2 March, fixed in answerOf.
    QTest::addColumn<QDate>("firstTest");
    QTest::addColumn<std::optional<QString>>("pupil");
    QTest::addColumn<bool>("covers");
    // A first test on 3 March, after the log began, is covered.
    QTest::newRow("log begun before") << QDate(2026, 3, 3) << std::optional<QString>() << true;
    QTest::newRow("on the same day") << QDate(2026, 3, 2) << std::optional<QString>() << true;
    QTest::newRow("log begun after") << QDate(2026, 3, 1) << std::optional<QString>() << false;
    // Петя has no tests of his own in the list, so nothing is covered for him.
    QTest::newRow("a pupil without tests") << QDate(2026, 3, 3) << std::optional<QString>(petya) << false;
}

void FluencyTest::logsCover()
{
    QFETCH(QDate, firstTest);
    QFETCH(std::optional<QString>, pupil);
    // Two answers by Маша and one anonymous answer, all on 2 March.
    const Fluency fluency = fluencyOf(
        {{answerOf(masha, sevenEights, {1, true, 900}), answerOf(masha, sevenEights, {2, false, 900}),
          answerOf({}, sevenEights, {3, true, 900})}});
    TestRecord test;
    test.pupil = masha;
    test.exercise = Exercise::Multiplication;
    test.date = firstTest;
    TestRecord later = test;
    later.date = firstTest.addDays(5);
    const Selection selection{Exercise::Multiplication, pupil, {}};
    // The later test is listed first, so the result must rest on the earliest test, whatever the
    // list order.
    QTEST(records::logsCover(fluency, {later, test}, selection), "covers");
    // Only Маша's two answers are counted; the anonymous one is not counted even when no pupil is
    // selected.
    QCOMPARE(fluency.testAnswers(Exercise::Multiplication, QStringLiteral("7 x 8"), masha), 2);
    QCOMPARE(fluency.testAnswers(Exercise::Multiplication, QStringLiteral("7 x 8"), std::nullopt), 2);
    // Sums were never answered: no log covers them.
    QVERIFY(!records::logsCover(fluency, {test}, Selection{Exercise::Sums, std::nullopt, {}}));
}

namespace {

// A cell as shown: its display text and the status decoded from the status role.
struct ShownCell
{
    QString text;
    FactStatus status = FactStatus::None;
};

// Reads the cell at row and column through the generic model interface, as a view would.
ShownCell shownCell(const QAbstractItemModel &model, int row, int column)
{
    const QModelIndex index = model.index(row, column);
    return {index.data().toString(), FactStatus(index.data(FluencyModel::StatusRole).toInt())};
}

} // namespace

// The grid for the class and for one pupil, as the threshold changes:
// 7 × 8 is Маша's «наизусть» at 6 s but not at 3 s, and Петя's latest
// answer to it is wrong; 9 × 6 was answered in training alone.
void FluencyTest::modelGrid()
{
    const QList<Answer> log{
        answerOf(masha, sevenEights, {1, true, 2100}),
        answerOf(masha, sevenEights, {2, true, 4000}),
        answerOf(petya, sevenEights, {3, true, 1000}),
        answerOf(petya, sevenEights, {4, false, 1000}),
        answerOf(petya, QStringLiteral("2 x 3 ="), {5, true, 2000}),
        answerOf({}, QStringLiteral("9 x 6 ="), {6, true, 1000}),
    };
    FluencyModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Even before any Fluency is set, the model shows the whole 8 × 8 grid with no answers.
    QCOMPARE(model.rowCount(), 8); // before any reading: the grid, every fact unanswered
    // Rows and columns run from 2, so the factor minus 2 gives the place: 7 × 8 sits at row 5,
    // column 6, shown with «×» though the fact is written with x.
    QCOMPARE(shownCell(model, 5, 6).text, QStringLiteral("7 × 8"));
    // The model keeps a shared pointer to a const Fluency, so changing the pupil or threshold
    // later reuses the same aggregate.
    model.setFluency(std::make_shared<const Fluency>(fluencyOf({log})));
    QCOMPARE(model.rowCount(), 8);
    QCOMPARE(model.columnCount(), 8);
    QCOMPARE(model.headerData(5, Qt::Vertical).toString(), QStringLiteral("7 ×"));

    // The class: one pupil wrong, one not fluent: the worse.
    const ShownCell classCell = shownCell(model, 7 - 2, 8 - 2);
    // The class cell takes the worse pupil status: Петя's Wrong over Маша's NotFluent.
    QCOMPARE(classCell.status, FactStatus::Wrong);
    // The median is written in seconds with one decimal and a comma.
    QCOMPARE(classCell.text, QStringLiteral("7 × 8\n2,2 с")); // 1,05 s and twice 2,15 s and 4,1 s
    QCOMPARE(shownCell(model, 9 - 2, 6 - 2).text, QStringLiteral("9 × 6\n1,1 с"));
    // 9 × 6 has only anonymous answers: it shows their median but no pupil status.
    QCOMPARE(shownCell(model, 9 - 2, 6 - 2).status, FactStatus::None);
    // An unanswered cell shows the fact alone, and its tooltip says there are no answers.
    QCOMPARE(shownCell(model, 0, 0).text, QStringLiteral("2 × 2"));
    QCOMPARE(model.index(0, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("2 × 2: ответов нет"));
    QStringList who;
    // pupilsOf gives one PupilFact per pupil who answered the cell's fact.
    for (const PupilFact &fact : model.pupilsOf(model.index(7 - 2, 8 - 2)))
        who << pupilFactText(fact);
    // Маша's median is (2150 + 4100) / 2 = 3125 ms, shown 3,1; her 4000 ms answer is above 3 s, so
    // only one of two is quick.
    QCOMPARE(who,
             (QStringList{"Маша — не наизусть: 3,1 с, ответов 2, верно 2",
                          "Петя — ошибается: 1,1 с, ответов 2, верно 1"}));
    // With no pupil chosen there is no fluent count to show.
    QCOMPARE(model.fluentText(), QString());

    model.setPupil(masha);
    // With a pupil chosen, the cell shows her own status instead of the class's worst.
    QCOMPARE(shownCell(model, 7 - 2, 8 - 2).status, FactStatus::NotFluent);
    QCOMPARE(model.fluentText(), QStringLiteral("наизусть 0 из 64"));
    model.setThreshold(6000);
    // At 6000 ms both her answers, 2100 and 4000 ms, are quick, so 7 × 8 turns Fluent without
    // reading the logs again.
    QCOMPARE(shownCell(model, 7 - 2, 8 - 2).status, FactStatus::Fluent);
    QCOMPARE(model.fluentText(), QStringLiteral("наизусть 1 из 64"));
    QCOMPARE(model.pupilsOf(model.index(7 - 2, 8 - 2)).size(), 1);          // hers alone
    // Her view leaves out answers that are not hers, so the anonymous median vanishes.
    QCOMPARE(shownCell(model, 9 - 2, 6 - 2).text, QStringLiteral("9 × 6")); // not hers

    model.setExercise(Exercise::Division);
    // The division grid has 9 columns, the quotients 1 to 9, as the header "= 1" of column 0
    // shows.
    QCOMPARE(model.columnCount(), 9);
    // Row is divisor minus 2, column is quotient minus 1: 56 : 8 is row 6, column 6.
    QCOMPARE(model.index(8 - 2, 7 - 1).data(FluencyModel::FactRole).toString(), QStringLiteral("56 : 8"));
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("= 1"));
}

// Sums are a list of those answered, with the median and the status apart.
void FluencyTest::modelSums()
{
    const QList<Answer> log{
        answerOf(masha, QStringLiteral("+7 - 4 ="), {1, true, 2500}),
        answerOf(masha, QStringLiteral("+7 - 4 ="), {2, true, 2500}),
        answerOf(petya, QStringLiteral("7 + 3 ="), {3, false, 9000}),
    };
    FluencyModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setFluency(std::make_shared<const Fluency>(fluencyOf({log})));
    model.setExercise(Exercise::Sums);
    // Only answered sums appear as rows; the columns are fact, median and status.
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.columnCount(), 3);
    const auto row = [&model](int at) {
        return QStringList{model.index(at, 0).data().toString(), model.index(at, 1).data().toString(),
                           model.index(at, 2).data().toString()};
    };
    // 7 + 3 was never answered right, so its median cell is empty, and it sorts before +7 - 4.
    QCOMPARE(row(0), (QStringList{"7 + 3", "", "ошибается"}));
    // Two right answers at 2500 ms give the 2500–2600 ms bin, middle 2550, shown 2,6, and both are
    // quick at 3 s.
    QCOMPARE(row(1), (QStringList{"+7 - 4", "2,6 с", "наизусть"}));
    model.setPupil(petya);
    // For one pupil only the sums he answered remain, and the total follows that row count.
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.fluentText(), QStringLiteral("наизусть 0 из 1"));
}

void FluencyTest::myFactsAgreeWithTheTeachersGrid_data()
{
    QTest::addColumn<QString>("pupil");
    QTest::addColumn<Exercise>("exercise");

    QTest::newRow("Маша, multiplication") << masha << Exercise::Multiplication;
    QTest::newRow("Петя, multiplication") << petya << Exercise::Multiplication;
    QTest::newRow("Маша, division") << masha << Exercise::Division;
    QTest::newRow("Петя, sums") << petya << Exercise::Sums;
    // A pupil with no answers at all must still get a full grid with nothing answered.
    QTest::newRow("nobody's answers") << QStringLiteral("Коля") << Exercise::Multiplication;
}

// Fixture logs in a class folder and a computer's folder in it: the
// pupil's own grid, read as the practice window reads a history, shows
// each fact with the status the teacher's grid gives that pupil, and says
// it with the fact.
void FluencyTest::myFactsAgreeWithTheTeachersGrid()
{
    QFETCH(QString, pupil);
    QFETCH(Exercise, exercise);

    QTemporaryDir classFolder;
    // A subfolder stands for one computer's folder inside the class folder.
    QVERIFY(QDir(classFolder.path()).mkdir(QStringLiteral("klass-2-d4e5f6")));
    const auto write = [](const QString &path, const QList<Answer> &answers) {
        QFile file(path + u'/' + QString::fromUtf16(answerLogName));
        // The file is opened write-only, so each write makes a fresh log rather than appending.
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray bytes = answerLogBytes(answers, LogStart::Creating);
        QCOMPARE(file.write(bytes), bytes.size());
    };
    write(classFolder.path(),
          {answerOf(masha, sevenEights, {1, true, 900}), answerOf(masha, sevenEights, {2, true, 2500}),
           answerOf(masha, QStringLiteral("6 x 7 ="), {3, true, 5000}),
           answerOf(petya, QStringLiteral("9 x 9 ="), {4, false, 1000}),
           answerOf(masha, QStringLiteral("56 : 8 ="), {5, true, 1000}),
           answerOf(petya, QStringLiteral("+7 - 4 ="), {6, true, 1000}),
           answerOf({}, QStringLiteral("2 x 2 ="), {7, true, 1000})});
    // These answers carry log index 1, so at seconds after the first log's they are all later, and
    // Маша's wrong 7 x 8 becomes her latest.
    write(classFolder.filePath(QStringLiteral("klass-2-d4e5f6")),
          {answerOf(masha, sevenEights, {8, false, 900, 1}), answerOf(petya, sevenEights, {9, true, 900, 1}),
           answerOf(petya, sevenEights, {10, true, 1200, 1}),
           answerOf(masha, QStringLiteral("56 : 8 ="), {11, true, 1000, 1}),
           answerOf(petya, QStringLiteral("7 + 3 ="), {12, true, 8000, 1})});

    // The teacher's «Беглость», for the pupil.
    Fluency all;
    // Only the class folder is named, yet the checks below expect the computer folder's answers to
    // count as well, since Маша's 7 × 8 must read as wrong.
    readAnswerLogs({Folder::at(classFolder.path())}, all);
    FluencyModel teachers;
    teachers.setFluency(std::make_shared<const Fluency>(std::move(all)));
    teachers.setExercise(exercise);
    teachers.setPupil(pupil);

    // The pupil's own.
    const Folder folder = Folder::at(classFolder.path());
    // The pupil's history is read for that pupil and exercise alone, from the same class folder.
    PracticeRead read = readPracticeHistory(historyFolders(folder, folder), pupil, exercise);
    // Any problem met while reading the history is printed in the failure message.
    QVERIFY2(read.problems.isEmpty(), qPrintable(read.problems.join(u'|')));
    MyFactsModel mine;
    QAbstractItemModelTester tester(&mine, QAbstractItemModelTester::FailureReportingMode::QtTest);
    mine.setFluency(std::make_shared<const Fluency>(std::move(read.fluency)), pupil, exercise);

    QCOMPARE(mine.rowCount(), teachers.rowCount());
    // The pupil's text may differ from the teacher's only in letter case.
    QCOMPARE(mine.fluentText().toLower(), teachers.fluentText());
    const bool grid = exercise != Exercise::Sums;
    // For sums the pupil's list has no median column, so it has two columns against the teacher's
    // three.
    QCOMPARE(mine.columnCount(), grid ? teachers.columnCount() : 2); // no times for a pupil
    int answered = 0;
    for (int row = 0; row < mine.rowCount(); ++row) {
        for (int column = 0; column < mine.columnCount(); ++column) {
            const QModelIndex cell = mine.index(row, column);
            // For sums the teacher's cell to compare with is the fact column, whatever the pupil's
            // column.
            const QModelIndex theirs = teachers.index(row, grid ? column : FluencyModel::FactColumn);
            const auto status = FactStatus(cell.data(FluencyModel::StatusRole).toInt());
            QCOMPARE(status, FactStatus(theirs.data(FluencyModel::StatusRole).toInt()));
            // Only the first line of the teacher's text is the fact; a median, when shown, follows
            // on the next line.
            const QString fact = theirs.data().toString().section(u'\n', 0, 0);
            // The accessible text names the fact and then the status in words, so the status is
            // not conveyed by colour alone.
            QCOMPARE(cell.data(Qt::AccessibleTextRole).toString(),
                     fact + QStringLiteral(": ") + MyFactsModel::statusWords(status));
            if (status != FactStatus::None)
                ++answered;
        }
    }
    // Коля's grid must have no answered cell, and every other row must have at least one.
    QCOMPARE(answered > 0, pupil != QStringLiteral("Коля"));
    if (pupil == masha && exercise == Exercise::Multiplication) {
        // The later computer log's wrong answer at second 8 is Маша's latest, so her 7 × 8 reads
        // as wrong.
        QCOMPARE(mine.index(7 - 2, 8 - 2).data().toString(), QStringLiteral("7 × 8"));
        QCOMPARE(mine.index(7 - 2, 8 - 2).data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("7 × 8: ошибается"));
        // 2 × 2 was answered only anonymously, so for Маша it is still unanswered.
        QCOMPARE(mine.index(0, 0).data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("2 × 2: ещё не было"));
    }
}

// The test needs no GUI, and the moc include is required because the Q_OBJECT class is declared in
// this file.
QTEST_GUILESS_MAIN(FluencyTest)
#include "tst_fluency.moc"
