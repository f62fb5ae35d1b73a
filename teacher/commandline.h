// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program without its window: the tests as CSV, each pupil's facts
// from the answer logs as CSV and the report as PDF, for scripts.

#include "files/folder.h"
#include "records/fluency.h"
#include "records/records.h"

#include <QList>
#include <QString>

#include <cstdio>

namespace zorvan::teacher {

struct ExportRequest
{
    QString csvPath; // empty: no CSV
    QString pdfPath; // empty: no PDF (a PDF needs a QApplication)
    QList<files::Folder> folders;
    records::Period period;
    QString factsCsvPath;                               // empty: no facts CSV
    int thresholdMs = records::defaultFluencyThreshold; // «наизусть» in the facts CSV and the PDF
};

// Reads the folders and writes what is asked. Every unreadable folder or
// journal and every damaged stretch goes to `errors`, one line
// each with the file's full path; so does every answer log that cannot be
// read and its damaged stretches. Returns 0 when every folder and journal
// could be read and every file written; 1 otherwise. Damaged stretches
// inside a journal or a log are reported but do not count as failure: the records
// around them are read, and the teacher can see the damage named. An
// output is written even when some folder failed, from what could be read.
int runExport(const ExportRequest &request, std::FILE *errors);

} // namespace zorvan::teacher
