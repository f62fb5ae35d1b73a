// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "files/folder.h"
#include "files/journalrecord.h"

#include <QByteArrayView>
#include <QString>

#include <chrono>

namespace zorvan::files {

// How each exercise shortens a problem text for the error line.
QString firstFiveCharacters(const QString &problem);  // "2 x 3 =" -> "2 x 3"
QString withoutLastCharacter(const QString &problem); // "12 : 3 =" -> "12 : 3 "
QString withoutLastTwo(const QString &problem);       // "7 + 3 =" -> "7 + 3"

// The three or four lines of a record (journalformat.h), each ended with
// CR LF. The pupil's name gives no more than longestPupilName characters,
// and a control character in any item other than a tab (NUL, BEL, ESC, a
// line end ...) is written as "?", so that a record is always its three or
// four lines and small. The error line's heading follows from the errors;
// the figures are written as the record gives them.
QString journalRecordText(const TestRecord &record);

// A pupil's name as a record gives it: no more than longestPupilName
// characters, a control character other than a tab and a character
// Windows-1251 lacks as "?". The answer log names the pupil the same way.
QString journalPupilName(const QString &pupil);

struct AppendResult
{
    bool saved = false;
    // Empty when saved; otherwise why not.
    QString reason;
};

// Appends to a file take turns through an exclusive lock (flock; LockFileEx
// on Windows) on the open file itself. Such a lock dies with its process: a copy of the
// program that is killed, or a computer switched off, leaves none behind,
// and nothing put beside the file can hold the appends up.
// How long an append waits for the others to finish.
inline constexpr std::chrono::milliseconds journalLockWait{15'000};

// The lock file earlier versions made beside a journal while they appended
// to it ("<journal>.lock"). It is neither made nor looked at any more; one
// left behind may be deleted.
QString journalLockFileName(const QString &journalFileName);

// Appends `bytes` to the file `fileName` in `folder` (created, inside the
// folder, when missing) on a line of its own: a file whose last line has
// no line end (a note typed at the end of a journal) gets one first. The
// bytes go out in a single write while the file's lock is held, and are on
// the disk before this returns. A write that fails part-way is cut off
// again, and a file that this call created is removed again, so the folder
// is either `bytes` richer or exactly as it was. Where the file system
// offers no locks at all, the bytes are appended without one: the program
// keeps a folder of its own on such a file system, which no other computer
// writes to. A file found empty once its lock is held gets `fileStart`
// (a header, say) in front of the bytes, in the same write.
AppendResult appendLocked(const Folder &folder, const QString &fileName, QByteArrayView bytes,
                          std::chrono::milliseconds lockWait = journalLockWait,
                          QByteArrayView fileStart = {});

// appendLocked() into `journalFolder`, made first when it is a folder of
// its own inside `classFolder` that is missing: a computer's folder is
// made by the first file that goes into it.
AppendResult appendInJournalFolder(const Folder &classFolder, const Folder &journalFolder,
                                   const QString &fileName, QByteArrayView bytes,
                                   std::chrono::milliseconds lockWait = journalLockWait,
                                   QByteArrayView fileStart = {});

// appendLocked() with `record` in Windows-1251, to its exercise's journal.
AppendResult appendJournalRecord(const Folder &folder, const QString &journalFileName,
                                 const TestRecord &record,
                                 std::chrono::milliseconds lockWait = journalLockWait);

// appendJournalRecord() through appendInJournalFolder().
AppendResult saveJournalRecord(const Folder &classFolder, const Folder &journalFolder,
                               const QString &journalFileName, const TestRecord &record);

} // namespace zorvan::files
