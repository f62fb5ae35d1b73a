// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>

namespace zorvan::files {

// A count and the form of the noun Russian puts after it: `one` after 1,
// 21, 101 ("1 строка"), `few` after 2 to 4, 22 to 24 ... ("3 строки"), and
// `many` after the rest, 11 to 14 included ("5 строк", "12 строк"). A
// translation, where one is installed, gives the count and noun instead
// ("5 lines"): `many` must be one of the nouns listed in plural.cpp.
QString countedNoun(qsizetype count, QStringView one, QStringView few, QStringView many);

} // namespace zorvan::files
