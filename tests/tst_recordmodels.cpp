// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The tables the teacher's views show, without the views: the class table,
// the facts grid and the list of problems missed, each on the fixture
// classes, each watched by QAbstractItemModelTester while it is set again.

#include "records/classmodel.h"
#include "records/facts.h"
#include "records/factsgridmodel.h"
#include "records/missedmodel.h"
#include "support/journalfixtures.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace zorvan;
using namespace zorvan::records;
using namespace zorvan::testing;

namespace {

// The answer logs of both fixture classes, over all time.
std::shared_ptr<const Fluency> fixtureFluency()
{
    auto fluency = std::make_shared<Fluency>(FluencySelection{std::nullopt, Period{}});
    readAnswerLogs({files::Folder::at(fixtureFolder("class-a")), files::Folder::at(fixtureFolder("class-b"))},
                   *fluency);
    return fluency;
}

FactsGrid grid(Exercise exercise, const std::optional<QString> &pupil = std::nullopt)
{
    return factsGrid(fixtureRecords(), exercise, Selection{exercise, pupil, Period{}});
}

} // namespace

class RecordModelsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void classTable();
    void factsGrid();
    void factsGridPerAnswers();
    void missedProblems();
};

void RecordModelsTest::classTable()
{
    ClassModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    const QList<ClassRow> rows = records::classTable(fixtureRecords(), Period{});
    model.setRows(rows, fixtureFluency(), 10000);
    QCOMPARE(reset.size(), 1);
    QCOMPARE(model.columnCount(), int(ClassModel::ColumnCount));
    QCOMPARE(columnTexts(&model, ClassModel::Pupil), (QStringList{"=СУММ(1;2)", "Маша", "Петя"}));
    QCOMPARE(model.index(2, ClassModel::Pupil).data(ClassModel::PupilRole).toString(),
             QStringLiteral("Петя"));
    // At 10 s Петя knows 56 : 8 by heart; the sums' log has Маша's one sum.
    QCOMPARE(columnTexts(&model, ClassModel::DivisionFluent), (QStringList{"0 из 72", "0 из 72", "1 из 72"}));
    QCOMPARE(columnTexts(&model, ClassModel::SumsFluent), (QStringList{"—", "0 из 1", "—"}));
    QCOMPARE(model.index(0, ClassModel::LastMark).data(ClassModel::MarkRole).toInt(), rows.at(0).lastMark);

    // Without the logs the fluency columns say nothing is known; a period
    // without tests leaves no row.
    model.setRows(rows, nullptr, 10000);
    QCOMPARE(reset.size(), 2);
    QCOMPARE(model.rowCount(), 3);
    model.setRows({}, nullptr, 10000);
    QCOMPARE(model.rowCount(), 0);
}

void RecordModelsTest::factsGrid()
{
    FactsGridModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.setGrid(grid(Exercise::Multiplication), nullptr, std::nullopt);
    QCOMPARE(reset.size(), 1);
    QCOMPARE(model.rowCount(), 8);
    QCOMPARE(model.columnCount(), 8);
    const auto cell = [&model](int row, int column) { return model.index(row, column).data().toString(); };
    QCOMPARE(cell(7 - 2, 8 - 2), QStringLiteral("7 × 8\n4 р. · 3 уч."));
    QCOMPARE(cell(8 - 2, 7 - 2), QStringLiteral("8 × 7\n1 р. · 1 уч."));
    QCOMPARE(cell(0, 0), QStringLiteral("2 × 2"));
    QCOMPARE(model.index(7 - 2, 8 - 2).data(FactsGridModel::MissesRole).toInt(), 4);
    QCOMPARE(model.index(0, 0).data(FactsGridModel::MostRole).toInt(), 4);
    QCOMPARE(model.misses(model.index(7 - 2, 8 - 2)).byPupil.value(QStringLiteral("=СУММ(1;2)")), 2);

    // One pupil: the grid is hers alone.
    model.setGrid(grid(Exercise::Multiplication, QStringLiteral("Маша")), nullptr, QStringLiteral("Маша"));
    QCOMPARE(cell(7 - 2, 8 - 2), QStringLiteral("7 × 8\n1 р. · 1 уч."));

    // Division: divisor by quotient, one column more.
    model.setGrid(grid(Exercise::Division), nullptr, std::nullopt);
    QCOMPARE(model.columnCount(), 9);
    QCOMPARE(model.fact(model.index(8 - 2, 7 - 1)), QStringLiteral("56 : 8"));
}

void RecordModelsTest::factsGridPerAnswers()
{
    // The answer log began before the first division test: errors per
    // answers in tests.
    const std::shared_ptr<const Fluency> fluency = fixtureFluency();
    const Selection division{Exercise::Division, std::nullopt, Period{}};
    QVERIFY(logsCover(*fluency, fixtureRecords(), division));
    QVERIFY(
        !logsCover(*fluency, fixtureRecords(), Selection{Exercise::Multiplication, std::nullopt, Period{}}));
    FactsGridModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setGrid(grid(Exercise::Division), fluency.get(), std::nullopt);
    QCOMPARE(model.index(8 - 2, 7 - 1).data().toString(), QStringLiteral("56 : 8\n1 из 2 · 1 уч."));
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("2 : 2\n0 из 0"));
}

void RecordModelsTest::missedProblems()
{
    MissedProblemsModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    // The sums: a list of problems, not a grid.
    const FactsGrid sums = grid(Exercise::Sums);
    QCOMPARE(sums.rows, 0);
    model.setProblems(sums.listed);
    QCOMPARE(reset.size(), 1);
    QCOMPARE(columnTexts(&model, MissedProblemsModel::Problem), QStringList{"+7 - 4"});
    QCOMPARE(model.index(0, MissedProblemsModel::ExerciseColumn).data().toString(),
             QStringLiteral("Сложение и вычитание"));

    // A pupil's page: the problems that pupil missed most, most first.
    const PupilSummary summary = pupilSummary(fixtureRecords(), QStringLiteral("=СУММ(1;2)"), Period{});
    model.setProblems(summary.mostMissed);
    QCOMPARE(model.rowCount(), 5);
    QCOMPARE(model.index(0, MissedProblemsModel::Problem).data().toString(), QStringLiteral("7 × 8"));
    QCOMPARE(model.index(0, MissedProblemsModel::Misses).data().toInt(), 2);
    QCOMPARE(model.index(0, MissedProblemsModel::Pupils).data().toInt(), 1);
    model.setProblems({});
    QCOMPARE(model.rowCount(), 0);
}

QTEST_GUILESS_MAIN(RecordModelsTest)
#include "tst_recordmodels.moc"
