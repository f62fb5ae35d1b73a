// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "problems/tables.h"

namespace zorvan::problems {

namespace {

QString product(int a, int b)
{
    return QString::number(a) + QStringLiteral(" x ") + QString::number(b) + QStringLiteral(" =");
}

void writeMultiplication(std::span<QString> problemText, std::span<QString> answerText)
{
    for (int g = 0; g < 8; ++g) {
        const int k = g + 2;
        for (int n = 0; n < 8; ++n) {
            const int j = n + 2;
            const QString answer = QString::number(k * j);
            problemText[16 * g + 1 + n] = product(k, j);
            answerText[16 * g + 1 + n] = answer;
            problemText[16 * g + 9 + n] = product(j, k);
            answerText[16 * g + 9 + n] = answer;
        }
    }
}

void writeDivision(std::span<QString> problemText, std::span<QString> answerText)
{
    for (int g = 0; g < 8; ++g) {
        const int d = g + 2;
        for (int q = 1; q <= 9; ++q) {
            problemText[9 * g + q] = QString::number(d * q) + QStringLiteral(" : ") + QString::number(d)
                + QStringLiteral(" =");
            answerText[9 * g + q] = QString::number(q);
        }
    }
}

} // namespace

const TableBank &multiplicationBank()
{
    static const TableBank bank{16, 127, &writeMultiplication};
    return bank;
}

const TableBank &divisionBank()
{
    static const TableBank bank{9, 71, &writeDivision};
    return bank;
}

int drawTableEntry(const TableBank &bank, int groupIndex, bool testMode, bool wholeTable,
                   const NextDraw &next)
{
    int entry = bank.groupSize * groupIndex + drawFromOne(bank.groupSize, next());
    if (testMode)
        entry = drawFromOne(bank.wholeTableSize, next());
    if (wholeTable)
        entry = drawFromOne(bank.wholeTableSize, next());
    return entry;
}

} // namespace zorvan::problems
