// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/cp1251.h"

#include <algorithm>
#include <array>

namespace zorvan::files {

namespace {

// Bytes 0x80..0xBF; 0xC0..0xFF are U+0410..U+044F in order.
// clang-format off
constexpr std::array<char16_t, 64> upperHalf{
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};
// clang-format on
constexpr char16_t undefinedByte = 0xFFFD;

// Maps one code point to one byte. ASCII passes through unchanged, U+0410..U+044F follow by offset
// (U+0410 becomes 0xC0), and anything else is looked up in the table. A character that is not
// found becomes '?'.
char encode(char32_t c)
{
    if (c < 0x80)
        return char(c);
    if (c >= 0x0410 && c <= 0x044F)
        return char(0xC0 + (c - 0x0410));
    // The slot holding undefinedByte stands for no character, so U+FFFD is never looked up and
    // becomes '?'.
    if (c != undefinedByte) {
        for (std::size_t i = 0; i < upperHalf.size(); ++i) {
            if (upperHalf[i] == c)
                return char(0x80 + i);
        }
    }
    return '?';
}

} // namespace

QString fromWindows1251(QByteArrayView bytes)
{
    // Each byte decodes to exactly one UTF-16 unit, so the string is sized once and filled through
    // a pointer. No byte value can fail to decode.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80)
            *out++ = QChar(char16_t(b));
        else if (b >= 0xC0)
            *out++ = QChar(char16_t(0x0410 + (b - 0xC0)));
        else
            *out++ = QChar(upperHalf[b - 0x80]);
    }
    return text;
}

QByteArray toWindows1251(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A character outside the basic plane is one "?", not two.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
            bytes.append('?');
            continue;
        }
        bytes.append(encode(c.unicode()));
    }
    return bytes;
}

// '?' itself can be encoded, so only a character other than '?' that encodes to '?' makes the text
// not fit. Any surrogate, whether paired or alone, does not fit either.
bool fitsWindows1251(QStringView text)
{
    // A surrogate is half of a character outside the basic plane.
    return std::none_of(text.begin(), text.end(),
                        [](QChar c) { return c.isSurrogate() || (encode(c.unicode()) == '?' && c != u'?'); });
}

} // namespace zorvan::files
