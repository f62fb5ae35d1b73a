// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "problems/sums.h"

#include <algorithm>
#include <array>

namespace zorvan::problems {

namespace {

// Shared sign texts that generateSum assigns to signText1 and signText2.
const QString plus = QStringLiteral("+");
const QString minus = QStringLiteral("-");

} // namespace

Fact SumProblem::fact() const
{
    // The operation sits in signText1 for an unsigned problem and in signText2 for a signed one.
    const QString &operationSign = signedMode ? signText2 : signText1;
    const QChar operation = operationSign.isEmpty() ? QChar() : operationSign.front();
    // Only a signed problem carries a sign on its first number: "-7 + 3" gives first -7 and answer
    // -4.
    const int first = signedMode && signText1 == minus ? -operandA : operandA;
    const int answer = operation == u'+' ? first + operandB : first - operandB;
    return Fact{text, first, operation, operandB, answer};
}

SumRange trainingRange(int button)
{
    // Buttons 0 to 3 in the order the header lists them; std::array::at throws std::out_of_range
    // for any other index.
    static constexpr std::array<SumRange, 4> ranges{{{9, false}, {19, false}, {10, true}, {20, true}}};
    return ranges.at(std::size_t(button));
}

void generateSum(SumProblem &p, const NextDraw &next)
{
    const int rangeMax = p.rangeMax;
    const int a = drawFromOne(rangeMax, next());
    p.operandA = std::int16_t(a);

    if (!p.signedMode) {
        // Kind 0 adds, kind 1 subtracts.
        p.operationKind = std::int16_t(drawFromOne(2, next()) - 1);
        const bool add = p.operationKind == 0;
        // For addition the bound is the room left above a; for subtraction it is a, so the
        // difference is never below 0. With range 9 and a = 9, an addition has bound 0, and
        // drawFromOne gives 1, making 9 + 1 = 10.
        const int bound = add ? rangeMax - a : a;
        p.signText1 = add ? plus : minus;
        const int b = drawFromOne(bound, next());
        p.operandB = std::int16_t(b);
        p.text = QString::number(a) + u' ' + p.signText1 + u' ' + QString::number(b) + QStringLiteral(" =");
    } else {
        // The second number is drawn before the pattern, with the room the
        // first number leaves in the range: the same rule as an unsigned sum,
        // so every answer lies between -rangeMax - 1 and rangeMax - 1.
        const int bound = rangeMax - a;
        const int b = std::max(1, drawFromOne(bound, next()));
        p.operandB = std::int16_t(b);
        // Kinds 0, 1 and 2 give "+a - b", "-a + b" and "-a - b"; "+a + b" is never drawn. With
        // range 20, a = 20 and b = 1, kind 2 gives "-20 - 1 =", answer -21.
        p.operationKind = std::int16_t(drawFromOne(3, next()) - 1);
        switch (p.operationKind) {
        case 0:
            p.signText1 = plus;
            p.signText2 = minus;
            break;
        case 1:
            p.signText1 = minus;
            p.signText2 = plus;
            break;
        default:
            p.signText1 = minus;
            p.signText2 = minus;
            break;
        }
        // No blank between the first sign and its number: "+7 - 4 =".
        p.text = p.signText1 + QString::number(a) + u' ' + p.signText2 + u' ' + QString::number(b)
            + QStringLiteral(" =");
    }
}

} // namespace zorvan::problems
