// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The record's grammar for its reader: whether the lines from a journal's
// current line on are a whole record as journalformat.h draws it, and if
// not, why not.

#include "files/journallines.h"
#include "files/journalrecord.h"

#include <QDate>
#include <QHashFunctions>
#include <QString>
#include <QStringView>

#include <cstddef>
#include <optional>
#include <unordered_set>

namespace zorvan::files {

// Why a stretch of lines is no record. The first failing line of a stretch
// names it.
enum class Failure {
    OtherText,          // a line that is no line of a record at all
    NulBytes,           // zeros where text should be
    RecordWithoutStart, // lines of a record whose first line is missing
    ImpossibleSummary,  // errors beyond testLength, or a percentage that does not fit them
    MissingErrorLine,
    WrongProblemCount,
    MissingTimeLine,
    ImpossibleTime, // seconds beyond 59, or a grade that does not fit the errors
    MissingRule,
    CutOff,   // the file ends inside the record
    LongLine, // a line far longer than any the program writes
};

// One shortened problem, blanks around it already gone, with its numbers
// made out when it is a fact (problems::readFact()): "7 x 8", "12 : 3",
// "7 + 3", "+7 - 4", "-7 + 1". Anything else is kept as text with no
// operation: a problem label that held no problem when the answer was given
// leaves an empty text here.
WrongProblem readProblem(QStringView text);

// In Russian, for the list of damage.
QString describe(Failure failure);

// An empty line, or one of blanks: it holds nothing, and is passed over
// between records.
bool holdsNothing(const JournalLine &line);

// What came of reading a record at a line.
struct Attempt
{
    std::optional<Failure> failure;
    int lines = 0; // the lines the record took
};

// Reads one record from the current line on. A record counts as whole
// only when all its lines are as the program writes them and its figures
// agree: errors 0..testLength, the percentage and the grade those errors
// give, an error line with the heading that fits and one problem per error
// (a problem it cannot make out is kept as text without numbers), seconds
// 0..59, and the rule.
class RecordReader
{
public:
    // When the lines from the current one on are a whole record, fills in
    // what it says, its date and its first line (its exercise and folder
    // are the caller's to know). Either way the lines stay where they are.
    Attempt read(JournalLines &lines, TestRecord &record);

private:
    QString dateText(QStringView text);
    QString shared(QStringView text);

    // Records of one day follow one another, so the last date is kept and
    // its text shared rather than read again.
    QString m_lastDateText;
    QDate m_lastDate;
    // A class has a few dozen pupils and problems, each in many records:
    // every record shares one copy of a name and of a problem's text, so
    // that a million records do not hold a million copies. Up to
    // sharedTexts of them are kept.
    struct TextHash
    {
        using is_transparent = void;
        std::size_t operator()(QStringView text) const noexcept { return qHash(text); }
    };
    struct TextsEqual
    {
        using is_transparent = void;
        bool operator()(QStringView a, QStringView b) const noexcept { return a == b; }
    };
    // Looked up by the text as it stands in the line, so that a text known
    // already costs no copy.
    std::unordered_set<QString, TextHash, TextsEqual> m_texts;
    static constexpr std::size_t sharedTexts = 4096;
};

} // namespace zorvan::files
