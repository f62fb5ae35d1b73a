// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/journallines.h"

#include "files/textlines.h"

namespace zorvan::files {

JournalLines::JournalLines(QByteArrayView bytes) : m_bytes(bytes)
{
    if (m_bytes.startsWith(utf8Mark))
        m_position = utf8Mark.size();
}

bool JournalLines::readLine()
{
    if (m_position >= m_bytes.size())
        return false;
    const LineSpan span = lineAt(m_bytes, m_position);
    JournalLine &line = m_ring[(m_first + std::size_t(m_count)) % m_ring.size()];
    const QByteArrayView raw = m_bytes.sliced(m_position, span.end - m_position);
    line.tooLong = raw.size() > longestJournalLine;
    line.text = line.tooLong ? QString() : decodeLine(raw);
    line.number = m_nextNumber++;
    line.ended = span.next > span.end;
    line.hasNul = !line.tooLong && raw.contains('\0');
    m_position = span.next;
    ++m_count;
    return true;
}

} // namespace zorvan::files
