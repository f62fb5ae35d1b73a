// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Reads the statistics journals back, for the teacher's program. Only reads:
// a journal is never written, truncated or locked here.

#include "files/damage.h"
#include "files/journalrecord.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <memory>

namespace zorvan::files {

struct JournalContents
{
    QList<TestRecord> records; // in file order, each with its line and date read
    QList<JournalDamage> damage;
};

// Reads every whole record of a journal and reports the rest as damage,
// from its bytes given piece by piece, as the file is read. Never fails,
// whatever the bytes, and however they are cut into pieces.
class JournalParser
{
public:
    JournalParser();
    ~JournalParser();
    JournalParser(const JournalParser &) = delete;
    JournalParser &operator=(const JournalParser &) = delete;
    JournalParser(JournalParser &&) = delete;
    JournalParser &operator=(JournalParser &&) = delete;

    void add(QByteArrayView piece);
    // What the journal held, once all its bytes are in.
    JournalContents finish();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// The same, for a journal's bytes all at once.
JournalContents parseJournal(QByteArrayView bytes);

} // namespace zorvan::files
