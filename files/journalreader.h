// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Reads the statistics journals back, for the teacher's program. Only reads:
// a journal is never written, truncated or locked here.

#include "files/journalrecord.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

namespace zorvan::files {

// A stretch of a journal that held no whole record.
struct JournalDamage
{
    int firstLine = 0; // 1-based, inclusive
    int lastLine = 0;
    QString what; // in Russian: what was wrong there
    bool operator==(const JournalDamage &) const = default;
};

struct JournalContents
{
    QList<TestRecord> records; // in file order, each with its line and date read
    QList<JournalDamage> damage;
};

// Reads every whole record of a journal's bytes and reports the rest as
// damage. Never fails, whatever the bytes.
JournalContents parseJournal(QByteArrayView bytes);

} // namespace zorvan::files
