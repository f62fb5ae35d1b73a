// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/textlines.h"

#include "files/cp1251.h"

#include <algorithm>

namespace zorvan::files {

namespace {

// What the lead byte of a multi-byte UTF-8 sequence says of it: how many
// bytes it takes, and the range its second byte must fall in, which keeps
// out overlong forms, surrogates and anything above U+10FFFF. A length of 0:
// no sequence starts with this byte.
struct Utf8Lead
{
    int length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
};

Utf8Lead utf8Lead(unsigned char b)
{
    Utf8Lead lead;
    if (b >= 0xC2 && b <= 0xDF) {
        lead.length = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        lead.length = 3;
        if (b == 0xE0)
            lead.low = 0xA0;
        else if (b == 0xED)
            lead.high = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        lead.length = 4;
        if (b == 0xF0)
            lead.low = 0x90;
        else if (b == 0xF4)
            lead.high = 0x8F;
    }
    return lead;
}

bool isContinuationByte(unsigned char b)
{
    return b >= 0x80 && b <= 0xBF;
}

} // namespace

bool isUtf8(QByteArrayView bytes, qsizetype *characters)
{
    qsizetype count = 0;
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *end = p + bytes.size();
    while (p < end) {
        ++count;
        if (*p < 0x80) {
            ++p;
            continue;
        }
        // Windows-1251 letters rarely start a well-formed sequence (a lead
        // byte followed by a continuation byte), so a Windows-1251 line
        // mostly fails right here, at its first letter.
        const Utf8Lead lead = utf8Lead(*p);
        if (lead.length == 0 || end - p < lead.length || p[1] < lead.low || p[1] > lead.high)
            return false;
        if (!std::all_of(p + 2, p + lead.length, isContinuationByte))
            return false;
        p += lead.length;
    }
    if (characters != nullptr)
        *characters = count;
    return true;
}

bool decodeUtf8(QByteArrayView bytes, QChar *&out)
{
    const auto *in = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *const end = in + bytes.size();
    while (in < end) {
        if (*in < 0x80) {
            *out++ = QChar(char16_t(*in++));
            continue;
        }
        const Utf8Lead lead = utf8Lead(*in);
        if (lead.length == 0 || end - in < lead.length || in[1] < lead.low || in[1] > lead.high)
            return false;
        // The lead byte's own bits: 5, 4 or 3 of them.
        char32_t c = *in & (0x7FU >> unsigned(lead.length));
        for (int k = 1; k < lead.length; ++k) {
            if (!isContinuationByte(in[k]))
                return false;
            c = (c << 6U) | (in[k] & 0x3FU);
        }
        in += lead.length;
        if (QChar::requiresSurrogates(c)) {
            *out++ = QChar(QChar::highSurrogate(c));
            *out++ = QChar(QChar::lowSurrogate(c));
        } else {
            *out++ = QChar(char16_t(c));
        }
    }
    return true;
}

QString decodeLine(QByteArrayView line)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(line.data());
    const auto *firstHigh = std::find_if(bytes, bytes + line.size(),
                                         [](unsigned char b) { return b >= 0x80; });
    if (firstHigh == bytes + line.size())
        return QString::fromLatin1(line);
    const QByteArrayView rest = line.sliced(firstHigh - bytes);
    return isUtf8(rest) ? QString::fromUtf8(line) : fromWindows1251(line);
}

} // namespace zorvan::files
