// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Text files as the class list and the journals are: lines, each in
// Windows-1251 or in UTF-8, whichever editor saved it last.

#include <QByteArrayView>
#include <QChar>
#include <QString>

namespace zorvan::files {

inline constexpr QByteArrayView utf8Mark("\xEF\xBB\xBF");

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
// `characters`, when given, gets the number of characters it holds.
bool isUtf8(QByteArrayView bytes, qsizetype *characters = nullptr);

// Decodes strict UTF-8 into `out` on, moving `out` past what it writes (at
// most one UTF-16 unit a byte); false at the first byte that is no part of
// a well-formed sequence, with `out` anywhere in between. A byte-order mark
// is a character like any other here.
bool decodeUtf8(QByteArrayView bytes, QChar *&out);

// One line of a file: a line that is valid UTF-8 is UTF-8, any other line
// Windows-1251. A file edited in two editors, or with one stray byte,
// still reads right line by line, and a line of plain ASCII (most of a
// journal) is read without either test.
QString decodeLine(QByteArrayView line);

inline char16_t codeUnit(char c)
{
    return static_cast<unsigned char>(c);
}

inline char16_t codeUnit(QChar c)
{
    return c.unicode();
}

// Where the line that begins at `begin` ends, and where the next one
// begins. A line ends at CR LF, a lone CR or a lone LF; the last line of a
// text may have no line end (then `next` is `end`).
struct LineSpan
{
    qsizetype end = 0;
    qsizetype next = 0;
    qsizetype lineEndSize() const { return next - end; }
};

// `Text` is bytes (QByteArrayView) or decoded text (QStringView).
template<typename Text>
LineSpan lineAt(const Text &text, qsizetype begin)
{
    const auto *data = text.data();
    const qsizetype size = text.size();
    qsizetype end = begin;
    while (end < size && codeUnit(data[end]) != u'\r' && codeUnit(data[end]) != u'\n')
        ++end;
    if (end == size)
        return {end, end};
    const bool crLf = codeUnit(data[end]) == u'\r' && end + 1 < size && codeUnit(data[end + 1]) == u'\n';
    return {end, end + (crLf ? 2 : 1)};
}

// Calls `take(begin, end, lineEndSize)` for each line of `text` in turn.
// A line end at the very end adds no empty line, and an empty text has no
// lines. Stops with false once there would be more than `most` lines.
template<typename Text, typename Take>
bool forEachLine(const Text &text, qsizetype most, Take &&take)
{
    qsizetype lines = 0;
    for (qsizetype begin = 0; begin < text.size();) {
        if (lines++ == most)
            return false;
        const LineSpan line = lineAt(text, begin);
        take(begin, line.end, line.lineEndSize());
        begin = line.next;
    }
    return true;
}

} // namespace zorvan::files
