// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A journal's file, opened and read for the teacher's program piece by
// piece as it is parsed, so that its bytes are never held whole. Only
// reads: a journal is never written, truncated or locked here.

#include "files/journalreader.h"
#include "files/regularfile.h"

#include <QString>

namespace zorvan::files {

// A journal larger than this is refused rather than read: at about 150
// bytes a record it would hold well over a million tests, more than a
// school computer's memory holds as records.
inline constexpr qint64 largestJournal = qint64{256} * 1024 * 1024;

inline constexpr FileKind journalFile{QT_TRANSLATE_NOOP("zorvan::files::FileKind", "журнал"),
                                      QT_TRANSLATE_NOOP("zorvan::files::FileKind", "журнала"),
                                      largestJournal};

struct JournalFileRead
{
    JournalContents contents;
    QString error; // empty, or why the file could not be read at all, naming its full path
};

// Reads the journal at `path`. A missing journal is no error: the exercise
// has simply not been tested yet, so the contents are empty and so is the
// error (a missing folder, on the other hand, is an error).
JournalFileRead readJournalFile(const QString &path);

} // namespace zorvan::files
