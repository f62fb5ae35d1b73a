// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The pupils' program's journal writer and the teacher's reader, for the
// test on a real file server (tests/smb/smb-test.sh).
//
//   share_journals write CLASSFOLDER WRITER COUNT
//       decides where this computer's journals go as the pupils' program
//       does (the ComputerFolders setting, the file system, the host name,
//       the machine ID and the network cards), prints "folder WRITER NAME"
//       (NAME relative to the class folder, "." for the class folder
//       itself), then saves records WRITER №0 .. WRITER №COUNT-1 to the
//       multiplication journal there, printing "saved WRITER N" or
//       "refused WRITER N: WHY" as soon as each save returns, and, when it
//       then notices another computer writing into its computer folder as
//       the pupils' program does, "shared WRITER N"
//   share_journals check CLASSFOLDER CSV LOG...
//       reads every journal of the class folder and of the folders in it
//       with the teacher's reader, and holds them against the writers'
//       logs, where the test script also writes "killed WRITER" for each
//       writer it killed: every record told saved is in its writer's
//       folder's journal, whole and once; a refused one is in none; a
//       record no writer was told of is the one a killed writer was saving;
//       damage only where a writer was killed; no writer noticed another
//       computer in its folder. CSV is what
//       `zorvan-journal --csv` wrote of the class folder alone: it holds
//       every record the journals hold, each once, with its writer's
//       folder. Prints the figures, and exits with 1 and each fault on
//       standard error when one does not hold.

#include "files/cp1251.h"
#include "files/journal.h"
#include "files/journalfile.h"
#include "files/journalformat.h"
#include "files/journalnames.h"
#include "files/journalreader.h"
#include "platform/classfolder.h"
#include "platform/computerfolder.h"
#include "support/fixtures.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cstdio>
#include <numeric>

using namespace zorvan;

namespace {

const QString journalName = QString::fromUtf16(files::multiplicationJournalName);

// A record that names its writer and its number, with the percentage and
// the grade its errors give, as the teacher's reader checks them.
files::TestRecord recordOf(const QString &writer, int number)
{
    files::TestRecord record = testing::numberedRecord(writer, number);
    record.percent = files::percentFor(record.errors);
    record.grade = files::gradeFor(record.errors);
    return record;
}

void say(std::FILE *stream, const QString &line)
{
    std::fputs(qPrintable(line + u'\n'), stream);
    std::fflush(stream);
}

int write(const QString &classPath, const QString &writer, int count)
{
    const files::Folder classFolder = files::Folder::at(QDir(classPath).absolutePath());
    const files::Folder journalFolder = journalFolderOfThisComputer(
        classFolder, parseComputerFolders(sharedSetting(computerFoldersKey)).value);
    say(stdout,
        QStringLiteral("folder %1 %2")
            .arg(writer, QDir(classFolder.path).relativeFilePath(journalFolder.path)));
    const BootStamp boot = thisBoot();
    for (int n = 0; n < count; ++n) {
        const files::AppendResult result = files::saveJournalRecord(classFolder, journalFolder, journalName,
                                                                    recordOf(writer, n));
        say(stdout,
            result.saved ? QStringLiteral("saved %1 %2").arg(writer).arg(n)
                         : QStringLiteral("refused %1 %2: %3").arg(writer).arg(n).arg(result.reason));
        if (result.saved && journalFolder != classFolder
            && noteWriting(journalFolder, boot, QDateTime::currentDateTimeUtc()))
            say(stdout, QStringLiteral("shared %1 %2").arg(writer).arg(n));
    }
    return 0;
}

// What the logs say of one writer.
struct Writer
{
    QString folder;
    QSet<int> saved;
    QSet<int> refused;
    int lastTold = -1; // the last number the writer was told of, either way
    bool killed = false;
};

// How often each record of the teacher's CSV export is there, by its pupil
// ("WRITER №N ж…"), and the folder each was given.
struct CsvRows
{
    QHash<QString, int> count;
    QHash<QString, QString> folder;
    int rows = 0;
};

CsvRows readCsv(const QString &path)
{
    CsvRows rows;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return rows;
    const QStringList lines =
        QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    for (const QString &line : lines.mid(1)) {
        const QStringList fields = line.split(u';');
        ++rows.rows;
        ++rows.count[fields.value(1)];
        rows.folder.insert(fields.value(1), fields.constLast());
    }
    return rows;
}

int check(const QString &classPath, const QString &csvPath, const QStringList &logs)
{
    int faults = 0;
    const auto fault = [&faults](const QString &what) {
        if (++faults <= 20)
            say(stderr, what);
    };

    QHash<QString, Writer> writers;
    int toldSaved = 0;
    int shared = 0;
    const QRegularExpression told(QStringLiteral("^(saved|refused) (\\S+) (\\d+)"));
    const QRegularExpression folderOf(QStringLiteral("^folder (\\S+) (.+)$"));
    for (const QString &log : logs) {
        QFile file(log);
        if (!file.open(QIODevice::ReadOnly)) {
            fault(QStringLiteral("no log %1").arg(log));
            continue;
        }
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
        for (const QString &line : lines) {
            if (const QRegularExpressionMatch m = folderOf.match(line); m.hasMatch()) {
                writers[m.captured(1)].folder = m.captured(2);
            } else if (line.startsWith(u"killed ")) {
                writers[line.mid(7)].killed = true;
            } else if (line.startsWith(u"shared ")) {
                if (++shared == 1)
                    fault(QStringLiteral("%1: another computer seen in the writer's folder").arg(line.mid(7)));
            } else if (const QRegularExpressionMatch m = told.match(line); m.hasMatch()) {
                Writer &w = writers[m.captured(2)];
                const int n = m.captured(3).toInt();
                (m.captured(1) == u"saved" ? w.saved : w.refused).insert(n);
                w.lastTold = std::max(w.lastTold, n);
                toldSaved += m.captured(1) == u"saved" ? 1 : 0;
            } else {
                fault(QStringLiteral("%1: a line no writer writes: %2").arg(log, line));
            }
        }
    }

    // Every folder a writer wrote to: its journal, as the teacher's reader
    // reads it and as bytes.
    QSet<QString> folders;
    for (const Writer &w : std::as_const(writers)) {
        if (!w.folder.isEmpty()) // not a writer killed before it could say where it writes
            folders.insert(w.folder);
    }
    QHash<QString, files::JournalContents> journals;
    QHash<QString, QByteArray> bytes;
    for (const QString &folder : std::as_const(folders)) {
        const QString path = QDir(classPath).filePath(folder + u'/' + journalName);
        const files::JournalFileRead read = files::readJournalFile(path);
        if (!read.error.isEmpty())
            fault(read.error);
        journals.insert(folder, read.contents);
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            bytes.insert(folder, file.readAll());
    }

    // Each record read, by writer and number.
    const QRegularExpression numbered(QStringLiteral("^(\\S+) №(\\d+) ж*$"));
    QHash<QString, QHash<int, int>> found; // writer -> number -> how often
    int records = 0;
    int damage = 0;
    int inFlight = 0;
    for (auto j = journals.cbegin(); j != journals.cend(); ++j) {
        for (const files::TestRecord &record : j->records) {
            ++records;
            const QRegularExpressionMatch m = numbered.match(record.pupil);
            if (!m.hasMatch() || !writers.contains(m.captured(1))) {
                fault(QStringLiteral("%1, line %2: a record of no writer: %3")
                          .arg(j.key())
                          .arg(record.line)
                          .arg(record.pupil));
                continue;
            }
            const QString writer = m.captured(1);
            const int n = m.captured(2).toInt();
            const files::TestRecord expected = recordOf(writer, n);
            if (writers[writer].folder != j.key())
                fault(QStringLiteral("%1 №%2 is in %3, not in its folder %4")
                          .arg(writer)
                          .arg(n)
                          .arg(j.key(), writers[writer].folder));
            if (record.errors != expected.errors || record.percent != expected.percent
                || record.wrong.size() != expected.wrong.size() || record.grade != expected.grade)
                fault(QStringLiteral("%1 №%2 is not whole (line %3)").arg(writer).arg(n).arg(record.line));
            ++found[writer][n];
        }
        const bool killedHere = std::any_of(writers.cbegin(), writers.cend(), [&j](const Writer &w) {
            return w.killed && w.folder == j.key();
        });
        for (const files::JournalDamage &d : j->damage) {
            ++damage;
            if (!killedHere)
                fault(QStringLiteral("%1, lines %2-%3: damage where no writer was killed: %4")
                          .arg(j.key())
                          .arg(d.firstLine)
                          .arg(d.lastLine)
                          .arg(d.what));
        }
    }

    int killed = 0;
    for (auto w = writers.cbegin(); w != writers.cend(); ++w) {
        killed += w->killed ? 1 : 0;
        const QHash<int, int> &numbers = found[w.key()];
        for (const int n : w->saved) {
            const QByteArray record = files::toWindows1251(files::journalRecordText(recordOf(w.key(), n)));
            if (numbers.value(n) != 1 || bytes.value(w->folder).count(record) != 1)
                fault(QStringLiteral("%1 №%2 was told saved, and is in the journal %3 times (%4 times as "
                                     "written)")
                          .arg(w.key())
                          .arg(n)
                          .arg(numbers.value(n))
                          .arg(bytes.value(w->folder).count(record)));
        }
        for (auto n = numbers.cbegin(); n != numbers.cend(); ++n) {
            if (w->refused.contains(n.key()))
                fault(QStringLiteral("%1 №%2 was told refused, and is in the journal")
                          .arg(w.key())
                          .arg(n.key()));
            else if (!w->saved.contains(n.key())) {
                // Saved, but killed before it could say so.
                if (w->killed && n.key() == w->lastTold + 1 && n.value() == 1)
                    ++inFlight;
                else
                    fault(QStringLiteral("%1 №%2 is in the journal %3 times, and its writer was never told")
                              .arg(w.key())
                              .arg(n.key())
                              .arg(n.value()));
            }
        }
    }
    if (damage > killed)
        fault(QStringLiteral("%1 damaged stretches, but only %2 writers killed").arg(damage).arg(killed));

    // The teacher's export of the class folder: every record read, once,
    // with its computer's folder.
    const CsvRows csv = readCsv(csvPath);
    if (csv.rows != records)
        fault(QStringLiteral("the CSV holds %1 records, the journals %2").arg(csv.rows).arg(records));
    for (auto w = writers.cbegin(); w != writers.cend(); ++w) {
        for (const int n : w->saved) {
            const QString pupil = recordOf(w.key(), n).pupil;
            if (csv.count.value(pupil) != 1 || !csv.folder.value(pupil).endsWith(u'/' + w->folder))
                fault(QStringLiteral("%1 №%2 was told saved, and is in the CSV %3 times, from «%4»")
                          .arg(w.key())
                          .arg(n)
                          .arg(csv.count.value(pupil))
                          .arg(csv.folder.value(pupil)));
        }
    }

    say(stdout,
        QStringLiteral("told saved %1, refused %2, records in the journals %3 (%4 of them saved by a "
                       "writer killed before it could say so), damaged stretches %5, writers %6, "
                       "killed %7, folders %8, records in the teacher's CSV %9, writers that saw another "
                       "computer in their folder %10")
            .arg(toldSaved)
            .arg(std::accumulate(writers.cbegin(), writers.cend(), 0,
                                 [](int sum, const Writer &w) { return sum + int(w.refused.size()); }))
            .arg(records)
            .arg(inFlight)
            .arg(damage)
            .arg(writers.size())
            .arg(killed)
            .arg(QStringList(folders.cbegin(), folders.cend()).join(u' '))
            .arg(csv.rows)
            .arg(shared));
    if (faults > 20)
        say(stderr, QStringLiteral("... %1 faults in all").arg(faults));
    return faults == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (arguments.size() == 4 && arguments.at(0) == u"write")
        return write(arguments.at(1), arguments.at(2), arguments.at(3).toInt());
    if (arguments.size() >= 4 && arguments.at(0) == u"check")
        return check(arguments.at(1), arguments.at(2), arguments.mid(3));
    std::fputs("usage: share_journals write CLASSFOLDER WRITER COUNT\n"
               "       share_journals check CLASSFOLDER CSV LOG...\n",
               stderr);
    return 2;
}
