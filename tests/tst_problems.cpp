// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// What a fact is (reading, answer, grid, forms), the problem banks of the
// two tables, the draws that pick from them, and the generator of sums and
// differences.

#include "problems/fact.h"
#include "problems/sums.h"
#include "problems/tables.h"
#include "support/testenvironment.h"

#include <QTest>

#include <array>
#include <map>
#include <optional>

using namespace zorvan::problems;
using zorvan::testing::almostOne;

// Registers the exercise enum and an optional grid place with Qt's meta-type system, so the data
// functions below can use them as column types and the tests can fetch them with QFETCH and
// compare them with QTEST.
Q_DECLARE_METATYPE(zorvan::problems::Exercise)
Q_DECLARE_METATYPE(std::optional<zorvan::problems::GridPlace>)

namespace {

// Serves a fixed list of draws and counts what is taken.
struct Script
{
    // The draws to hand out, front first; a draw taken is removed from the list.
    QList<float> draws;
    // Counts every call of the returned callable, including calls made after the list has run out,
    // so a test can check how many draws a generator used.
    int taken = 0;
    // The returned callable holds this Script's pointer, so the Script must outlive every use of
    // it; each call takes the next scripted draw.
    NextDraw next()
    {
        return [this] {
            ++taken;
            // An empty list yields 0.5 from then on rather than failing, so a generator that draws
            // more than scripted still gets a value, and the extra draw shows up only in `taken`.
            return draws.isEmpty() ? 0.5f : draws.takeFirst();
        };
    }
};

} // namespace

// Runs without a QApplication; the slots cover reading a fact and its forms and grid place, the
// two table banks, the draws that pick bank entries, and the sums generator driven by scripted
// draws.
class ProblemsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readFact_data();
    void readFact();
    void factOf_data();
    void factOf();
    void forms_data();
    void forms();
    void gridPlace_data();
    void gridPlace();
    void everyCellRoundTrips_data();
    void everyCellRoundTrips();
    void exerciseFact_data();
    void exerciseFact();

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

// Each row gives a written fact and what it should read as. An empty text marks input that must be
// rejected, and then the other columns are unused. Accepted input has single blanks round a sign,
// an optional sign on the first number only, and at most four digits per number. A division must
// be whole and must not divide by zero. The shown times sign "×" reads as the written "x", so "7 ×
// 8" gives "7 x 8 =" with answer 56.
void ProblemsTest::readFact_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("text"); // empty: no fact
    QTest::addColumn<int>("first");
    QTest::addColumn<QChar>("operation");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("answer");

    QTest::newRow("product") << "7 x 8"
                             << "7 x 8 =" << 7 << QChar(u'x') << 8 << 56;
    QTest::newRow("the times sign as shown") << "7 × 8"
                                             << "7 x 8 =" << 7 << QChar(u'x') << 8 << 56;
    QTest::newRow("quotient") << "56 : 8"
                              << "56 : 8 =" << 56 << QChar(u':') << 8 << 7;
    QTest::newRow("0 : 5") << "0 : 5"
                           << "0 : 5 =" << 0 << QChar(u':') << 5 << 0;
    QTest::newRow("sum") << "7 + 3"
                         << "7 + 3 =" << 7 << QChar(u'+') << 3 << 10;
    QTest::newRow("difference") << "15 - 8"
                                << "15 - 8 =" << 15 << QChar(u'-') << 8 << 7;
    QTest::newRow("signed, plus") << "+7 - 4"
                                  << "+7 - 4 =" << 7 << QChar(u'-') << 4 << 3;
    QTest::newRow("signed, minus") << "-7 + 1"
                                   << "-7 + 1 =" << -7 << QChar(u'+') << 1 << -6;
    QTest::newRow("the -20 + 20 range, lowest") << "-20 - 20"
                                                << "-20 - 20 =" << -20 << QChar(u'-') << 20 << -40;
    QTest::newRow("the -10 + 10 range") << "-10 + 10"
                                        << "-10 + 10 =" << -10 << QChar(u'+') << 10 << 0;
    QTest::newRow("four digits, the most") << "9999 x 9999"
                                           << "9999 x 9999 =" << 9999 << QChar(u'x') << 9999 << 99980001;
    // Five digits in either number are refused; the largest accepted product, 9999 x 9999 =
    // 99980001, still fits an int.
    QTest::newRow("five digits first") << "10000 x 2"
                                       << "" << 0 << QChar() << 0 << 0;
    QTest::newRow("five digits second") << "2 x 10000"
                                        << "" << 0 << QChar() << 0 << 0;
    QTest::newRow("nine digits") << "999999999 + 999999999"
                                 << "" << 0 << QChar() << 0 << 0;
    QTest::newRow("a division that is not whole") << "55 : 8"
                                                  << "" << 0 << QChar() << 0 << 0;
    QTest::newRow("by 0") << "5 : 0"
                          << "" << 0 << QChar() << 0 << 0;
    // A fact is written without its " =": a problem text as shown on screen is not a fact here,
    // and factOf is what strips it.
    QTest::newRow("with its equals sign") << "7 x 8 ="
                                          << "" << 0 << QChar() << 0 << 0;
    QTest::newRow("a blank before") << " 7 x 8"
                                    << "" << 0 << QChar() << 0 << 0;
    QTest::newRow("two blanks") << "7  x 8"
                                << "" << 0 << QChar() << 0 << 0;
    QTest::newRow("no blanks") << "7x8"
                               << "" << 0 << QChar() << 0 << 0;
    QTest::newRow("another sign") << "7 * 8"
                                  << "" << 0 << QChar() << 0 << 0;
    QTest::newRow("a signed second number") << "7 x -8"
                                            << "" << 0 << QChar() << 0 << 0;
    QTest::newRow("two signs") << "+-7 + 1"
                               << "" << 0 << QChar() << 0 << 0;
    QTest::newRow("a sign alone") << "x"
                                  << "" << 0 << QChar() << 0 << 0;
    QTest::newRow("empty") << ""
                           << "" << 0 << QChar() << 0 << 0;
}

void ProblemsTest::readFact()
{
    QFETCH(QString, written);
    QFETCH(QString, text);
    const std::optional<Fact> fact = zorvan::problems::readFact(written);
    // readFact and readFactNumbers must agree on every row about whether the input is a fact at
    // all.
    QCOMPARE(fact.has_value(), !text.isEmpty());
    QCOMPARE(readFactNumbers(written).has_value(), !text.isEmpty());
    if (!fact)
        return;
    QCOMPARE(fact->text, text);
    QTEST(fact->first, "first");
    QTEST(fact->operation, "operation");
    QTEST(fact->second, "second");
    QTEST(fact->answer, "answer");
    // readFactNumbers yields the same numbers, sign and answer but leaves the text empty; once the
    // text is copied in, the two must compare equal field for field.
    Fact numbers = *readFactNumbers(written);
    QVERIFY(numbers.text.isEmpty());
    numbers.text = fact->text;
    QCOMPARE(numbers, *fact);
}

// factOf takes a problem as shown and cuts it to its fact: blanks on both ends and the trailing
// "=" go, and a text with no "=" comes back unchanged.
void ProblemsTest::factOf_data()
{
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("fact");
    QTest::newRow("multiplication") << "7 x 8 ="
                                    << "7 x 8";
    QTest::newRow("division") << "56 : 8 ="
                              << "56 : 8";
    QTest::newRow("signed sum") << "+7 - 4 ="
                                << "+7 - 4";
    QTest::newRow("blanks around") << "  7 + 3 =  "
                                   << "7 + 3";
    QTest::newRow("no equals sign") << "7 + 3"
                                    << "7 + 3";
}

void ProblemsTest::factOf()
{
    QFETCH(QString, problem);
    QTEST(zorvan::problems::factOf(problem).toString(), "fact");
}

// Each row pairs a written fact with its shown form; only the times sign differs, "x" becoming
// "×".
void ProblemsTest::forms_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("shown");
    QTest::newRow("product") << "7 x 8"
                             << "7 × 8";
    QTest::newRow("quotient") << "56 : 8"
                              << "56 : 8";
    QTest::newRow("signed sum") << "+7 - 4"
                                << "+7 - 4";
}

void ProblemsTest::forms()
{
    QFETCH(QString, written);
    QFETCH(QString, shown);
    const std::optional<Fact> fact = zorvan::problems::readFact(written);
    QVERIFY(fact);
    // writtenFact must give back exactly the text it was read from, and the shown form must read
    // back as the same fact, so either form can be stored and reread.
    QCOMPARE(writtenFact(*fact), written);
    QCOMPARE(shownFact(written), shown);
    // The shown form reads back as the same fact.
    QCOMPARE(zorvan::problems::readFact(shown), fact);
}

// Multiplication cells sit at row first factor, column second factor, both 2 to 9, so 7 x 8 and 8
// x 7 are different cells. Division cells sit at row divisor, column quotient, with quotients 1 to
// 9: 56 : 8 is row 8, column 7. So 0 : 5 (quotient 0), 90 : 9 (quotient 10) and any fact of the
// other operation have no cell.
void ProblemsTest::gridPlace_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<QString>("written");
    QTest::addColumn<std::optional<GridPlace>>("place");
    // Short makers for the expected column: a cell at (row, column), or no cell.
    const auto at = [](int row, int column) { return std::optional(GridPlace{row, column}); };
    const std::optional<GridPlace> off;
    const Exercise times = Exercise::Multiplication;
    const Exercise divided = Exercise::Division;
    QTest::newRow("7 x 8") << times << "7 x 8" << at(7, 8);
    QTest::newRow("8 x 7 is a cell of its own") << times << "8 x 7" << at(8, 7);
    QTest::newRow("2 x 2") << times << "2 x 2" << at(2, 2);
    QTest::newRow("9 x 9") << times << "9 x 9" << at(9, 9);
    QTest::newRow("1 x 5 is off the grid") << times << "1 x 5" << off;
    QTest::newRow("10 x 2 is off the grid") << times << "10 x 2" << off;
    QTest::newRow("-7 x 8 is off the grid") << times << "-7 x 8" << off;
    QTest::newRow("56 : 8 is divisor 8, quotient 7") << divided << "56 : 8" << at(8, 7);
    QTest::newRow("2 : 2") << divided << "2 : 2" << at(2, 1);
    QTest::newRow("81 : 9") << divided << "81 : 9" << at(9, 9);
    QTest::newRow("0 : 5 has quotient 0") << divided << "0 : 5" << off;
    QTest::newRow("90 : 9 has quotient 10") << divided << "90 : 9" << off;
    QTest::newRow("a product in division") << divided << "7 x 8" << off;
    QTest::newRow("a quotient in multiplication") << times << "56 : 8" << off;
    QTest::newRow("sums have no grid") << Exercise::Sums << "7 + 3" << off;
}

void ProblemsTest::gridPlace()
{
    QFETCH(Exercise, exercise);
    QFETCH(QString, written);
    const std::optional<Fact> fact = zorvan::problems::readFact(written);
    QVERIFY(fact);
    // The overload taking an operation and two numbers must refuse an empty operation, even with
    // numbers that do have a cell.
    QTEST(zorvan::problems::gridPlace(exercise, *fact), "place");
    // A text that is no fact has no place either.
    QCOMPARE(zorvan::problems::gridPlace(exercise, QChar(), fact->first, fact->second),
             std::optional<GridPlace>());
}

// Cell counts follow from the grid ranges: 8 × 8 = 64 for multiplication, 8 divisors × 9 quotients
// = 72 for division.
void ProblemsTest::everyCellRoundTrips_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<int>("cells");
    QTest::addColumn<QString>("corner"); // the last row's last cell
    QTest::newRow("multiplication") << Exercise::Multiplication << 64 << "9 x 9 =";
    QTest::newRow("division") << Exercise::Division << 72 << "81 : 9 =";
}

// Walks every cell and requires a round trip: gridFact of a cell must come back to the same cell
// through gridPlace. Writing the fact and reading it again must give the same fact, both plainly
// and as an exercise fact. Distinct texts must equal the cell count, so no two cells share a fact.
void ProblemsTest::everyCellRoundTrips()
{
    QFETCH(Exercise, exercise);
    const std::optional<TableGrid> grid = tableGrid(exercise);
    QVERIFY(grid);
    QTEST(grid->cells(), "cells");
    QTEST(gridFact(exercise, grid->lastRow(), grid->lastColumn()).text, "corner");
    QSet<QString> texts;
    for (int row = grid->firstRow; row <= grid->lastRow(); ++row) {
        for (int column = grid->firstColumn; column <= grid->lastColumn(); ++column) {
            const Fact fact = gridFact(exercise, row, column);
            QCOMPARE(zorvan::problems::gridPlace(exercise, fact), std::optional(GridPlace{row, column}));
            QCOMPARE(zorvan::problems::readFact(writtenFact(fact)), std::optional(fact));
            QCOMPARE(zorvan::problems::exerciseFact(exercise, writtenFact(fact)), std::optional(fact));
            texts.insert(fact.text);
        }
    }
    QCOMPARE(texts.size(), grid->cells());
    // Every fact of the table's bank has its cell.
    const TableBank &bank = exercise == Exercise::Multiplication ? multiplicationBank() : divisionBank();
    // The reverse direction: no bank entry may lie outside the grid, even though the
    // multiplication bank repeats each fact twice.
    for (const Fact &fact : bank.facts)
        QVERIFY2(zorvan::problems::gridPlace(exercise, fact), qPrintable(fact.text));
    // Sums have no grid, so tableGrid gives nothing for them.
    QVERIFY(!tableGrid(Exercise::Sums));
}

// exerciseFact is looser than readFact: it allows blanks round the whole text and leading zeros
// ("07 x 8" as the grid writes it). It also checks the fact against the exercise: sums must keep
// both numbers within 20, which is why "70 + 3" fails. Tables must stay on their grid, and the
// operation must match the exercise.
void ProblemsTest::exerciseFact_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("shown"); // empty: none
    QTest::addColumn<int>("answer");

    QTest::newRow("multiplication") << Exercise::Multiplication << "7 x 8"
                                    << "7 x 8 =" << 56;
    QTest::newRow("the times sign") << Exercise::Multiplication << "7 × 8"
                                    << "7 x 8 =" << 56;
    QTest::newRow("written as the grid writes it") << Exercise::Multiplication << "07 x 8"
                                                   << "7 x 8 =" << 56;
    QTest::newRow("blanks around") << Exercise::Multiplication << " 7 x 8 "
                                   << "7 x 8 =" << 56;
    QTest::newRow("division") << Exercise::Division << "56 : 8"
                              << "56 : 8 =" << 7;
    QTest::newRow("sum") << Exercise::Sums << "7 + 3"
                         << "7 + 3 =" << 10;
    QTest::newRow("signed sum") << Exercise::Sums << "-7 - 4"
                                << "-7 - 4 =" << -11;
    QTest::newRow("the widest range's ends") << Exercise::Sums << "-20 - 20"
                                             << "-20 - 20 =" << -40;
    QTest::newRow("first number beyond it") << Exercise::Sums << "-21 + 1"
                                            << "" << 0;
    QTest::newRow("second number beyond it") << Exercise::Sums << "+7 - 21"
                                             << "" << 0;
    QTest::newRow("off the table") << Exercise::Multiplication << "12 x 12"
                                   << "" << 0;
    QTest::newRow("another exercise's") << Exercise::Sums << "7 x 8"
                                        << "" << 0;
    QTest::newRow("a sum in a table") << Exercise::Division << "7 + 3"
                                      << "" << 0;
    QTest::newRow("sum too large") << Exercise::Sums << "70 + 3"
                                   << "" << 0;
    QTest::newRow("no problem") << Exercise::Division << "=;\""
                                << "" << 0;
    QTest::newRow("empty") << Exercise::Multiplication << ""
                           << "" << 0;
}

void ProblemsTest::exerciseFact()
{
    QFETCH(Exercise, exercise);
    QFETCH(QString, written);
    QFETCH(QString, shown);
    const std::optional<Fact> found = zorvan::problems::exerciseFact(exercise, written);
    QCOMPARE(found.has_value(), !shown.isEmpty());
    if (found) {
        QCOMPARE(found->text, shown);
        QTEST(found->answer, "answer");
    }
}

// The multiplication bank has 128 entries, numbered from 1, in eight groups of 16, one per factor
// k from 2 to 9. In group g, entry 16g + 1 + n is k x j for n < 8 and j x k after, with j = n mod
// 8 + 2. For example, g = 1, n = 8 gives entry 25, j = 2, "2 x 3 =".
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
    // Each of the 64 facts appears exactly twice. For j ≠ k, k x j comes once in group k and once
    // in group j. A square k x k comes twice within its own group, at n = k − 2 and n = k + 6.
    QCOMPARE(seen.size(), std::size_t(64));
    for (const auto &[text, count] : seen)
        QVERIFY2(count == 2, qPrintable(text));
}

// The division bank has 72 entries, nine per divisor d from 2 to 9. Entry 9g + q is (d·q) : d with
// answer q. Entry 18 is g = 1, q = 9, giving "27 : 3 =" with answer 9. No text repeats.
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

// Spot checks of single entries by number, chosen at the edges of groups, such as entries 16 and
// 17 or 64 and 65, where an off-by-one in the numbering would show.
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
        // Row names such as "x 25" or ": 64" name the bank and the entry number.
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

// Every row fits floor(bound × r) + 1. At r = 0 the result is 1, just below 1 it is bound, and at
// one half bound 9 gives 4 + 1 = 5. Bounds of 0 and −1 are included to pin what comes out when the
// bound is not positive.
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

// Training draws once within group g's block. For multiplication group 7 that is entries 113 to
// 128, and for division group 7 it is entries 64 to 72. A test or whole-table draw takes two draws
// and spans the bank from entry 1. There the top draw reaches only 127 or 71, one short of the
// last entry, and the group given plays no part.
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
    // With draws {almostOne, 0.5} the entry is 64, which is floor(127 × 0.5) + 1: the second draw
    // alone picks the entry, and the first is used up without placing it in group 7's block.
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

// Draws come from an even grid of 4096 steps over [0, 1), plus the 64 floats just below 1 stepped
// down with nextafter, where rounding of a product with the bound is most likely to overshoot.
// Training entries must stay inside their group's block of groupSize, and test entries within 1 to
// wholeTableSize.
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
            // Group 7 with the test flag: the group is given but a test draw ignores it.
            const int entry = drawTableEntry(bank, 7, true, false, [r] { return r; });
            QVERIFY(entry >= 1 && entry <= bank.wholeTableSize);
        }
    }
}

// Unsigned rows draw the first number, then the operation, then the second number; signed rows
// draw the first number, then the second, then the sign pattern. rangeMax is 9 or 19 for the
// unsigned ranges 0–10 and 0–20, and 10 or 20 for the signed ones. The first number follows
// drawFromOne: 0.7 with rangeMax 9 gives floor(6.3) + 1 = 7.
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
    // An unsigned sum may reach rangeMax + 1 only as rangeMax + 1 itself, here 9 + 1 = 10.
    QTest::newRow("0-10 only 9 + 1 makes 10")
        << 9 << false << QList<float>{almostOne, 0.0f, almostOne} << "9 + 1 =" << 10 << 9 << QChar(u'+') << 1;
    QTest::newRow("0-10 difference of equals")
        << 9 << false << QList<float>{0.5f, 0.5f, almostOne} << "5 - 5 =" << 0 << 5 << QChar(u'-') << 5;
    QTest::newRow("0-20 difference") << 19 << false << QList<float>{0.6f, 0.9f, 0.3f} << "12 - 4 =" << 8 << 12
                                     << QChar(u'-') << 4;
    QTest::newRow("0-20 largest sum")
        << 19 << false << QList<float>{almostOne, 0.1f, 0.4f} << "19 + 1 =" << 20 << 19 << QChar(u'+') << 1;
    // rangeMax 0 is the state before any range is chosen: the first number is 1, and the last draw
    // decides whether the second is 0 or 1.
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
    // With a at 20 the second number is 1, so −a − b reaches −21, one past the range.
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
    // Every row takes exactly three draws, whatever the range or mode.
    QCOMPARE(script.taken, 3);
    QVERIFY(problem.text.endsWith(QStringLiteral(" =")));

    // fact() rebuilds a Fact from the generated problem with the same text. Its second number is
    // operandB, and its first is the signed first number.
    const Fact fact = problem.fact();
    QCOMPARE(fact.text, problem.text);
    QTEST(fact.answer, "answer");
    QTEST(fact.first, "first");
    QTEST(fact.operation, "operation");
    QTEST(fact.second, "operandB");
}

void ProblemsTest::sumRangesByButton()
{
    // Buttons 0 to 3 pick the two unsigned ranges, then the two signed ones. The two test ranges
    // match the wider range of each kind.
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

// Each draw takes 25 values, 24 even steps and almostOne, giving 15625 problems per range. Each
// must keep its first number within 1 to rangeMax and its second at least 1. A signed answer must
// lie within −rangeMax − 1 to rangeMax − 1, so −21 to 19 for the widest range. An unsigned answer
// must lie within 0 to rangeMax + 1.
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
                    // The top unsigned answer is allowed in one form only, rangeMax + 1.
                    if (answer == rangeMax + 1)
                        QCOMPARE(p.text, QStringLiteral("%1 + 1 =").arg(rangeMax));
                }
            }
        }
    }
    // The second number varies: far more than one problem per first number.
    QVERIFY(texts.size() > 3LL * rangeMax);
}

// The unsigned generator must leave signText2 as it found it. The operation draw of 0.7, which
// gives a difference in the sums rows, sets signText1 to "-".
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

// No QApplication is made, since no test here shows a widget.
QTEST_APPLESS_MAIN(ProblemsTest)
#include "tst_problems.moc"
