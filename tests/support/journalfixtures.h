// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Records for the teacher's program, made the way the pupils' program
// makes them: written by the journal writer and read back by the reader.

#include "files/cp1251.h"
#include "files/journal.h"
#include "files/journalreader.h"
#include "records/records.h"
#include "support/fsfaults.h"

#include <QDir>
#include <QStringList>
#include <QTest>

namespace zorvan::testing {

// The bytes of one record: `wrong` as the error line gives them, "7 x 8".
inline QByteArray journalBytes(const QString &date, const QString &pupil, const QStringList &wrong,
                               int seconds = 200)
{
    files::JournalRecord record;
    record.date = date;
    record.pupilName = pupil;
    record.errorCount = int(wrong.size());
    record.percentScore = (30 - record.errorCount) * 10 / 3;
    record.errorHeading = files::errorHeading(record.errorCount);
    record.errorProblems = wrong;
    record.minutes = seconds / 60;
    record.seconds = seconds % 60;
    const int errors = record.errorCount;
    record.grade = errors == 0 ? QStringLiteral("5")
        : errors <= 2          ? QStringLiteral("4")
        : errors <= 5          ? QStringLiteral("3")
                               : QStringLiteral("2");
    return files::toWindows1251(files::journalRecordText(record));
}

// One test as the teacher's program holds it, dated `date` (dd.MM.yyyy,
// or any text the reader cannot read as a date).
inline records::TestRecord testRecord(const QString &pupil, Exercise exercise, const QString &date,
                                      const QStringList &wrong = {}, int line = 1,
                                      const QString &folder = QStringLiteral("/класс"), int seconds = 200)
{
    const files::JournalContents contents = files::parseJournal(journalBytes(date, pupil, wrong, seconds));
    if (contents.records.size() != 1)
        qFatal("the fixture record did not read back");
    records::TestRecord record{contents.records.first(), exercise, folder, contents.records.first().date};
    record.read.line = line;
    return record;
}

inline QString fixtureFolder(const char *name)
{
    return QStringLiteral(ZORVAN_FIXTURES "/journals/") + QString::fromLatin1(name);
}

// A copy of a fixture folder in `target`, which the test may change.
inline void copyFixture(const char *name, const QString &target)
{
    const QDir source(fixtureFolder(name));
    QDir().mkpath(target);
    const QStringList entries = source.entryList(QDir::Files);
    for (const QString &entry : entries)
        QFile::copy(source.filePath(entry), target + u'/' + entry);
}

} // namespace zorvan::testing
