// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The lines of a journal as its reader goes through them: decoded one at a
// time as it comes to them, with a look-ahead of the few lines a record
// spans. The bytes come piece by piece as the file is read, so that a
// journal is never held whole in memory.

#include "files/linesplitter.h"
#include "files/textlines.h"

#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstddef>

namespace zorvan::files {

// The longest line a journal may hold, in bytes. The program's lines stay
// under one kilobyte (thirty problems and a long name); a longer one is
// damage and is not decoded at all.
inline constexpr qsizetype longestJournalLine = 4096;

// One line of the file, decoded.
struct JournalLine
{
    QString text;       // empty for a line too long to be decoded
    int number = 0;     // 1-based
    bool ended = false; // a line end follows it (false only for an unended last line)
    bool hasNul = false;
    bool tooLong = false; // beyond longestJournalLine: damage, never decoded
};

// The lines as LineSplitter splits them, each decoded on its own
// (decodeLine()); a UTF-8 byte-order mark at the start is no part of the
// first line. The bytes are given with add(), piece after piece, and end()
// says there are no more.
class JournalLines
{
public:
    // The next piece of the file.
    void add(QByteArrayView piece);
    // No more bytes come: the last line is whole as it is.
    void end()
    {
        m_splitter.end();
        m_ended = true;
    }

    // The line `ahead` lines after the current one, or null when it is not
    // in yet (or is past the end, once the file has ended).
    const JournalLine *peek(int ahead)
    {
        while (m_count <= ahead) {
            if (!readLine())
                return nullptr;
        }
        return &m_ring[(m_first + std::size_t(ahead)) % m_ring.size()];
    }

    // Whether the lines a record may span from the current line on are all
    // in, or all there will be: a record can be read now.
    bool lookAheadIsIn() { return m_ended ? peek(0) != nullptr : peek(int(m_ring.size()) - 1) != nullptr; }

    // Moves past the current line and `lines - 1` more.
    void drop(int lines)
    {
        m_first = (m_first + std::size_t(lines)) % m_ring.size();
        m_count -= lines;
    }

private:
    bool readLine();

    // Room for a byte-order mark in front of the longest first line.
    LineSplitter m_splitter{longestJournalLine + utf8Mark.size()};
    bool m_ended = false;
    // A record spans at most four lines, so four lines of look-ahead do.
    std::array<JournalLine, 4> m_ring;
    std::size_t m_first = 0;
    int m_count = 0;
};

} // namespace zorvan::files
