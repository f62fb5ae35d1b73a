#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace zorvan::files {

// One finished test as its exercise's journal records it.
struct JournalRecord
{
    QString date;
    QString pupilName;
    int errorCount = 0;
    int percentScore = 0;
    QString errorHeading;      // see errorHeading() below
    QStringList errorProblems; // the wrong problems, already shortened, in order
    int minutes = 0;
    int seconds = 0;
    QString grade;
};

// How each exercise shortens a problem text for the error line.
QString firstFiveCharacters(const QString &problem); // "2 x 3 =" -> "2 x 3"
QString withoutLastCharacter(const QString &problem); // "12 : 3 =" -> "12 : 3 "
QString withoutLastTwo(const QString &problem);       // "7 + 3 =" -> "7 + 3"

// "Допущена ошибка в примере " for one error, the plural heading for more.
QString errorHeading(int errorCount);

// The three or four lines of a record, each ended with CR LF.
QString journalRecordText(const JournalRecord &record);

struct AppendResult
{
    bool saved = false;
    // Empty when saved; otherwise why not, in Russian.
    QString reason;
};

// Appends `bytes` to the file at `path` (created when missing) with a single
// write, and has them on the disk before it returns. A write that fails
// part-way is cut off again, so the file is either one record longer or
// exactly as it was.
AppendResult appendToFile(const QString &path, QByteArrayView bytes);

} // namespace zorvan::files
