// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "problems/draw.h"

#include <QString>

#include <span>

namespace zorvan::problems {

// The problem bank of a table window: groups of equal size, one group for
// each factor or divisor 2..9, stored from entry 1 of the shared arrays.
struct TableBank
{
    int groupSize;      // entries in one training group
    int wholeTableSize; // entries the whole-table drill and the test reach, 1..wholeTableSize
    // Writes its entries, from entry 1 on, into both arrays, and nothing else.
    void (*write)(std::span<QString> problemText, std::span<QString> answerText);
};

// "7 x 8 =" / "56": 8 groups of 16, the group's factor first and then second,
// so every square stands twice in its group. The whole table reaches 1..127.
const TableBank &multiplicationBank();

// "56 : 8 =" / "7": 8 groups of 9, the quotient rising from 1 to 9.
// The whole table reaches 1..71.
const TableBank &divisionBank();

// The entry a table window shows next. The group draw is always made; a
// test and the whole-table drill each replace it with a draw of their own,
// so a test problem costs two draws.
int drawTableEntry(const TableBank &bank, int groupIndex, bool testMode, bool wholeTable,
                   const NextDraw &next);

} // namespace zorvan::problems
