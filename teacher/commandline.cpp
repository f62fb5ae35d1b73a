// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/commandline.h"

#include "records/csv.h"
#include "teacher/reports.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>
#include <new>

namespace zorvan::teacher {

namespace {

void print(std::FILE *stream, const QString &line)
{
    std::fputs((QStringLiteral("zorvan-journal: ") + line + u'\n').toUtf8().constData(), stream);
}

// Whether a file was written; if not, why is printed.
bool written(const QString &error, std::FILE *errors)
{
    if (!error.isEmpty())
        print(errors, error);
    return error.isEmpty();
}

// The answer log of a folder read into `fluency`, its problems printed;
// whether it could be read (a missing log can: nobody has answered yet).
bool readAnswers(const files::Folder &folder, records::Fluency &fluency, std::FILE *errors)
{
    const QList<records::AnswerLogRead> logs = records::readAnswerLogs({folder}, fluency);
    for (const QString &problem : records::answerLogProblems(logs))
        print(errors, problem);
    return std::all_of(logs.cbegin(), logs.cend(),
                       [](const records::AnswerLogRead &log) { return log.report.error.isEmpty(); });
}

// What the folders of an export gave: the records, merged, and the
// folders as the report names them; whether anything could not be read.
struct ExportRead
{
    QList<records::TestRecord> records;
    QStringList folders;
    bool failed = false;
};

ExportRead readFolders(const ExportRequest &request, records::Fluency &fluency, std::FILE *errors)
{
    ExportRead result;
    QList<QList<records::TestRecord>> parts;
    // One budget for every folder: together they may hold no more than one read may.
    records::ReadBudget budget;
    const bool readsAnswers = !request.factsCsvPath.isEmpty() || !request.pdfPath.isEmpty();
    // A folder named twice (through a link, with a slash at the end) is read once.
    const QList<files::Folder> distinct = distinctFolders(request.folders);
    for (const files::Folder &folder : distinct) {
        records::FolderRead read = records::readFolder(folder, &budget);
        result.folders << folder.shown;
        if (!read.error.isEmpty()) {
            print(errors, read.error);
            result.failed = true;
            continue;
        }
        for (const records::JournalReport &journal : std::as_const(read.journals)) {
            if (!journal.error.isEmpty())
                result.failed = true;
        }
        const QStringList problems = records::problemLines(read.journals);
        for (const QString &problem : problems)
            print(errors, problem);
        parts.append(std::move(read.records));
        // The answers, from each folder the journals are read from.
        if (readsAnswers && !readAnswers(folder, fluency, errors))
            result.failed = true;
    }
    result.records = records::mergeRecords(std::move(parts));
    return result;
}

int exportFiles(const ExportRequest &request, std::FILE *errors)
{
    const auto fluency = std::make_shared<records::Fluency>(
        records::FluencySelection{std::nullopt, request.period});
    const ExportRead read = readFolders(request, *fluency, errors);
    bool failed = read.failed;
    const QList<records::TestRecord> &all = read.records;

    if (!request.csvPath.isEmpty()) {
        QList<const records::TestRecord *> shown;
        for (const records::TestRecord &record : all) {
            if (request.period.contains(record))
                shown.append(&record);
        }
        // Written as it is made: a million rows are never held at once.
        const auto rows = [&shown](const PieceWriter &write) { return records::writeTestsCsv(shown, write); };
        failed = !written(saveFile(request.csvPath, rows), errors) || failed;
    }
    if (!request.factsCsvPath.isEmpty()) {
        failed = !written(saveFile(request.factsCsvPath,
                                   records::factsCsv(fluency->pupilFacts(request.thresholdMs))),
                          errors)
            || failed;
    }
    if (!request.pdfPath.isEmpty()) {
        Report report(read.folders, request.period);
        report.addWholeClass(all, fluency, request.thresholdMs);
        failed = !written(writePdf(report, request.pdfPath), errors) || failed;
    }
    return failed ? 1 : 0;
}

} // namespace

int runExport(const ExportRequest &request, std::FILE *errors)
{
    try {
        return exportFiles(request, errors);
    } catch (const std::bad_alloc &) {
        // Too many records for the memory there is: said, rather than the
        // program ending without a word.
        print(
            errors,
            QCoreApplication::translate("zorvan::teacher::Texts",
                                        "Не хватило памяти, чтобы прочитать журналы и записать файлы: что не "
                                        "успело записаться, осталось как было."));
        return 1;
    }
}

} // namespace zorvan::teacher
