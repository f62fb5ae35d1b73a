// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The lines of a file whose bytes come in pieces, as the journals and the
// answer log are read: 64 kB at a time, never whole.

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace zorvan::files {

// One line as the splitter gives it.
struct SplitLine
{
    QByteArrayView bytes;   // without its line end; empty for a line too long to keep
    QByteArrayView lineEnd; // "\r\n", "\r" or "\n"; empty for an unended last line
    int number = 0;         // 1-based
    bool tooLong = false;   // longer than the splitter keeps: its bytes are not given
};

// A line ends at CR LF, a lone CR or a lone LF, as lineAt() says; a line
// end at the very end adds no empty line. A line is given only once it is
// whole: its line end has come (a CR at the end of a piece waits for the
// next, which may begin with its LF), or the file has ended.
//
// A line that lies whole in a piece is given where it lies, uncopied; only
// the start of a line cut between pieces is kept, and of a line longer than
// `longest` bytes not even that. So a file is read in the memory of a
// piece and a line, and the lines of a piece are best taken before the
// next one is added (what is left of it is copied then).
class LineSplitter
{
public:
    explicit LineSplitter(qsizetype longest) : m_longest(longest) { }

    // The next piece of the file.
    void add(QByteArrayView piece);
    // No more bytes come: the last line is whole as it is.
    void end() { m_ended = true; }

    // The next whole line, or nothing until more bytes come (or once the
    // file has ended and every line is given). Its bytes are valid until
    // the next call of next() or add().
    std::optional<SplitLine> next();
    // The lines given so far.
    int lines() const { return m_number; }

private:
    std::optional<SplitLine> atPieceEnd();
    void keep(QByteArrayView bytes);
    SplitLine keptLine(QByteArrayView lineEnd);
    const char *nextOf(const char *found, char c) const;

    qsizetype m_longest = 0;
    QByteArrayView m_piece;
    QByteArray m_rest;              // what an earlier piece left untaken, when add() came early
    const char *m_at = nullptr;     // the lines of m_piece not given yet begin here
    const char *m_return = nullptr; // the next CR from m_at on, once looked for
    const char *m_feed = nullptr;   // the next LF, likewise
    QByteArray m_kept;              // the start of a line cut between pieces
    bool m_keptTooLong = false;     // ... which is too long to keep: the rest is passed over
    bool m_keptTaken = false;       // m_kept was given as a line: empty it at the next call
    bool m_afterReturn = false;     // m_kept is a whole line ended by a CR, unless an LF follows
    bool m_ended = false;
    int m_number = 0;
};

} // namespace zorvan::files
