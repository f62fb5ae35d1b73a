// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/journalreader.h"

#include "files/journalgrammar.h"
#include "files/journallines.h"

#include <optional>
#include <utility>

namespace zorvan::files {

// Reads record after record. A line that starts no whole record joins the
// damaged stretch, and the search goes on at the next line, so that every
// whole record is found wherever it stands (RecordReader says what makes a
// record whole). Empty lines and lines of blanks hold nothing and are
// passed over; inside a damaged stretch they belong to it.
JournalContents parseJournal(QByteArrayView bytes)
{
    JournalContents contents;
    JournalLines lines(bytes);
    RecordReader reader;
    std::optional<JournalDamage> damage;
    const auto closeDamage = [&] {
        if (damage) {
            contents.damage.append(std::move(*damage));
            damage.reset();
        }
    };

    TestRecord record;
    while (const JournalLine *line = lines.peek(0)) {
        if (holdsNothing(*line)) {
            lines.drop(1);
            continue;
        }
        const Attempt attempt = reader.read(lines, record);
        if (!attempt.failure) {
            closeDamage();
            contents.records.append(std::move(record));
            record = TestRecord();
            lines.drop(attempt.lines);
            continue;
        }
        if (!damage)
            damage = JournalDamage{line->number, line->number, describe(*attempt.failure)};
        damage->lastLine = line->number;
        lines.drop(1);
    }
    closeDamage();
    return contents;
}

} // namespace zorvan::files
