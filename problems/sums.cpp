// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "problems/sums.h"

#include <algorithm>
#include <array>

namespace zorvan::problems {

namespace {

const QString plus = QStringLiteral("+");
const QString minus = QStringLiteral("-");

} // namespace

SumRange trainingRange(int button)
{
    static constexpr std::array<SumRange, 4> ranges{{{9, false}, {19, false}, {10, true}, {20, true}}};
    return ranges.at(std::size_t(button));
}

void generateSum(SumProblem &p, const NextDraw &next)
{
    const int rangeMax = p.rangeMax;
    const int a = drawFromOne(rangeMax, next());
    p.operandA = std::int16_t(a);

    int answer = 0;
    if (!p.signedMode) {
        p.operationKind = std::int16_t(drawFromOne(2, next()) - 1);
        const bool add = p.operationKind == 0;
        const int bound = add ? rangeMax - a : a;
        p.signText1 = add ? plus : minus;
        const int b = drawFromOne(bound, next());
        p.operandB = std::int16_t(b);
        answer = add ? a + b : a - b;
        p.text = QString::number(a) + u' ' + p.signText1 + u' ' + QString::number(b) + QStringLiteral(" =");
    } else {
        // The second number is drawn before the pattern, with the room the
        // first number leaves in the range: the same rule as an unsigned sum,
        // so every answer lies between -rangeMax - 1 and rangeMax - 1.
        const int bound = rangeMax - a;
        const int b = std::max(1, drawFromOne(bound, next()));
        p.operandB = std::int16_t(b);
        p.operationKind = std::int16_t(drawFromOne(3, next()) - 1);
        switch (p.operationKind) {
        case 0:
            p.signText1 = plus;
            p.signText2 = minus;
            answer = a - b;
            break;
        case 1:
            p.signText1 = minus;
            p.signText2 = plus;
            answer = b - a;
            break;
        default:
            p.signText1 = minus;
            p.signText2 = minus;
            answer = -(a + b);
            break;
        }
        p.text = p.signText1 + QString::number(a) + u' ' + p.signText2 + u' ' + QString::number(b)
            + QStringLiteral(" =");
    }
    p.expectedAnswer = QString::number(answer);
}

} // namespace zorvan::problems
