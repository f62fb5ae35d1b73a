// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/journallines.h"

namespace zorvan::files {

void JournalLines::add(QByteArrayView piece)
{
    m_splitter.add(piece);
}

bool JournalLines::readLine()
{
    const std::optional<SplitLine> split = m_splitter.next();
    if (!split)
        return false;
    QByteArrayView raw = split->bytes;
    // Only the first line may carry the mark. The splitter's limit leaves room for it, so the
    // mark's bytes are not counted against the line, and the length is checked again below without
    // them.
    if (split->number == 1 && raw.startsWith(utf8Mark)) {
        raw = raw.sliced(utf8Mark.size());
        // A file of a byte-order mark alone holds no line.
        if (raw.isEmpty() && split->lineEnd.isEmpty())
            return false;
    }
    // The new line goes into the ring slot after the buffered ones: with m_first 3 and m_count 2,
    // it goes to slot (3 + 2) % 4 = 1.
    JournalLine &line = m_ring[(m_first + std::size_t(m_count)) % m_ring.size()];
    line.tooLong = split->tooLong || raw.size() > longestJournalLine;
    line.text = line.tooLong ? QString() : decodeLine(raw);
    line.number = split->number;
    line.ended = !split->lineEnd.isEmpty();
    // Zeros are looked for only in a line that is decoded. A line that is too long reports only
    // tooLong.
    line.hasNul = !line.tooLong && raw.contains('\0');
    ++m_count;
    return true;
}

} // namespace zorvan::files
