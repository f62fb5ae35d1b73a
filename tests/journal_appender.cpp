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

#include "files/journal.h"
#include "support/fixtures.h"

#include <QFile>

#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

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
    const int fd = ::open(QFile::encodeName(folder.filePath(journal)).constData(),
                          O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0 || ::flock(fd, LOCK_EX) != 0)
        return 2;
    std::printf("locked\n");
    std::fflush(stdout);
    char ignored[64];
    while (::read(STDIN_FILENO, ignored, sizeof ignored) > 0) { }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const QByteArrayView mode = argc > 1 ? QByteArrayView(argv[1]) : QByteArrayView();
    if (mode == "append" && (argc == 6 || argc == 7)) {
        return append(files::Folder::at(QString::fromLocal8Bit(argv[2])), QString::fromLocal8Bit(argv[3]),
                      QByteArray(argv[4]).toInt(), QString::fromLocal8Bit(argv[5]),
                      argc == 7 ? QByteArray(argv[6]).toInt() : 0);
    }
    if (mode == "hold" && argc == 4)
        return hold(files::Folder::at(QString::fromLocal8Bit(argv[2])), QString::fromLocal8Bit(argv[3]));
    std::fprintf(stderr,
                 "usage: journal_appender append FOLDER JOURNAL COUNT WRITER [FIRST]\n"
                 "       journal_appender hold FOLDER JOURNAL\n");
    return 2;
}
