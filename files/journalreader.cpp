// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/journalreader.h"

#include "files/journalgrammar.h"
#include "files/journallines.h"

#include <utility>

namespace zorvan::files {

struct JournalParser::State
{
    void readRecords();

    JournalLines lines;
    RecordReader reader;
    TestRecord record;
    DamagedStretches damage;
    JournalContents contents;
};

JournalParser::JournalParser() : m_state(std::make_unique<State>()) { }

JournalParser::~JournalParser() = default;

void JournalParser::add(QByteArrayView piece)
{
    m_state->lines.add(piece);
    m_state->readRecords();
}

JournalContents JournalParser::finish()
{
    m_state->lines.end();
    m_state->readRecords();
    m_state->damage.close();
    m_state->contents.damage = m_state->damage.take();
    return std::exchange(m_state->contents, {});
}

// Reads record after record. A line that starts no whole record joins the
// damaged stretch, and the search goes on at the next line, so that every
// whole record is found wherever it stands (RecordReader says what makes a
// record whole). Empty lines and lines of blanks hold nothing and are
// passed over; inside a damaged stretch they belong to it. A record is
// only tried once every line it may span is in (or the file has ended), so
// that the pieces the file comes in change nothing.
void JournalParser::State::readRecords()
{
    while (lines.lookAheadIsIn()) {
        const JournalLine *line = lines.peek(0);
        if (holdsNothing(*line)) {
            lines.drop(1);
            continue;
        }
        const Attempt attempt = reader.read(lines, record);
        if (!attempt.failure) {
            damage.close();
            contents.records.append(std::exchange(record, {}));
            lines.drop(attempt.lines);
            continue;
        }
        damage.add(line->number, [&attempt] { return describe(*attempt.failure); });
        lines.drop(1);
    }
}

JournalContents parseJournal(QByteArrayView bytes)
{
    JournalParser parser;
    parser.add(bytes);
    return parser.finish();
}

} // namespace zorvan::files
