// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/folderfile.h"

#include "files/fileerror.h"

#include <QFile>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace zorvan::files {

namespace {

// Where a dangling link points, as its owner wrote it.
QString linkTarget(const QByteArray &native)
{
    char target[PATH_MAX];
    const ssize_t length = ::readlink(native.constData(), target, sizeof target);
    if (length <= 0)
        return {};
    return QFile::decodeName(QByteArray(target, qsizetype(length)));
}

} // namespace

FolderFile::~FolderFile()
{
    close();
}

FolderFile::FolderFile(FolderFile &&other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_created(other.m_created),
      m_failedToCreate(other.m_failedToCreate), m_error(other.m_error), m_reason(std::move(other.m_reason))
{
}

FolderFile &FolderFile::operator=(FolderFile &&other) noexcept
{
    if (this != &other) {
        close();
        m_fd = std::exchange(other.m_fd, -1);
        m_created = other.m_created;
        m_failedToCreate = other.m_failedToCreate;
        m_error = other.m_error;
        m_reason = std::move(other.m_reason);
    }
    return *this;
}

void FolderFile::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

void FolderFile::removeIfCreatedAndEmpty(const QString &path)
{
    if (m_fd >= 0 && m_created) {
        // Only the file this call made, and only while nobody has written
        // to it: a file another program put in its place stays.
        struct stat opened = {};
        struct stat named = {};
        const QByteArray native = QFile::encodeName(path);
        if (::fstat(m_fd, &opened) == 0 && opened.st_size == 0 && ::lstat(native.constData(), &named) == 0
            && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
            ::unlink(native.constData());
    }
    close();
}

FolderFile openInFolder(const Folder &folder, const QString &fileName, int access)
{
    FolderFile file;
    const QByteArray native = QFile::encodeName(folder.filePath(fileName));
    const int flags = access | O_CLOEXEC | O_NONBLOCK;
    // Another program may create or remove the file between the steps
    // below; each round starts again from what is there.
    for (int round = 0; round < 3; ++round) {
        file.m_fd = ::open(native.constData(), flags);
        if (file.m_fd >= 0)
            return file;
        if (errno != ENOENT) {
            file.m_error = errno;
            file.m_reason = describeFileError(file.m_error);
            return file;
        }
        // Nothing under that name, or a link to something missing. A link
        // is never followed to create its target, which could lie anywhere.
        struct stat entry = {};
        if (::lstat(native.constData(), &entry) == 0 && S_ISLNK(entry.st_mode)) {
            file.m_error = ENOENT;
            const QString target = linkTarget(native);
            file.m_reason = target.isEmpty()
                ? QStringLiteral("это ссылка на несуществующий файл")
                : QStringLiteral("это ссылка на несуществующий файл «%1»").arg(target);
            return file;
        }
        // O_EXCL creates the file under this very name or not at all; it
        // does not follow a link that appeared meanwhile.
        file.m_fd = ::open(native.constData(), flags | O_CREAT | O_EXCL, 0666);
        if (file.m_fd >= 0) {
            file.m_created = true;
            return file;
        }
        if (errno != EEXIST) {
            file.m_error = errno;
            file.m_failedToCreate = true;
            file.m_reason = describeFileError(file.m_error);
            return file;
        }
    }
    file.m_error = EBUSY;
    file.m_reason = describeFileError(file.m_error);
    return file;
}

} // namespace zorvan::files
