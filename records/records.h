// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The tests of one or more class folders: every record of the three
// journals of a class folder and of its computer folders
// (platform/journalfolders.h), read within a memory budget, with the folder
// and the exercise it came from, merged into one chronological list; and
// the notes on what could not be read.

#include "drill/exercise.h"
#include "files/folder.h"
#include "files/journalfile.h"
#include "files/journalreader.h"
#include "files/journalrecord.h"
#include "platform/journalfolders.h"

#include <QDate>
#include <QList>
#include <QString>

#include <limits>
#include <optional>

namespace zorvan::records {

// One finished test: the journal's record, with the folder and the
// exercise it was read from.
using files::TestRecord;

// The grade as a number, 2..5; 0 for a grade the journal does not have.
int markOf(const TestRecord &record);
// The time taken in seconds.
int secondsOf(const TestRecord &record);

// A stretch of days, both ends included; "all" when neither end is set.
struct Period
{
    QDate from; // invalid: no lower bound
    QDate to;   // invalid: no upper bound

    bool isAll() const { return !from.isValid() && !to.isValid(); }
    // Records whose date could not be read belong only to "all".
    bool contains(const TestRecord &record) const;
    bool contains(const QDate &date) const;
    // "за всё время", "с 01.09.2025 по 31.12.2025", "с 01.09.2025", "по 31.12.2025"
    QString text() const;
};

// What one journal gave.
struct JournalReport
{
    Exercise exercise = Exercise::Multiplication;
    QString path;  // full path as messages show it
    QString error; // empty, or why it could not be read at all
    QList<files::JournalDamage> damage;
    // When a second computer was seen writing into the journal's computer
    // folder (folderSharing() in platform/computerfolder.h): the note that
    // says so, the same for each journal of that folder.
    QString sharingNote;
};

// What one folder gave.
struct FolderRead
{
    QString folder; // as messages show it
    QString error;  // empty, or why the folder cannot be read
    QList<JournalReport> journals;
    QList<TestRecord> records; // in chronological order
};

// The most the journals of one read may hold together, all folders counted
// (each journal itself may hold files::largestJournal): the window's
// journals, or those of one export. Each record takes a few times its size
// in memory, so a larger read would exhaust a school computer's.
inline constexpr qint64 largestRead = files::largestJournal;

// What is left of largestRead as a read goes on.
struct ReadBudget
{
    qint64 left = largestRead;
};

// The folder's journal of `exercise`, every record of it. A journal that cannot be
// read (no memory left for it, or larger than what is left of `budget`) is
// reported as unreadable, whatever thread reads it.
struct JournalRead
{
    JournalReport report;
    QList<TestRecord> records; // in file order
    qint64 bytes = 0;          // the journal's size, as taken from the budget
};
JournalRead readJournal(const files::Folder &folder, Exercise exercise, ReadBudget *budget = nullptr);

// The journals of `exercise` in a class folder: readJournal() of each of its
// journalFolders(), one report each. The window and the exports read a
// class folder through this alone.
struct ExerciseRead
{
    QList<files::Folder> folders; // the journal folders read
    QList<JournalReport> reports; // one a journal folder, in that order
    QList<TestRecord> records;    // journal after journal, each in file order
    qint64 bytes = 0;             // the journals' sizes together
};
ExerciseRead readExercise(const files::Folder &classFolder, Exercise exercise, ReadBudget *budget = nullptr);

// The three journals of a class folder and of its computer folders, by
// folderError() and readExercise(): a folder that is missing or cannot be
// searched is an error; a journal that is missing is not (the exercise has
// not been tested there yet).
FolderRead readFolder(const files::Folder &folder, ReadBudget *budget = nullptr);

// Every record of the given lists in chronological order: by sort date (a
// record without one first), then by place (folder, journal, line), so that
// records of one day keep the order in which they were written. The lists
// are taken (move them in), so that a million records are not held twice.
QList<TestRecord> mergeRecords(QList<QList<TestRecord>> parts);

// Every computer folder that two computers wrote into, unreadable journal
// and damaged stretch, one line each:
// "Журнал «…/СтатистикаТУ.txt», строки 5–8: запись оборвана: …".
// After `stretchesPerJournal` stretches of one journal, one line says how
// many more it has.
QStringList problemLines(const QList<JournalReport> &reports,
                         qsizetype stretchesPerJournal = std::numeric_limits<qsizetype>::max());
// The damaged stretches of one file, one line each, the file named
// by `file` ("Журнал «…»"): "Журнал «…», строки 5–8: запись оборвана: …".
// After `limit` of them, one line says how many more of the `total` there are.
QStringList damageLines(const QString &file, const QList<files::JournalDamage> &damage, qsizetype total,
                        qsizetype limit);
// How many things problemLines() tells of, counting every stretch, listed or not.
qsizetype problemCount(const QList<JournalReport> &reports);
// The stretches of a journal the window lists.
inline constexpr qsizetype stretchesListed = 20;

// The pupils who took a test, in Russian alphabetical order.
QStringList pupilsOf(const QList<TestRecord> &records);
// Names in that order.
void sortNames(QStringList &names);

} // namespace zorvan::records
