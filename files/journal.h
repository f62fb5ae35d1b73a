// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "files/folder.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <chrono>

namespace zorvan::files {

// One finished test as its exercise's journal records it.
struct JournalRecord
{
    QString date;
    QString pupilName;
    int errorCount = 0;
    int percentScore = 0;
    QString errorHeading;      // see errorHeading() below
    QStringList errorProblems; // the wrong problems, already shortened, in order
    int minutes = 0;
    int seconds = 0;
    QString grade;
};

// How each exercise shortens a problem text for the error line.
QString firstFiveCharacters(const QString &problem);  // "2 x 3 =" -> "2 x 3"
QString withoutLastCharacter(const QString &problem); // "12 : 3 =" -> "12 : 3 "
QString withoutLastTwo(const QString &problem);       // "7 + 3 =" -> "7 + 3"

// "Допущена ошибка в примере " for one error, the plural heading for more.
QString errorHeading(int errorCount);

// The three or four lines of a record, each ended with CR LF. The pupil's
// name gives no more than longestPupilName characters, and a control
// character in any item other than a tab (NUL, BEL, ESC, a line end ...)
// is written as "?", so that a record is always its three or four lines
// and small.
QString journalRecordText(const JournalRecord &record);

struct AppendResult
{
    bool saved = false;
    // Empty when saved; otherwise why not, in Russian.
    QString reason;
};

// Appends to a journal take turns through a lock file beside it, so that
// copies of the program on several computers sharing the class folder on
// a file server never mix or overwrite their records.
QString journalLockFileName(const QString &journalFileName); // "<journal>.lock"
// How long an append waits for the others to finish.
inline constexpr std::chrono::milliseconds journalLockWait{15'000};
// After how long a lock is taken for one its holder can no longer release
// (a computer switched off while it appended). A lock of a copy on this
// computer that has ended is taken for such at once.
inline constexpr std::chrono::milliseconds journalStaleLock{10'000};

// Appends `record` to the journal `journalFileName` in `folder` (created,
// inside the folder, when missing), in Windows-1251 on a line of its own:
// a journal whose last line has no line end (a note typed at its end) gets
// one first. The record goes out in a single write while the journal's
// lock is held, and is on the disk before this returns. A write that fails
// part-way is cut off again, and a journal that this call created is
// removed again, so the folder is either one record richer or exactly as
// it was.
AppendResult appendJournalRecord(const Folder &folder, const QString &journalFileName,
                                 const JournalRecord &record,
                                 std::chrono::milliseconds lockWait = journalLockWait);

// The same for ready bytes and a journal named by its full path.
AppendResult appendToFile(const QString &path, QByteArrayView bytes);

} // namespace zorvan::files
