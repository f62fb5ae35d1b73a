// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

namespace zorvan::problems {

// One fresh draw of the shared random generator, uniform in [0, 1).
using NextDraw = std::function<float()>;

// floor(bound * r + 1), the draw every problem source uses. For a bound of
// at least 1 it gives 1..bound, each equally likely, for every r in [0, 1):
// the product is formed exactly in double precision, so rounding can never
// carry the largest r below 1 up to bound + 1. A bound of 0 gives 1, and a
// negative bound follows the formula (-1 gives 0 unless r is exactly 0).
int drawFromOne(int bound, float r);

} // namespace zorvan::problems
