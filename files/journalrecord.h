// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One finished test, as the pupils' program writes it to its exercise's
// journal and the teacher's program reads it back: one record for the
// writer, the reader and the teacher's records (journalformat.h shows its
// lines).

#include "files/journalnames.h"

#include <QChar>
#include <QDate>
#include <QList>
#include <QString>

namespace zorvan::files {

// One wrong problem of a record's error line. Not a problems::Fact, though
// it is read as one (problems::readFactNumbers()): a journal line holds
// whatever text it was given (a label that held no problem, a line edited by
// hand), and that text is kept exactly as written, for the exports, whether
// or not it is a fact. A journal keeps no answer, and a hand-edited number
// may be none its exercise gives (problems::exerciseFact() says which are).
struct WrongProblem
{
    // "7 x 8", "12 : 3", "+7 - 4", "7 + 3": the problem as it was shown,
    // shortened as its exercise shortens it. The reader gives it without
    // blanks around it.
    QString text{};
    // The fact's numbers, made out by the reader; left alone by the writer.
    QChar operation{}; // 'x', ':', '+' or '-' (the sign between the two numbers); null when no fact
    int first = 0;     // 7, 12, 7 (for "+7 - 4"), -7 (for "-7 + 1")
    int second = 0;    // 8, 3, 4
    bool operator==(const WrongProblem &) const = default;
};

struct TestRecord
{
    // What the record says. The writer writes the pupil with no more than
    // longestPupilName characters, and a control character in any text as
    // "?"; the reader gives the texts exactly as written.
    QString dateText{}; // the user's long date when it was written
    QDate date{};       // read from dateText; invalid when it is no date the reader knows
    QString pupil{};    // may be empty
    int errors = 0;     // 0..testLength
    int percent = 0;
    int minutes = 0;
    int seconds = 0;             // 0..59
    QString grade{};             // "5", "4", "3" or "2"
    QList<WrongProblem> wrong{}; // one an error, in the order they were made

    // Where the reader found it; the writer leaves these alone.
    int line = 0; // 1-based line number of the record's first line in its journal
    Exercise exercise = Exercise::Multiplication; // whose journal
    QString folder{};                             // the journal's folder, as messages show it
    // The date it sorts by: its own, or for a date that could not be read,
    // the last readable one before it in its journal (journals only grow,
    // so that is the closest thing to its real date). Invalid when no
    // readable date comes before it.
    QDate sortDate{};

    bool operator==(const TestRecord &) const = default;
};

} // namespace zorvan::files

// A million records are held at once: moved in memory as bytes when their
// list grows, rather than one by one into a second block.
Q_DECLARE_TYPEINFO(zorvan::files::WrongProblem, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(zorvan::files::TestRecord, Q_RELOCATABLE_TYPE);
