// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a fact is, said once: a problem of one of the three exercises, its
// text read into numbers, its answer, its place in a table's grid, and the
// forms it is written and shown in. The windows, the files, the teacher's
// records and reports all take it from here.
//
// A fact is written as a journal and the answer log keep it, a problem
// without its " =": "7 x 8", "56 : 8", "7 + 3", "+7 - 4", "-7 + 1". It is
// shown to the teacher with the multiplication sign: "7 × 8". 7 × 8 and
// 8 × 7 are two facts.

#include <QChar>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace zorvan::problems {

// The three exercises, each with facts, a journal and a window of its own.
enum class Exercise { Multiplication, Division, Sums };

inline constexpr std::array<Exercise, 3> allExercises{Exercise::Multiplication, Exercise::Division,
                                                      Exercise::Sums};

// One problem as a window shows it, with the numbers it is made of and its
// answer, so that nobody has to read them back out of the text.
struct Fact
{
    QString text;    // as shown: "7 x 8 =", "56 : 8 =", "7 + 3 =", "+7 - 4 ="
    int first = 0;   // with the sign written before it: 7, 56, 7, 7 ("-7 - 4 =": -7)
    QChar operation; // 'x', ':', '+' or '-'
    int second = 0;
    int answer = 0;

    bool operator==(const Fact &) const = default;
};

// The most digits a number of a fact read from text may have. Every number
// the program writes has at most two (81 : 9, -20 + 20); a file edited by
// hand may hold longer ones, and up to four are still read as numbers, so
// that every answer fits an int. A longer number makes the text no fact.
inline constexpr int mostFactDigits = 4;

// The one reading of a written fact: a number with "+" or "-" before it or
// neither, one blank, the sign ("x" or "×", ":", "+", "-"), one blank, a
// number, and nothing around them. The fact's text is the problem as a
// window shows it: the written text with "×" as "x", and " =" after it. A
// division that does not come out whole (or by 0) is no fact. Nothing for
// any other text.
std::optional<Fact> readFact(QStringView written);
// The same reading with the text left empty, for a reader that keeps the
// text as it stands (files::WrongProblem) and would copy it for nothing.
std::optional<Fact> readFactNumbers(QStringView written);

// The fact of a problem as shown: "7 x 8 =" gives "7 x 8"; blanks around
// it go too.
QStringView factOf(QStringView problem);

// The written form: "7 x 8", "+7 - 4".
QString writtenFact(const Fact &fact);
// The shown form, for the teacher: "7 x 8" gives "7 × 8"; other facts as written.
QString shownFact(QStringView written);

// The grid of a table: multiplication by first factor (rows 2..9) and
// second factor (columns 2..9); division by divisor (rows 2..9) and quotient
// (columns 1..9), so that 56 : 8 is row 8, column 7. Sums have none.
struct TableGrid
{
    int firstRow = 0, rows = 0;
    int firstColumn = 0, columns = 0;

    int lastRow() const { return firstRow + rows - 1; }
    int lastColumn() const { return firstColumn + columns - 1; }
    int cells() const { return rows * columns; }
};
std::optional<TableGrid> tableGrid(Exercise exercise);

// A cell of a table's grid: its row and column values.
struct GridPlace
{
    int row = 0;
    int column = 0;

    bool operator==(const GridPlace &) const = default;
};

// Where a fact stands in its exercise's grid; nothing for a fact off the
// grid or of another exercise. From the numbers alone, for a reader that
// keeps its own text (files::WrongProblem).
std::optional<GridPlace> gridPlace(Exercise exercise, QChar operation, int first, int second);
inline std::optional<GridPlace> gridPlace(Exercise exercise, const Fact &fact)
{
    return gridPlace(exercise, fact.operation, fact.first, fact.second);
}

// The fact at a cell of a table's grid: row 7, column 8 of multiplication
// is 7 x 8; row 8, column 7 of division is 56 : 8.
Fact gridFact(Exercise exercise, int row, int column);

// The written text read as a fact the exercise gives, as its window would
// show it: for a table a fact of its grid (written as the grid writes it),
// for sums a sum or difference whose numbers lie within the widest range
// the sums window draws from (-20 to 20). Nothing for any other text.
std::optional<Fact> exerciseFact(Exercise exercise, QStringView written);

} // namespace zorvan::problems
