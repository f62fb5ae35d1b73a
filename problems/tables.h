// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "problems/draw.h"
#include "problems/fact.h"

#include <QList>

namespace zorvan::problems {

// The problem bank of a table window: groups of equal size, one group for
// each factor or divisor 2..9. Entries are numbered from 1, as the draws
// give them.
struct TableBank
{
    int groupSize;      // entries in one training group
    int wholeTableSize; // entries the whole-table drill and the test reach, 1..wholeTableSize
    QList<Fact> facts;  // entry 1 first

    const Fact &entry(int number) const { return facts.at(number - 1); }
};

// "7 x 8 =" / 56: 8 groups of 16, the group's factor first and then second,
// so every square stands twice in its group. The whole table reaches 1..127.
const TableBank &multiplicationBank();

// "56 : 8 =" / 7: 8 groups of 9, the quotient rising from 1 to 9.
// The whole table reaches 1..71.
const TableBank &divisionBank();

// The entry a table window shows next. The group draw is always made; a
// test and the whole-table drill each replace it with a draw of their own,
// so a test problem costs two draws.
int drawTableEntry(const TableBank &bank, int groupIndex, bool testMode, bool wholeTable,
                   const NextDraw &next);

} // namespace zorvan::problems
