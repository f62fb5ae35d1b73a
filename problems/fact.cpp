// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "problems/fact.h"

#include "problems/sums.h"

#include <cstdlib>

namespace zorvan::problems {

namespace {

constexpr QChar timesSign = u'×';

// One to mostFactDigits decimal digits from `at` on, and no digit after them.
bool readNumber(QStringView text, qsizetype &at, int &value)
{
    const qsizetype start = at;
    value = 0;
    while (at < text.size() && text.at(at) >= u'0' && text.at(at) <= u'9') {
        // Fails on a fifth digit instead of stopping before it, so "12345" is no number at all
        // rather than 1234 followed by a digit. The largest number read, 9999, keeps every answer
        // within an int.
        if (at - start == mostFactDigits)
            return false;
        value = value * 10 + (text.at(at++).unicode() - u'0');
    }
    // False when no digit stands at `at`. On success `at` points just past the last digit.
    return at > start;
}

// Only the four operations readFactNumbers lets through come here, so '-' takes the default. ':'
// comes only with a nonzero divisor that divides exactly.
int answerOf(int first, QChar operation, int second)
{
    switch (operation.unicode()) {
    case u'x':
        return first * second;
    case u':':
        return first / second;
    case u'+':
        return first + second;
    default:
        return first - second;
    }
}

} // namespace

std::optional<Fact> readFactNumbers(QStringView written)
{
    Fact fact;
    qsizetype at = 0;
    // The sign is skipped and the digits are read without it. The sign is applied only after the
    // division check, whose result it cannot change.
    const bool negative = written.startsWith(u'-');
    if (negative || written.startsWith(u'+'))
        ++at;
    // After the first number there must be at least a blank, the sign, a blank and one digit.
    // Checking the length first keeps at(at + 2) in range; "7 x 8" leaves 4 characters from at =
    // 1.
    if (!readNumber(written, at, fact.first) || written.size() - at < 4 || written.at(at) != u' '
        || written.at(at + 2) != u' ')
        return std::nullopt;
    // "×" and "x" give the same operation.
    fact.operation = written.at(at + 1) == timesSign ? QChar(u'x') : written.at(at + 1);
    if (fact.operation != u'x' && fact.operation != u':' && fact.operation != u'+' && fact.operation != u'-')
        return std::nullopt;
    at += 3;
    // The second number must end the text, so "7 x 8 =" is no fact and "7 x -8" fails at the "-".
    if (!readNumber(written, at, fact.second) || at != written.size())
        return std::nullopt;
    // "56 : 8" passes; "57 : 8" and "5 : 0" are no facts.
    if (fact.operation == u':' && (fact.second == 0 || fact.first % fact.second != 0))
        return std::nullopt;
    if (negative)
        fact.first = -fact.first;
    fact.answer = answerOf(fact.first, fact.operation, fact.second);
    return fact;
}

std::optional<Fact> readFact(QStringView written)
{
    std::optional<Fact> fact = readFactNumbers(written);
    // Built from the text as written, so a leading "+" stays: "+7 - 4" gives "+7 - 4 =", and "7 ×
    // 8" gives "7 x 8 =".
    if (fact)
        fact->text = written.toString().replace(timesSign, u'x') + QStringLiteral(" =");
    return fact;
}

QStringView factOf(QStringView problem)
{
    // Trimmed on both sides of the chop: "  7 x 8 = " becomes "7 x 8 =", then "7 x 8".
    QStringView fact = problem.trimmed();
    if (fact.endsWith(u'='))
        fact.chop(1);
    return fact.trimmed();
}

QString writtenFact(const Fact &fact)
{
    return factOf(fact.text).toString();
}

QString shownFact(QStringView written)
{
    // Only an "x" between blanks is replaced, as a written fact has it.
    return written.toString().replace(QStringLiteral(" x "), QStringLiteral(" × "));
}

std::optional<TableGrid> tableGrid(Exercise exercise)
{
    switch (exercise) {
    case Exercise::Multiplication:
        return TableGrid{2, 8, 2, 8};
    case Exercise::Division:
        return TableGrid{2, 8, 1, 9};
    case Exercise::Sums:
        break;
    }
    return std::nullopt;
}

std::optional<GridPlace> gridPlace(Exercise exercise, QChar operation, int first, int second)
{
    const std::optional<TableGrid> grid = tableGrid(exercise);
    // The operation must match the exercise: 'x' for multiplication, ':' for division. Sums have
    // no grid.
    if (!grid || operation != (exercise == Exercise::Multiplication ? u'x' : u':'))
        return std::nullopt;
    GridPlace place{first, second};
    if (exercise == Exercise::Division) {
        if (second == 0 || first % second != 0)
            return std::nullopt;
        // A division is placed by divisor and quotient: 56 : 8 is row 8, column 7.
        place = GridPlace{second, first / second};
    }
    // Off the grid: 1 x 5 (multiplication starts at 2), 9 : 9 in division is row 9, column 1 and
    // stays on it.
    if (place.row < grid->firstRow || place.row > grid->lastRow() || place.column < grid->firstColumn
        || place.column > grid->lastColumn())
        return std::nullopt;
    return place;
}

Fact gridFact(Exercise exercise, int row, int column)
{
    // Multiplication: row times column. Division: the row divides, the
    // column is the quotient.
    const bool times = exercise == Exercise::Multiplication;
    // The dividend is rebuilt from the cell: row 8, column 7 gives 56 : 8 with answer 7.
    const int first = times ? row : row * column;
    const QChar operation = times ? u'x' : u':';
    const int second = times ? column : row;
    return Fact{QStringLiteral("%1 %2 %3 =").arg(first).arg(operation).arg(second), first, operation, second,
                times ? row * column : column};
}

std::optional<Fact> exerciseFact(Exercise exercise, QStringView written)
{
    // readFact accepts no blanks around the fact, so they are trimmed here.
    std::optional<Fact> fact = readFact(written.trimmed());
    if (!fact)
        return std::nullopt;
    if (tableGrid(exercise)) {
        const std::optional<GridPlace> place = gridPlace(exercise, *fact);
        if (!place)
            return std::nullopt;
        // Rebuilt from the cell, so the text is the grid's own: "+7 x 8" gives "7 x 8 =". "-7 x 8"
        // has row -7 and was rejected above.
        return gridFact(exercise, place->row, place->column);
    }
    // The second number is read without a sign, so only the first needs abs: "-20 + 20" passes,
    // "-21 + 1" does not.
    constexpr int largest = signedTestRange.rangeMax;
    if ((fact->operation != u'+' && fact->operation != u'-') || std::abs(fact->first) > largest
        || fact->second > largest)
        return std::nullopt;
    return fact;
}

} // namespace zorvan::problems
