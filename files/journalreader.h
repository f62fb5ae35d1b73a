// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Reads the statistics journals back, for the teacher's program. Only reads:
// a journal is never written, truncated or locked here.

#include <QByteArrayView>
#include <QChar>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringView>

namespace zorvan::files {

// One wrong problem as a record's error line gives it.
struct WrongProblem
{
    QString text;    // as written, without surrounding blanks: "7 x 8", "12 : 3", "+7 - 4", "7 + 3"
    QChar operation; // 'x', ':', '+' or '-' (the sign between the two numbers); null when unreadable
    int first = 0;   // 7, 12, 7 (for "+7 - 4"), -7 (for "-7 + 1")
    int second = 0;  // 8, 3, 4
    bool operator==(const WrongProblem &) const = default;
};

// One finished test, read back from a journal.
struct ReadRecord
{
    QString dateText; // the date as written
    QDate date;       // invalid when the text is no date the reader knows
    QString pupil;    // exactly as written, blanks included; may be empty
    int errors = 0;
    int percent = 0;
    int minutes = 0;
    int seconds = 0;
    QString grade;             // "5", "4", "3" or "2"
    QList<WrongProblem> wrong; // in the order the errors were made
    int line = 0;              // 1-based line number of the record's first line in its file
    bool operator==(const ReadRecord &) const = default;
};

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
    QList<ReadRecord> records; // in file order
    QList<JournalDamage> damage;
};

// Reads every whole record of a journal's bytes and reports the rest as
// damage. Never fails, whatever the bytes.
JournalContents parseJournal(QByteArrayView bytes);

// A journal larger than this is refused rather than read whole: at about
// 150 bytes a record it would hold well over a million tests.
inline constexpr qint64 largestJournal = qint64(256) * 1024 * 1024;

struct JournalFileRead
{
    JournalContents contents;
    QString error; // empty, or in Russian why the file could not be read at all, naming its full path
};

// Reads the journal at `path`. A missing journal is no error: the exercise
// has simply not been tested yet, so the contents are empty and so is the
// error (a missing folder, on the other hand, is an error).
JournalFileRead readJournalFile(const QString &path);

// The date of a record's first line, in any long or numeric form the reader
// knows; an invalid date for any other text.
QDate parseJournalDate(QStringView text);

} // namespace zorvan::files
