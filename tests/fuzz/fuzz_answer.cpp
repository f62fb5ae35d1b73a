// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes, as text typed into the answer box: normalisation never fails,
// returns a whole number in plain form or a text that can never equal one,
// and gives a whole number back unchanged.

#include "drill/answer.h"

#include <QString>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool isPlainWholeNumber(const QString &text)
{
    if (text == QLatin1String("0"))
        return true;
    qsizetype i = text.startsWith(u'-') ? 1 : 0;
    if (i >= text.size() || text.at(i) < u'1' || text.at(i) > u'9')
        return false;
    for (; i < text.size(); ++i) {
        if (text.at(i) < u'0' || text.at(i) > u'9')
            return false;
    }
    return true;
}

// A fraction: plain digits around one point, the last digit not 0.
bool isPlainFraction(const QString &text)
{
    const qsizetype point = text.indexOf(u'.');
    if (point < 0 || text.endsWith(u'0') || text.endsWith(u'.'))
        return false;
    const QString whole = text.left(point);
    return (isPlainWholeNumber(whole) || whole == QLatin1String("-0")) && text.indexOf(u'.', point + 1) < 0;
}

void check(const QString &typed)
{
    const QString normalised = zorvan::normalizeAnswer(typed);
    if (isPlainWholeNumber(normalised)) {
        if (zorvan::normalizeAnswer(normalised) != normalised)
            std::abort();
    } else if (!isPlainFraction(normalised)) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The bytes as UTF-8, and as UTF-16 code units (lone surrogates included).
    check(QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)));
    std::u16string units(size / 2, u'\0');
    std::memcpy(units.data(), data, units.size() * sizeof(char16_t));
    check(QString::fromUtf16(units.data(), qsizetype(units.size())));
    return 0;
}
