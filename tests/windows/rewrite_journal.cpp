// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The records of a journal as this build's writer writes them:
//   rewrite_journal JOURNAL
// reads JOURNAL and prints each of its records, in order, in the bytes the
// writer gives the same record. A journal another build wrote (the Windows
// one, under wine) comes out byte for byte as it went in exactly when both
// write the same bytes for the same test.

#include "files/cp1251.h"
#include "files/journal.h"
#include "files/journalfile.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

using namespace zorvan;

int main(int argc, char *argv[])
{
    const QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: rewrite_journal JOURNAL\n");
        return 2;
    }
    const files::JournalFileRead read = files::readJournalFile(arguments.at(1));
    if (!read.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(read.error));
        return 1;
    }
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly))
        return 1;
    for (const files::TestRecord &record : read.contents.records)
        out.write(files::toWindows1251(files::journalRecordText(record)));
    return 0;
}
