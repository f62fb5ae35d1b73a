// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace zorvan {

// A problem as a screen reader should speak it: "7 x 8 =" is "семь умножить
// на восемь", "12 : 3 =" "двенадцать разделить на три", "+7 - 4 =" "плюс
// семь минус четыре". Text that is no problem comes back as it is.
QString spokenProblem(const QString &problem);

// A fact with its answer as a pupil reads it off the correction: "7 x 8 ="
// and "56" are "семь умножить на восемь — пятьдесят шесть". A problem or an
// answer that is none comes back as it is, after the dash.
QString spokenFact(const QString &problem, const QString &answer);

// A whole number from -100 to 100 in words of the program's language
// ("минус семнадцать", "minus seventeen");
// any other as its digits.
QString numberInWords(int number);

} // namespace zorvan
