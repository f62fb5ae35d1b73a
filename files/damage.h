// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The damaged stretches of a file the program reads back (a journal, an
// answer log): runs of lines that held nothing whole, as a reader finds
// them line by line.

#include <QList>
#include <QString>

#include <limits>
#include <optional>
#include <utility>

namespace zorvan::files {

// A stretch of a file that held no whole record.
struct JournalDamage
{
    int firstLine = 0; // 1-based, inclusive
    int lastLine = 0;
    QString what; // what was wrong there
    bool operator==(const JournalDamage &) const = default;
};

// Damaged lines joined into stretches. A damaged line opens a stretch,
// named by what was wrong with it, or lengthens the open one; a whole
// record closes it. Beyond the first `kept` stretches only their number is
// kept, so that a file of damage alone costs no memory.
class DamagedStretches
{
public:
    explicit DamagedStretches(qsizetype kept = std::numeric_limits<qsizetype>::max()) : m_kept(kept) { }

    // Line `line` is damage; `what()` says why, asked only when it opens a
    // stretch.
    template<typename What>
    void add(int line, What &&what)
    {
        if (!m_open)
            m_open = JournalDamage{line, line, what()};
        m_open->lastLine = line;
    }

    // A whole record: the open stretch, if any, ends before it.
    void close()
    {
        if (!m_open)
            return;
        if (m_stretches.size() < m_kept)
            m_stretches.append(std::move(*m_open));
        ++m_count;
        m_open.reset();
    }

    // The stretches kept, in file order, once the last is closed.
    QList<JournalDamage> take() { return std::exchange(m_stretches, {}); }
    // Every stretch closed, kept or not.
    qsizetype count() const { return m_count; }

private:
    qsizetype m_kept;
    std::optional<JournalDamage> m_open;
    QList<JournalDamage> m_stretches;
    qsizetype m_count = 0;
};

} // namespace zorvan::files
