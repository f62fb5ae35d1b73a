// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/journallines.h"

#include "files/textlines.h"

namespace zorvan::files {

void JournalLines::add(QByteArrayView piece)
{
    // What the lines took of the last piece goes; the rest is followed by this one.
    m_bytes.remove(0, m_position);
    m_position = 0;
    m_bytes.append(piece);
}

void JournalLines::end()
{
    m_ended = true;
}

bool JournalLines::readLine()
{
    if (!m_markPassed) {
        if (!m_ended && m_bytes.size() < utf8Mark.size() && utf8Mark.startsWith(m_bytes))
            return false;
        if (QByteArrayView(m_bytes).startsWith(utf8Mark))
            m_position = utf8Mark.size();
        m_markPassed = true;
    }
    const QByteArrayView bytes(m_bytes);
    if (m_position >= bytes.size() && !(m_ended && m_inLongLine))
        return false;
    const LineSpan span = lineAt(bytes, m_position);
    const bool lineEndIn = span.next > span.end && !(span.next == bytes.size() && bytes.at(span.end) == '\r');
    if (!lineEndIn && !m_ended) {
        // Not whole yet. Of a line already too long nothing more is kept
        // (but a CR at the end, which may be its line end).
        if (m_inLongLine || span.end - m_position > longestJournalLine) {
            m_inLongLine = true;
            m_position = span.end;
        }
        return false;
    }
    JournalLine &line = m_ring[(m_first + std::size_t(m_count)) % m_ring.size()];
    const QByteArrayView raw = bytes.sliced(m_position, span.end - m_position);
    line.tooLong = m_inLongLine || raw.size() > longestJournalLine;
    line.text = line.tooLong ? QString() : decodeLine(raw);
    line.number = m_nextNumber++;
    line.ended = span.next > span.end;
    line.hasNul = !line.tooLong && raw.contains('\0');
    m_position = span.next;
    m_inLongLine = false;
    ++m_count;
    return true;
}

} // namespace zorvan::files
