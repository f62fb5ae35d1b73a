// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The records of a ';'-separated file read back (the answer log), from its
// lines: a quoted field may hold a line end, so a record may span lines;
// and a record's fields, its quotes taken away. Fields are bytes here:
// decoding them is for the reader, which knows which of them hold text.

#include "files/linesplitter.h"

#include <QByteArray>
#include <QByteArrayView>

#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace zorvan::files {

// One record as CsvRecords gives it.
struct CsvRecord
{
    QByteArrayView bytes; // without its last line end, nor a byte-order mark in front
    int firstLine = 0;
    int lastLine = 0;
    bool quoted = false;   // it holds a quote
    bool tooLong = false;  // a line too long to be kept: no bytes, damage
    bool unclosed = false; // a quote no line end closed soon enough: its first line alone, damage
};

// A record is a line. A quote that opens a field and is still open at the
// line's end takes the next lines into the record, up to the one that
// closes it, as long as the record stays within `longest` bytes. A
// byte-order mark in front of a record (a file begun twice) is no part of
// it.
//
// Each record goes to `read`, which says whether it was what the file
// holds there (false: it is damage). When a record of several lines was
// not, or its quote closes too late or never (then `read` is given its
// first line, marked `unclosed`), only its first line is lost: the lines
// after it are read again, each as the start of a record, so that a stray
// quote costs one line.
class CsvRecords
{
public:
    using Read = std::function<bool(const CsvRecord &)>;
    CsvRecords(qsizetype longest, Read read);
    ~CsvRecords();
    CsvRecords(const CsvRecords &) = delete;
    CsvRecords &operator=(const CsvRecords &) = delete;
    CsvRecords(CsvRecords &&) = delete;
    CsvRecords &operator=(CsvRecords &&) = delete;

    // The next line of the file.
    void line(const SplitLine &line);
    // The file has ended: a quote still open closes nothing.
    void end();

private:
    // A line kept while a quote it opened is still open.
    struct HeldLine
    {
        QByteArray bytes;     // the line with its line end, as the field holds it
        qsizetype length = 0; // without the line end
        int number = 0;
        bool tooLong = false;
    };

    void consider(QByteArrayView bytes, QByteArrayView lineEnd, int number, bool tooLong);
    void readAgain();
    void hold(QByteArrayView bytes, QByteArrayView lineEnd, int number);
    void readHeld();
    void giveUpHeld(std::optional<HeldLine> came);
    void readAgainAfterFirst(std::optional<HeldLine> came);
    void clearHeld();

    qsizetype m_longest;
    Read m_read;
    std::vector<HeldLine> m_held;
    qsizetype m_heldBytes = 0;
    bool m_quoteOpen = false;
    QByteArray m_joined;
    std::deque<HeldLine> m_again; // lines to read again, in file order
};

// Why a record does not split into its fields.
enum class CsvFault {
    FieldCount,     // not as many fields as asked for
    MisplacedQuote, // a quote inside a field that does not begin with one, or after its closing one
    UnclosedQuote,  // a quote opens a field and nothing closes it
};

// Splits records into fields at ';', taking the quotes of quoted fields
// away ("" inside them stands for one quote).
class CsvFields
{
public:
    // Fills `fields` with exactly fields.size() fields, or says why not.
    // A field views the record, or this splitter's own buffer for a quoted
    // field: valid until the next split.
    std::optional<CsvFault> split(const CsvRecord &record, std::span<QByteArrayView> fields);

private:
    std::optional<CsvFault> splitQuoted(QByteArrayView record, std::span<QByteArrayView> fields);
    std::optional<QByteArrayView> quotedField(QByteArrayView record, qsizetype &at, std::size_t &out);

    std::vector<char> m_unquoted;
};

} // namespace zorvan::files
