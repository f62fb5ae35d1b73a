// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace zorvan {

// Reads typed text as the number it begins with and writes it back as a
// whole number in plain form ("08" -> "8", " - 3" -> "-3", "12abc" -> "12",
// "abc" -> "0"). Blanks, tabs and line feeds are skipped wherever they
// stand; "." is the only decimal point. A number with a fractional part
// keeps it ("7.5"), so it never equals a stored answer. Works on the text
// itself, so no length of input loses a digit.
QString normalizeAnswer(const QString &typed);

} // namespace zorvan
