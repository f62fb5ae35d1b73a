// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace zorvan::problems {

// One problem as a window shows it, with the numbers it is made of and its
// answer, so that nobody has to read them back out of the text.
struct Fact
{
    QString text;    // as shown: "7 x 8 =", "56 : 8 =", "7 + 3 =", "+7 - 4 ="
    int first = 0;   // with the sign written before it: 7, 56, 7, 7 ("-7 - 4 =": -7)
    QChar operation; // 'x', ':', '+' or '-'
    int second = 0;
    int answer = 0;

    bool operator==(const Fact &) const = default;
};

} // namespace zorvan::problems
