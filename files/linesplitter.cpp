// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/linesplitter.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace zorvan::files {

void LineSplitter::add(QByteArrayView piece)
{
    const char *const end = m_piece.data() + m_piece.size();
    if (m_at != end) {
        // Lines of the last piece are still to be given: they come first.
        QByteArray rest(m_at, end - m_at);
        rest += piece;
        m_rest = std::move(rest);
        m_piece = m_rest;
    } else {
        m_piece = piece;
    }
    m_at = m_piece.data();
    m_return = nullptr;
    m_feed = nullptr;
}

std::optional<SplitLine> LineSplitter::next()
{
    if (m_keptTaken) {
        m_kept.resize(0);
        m_keptTooLong = false;
        m_keptTaken = false;
    }
    const char *const end = m_piece.data() + m_piece.size();
    if (m_at == end)
        return atPieceEnd();
    if (m_afterReturn) {
        // The line before a CR that ended the last piece has ended as well:
        // with the LF here, if it is one.
        m_afterReturn = false;
        const bool lineFeed = *m_at == '\n';
        if (lineFeed)
            ++m_at;
        return keptLine(lineFeed ? QByteArrayView("\r\n") : QByteArrayView("\r"));
    }
    // The next CR and LF, each looked for again only once passed, so that a
    // file with one kind of line end alone is searched once.
    m_return = nextOf(m_return, '\r');
    m_feed = nextOf(m_feed, '\n');
    const char *const lineEnd = std::min(m_return, m_feed);
    const QByteArrayView bytes(m_at, lineEnd - m_at);
    if (lineEnd == end || (*lineEnd == '\r' && lineEnd + 1 == end)) {
        // The line goes on in the next piece, or whether an LF follows its
        // CR is for the next piece to say.
        keep(bytes);
        m_afterReturn = lineEnd != end;
        m_at = end;
        return atPieceEnd();
    }
    const QByteArrayView terminator(lineEnd, *lineEnd == '\r' && lineEnd[1] == '\n' ? 2 : 1);
    m_at = lineEnd + terminator.size();
    if (m_kept.isEmpty() && !m_keptTooLong) {
        const bool tooLong = bytes.size() > m_longest;
        return SplitLine{tooLong ? QByteArrayView() : bytes, terminator, ++m_number, tooLong};
    }
    keep(bytes);
    return keptLine(terminator);
}

// Every whole line of the piece is given: the kept one is whole too once
// the file has ended.
std::optional<SplitLine> LineSplitter::atPieceEnd()
{
    if (!m_ended)
        return std::nullopt;
    if (m_afterReturn) {
        m_afterReturn = false;
        return keptLine(QByteArrayView("\r"));
    }
    if (!m_kept.isEmpty() || m_keptTooLong)
        return keptLine({});
    return std::nullopt;
}

const char *LineSplitter::nextOf(const char *found, char c) const
{
    if (found != nullptr && found >= m_at)
        return found;
    const char *const end = m_piece.data() + m_piece.size();
    const void *hit = std::memchr(m_at, c, std::size_t(end - m_at));
    return hit != nullptr ? static_cast<const char *>(hit) : end;
}

void LineSplitter::keep(QByteArrayView bytes)
{
    if (m_keptTooLong)
        return;
    if (m_kept.size() + bytes.size() > m_longest) {
        m_keptTooLong = true;
        m_kept.clear();
        return;
    }
    m_kept += bytes;
}

SplitLine LineSplitter::keptLine(QByteArrayView lineEnd)
{
    m_keptTaken = true;
    return SplitLine{m_keptTooLong ? QByteArrayView() : QByteArrayView(m_kept), lineEnd, ++m_number,
                     m_keptTooLong};
}

} // namespace zorvan::files
