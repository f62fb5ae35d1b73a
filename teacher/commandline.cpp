// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/commandline.h"

#include "records/csv.h"
#include "teacher/reports.h"

#include <new>

namespace zorvan::teacher {

namespace {

void print(std::FILE *stream, const QString &line)
{
    std::fputs((QStringLiteral("zorvan-journal: ") + line + u'\n').toUtf8().constData(), stream);
}

} // namespace

namespace {

int exportFiles(const ExportRequest &request, std::FILE *errors)
{
    bool failed = false;
    QList<QList<records::TestRecord>> parts;
    QStringList folders;
    // One budget for every folder: together they may hold no more than one read may.
    records::ReadBudget budget;
    // A folder named twice (through a link, with a slash at the end) is read once.
    const QList<files::Folder> distinct = records::distinctFolders(request.folders);
    for (const files::Folder &folder : distinct) {
        records::FolderRead read = records::readFolder(folder, &budget);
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
    }
    const QList<records::TestRecord> all = records::mergeRecords(std::move(parts));

    if (!request.csvPath.isEmpty()) {
        QList<const records::TestRecord *> shown;
        for (const records::TestRecord &record : all) {
            if (request.period.contains(record))
                shown.append(&record);
        }
        const QString error = saveFile(request.csvPath, records::testsCsv(shown));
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

} // namespace

int runExport(const ExportRequest &request, std::FILE *errors)
{
    try {
        return exportFiles(request, errors);
    } catch (const std::bad_alloc &) {
        // Too many records for the memory there is: said, rather than the
        // program ending without a word.
        print(errors,
              QStringLiteral("Не хватило памяти, чтобы прочитать журналы и записать файлы: что не "
                             "успело записаться, осталось как было."));
        return 1;
    }
}

} // namespace zorvan::teacher
