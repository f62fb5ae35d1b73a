// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The teacher's assignment, «Задание.txt» in the class folder: the facts of
// one exercise the pupils practise, until a day. The teacher's program
// writes it; an administrator may write it by hand:
//
//   Таблица умножения
//   ×6, ×7, 3 × 8
//   до 20.12.2026
//
// Text, UTF-8 (a line in Windows-1251 reads too), with any line ends and
// with or without a byte-order mark. Lines of blanks are passed over.
//   - The first line that holds anything names the exercise, as the answer
//     log does: «Таблица умножения», «Таблица деления» or «Сложение и
//     вычитание».
//   - One line «до ДД.ММ.ГГГГ» gives the last day the assignment holds,
//     that day included.
//   - Every other line lists facts, separated by commas:
//       a row of a table's grid:  "6×" (6 × 2 … 6 × 9), ":8" (16 : 8 … 72 : 8)
//       a column of it:           "×6" (2 × 6 … 9 × 6), "=7" (14 : 2 … 63 : 9)
//       one fact:                 "3 × 8", "56 : 8", "+7 - 4", "7 + 3"
//     Blanks inside an item do not matter; × may be written x, х (Cyrillic)
//     or *, and : as ÷ or /. An empty item (a comma too many) is passed over.
// Anything else is damage: the file is then not used at all, and the reader
// says which line and why. The writer writes a file of exactly these three
// lines, with CR LF line ends, whole: a new file renamed over the old one.
//
// The file is data: its name and words are never translated.

#include "files/folder.h"
#include "files/journalnames.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace zorvan::files {

// The line of the last day: "до 20.12.2026".
inline constexpr char16_t assignmentUntilWord[] = u"до";
inline constexpr char16_t assignmentDateFormat[] = u"dd.MM.yyyy";

// The grid of a table: multiplication by first factor (rows 2..9) and
// second factor (columns 2..9); division by divisor (rows 2..9) and quotient
// (columns 1..9). Sums have none.
struct TableGrid
{
    int firstRow = 0, rows = 0;
    int firstColumn = 0, columns = 0;

    int lastRow() const { return firstRow + rows - 1; }
    int lastColumn() const { return firstColumn + columns - 1; }
};
std::optional<TableGrid> tableGrid(Exercise exercise);

// The fact at a row and column of a table's grid, as the answer log has
// it: "7 x 8" for multiplication, "56 : 8" (row 8, column 7) for division.
QString tableFact(Exercise exercise, int row, int column);

// One item of the facts lines.
struct AssignmentItem
{
    enum Kind : quint8 { Row, Column, Fact };
    Kind kind = Fact;
    int row = 0;    // a Row, or a table's Fact
    int column = 0; // a Column, or a table's Fact
    QString sum;    // a sum's Fact as the answer log has it: "+7 - 4", "7 + 3"

    bool operator==(const AssignmentItem &) const = default;
};

struct Assignment
{
    Exercise exercise = Exercise::Multiplication;
    QList<AssignmentItem> items; // in the order written, each once
    QDate until;                 // the last day it holds

    // Whether it steers a session of `chosen` on `today`.
    bool holds(Exercise chosen, const QDate &today) const
    {
        return chosen == exercise && today.isValid() && today <= until;
    }
    // Every fact of the items as the answer log has it ("6 x 2"), in the
    // order of the items, each once.
    QStringList facts() const;

    bool operator==(const Assignment &) const = default;
};

// An item as the file writes it: "6×", "×6", "3 × 8", ":8", "=7", "56 : 8", "+7 - 4".
QString itemText(Exercise exercise, const AssignmentItem &item);
// The facts line: "×6, ×7, 3 × 8".
QString itemsText(const Assignment &assignment);

// Reads one facts line of `exercise` into `items` (adding those not there
// yet). Empty, or in the reader's words why not: "«3×11» — такого примера
// нет в упражнении «Таблица умножения»".
QString readItems(Exercise exercise, QStringView line, QList<AssignmentItem> &items);

// What the bytes of a file hold: the assignment, or the line (1-based; 0
// for the file as a whole) and the reason it is damaged.
struct AssignmentParse
{
    std::optional<Assignment> assignment;
    int line = 0;
    QString reason;
};
AssignmentParse parseAssignment(QByteArrayView bytes);

// The file's bytes.
QByteArray assignmentBytes(const Assignment &assignment);

// The assignment of a class folder. Never fails: a file missing is no
// assignment, and one that cannot be read or is damaged is no assignment
// either, with a message naming its full path (and line).
struct AssignmentRead
{
    std::optional<Assignment> assignment;
    bool missing = false;
    QString error; // as "Задание «…/Задание.txt», строка 2: …."
};
AssignmentRead readAssignment(const Folder &folder);

// Writes the file whole, or takes it away (`assignment` nothing). Empty, or
// why not, naming the file.
QString saveAssignment(const Folder &folder, const std::optional<Assignment> &assignment);

} // namespace zorvan::files
