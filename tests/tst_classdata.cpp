// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// What the teacher's window is made of below its views: the class data the
// views observe, each change said once, and the job runner both libraries
// read the disk with.

#include "support/journalfixtures.h"
#include "teacher/classdata.h"
#include "teacher/jobrunner.h"

#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <new>

using namespace zorvan;
using namespace zorvan::teacher;
using namespace zorvan::testing;

// ClassData is checked here for one signal per real change and for the order of release around
// fluencyChanged. JobRunner is checked for numbered results, late notice, and failure text set and
// cleared.
class ClassDataTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachChangeIsSaidOnce();
    void theFluencyBeforeLivesUntilTheViewsHaveIt();
    void jobsComeBackNumbered();
    void aLateJobIsSaidLate();
    void runningOutOfMemoryIsAFailure();
};

void ClassDataTest::eachChangeIsSaidOnce()
{
    // A new ClassData starts at the default threshold with the whole period.
    ClassData data;
    QSignalSpy records(&data, &ClassData::recordsChanged);
    QSignalSpy period(&data, &ClassData::periodChanged);
    QSignalSpy fluency(&data, &ClassData::fluencyChanged);
    QSignalSpy threshold(&data, &ClassData::thresholdChanged);
    QCOMPARE(data.threshold(), records::defaultFluencyThreshold);
    QVERIFY(data.period().isAll());

    // One recordsChanged for the seven fixture records. The pupil list keeps a name that looks
    // like a spreadsheet formula just as written.
    data.setRecords(fixtureRecords());
    QCOMPARE(records.size(), 1);
    QCOMPARE(data.records().size(), 7);
    QCOMPARE(data.pupils(), (QStringList{"=СУММ(1;2)", "Маша", "Петя"}));

    const records::Period march{QDate(2008, 3, 14), QDate(2008, 3, 16)};
    data.setPeriod(march);
    // An equal period causes no second periodChanged.
    data.setPeriod(march); // the same again: no change
    QCOMPARE(period.size(), 1);
    QCOMPARE(data.period().from, march.from);

    data.setThreshold(10000);
    // The same holds for the threshold: setting an equal value twice gives one signal.
    data.setThreshold(10000);
    QCOMPARE(threshold.size(), 1);
    QCOMPARE(data.threshold(), 10000);

    // Setting a fluency emits fluencyChanged once and keeps the pointer.
    data.setFluency(std::make_shared<records::Fluency>(records::FluencySelection{std::nullopt, march}));
    QCOMPARE(fluency.size(), 1);
    QVERIFY(data.fluency() != nullptr);
}

// This test fixes an order: ClassData must emit fluencyChanged while it still holds the old
// fluency, and drop it only afterwards.
void ClassDataTest::theFluencyBeforeLivesUntilTheViewsHaveIt()
{
    // A view may hold the fluency by a plain pointer until it is told of the new one.
    ClassData data;
    auto first = std::make_shared<const records::Fluency>(records::FluencySelection{});
    const std::weak_ptr<const records::Fluency> watched = first;
    // After the move, data holds the only strong reference, so the expiry of the weak pointer
    // shows exactly when data lets go of it.
    data.setFluency(std::move(first));
    bool aliveWhenTold = false;
    // The lambda records whether the old fluency still lives at the moment the views are told.
    connect(&data, &ClassData::fluencyChanged, &data, [&] { aliveWhenTold = !watched.expired(); });
    data.setFluency(nullptr);
    QVERIFY(aliveWhenTold);
    QVERIFY(watched.expired());
}

void ClassDataTest::jobsComeBackNumbered()
{
    // The string passed in is the text reported when a job runs out of memory.
    JobRunner runner(QStringLiteral("out of memory"));
    QList<std::pair<int, int>> back; // job, result
    // Each job's number comes back with its future; -1 stands for a job that produced no result.
    const auto finished = [&](int job, const QFuture<int> &future) {
        back.append({job, runner.resultOf(future).value_or(-1)});
    };
    const int first = runner.run<int>([] { return 6 * 7; }, finished, [](int) {});
    const int second = runner.run<int>([] { return 8; }, finished, [](int) {});
    // Every run gets its own number, which is how a caller tells results apart.
    QVERIFY(first != second);
    QTRY_COMPARE(back.size(), 2);
    // Sorted because the two jobs may finish in either order.
    std::sort(back.begin(), back.end());
    QCOMPARE(back, (QList<std::pair<int, int>>{{first, 42}, {second, 8}}));
    // Successful jobs leave no failure behind.
    QVERIFY(runner.failure().isEmpty());
    QCOMPARE(runner.failureCount(), 0);
}

void ClassDataTest::aLateJobIsSaidLate()
{
    // A job held past the answer time is said late, then comes back all the same.
    auto release = std::make_shared<QSemaphore>();
    // The guard releases the semaphore if the test ends early, so the worker is not left blocked
    // on it.
    const auto releaseAtLast = qScopeGuard([release] { release->release(); });
    JobRunner runner(QStringLiteral("out of memory"));
    // After 50 ms without an answer, the job counts as late.
    runner.setAnswerTime(std::chrono::milliseconds(50));
    int late = 0;
    int finished = 0;
    const int job = runner.run<int>(
        [release] {
            release->acquire();
            return 1;
        },
        [&](int number, const QFuture<int> &) { finished = number; }, [&](int number) { late = number; });
    QTRY_COMPARE(late, job);
    // The late notice comes before the finish, and the job has not finished yet.
    QCOMPARE(finished, 0);
    release->release();
    QTRY_COMPARE(finished, job);
}

// A job that throws std::bad_alloc yields no result, and the runner reports the text it was built
// with.
void ClassDataTest::runningOutOfMemoryIsAFailure()
{
    JobRunner runner(QStringLiteral("out of memory"));
    // The outer optional shows whether the finish callback ran at all; the inner one is resultOf's
    // answer.
    std::optional<std::optional<int>> result;
    runner.run<int>([]() -> int { throw std::bad_alloc(); },
                    [&](int, const QFuture<int> &future) { result = runner.resultOf(future); }, [](int) {});
    QTRY_VERIFY(result.has_value());
    QVERIFY(!result->has_value());
    QCOMPARE(runner.failure(), QStringLiteral("out of memory"));
    QCOMPARE(runner.failureLines(), QStringList{QStringLiteral("out of memory")});
    QCOMPARE(runner.failureCount(), 1);

    // The next result taken clears it.
    result.reset();
    // The next result taken clears the failure.
    runner.run<int>([] { return 1; },
                    [&](int, const QFuture<int> &future) { result = runner.resultOf(future); }, [](int) {});
    QTRY_VERIFY(result.has_value());
    QCOMPARE(**result, 1);
    QVERIFY(runner.failure().isEmpty());
}

QTEST_GUILESS_MAIN(ClassDataTest)
#include "tst_classdata.moc"
