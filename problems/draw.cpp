// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "problems/draw.h"

#include <cmath>

namespace zorvan::problems {

int drawFromOne(int bound, float r)
{
    // A float carries 24 significant bits and every bound here fits in 16,
    // so bound * r is exact in a double and stays below bound for r < 1.
    const int k = int(std::floor(double(bound) * double(r)));
    if (bound > 0 && k >= bound) // r outside [0, 1) from a faulty generator
        return bound;
    if (bound > 0 && k < 0)
        return 1;
    return k + 1;
}

} // namespace zorvan::problems
