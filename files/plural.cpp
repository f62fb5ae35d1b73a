// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/plural.h"

namespace zorvan::files {

QString countedNoun(qsizetype count, QStringView one, QStringView few, QStringView many)
{
    const qsizetype lastTwo = count % 100;
    const qsizetype last = count % 10;
    const QStringView noun = last == 1 && lastTwo != 11            ? one
        : last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14) ? few
                                                                   : many;
    return QString::number(count) + u' ' + noun.toString();
}

} // namespace zorvan::files
