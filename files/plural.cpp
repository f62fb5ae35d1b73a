// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/plural.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>

namespace zorvan::files {

namespace {

// The nouns counted anywhere, by their form after 5: a translation gives
// each its own forms, with the count, as "%n lines".
[[maybe_unused]] const char *const translatedNouns[] = {
    QT_TRANSLATE_N_NOOP("zorvan::files::Plural", "строк"),
    QT_TRANSLATE_N_NOOP("zorvan::files::Plural", "участков"),
    QT_TRANSLATE_N_NOOP("zorvan::files::Plural", "повреждённых участков"),
};

} // namespace

QString countedNoun(qsizetype count, QStringView one, QStringView few, QStringView many)
{
    const QByteArray key = many.toUtf8();
    QString translated = QCoreApplication::translate("zorvan::files::Plural", key.constData(), nullptr,
                                                     int(std::min<qsizetype>(count, INT_MAX)));
    if (translated != many)
        return translated;
    const qsizetype lastTwo = count % 100;
    const qsizetype last = count % 10;
    const QStringView noun = last == 1 && lastTwo != 11            ? one
        : last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14) ? few
                                                                   : many;
    return QString::number(count) + u' ' + noun.toString();
}

} // namespace zorvan::files
