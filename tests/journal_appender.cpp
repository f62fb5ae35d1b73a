// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A copy of the program's journal writer in a process of its own, for the
// tests that need several processes at once, a process that dies holding
// the journal's lock, or a process with the file-size signal as it comes.
//
//   journal_appender append FOLDER JOURNAL COUNT WRITER [FIRST]
//       appends numberedRecord(WRITER, FIRST .. FIRST + COUNT - 1) with the
//       real writer (FIRST is 0 unless given); on the first record not
//       saved, prints why and exits with 1
//   journal_appender hold FOLDER JOURNAL
//       opens the journal (made empty when missing) and takes its lock, as
//       an append does, prints "locked", and keeps it until its standard
//       input ends

#include "files/folderfile.h"
#include "files/journal.h"
#include "support/fixtures.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <cstdio>
#include <fcntl.h>

using namespace zorvan;

namespace {

int append(const files::Folder &folder, const QString &journal, int count, const QString &writer, int first)
{
    for (int i = first; i < first + count; ++i) {
        const files::AppendResult result = files::appendJournalRecord(folder, journal,
                                                                      testing::numberedRecord(writer, i));
        if (!result.saved) {
            std::printf("%s\n", result.reason.toUtf8().constData());
            return 1;
        }
    }
    std::printf("saved\n");
    return 0;
}

int hold(const files::Folder &folder, const QString &journal)
{
    const files::FolderFile file = files::openInFolder(folder, journal, O_RDWR | O_APPEND);
    if (!file.isOpen() || files::waitForLock(file.file()) != 0)
        return 2;
    std::printf("locked\n");
    std::fflush(stdout);
    QFile input;
    if (input.open(stdin, QIODevice::ReadOnly))
        static_cast<void>(input.readAll());
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // The arguments as the system hands them over: in UTF-16 on Windows,
    // whatever the computer's code page, so that "СтатистикаТУ.txt" arrives.
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString mode = arguments.value(1);
    if (mode == u"append" && (arguments.size() == 6 || arguments.size() == 7)) {
        return append(files::Folder::at(arguments.at(2)), arguments.at(3), arguments.at(4).toInt(),
                      arguments.at(5), arguments.value(6).toInt());
    }
    if (mode == u"hold" && arguments.size() == 4)
        return hold(files::Folder::at(arguments.at(2)), arguments.at(3));
    std::fprintf(stderr,
                 "usage: journal_appender append FOLDER JOURNAL COUNT WRITER [FIRST]\n"
                 "       journal_appender hold FOLDER JOURNAL\n");
    return 2;
}
