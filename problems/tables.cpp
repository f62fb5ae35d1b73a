// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "problems/tables.h"

namespace zorvan::problems {

namespace {

QList<Fact> multiplicationFacts()
{
    QList<Fact> facts;
    // Each k gives a group of 16: k x 2..9, then 2..9 x k. So k x k stands twice, and group 2 is
    // entries 1 to 16.
    for (int k = 2; k <= 9; ++k) {
        for (int j = 2; j <= 9; ++j)
            facts << gridFact(Exercise::Multiplication, k, j);
        for (int j = 2; j <= 9; ++j)
            facts << gridFact(Exercise::Multiplication, j, k);
    }
    return facts;
}

QList<Fact> divisionFacts()
{
    QList<Fact> facts;
    // Nine entries for each divisor: entries 1 to 9 are 2 : 2 up to 18 : 2.
    for (int d = 2; d <= 9; ++d) {
        for (int q = 1; q <= 9; ++q)
            facts << gridFact(Exercise::Division, d, q);
    }
    return facts;
}

} // namespace

const TableBank &multiplicationBank()
{
    // 128 entries. A whole-table draw from 1 to 127 leaves out entry 128, the second 9 x 9; the
    // first one, entry 120, can still be drawn.
    static const TableBank bank{16, 127, multiplicationFacts()};
    return bank;
}

const TableBank &divisionBank()
{
    // 72 entries, of which a whole-table draw reaches 1 to 71.
    static const TableBank bank{9, 71, divisionFacts()};
    return bank;
}

int drawTableEntry(const TableBank &bank, int groupIndex, bool testMode, bool wholeTable,
                   const NextDraw &next)
{
    // groupIndex counts from 0: group 0 covers entries 1 to 16 of multiplication. The draw is made
    // even when it is replaced below, so the generator advances the same way in every mode.
    int entry = bank.groupSize * groupIndex + drawFromOne(bank.groupSize, next());
    if (testMode)
        entry = drawFromOne(bank.wholeTableSize, next());
    // When both flags are set, a third draw replaces the test's draw.
    if (wholeTable)
        entry = drawFromOne(bank.wholeTableSize, next());
    return entry;
}

} // namespace zorvan::problems
