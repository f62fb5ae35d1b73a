// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/journalfile.h"

#include "files/fileerror.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorvan::files {

namespace {

class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) { }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

private:
    int m_fd;
};

QString reasonFor(int error)
{
    if (error == ELOOP)
        return QStringLiteral("символические ссылки на файл замыкаются в кольцо");
    return describeFileError(error);
}

} // namespace

JournalFileRead readJournalFile(const QString &path)
{
    JournalFileRead result;
    const QFileInfo info(path);
    const QString shown = info.absoluteFilePath();
    const QByteArray native = QFile::encodeName(path);
    const auto cannotOpen = [&](const QString &reason) {
        result.error = fileMessage(FileStep::Open, journalFile, shown, reason);
        return result;
    };

    // Read-only, never locked. O_NONBLOCK: a pipe under the journal's name
    // opens at once (and is then refused) instead of waiting for a writer.
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT) {
            struct stat link
            {
            };
            if (::lstat(native.constData(), &link) == 0)
                return cannotOpen(QStringLiteral("файл, на который указывает ссылка, не найден"));
            // No tests of the exercise yet: an empty journal. A missing
            // folder, though, means a wrong place.
            if (QFileInfo(info.absolutePath()).isDir())
                return result;
        }
        return cannotOpen(reasonFor(error));
    }
    const Descriptor file(fd);

    const FileBytes bytes = readRegularFile(fd, journalFile, shown);
    if (!bytes.error.isEmpty()) {
        result.error = bytes.error;
        return result;
    }
    result.contents = parseJournal(bytes.bytes);
    return result;
}

} // namespace zorvan::files
