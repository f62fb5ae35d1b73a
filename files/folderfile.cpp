// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/folderfile.h"

#include "files/fileerror.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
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

// Why a link to something missing cannot be opened.
QString danglingLinkReason(const QByteArray &native)
{
    const QString target = linkTarget(native);
    return target.isEmpty()
        ? QCoreApplication::translate("zorvan::files::Messages", "это ссылка на несуществующий файл")
        : QCoreApplication::translate("zorvan::files::Messages", "это ссылка на несуществующий файл «%1»")
              .arg(target);
}

bool isLink(const QByteArray &native, struct stat &entry)
{
    return ::lstat(native.constData(), &entry) == 0 && S_ISLNK(entry.st_mode);
}

// Opens what the link `link` under `native` points to: -1 with errno when
// that fails, EAGAIN when another entry has taken the link's place meanwhile.
int openThroughLink(const QByteArray &native, int flags, const struct stat &link)
{
    const int fd = ::open(native.constData(), flags);
    if (fd < 0)
        return -1;
    struct stat now = {};
    if (::lstat(native.constData(), &now) == 0 && now.st_dev == link.st_dev && now.st_ino == link.st_ino)
        return fd;
    ::close(fd);
    errno = EAGAIN;
    return -1;
}

// Whether a link may be followed: the rule Linux applies in sticky folders
// (protected_symlinks), kept in every class folder, which all pupils may
// write. A link made by this user, or by the folder's owner, is followed;
// one another pupil planted is not, or the program would write to a file of
// whoever runs it that the link's maker chose.
bool mayFollow(const struct stat &link, const Folder &folder)
{
    if (link.st_uid == ::geteuid())
        return true;
    struct stat container = {};
    return ::stat(QFile::encodeName(folder.path).constData(), &container) == 0
        && link.st_uid == container.st_uid;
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
        file.m_fd = ::open(native.constData(), flags | O_NOFOLLOW);
        if (file.m_fd >= 0)
            return file;
        struct stat link = {};
        if (errno == ELOOP && isLink(native, link)) {
            if (!mayFollow(link, folder)) {
                file.m_error = EPERM;
                file.m_reason = QCoreApplication::translate(
                                    "zorvan::files::Messages",
                                    "это ссылка на «%1», которую сделал другой пользователь; "
                                    "по чужим ссылкам программа файлы не открывает")
                                    .arg(linkTarget(native));
                return file;
            }
            file.m_fd = openThroughLink(native, flags, link);
            if (file.m_fd >= 0)
                return file;
            if (errno == EAGAIN) // a link put in its place: looked at afresh
                continue;
        }
        if (errno != ENOENT) {
            file.m_error = errno;
            file.m_reason = describeFileError(file.m_error);
            return file;
        }
        // Nothing under that name, or a link to something missing. A link
        // is never followed to create its target, which could lie anywhere.
        if (struct stat entry = {}; isLink(native, entry)) {
            file.m_error = ENOENT;
            file.m_reason = danglingLinkReason(native);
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

QString makeFolder(const Folder &folder)
{
    const QByteArray native = QFile::encodeName(folder.path);
    const auto problem = [&folder](const QString &reason) {
        return QCoreApplication::translate("zorvan::files::Messages", "не удалось создать папку «%1»: %2")
            .arg(QDir::toNativeSeparators(folder.shown), reason);
    };
    struct stat parent = {};
    const QByteArray parentPath = native.left(std::max<qsizetype>(native.lastIndexOf('/'), 1));
    if (::stat(parentPath.constData(), &parent) != 0)
        return problem(describeFileError(errno));
    const mode_t mode = parent.st_mode & 03777;
    if (::mkdir(native.constData(), mode & 0777) == 0) {
        // The creating user's umask would take away what the class folder
        // grants to others; the set-group-ID bit keeps the folder's group.
        ::chmod(native.constData(), mode);
        return {};
    }
    const int error = errno;
    if (error != EEXIST)
        return problem(describeFileError(error));
    struct stat there = {};
    if (::stat(native.constData(), &there) == 0 && S_ISDIR(there.st_mode))
        return {};
    return problem(
        QCoreApplication::translate("zorvan::files::Messages", "под этим именем находится файл, а не папка"));
}

} // namespace zorvan::files
