// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Records for the teacher's program, made the way the pupils' program
// makes them: written by the journal writer and read back by the reader.

#include "files/cp1251.h"
#include "files/journal.h"
#include "files/journalformat.h"
#include "files/journalreader.h"
#include "records/records.h"
#include "support/fsfaults.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QStringList>
#include <QTest>

namespace zorvan::testing {

// The bytes of one record: `wrong` as the error line gives them, "7 x 8".
inline QByteArray journalBytes(const QString &date, const QString &pupil, const QStringList &wrong,
                               int seconds = 200)
{
    files::TestRecord record;
    record.dateText = date;
    record.pupil = pupil;
    record.errors = int(wrong.size());
    record.percent = files::percentFor(record.errors);
    for (const QString &problem : wrong)
        record.wrong << files::WrongProblem{problem};
    record.minutes = seconds / 60;
    record.seconds = seconds % 60;
    record.grade = files::gradeFor(record.errors);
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
    records::TestRecord record = contents.records.first();
    record.exercise = exercise;
    record.folder = folder;
    record.sortDate = record.date;
    record.line = line;
    return record;
}

inline QString fixtureFolder(const char *name)
{
    return QStringLiteral(ZORVAN_FIXTURES "/journals/") + QString::fromLatin1(name);
}

// The tests of the two fixture classes, 3А's and 3Б's, merged as the
// window and the exports merge them.
inline QList<records::TestRecord> fixtureRecords()
{
    return records::mergeRecords({records::readFolder(files::Folder::at(fixtureFolder("class-a"))).records,
                                  records::readFolder(files::Folder::at(fixtureFolder("class-b"))).records});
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

// The texts of a column of `model`, top to bottom.
inline QStringList columnTexts(const QAbstractItemModel *model, int column)
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, column).data().toString();
    return texts;
}

} // namespace zorvan::testing
