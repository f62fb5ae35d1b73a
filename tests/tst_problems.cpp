// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The problem banks of the two tables, the draws that pick from them, and
// the generator of sums and differences.

#include "problems/sums.h"
#include "problems/tables.h"
#include "support/testenvironment.h"

#include <QTest>

#include <array>
#include <map>

using namespace zorvan::problems;
using zorvan::testing::almostOne;

namespace {

// Serves a fixed list of draws and counts what is taken.
struct Script
{
    QList<float> draws;
    int taken = 0;
    NextDraw next()
    {
        return [this] {
            ++taken;
            return draws.isEmpty() ? 0.5f : draws.takeFirst();
        };
    }
};

} // namespace

class ProblemsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void multiplicationBankFollowsTheRule();
    void divisionBankFollowsTheRule();
    void tellingRows_data();
    void tellingRows();

    void drawFromOneStaysInRange_data();
    void drawFromOneStaysInRange();
    void tableDraws_data();
    void tableDraws();
    void tableDrawsNeverLeaveTheirRange();

    void sums_data();
    void sums();
    void sumRangesByButton();
    void sumsStayInTheirRange_data();
    void sumsStayInTheirRange();
    void unsignedGenerationKeepsSignText2();
};

void ProblemsTest::multiplicationBankFollowsTheRule()
{
    const TableBank &bank = multiplicationBank();
    QCOMPARE(bank.facts.size(), 128);
    std::map<QString, int> seen;
    for (int g = 0; g < 8; ++g) {
        const int k = g + 2;
        for (int n = 0; n < 16; ++n) {
            const int entry = 16 * g + 1 + n;
            const int j = n % 8 + 2;
            const int first = n < 8 ? k : j;
            const int second = n < 8 ? j : k;
            const Fact &fact = bank.entry(entry);
            QCOMPARE(fact.text, QStringLiteral("%1 x %2 =").arg(first).arg(second));
            QCOMPARE(fact.text.size(), 7);
            QCOMPARE(fact.first, first);
            QCOMPARE(fact.operation, u'x');
            QCOMPARE(fact.second, second);
            QCOMPARE(fact.answer, k * j);
            ++seen[fact.text];
        }
    }
    QCOMPARE(seen.size(), std::size_t(64));
    for (const auto &[text, count] : seen)
        QVERIFY2(count == 2, qPrintable(text));
}

void ProblemsTest::divisionBankFollowsTheRule()
{
    const TableBank &bank = divisionBank();
    QCOMPARE(bank.facts.size(), 72);
    QSet<QString> texts;
    for (int g = 0; g < 8; ++g) {
        const int d = g + 2;
        for (int q = 1; q <= 9; ++q) {
            const Fact &fact = bank.entry(9 * g + q);
            QCOMPARE(fact.text, QStringLiteral("%1 : %2 =").arg(d * q).arg(d));
            QCOMPARE(fact.first, d * q);
            QCOMPARE(fact.operation, u':');
            QCOMPARE(fact.second, d);
            QCOMPARE(fact.answer, q);
            texts.insert(fact.text);
        }
    }
    QCOMPARE(texts.size(), 72);
}

void ProblemsTest::tellingRows_data()
{
    QTest::addColumn<bool>("multiplication");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("answer");
    struct Row
    {
        bool multiplication;
        int entry;
        const char *problem;
        const char *answer;
    };
    const Row rows[] = {
        {true, 1, "2 x 2 =", "4"},    {true, 2, "2 x 3 =", "6"},    {true, 8, "2 x 9 =", "18"},
        {true, 9, "2 x 2 =", "4"},    {true, 10, "3 x 2 =", "6"},   {true, 16, "9 x 2 =", "18"},
        {true, 17, "3 x 2 =", "6"},   {true, 24, "3 x 9 =", "27"},  {true, 25, "2 x 3 =", "6"},
        {true, 113, "9 x 2 =", "18"}, {true, 120, "9 x 9 =", "81"}, {true, 121, "2 x 9 =", "18"},
        {true, 127, "8 x 9 =", "72"}, {true, 128, "9 x 9 =", "81"}, {false, 1, "2 : 2 =", "1"},
        {false, 2, "4 : 2 =", "2"},   {false, 9, "18 : 2 =", "9"},  {false, 10, "3 : 3 =", "1"},
        {false, 18, "27 : 3 =", "9"}, {false, 64, "9 : 9 =", "1"},  {false, 65, "18 : 9 =", "2"},
        {false, 71, "72 : 9 =", "8"}, {false, 72, "81 : 9 =", "9"},
    };
    for (const Row &r : rows) {
        QTest::addRow("%s %d", r.multiplication ? "x" : ":", r.entry)
            << r.multiplication << r.entry << QString::fromUtf8(r.problem) << QString::fromUtf8(r.answer);
    }
}

void ProblemsTest::tellingRows()
{
    QFETCH(bool, multiplication);
    QFETCH(int, entry);
    const Fact &fact = (multiplication ? multiplicationBank() : divisionBank()).entry(entry);
    QTEST(fact.text, "problem");
    QTEST(QString::number(fact.answer), "answer");
}

void ProblemsTest::drawFromOneStaysInRange_data()
{
    QTest::addColumn<int>("bound");
    QTest::addColumn<float>("r");
    QTest::addColumn<int>("expected");
    for (const int bound : {2, 3, 9, 16, 19, 20, 71, 127}) {
        QTest::addRow("%d at 0", bound) << bound << 0.0f << 1;
        QTest::addRow("%d below 1", bound) << bound << almostOne << bound;
        QTest::addRow("%d at 1/2", bound) << bound << 0.5f << bound / 2 + 1;
    }
    QTest::newRow("bound 0") << 0 << almostOne << 1;
    QTest::newRow("bound -1 at 0") << -1 << 0.0f << 1;
    QTest::newRow("bound -1 above 0") << -1 << 0.25f << 0;
}

void ProblemsTest::drawFromOneStaysInRange()
{
    QFETCH(int, bound);
    QFETCH(float, r);
    QTEST(drawFromOne(bound, r), "expected");
}

void ProblemsTest::tableDraws_data()
{
    QTest::addColumn<bool>("multiplication");
    QTest::addColumn<int>("group");
    QTest::addColumn<bool>("test");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("taken");

    const QList<float> low{0.0f, 0.0f};
    const QList<float> high{almostOne, almostOne};
    QTest::newRow("x training 2, r=0") << true << 0 << false << false << low << 1 << 1;
    QTest::newRow("x training 2, r<1") << true << 0 << false << false << high << 16 << 1;
    QTest::newRow("x training 9, r=0") << true << 7 << false << false << low << 113 << 1;
    QTest::newRow("x training 9, r<1") << true << 7 << false << false << high << 128 << 1;
    QTest::newRow("x test, r=0") << true << 7 << true << false << low << 1 << 2;
    QTest::newRow("x test, r<1") << true << 7 << true << false << high << 127 << 2;
    QTest::newRow("x whole, r=0") << true << 0 << false << true << low << 1 << 2;
    QTest::newRow("x whole, r<1") << true << 3 << false << true << high << 127 << 2;
    QTest::newRow("x test replaces the group draw")
        << true << 7 << true << false << QList<float>{almostOne, 0.5f} << 64 << 2;
    QTest::newRow(": training 2, r<1") << false << 0 << false << false << high << 9 << 1;
    QTest::newRow(": training 9, r=0") << false << 7 << false << false << low << 64 << 1;
    QTest::newRow(": training 9, r<1") << false << 7 << false << false << high << 72 << 1;
    QTest::newRow(": test, r=0") << false << 7 << true << false << low << 1 << 2;
    QTest::newRow(": test, r<1") << false << 7 << true << false << high << 71 << 2;
    QTest::newRow(": whole, r<1") << false << 5 << false << true << high << 71 << 2;
}

void ProblemsTest::tableDraws()
{
    QFETCH(bool, multiplication);
    QFETCH(int, group);
    QFETCH(bool, test);
    QFETCH(bool, whole);
    QFETCH(QList<float>, draws);
    Script script{draws};
    const TableBank &bank = multiplication ? multiplicationBank() : divisionBank();
    QTEST(drawTableEntry(bank, group, test, whole, script.next()), "entry");
    QTEST(script.taken, "taken");
}

void ProblemsTest::tableDrawsNeverLeaveTheirRange()
{
    // Every float of a fine grid over [0, 1), and the top few below 1.
    QList<float> grid;
    for (int i = 0; i < 4096; ++i)
        grid << float(i) / 4096.0f;
    float top = almostOne;
    for (int i = 0; i < 64; ++i, top = std::nextafter(top, 0.0f))
        grid << top;
    for (const bool multiplication : {true, false}) {
        const TableBank &bank = multiplication ? multiplicationBank() : divisionBank();
        for (const float r : grid) {
            for (int g = 0; g < 8; ++g) {
                const int entry = drawTableEntry(bank, g, false, false, [r] { return r; });
                QVERIFY(entry >= bank.groupSize * g + 1 && entry <= bank.groupSize * (g + 1));
            }
            const int entry = drawTableEntry(bank, 7, true, false, [r] { return r; });
            QVERIFY(entry >= 1 && entry <= bank.wholeTableSize);
        }
    }
}

void ProblemsTest::sums_data()
{
    QTest::addColumn<int>("rangeMax");
    QTest::addColumn<bool>("signedMode");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("first"); // with its sign
    QTest::addColumn<QChar>("operation");
    QTest::addColumn<int>("operandB");

    // Unsigned: first number, operation, second number.
    QTest::newRow("0-10 sum") << 9 << false << QList<float>{0.7f, 0.2f, 0.5f} << "7 + 2 =" << 9 << 7
                              << QChar(u'+') << 2;
    QTest::newRow("0-10 only 9 + 1 makes 10")
        << 9 << false << QList<float>{almostOne, 0.0f, almostOne} << "9 + 1 =" << 10 << 9 << QChar(u'+') << 1;
    QTest::newRow("0-10 difference of equals")
        << 9 << false << QList<float>{0.5f, 0.5f, almostOne} << "5 - 5 =" << 0 << 5 << QChar(u'-') << 5;
    QTest::newRow("0-20 difference") << 19 << false << QList<float>{0.6f, 0.9f, 0.3f} << "12 - 4 =" << 8 << 12
                                     << QChar(u'-') << 4;
    QTest::newRow("0-20 largest sum")
        << 19 << false << QList<float>{almostOne, 0.1f, 0.4f} << "19 + 1 =" << 20 << 19 << QChar(u'+') << 1;
    QTest::newRow("program start, +, r>0")
        << 0 << false << QList<float>{0.3f, 0.1f, 0.5f} << "1 + 0 =" << 1 << 1 << QChar(u'+') << 0;
    QTest::newRow("program start, +, r=0")
        << 0 << false << QList<float>{0.3f, 0.1f, 0.0f} << "1 + 1 =" << 2 << 1 << QChar(u'+') << 1;
    QTest::newRow("program start, -")
        << 0 << false << QList<float>{0.3f, 0.7f, 0.5f} << "1 - 1 =" << 0 << 1 << QChar(u'-') << 1;

    // Signed: first number, second number, pattern.
    QTest::newRow("+a - b") << 10 << true << QList<float>{0.6f, 0.5f, 0.0f} << "+7 - 2 =" << 5 << 7
                            << QChar(u'-') << 2;
    QTest::newRow("-a + b") << 10 << true << QList<float>{0.6f, 0.9f, 0.5f} << "-7 + 3 =" << -4 << -7
                            << QChar(u'+') << 3;
    QTest::newRow("-a - b") << 10 << true << QList<float>{0.6f, 0.9f, almostOne} << "-7 - 3 =" << -10 << -7
                            << QChar(u'-') << 3;
    QTest::newRow("-a - b, a at the top") << 20 << true << QList<float>{almostOne, almostOne, almostOne}
                                          << "-20 - 1 =" << -21 << -20 << QChar(u'-') << 1;
    QTest::newRow("+a - b, small") << 20 << true << QList<float>{0.0f, 0.0f, 0.0f} << "+1 - 1 =" << 0 << 1
                                   << QChar(u'-') << 1;
    QTest::newRow("-a + b, largest") << 20 << true << QList<float>{0.0f, almostOne, 0.4f} << "-1 + 19 =" << 18
                                     << -1 << QChar(u'+') << 19;
}

void ProblemsTest::sums()
{
    QFETCH(int, rangeMax);
    QFETCH(bool, signedMode);
    QFETCH(QList<float>, draws);
    Script script{draws};
    SumProblem problem;
    problem.rangeMax = std::int16_t(rangeMax);
    problem.signedMode = signedMode;
    generateSum(problem, script.next());
    QTEST(problem.text, "text");
    QTEST(int(problem.operandB), "operandB");
    QCOMPARE(script.taken, 3);
    QVERIFY(problem.text.endsWith(QStringLiteral(" =")));

    const Fact fact = problem.fact();
    QCOMPARE(fact.text, problem.text);
    QTEST(fact.answer, "answer");
    QTEST(fact.first, "first");
    QTEST(fact.operation, "operation");
    QTEST(fact.second, "operandB");
}

void ProblemsTest::sumRangesByButton()
{
    const std::array<std::pair<int, bool>, 4> expected{{{9, false}, {19, false}, {10, true}, {20, true}}};
    for (int button = 0; button < 4; ++button) {
        QCOMPARE(int(trainingRange(button).rangeMax), expected[button].first);
        QCOMPARE(trainingRange(button).signedMode, expected[button].second);
    }
    QCOMPARE(int(unsignedTestRange.rangeMax), 19);
    QVERIFY(!unsignedTestRange.signedMode);
    QCOMPARE(int(signedTestRange.rangeMax), 20);
    QVERIFY(signedTestRange.signedMode);
}

void ProblemsTest::sumsStayInTheirRange_data()
{
    QTest::addColumn<int>("rangeMax");
    QTest::addColumn<bool>("signedMode");
    QTest::newRow("0 - 10") << 9 << false;
    QTest::newRow("0 - 20") << 19 << false;
    QTest::newRow("-10+10") << 10 << true;
    QTest::newRow("-20+20") << 20 << true;
}

void ProblemsTest::sumsStayInTheirRange()
{
    QFETCH(int, rangeMax);
    QFETCH(bool, signedMode);
    QList<float> grid;
    for (int i = 0; i < 24; ++i)
        grid << float(i) / 24.0f;
    grid << almostOne;
    QSet<QString> texts;
    for (const float a : grid) {
        for (const float b : grid) {
            for (const float c : grid) {
                Script script{{a, b, c}};
                SumProblem p;
                p.rangeMax = std::int16_t(rangeMax);
                p.signedMode = signedMode;
                generateSum(p, script.next());
                texts.insert(p.text);
                const int answer = p.fact().answer;
                QVERIFY(p.operandA >= 1 && p.operandA <= rangeMax);
                QVERIFY2(p.operandB >= 1, qPrintable(p.text));
                if (signedMode) {
                    QVERIFY2(answer >= -rangeMax - 1 && answer <= rangeMax - 1, qPrintable(p.text));
                } else {
                    QVERIFY2(answer >= 0 && answer <= rangeMax + 1, qPrintable(p.text));
                    if (answer == rangeMax + 1)
                        QCOMPARE(p.text, QStringLiteral("%1 + 1 =").arg(rangeMax));
                }
            }
        }
    }
    // The second number varies: far more than one problem per first number.
    QVERIFY(texts.size() > 3LL * rangeMax);
}

void ProblemsTest::unsignedGenerationKeepsSignText2()
{
    SumProblem p;
    p.rangeMax = 9;
    p.signText2 = QStringLiteral("+");
    Script script{{0.5f, 0.7f, 0.5f}};
    generateSum(p, script.next());
    QCOMPARE(p.signText2, QStringLiteral("+"));
    QCOMPARE(p.signText1, QStringLiteral("-"));
}

QTEST_APPLESS_MAIN(ProblemsTest)
#include "tst_problems.moc"
