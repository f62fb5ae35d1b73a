// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/commandline.h"

#include "records/csv.h"
#include "teacher/reports.h"

#include <algorithm>
#include <iterator>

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
    const records::AnswerLogRead log = records::readAnswerLog(folder, fluency);
    for (const QString &problem : records::answerLogProblems({log}))
        print(errors, problem);
    return log.report.error.isEmpty();
}

} // namespace

int runExport(const ExportRequest &request, std::FILE *errors)
{
    bool failed = false;
    QList<QList<records::TestRecord>> parts;
    QStringList folders;
    // The answers of the period, read from each folder the journals are read from.
    const auto fluency = std::make_shared<records::Fluency>(
        records::FluencySelection{std::nullopt, request.period});
    const bool readsAnswers = !request.factsCsvPath.isEmpty() || !request.pdfPath.isEmpty();
    // A folder named twice (through a link, with a slash at the end) is read once.
    const QList<files::Folder> distinct = records::distinctFolders(request.folders);
    for (const files::Folder &folder : distinct) {
        records::FolderRead read = records::readFolder(folder);
        folders << folder.shown;
        if (!read.error.isEmpty()) {
            print(errors, read.error);
            failed = true;
            continue;
        }
        for (const records::JournalReport &journal : std::as_const(read.journals)) {
            if (!journal.error.isEmpty())
                failed = true;
        }
        const QStringList problems = records::problemLines(read.journals);
        for (const QString &problem : problems)
            print(errors, problem);
        parts.append(std::move(read.records));
        if (readsAnswers && !readAnswers(folder, *fluency, errors))
            failed = true;
    }
    const QList<records::TestRecord> all = records::mergeRecords(parts);

    if (!request.csvPath.isEmpty()) {
        QList<records::TestRecord> shown;
        std::copy_if(
            all.cbegin(), all.cend(), std::back_inserter(shown),
            [&request](const records::TestRecord &record) { return request.period.contains(record); });
        failed = !written(saveFile(request.csvPath, records::testsCsv(shown)), errors) || failed;
    }
    if (!request.factsCsvPath.isEmpty()) {
        failed = !written(saveFile(request.factsCsvPath,
                                   records::factsCsv(fluency->pupilFacts(request.thresholdMs))),
                          errors)
            || failed;
    }
    if (!request.pdfPath.isEmpty()) {
        Report report(folders, request.period);
        report.addWholeClass(all, fluency, request.thresholdMs);
        failed = !written(writePdf(report, request.pdfPath), errors) || failed;
    }
    return failed ? 1 : 0;
}

} // namespace zorvan::teacher
