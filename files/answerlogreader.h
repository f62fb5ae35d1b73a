// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Reads answer logs back (files/answerlog.h says what they hold), for the
// teacher's program. Only reads: a log is never written, truncated or
// locked here.
//
// The reader streams: it takes the bytes in pieces of any size, passes each
// answer on as soon as its line is whole, and keeps no line longer than
// that, so that a log of any length is read in the memory of one line. The
// bytes go through the reading kit step by step: the lines (LineSplitter),
// the records a quoted line end may join (CsvRecords), the answer's fields
// (AnswerFields) and the damaged stretches (DamagedStretches).
//
// It never fails on what a file holds: a line that is no answer is damage,
// reported with its lines and what was wrong, and the reading goes on at
// the next line. Empty lines are passed over; a byte-order mark and the
// header line are taken where they stand (a header is no damage anywhere,
// and a log without one is read all the same).

#include "files/answerfields.h"
#include "files/damage.h"
#include "files/regularfile.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <functional>
#include <limits>
#include <memory>

namespace zorvan::files {

// Takes the answers of a log, in file order.
using TakeAnswer = std::function<void(const AnswerView &)>;

// A log is read in pieces, never whole: no size is too large for it.
inline constexpr FileKind answerLogFile{QT_TRANSLATE_NOOP("zorvan::files::FileKind", "файл ответов"),
                                        QT_TRANSLATE_NOOP("zorvan::files::FileKind", "файла ответов"),
                                        std::numeric_limits<qint64>::max()};

// The damaged stretches of one log kept for listing; beyond them only
// their number is, so that a log of damage alone costs no memory.
inline constexpr qsizetype answerLogDamageKept = 100;

// What reading one log gave, apart from the answers themselves.
struct AnswerLogReport
{
    QString error;                 // empty, or why it could not be read (to its end), naming its full path
    qsizetype answers = 0;         // answers passed on
    int lines = 0;                 // lines in the file
    bool header = false;           // whether its first line is the header
    QList<JournalDamage> damage;   // the first answerLogDamageKept stretches, in file order
    qsizetype damageStretches = 0; // every stretch, kept or not
};

// Reads a log from bytes given in pieces.
class AnswerLogParser
{
public:
    explicit AnswerLogParser(TakeAnswer take);
    ~AnswerLogParser();
    AnswerLogParser(const AnswerLogParser &) = delete;
    AnswerLogParser &operator=(const AnswerLogParser &) = delete;
    AnswerLogParser(AnswerLogParser &&) = delete;
    AnswerLogParser &operator=(AnswerLogParser &&) = delete;

    // The next bytes of the file.
    void feed(QByteArrayView bytes);
    // The file has ended: the last line, if unended, is read, and the
    // report is complete.
    AnswerLogReport finish();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// Reads a whole log held in memory.
AnswerLogReport parseAnswerLog(QByteArrayView bytes, const TakeAnswer &take);

// Reads the log at `path` in pieces. A missing log is no error (nobody has
// answered yet) as long as its folder is there.
AnswerLogReport readAnswerLogFile(const QString &path, const TakeAnswer &take);

} // namespace zorvan::files
