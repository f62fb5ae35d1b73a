// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Reads answer logs back (files/answerlog.h says what they hold), for the
// teacher's program. Only reads: a log is never written, truncated or
// locked here.
//
// The reader streams: it takes the bytes in pieces of any size, passes each
// answer on to a sink as soon as its line is whole, and keeps no line
// longer than that, so that a log of any length is read in the memory of
// one line. It never fails on what a file holds: a line that is no answer
// is damage, reported with its lines and what was wrong, and the reading
// goes on at the next line. Empty lines are passed over; a byte-order mark
// and the header line are taken where they stand (a header is no damage
// anywhere, and a log without one is read all the same). Each line that is
// valid UTF-8 is read as UTF-8, any other as Windows-1251 (a log saved again
// by a spreadsheet on a Russian Windows).

#include "files/answerlog.h"
#include "files/journalreader.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

#include <memory>

namespace zorvan::files {

// One answer as the reader passes it on. The texts point into the reader's
// buffers: they are valid during the call only.
struct AnswerView
{
    QDate date;
    QTime time;
    QStringView computer;
    QStringView pupil;
    Exercise exercise = Exercise::Multiplication;
    AnswerMode mode = AnswerMode::Training;
    QTime start;
    int number = 0;
    QStringView problem;
    QStringView answer;
    QStringView rightAnswer;
    bool right = false;
    qint64 firstKeyMs = 0;
    qint64 enterMs = 0;
    int corrections = 0;
    int firstLine = 0; // 1-based; a quoted line end makes an answer span lines
    int lastLine = 0;

    Answer toAnswer() const;
};

// Takes the answers of a log, in file order.
class AnswerSink
{
public:
    virtual ~AnswerSink() = default;
    virtual void take(const AnswerView &answer) = 0;
    AnswerSink() = default;
    AnswerSink(const AnswerSink &) = delete;
    AnswerSink &operator=(const AnswerSink &) = delete;
    AnswerSink(AnswerSink &&) = delete;
    AnswerSink &operator=(AnswerSink &&) = delete;
};

// The damaged stretches of one log kept for listing; beyond them only
// their number is, so that a log of damage alone costs no memory.
inline constexpr qsizetype answerLogDamageKept = 100;

// What reading one log gave, apart from the answers themselves.
struct AnswerLogReport
{
    QString error;                 // empty, or why it could not be read at all, naming its full path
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
    explicit AnswerLogParser(AnswerSink &sink);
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
AnswerLogReport parseAnswerLog(QByteArrayView bytes, AnswerSink &sink);

// Reads the log at `path` in pieces. A missing log is no error (nobody has
// answered yet) as long as its folder is there.
AnswerLogReport readAnswerLogFile(const QString &path, AnswerSink &sink);

} // namespace zorvan::files
