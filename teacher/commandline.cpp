// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/commandline.h"

#include "records/csv.h"
#include "teacher/reports.h"

namespace zorvan::teacher {

namespace {

void print(std::FILE *stream, const QString &line)
{
    std::fputs((QStringLiteral("zorvan-journal: ") + line + u'\n').toUtf8().constData(), stream);
}

} // namespace

int runExport(const ExportRequest &request, std::FILE *errors)
{
    bool failed = false;
    QList<QList<records::TestRecord>> parts;
    QStringList folders;
    // The answers of the period, read from each folder the journals are read from.
    records::Fluency fluency(records::FluencySelection{std::nullopt, request.period});
    const bool readsAnswers = !request.factsCsvPath.isEmpty();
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
        if (readsAnswers) {
            const records::AnswerLogRead log = records::readAnswerLog(folder, fluency);
            if (!log.report.error.isEmpty())
                failed = true;
            for (const QString &problem : records::answerLogProblems({log}))
                print(errors, problem);
        }
    }
    const QList<records::TestRecord> all = records::mergeRecords(parts);

    if (!request.csvPath.isEmpty()) {
        QList<records::TestRecord> shown;
        for (const records::TestRecord &record : all) {
            if (request.period.contains(record))
                shown.append(record);
        }
        const QString error = saveFile(request.csvPath, records::testsCsv(shown));
        if (!error.isEmpty()) {
            print(errors, error);
            failed = true;
        }
    }
    if (!request.factsCsvPath.isEmpty()) {
        const QString error = saveFile(request.factsCsvPath,
                                       records::factsCsv(fluency.pupilFacts(request.thresholdMs)));
        if (!error.isEmpty()) {
            print(errors, error);
            failed = true;
        }
    }
    if (!request.pdfPath.isEmpty()) {
        Report report(folders, request.period);
        report.addWholeClass(all);
        const QString error = writePdf(report, request.pdfPath);
        if (!error.isEmpty()) {
            print(errors, error);
            failed = true;
        }
    }
    return failed ? 1 : 0;
}

} // namespace zorvan::teacher
