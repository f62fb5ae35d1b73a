// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "problems/draw.h"
#include "problems/fact.h"

#include <QString>

#include <cstdint>

namespace zorvan::problems {

// The range a button of the sums window chooses.
struct SumRange
{
    std::int16_t rangeMax;
    bool signedMode;
};

// Training ranges "0 - 10", "0 - 20", "-10+10", "-20+20". An unsigned range
// is one below the number on its button, a signed one is that number.
SumRange trainingRange(int button);
inline constexpr SumRange unsignedTestRange{19, false}; // test "0 - 20"
inline constexpr SumRange signedTestRange{20, true};    // test "-20 + 20"

// The variables the generator works on. It reads the range, overwrites the
// rest, and leaves signText2 alone in an unsigned range.
struct SumProblem
{
    std::int16_t rangeMax = 0;
    bool signedMode = false;
    std::int16_t operandA = 0;
    std::int16_t operandB = 0;
    std::int16_t operationKind = 0;
    QString signText1;
    QString signText2;
    QString text; // as shown: "7 + 3 =", "+7 - 4 ="

    // The problem drawn, with its answer: in an unsigned range signText1 is
    // the operation; in a signed one it is the first number's sign, and
    // signText2 the operation.
    Fact fact() const;
};

// Draws a new problem into `problem`: three draws, first number, then (in a
// signed range) second number, then the operation; in an unsigned range the
// second number comes last, bounded by what the operation leaves room for.
void generateSum(SumProblem &problem, const NextDraw &next);

} // namespace zorvan::problems
