// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The files' system calls on Linux (systemfile.h).

#include "files/systemfile.h"

#include <QFile>

#include <climits>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace zorvan::files {

namespace {

int descriptorOf(const SystemFile &file)
{
    return int(file.handle());
}

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

// Where a link points, as its owner wrote it.
QString linkTarget(const QByteArray &native)
{
    char target[PATH_MAX];
    const ssize_t length = ::readlink(native.constData(), target, sizeof target);
    if (length <= 0)
        return {};
    return QFile::decodeName(QByteArray(target, qsizetype(length)));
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
    return ::stat(native(folder.path).constData(), &container) == 0 && link.st_uid == container.st_uid;
}

} // namespace

SystemFile &SystemFile::operator=(SystemFile &&other) noexcept
{
    if (this != &other) {
        close();
        m_handle = std::exchange(other.m_handle, none);
    }
    return *this;
}

void SystemFile::close()
{
    if (m_handle != none)
        ::close(int(m_handle));
    m_handle = none;
}

FileStatus fileStatus(const SystemFile &file)
{
    struct stat info = {};
    if (::fstat(descriptorOf(file), &info) != 0)
        return FileStatus{errno};
    const FileType type = S_ISREG(info.st_mode) ? FileType::Regular
        : S_ISDIR(info.st_mode)                 ? FileType::Folder
                                                : FileType::Other;
    return FileStatus{0, type, qint64(info.st_size)};
}

qint64 readSome(const SystemFile &file, char *data, qint64 size, int &error)
{
    for (;;) {
        const ssize_t got = ::read(descriptorOf(file), data, std::size_t(size));
        if (got >= 0)
            return got;
        if (errno != EINTR) {
            error = errno;
            return -1;
        }
    }
}

bool readAt(const SystemFile &file, qint64 offset, char *data, qint64 size)
{
    return ::pread(descriptorOf(file), data, std::size_t(size), off_t(offset)) == ssize_t(size);
}

WrittenAtEnd writeAtEnd(const SystemFile &file, QByteArrayView bytes)
{
    // The descriptor was opened with O_APPEND: each write goes to the end.
    const int fd = descriptorOf(file);
    WrittenAtEnd written;
    const char *data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t count = ::write(fd, data, size_t(left));
        if (count < 0) {
            if (errno == EINTR)
                continue;
            written.error = errno;
            break;
        }
        if (written.start < 0)
            written.start = qint64(::lseek(fd, 0, SEEK_CUR)) - count;
        written.count += count;
        data += count;
        left -= count;
    }
    return written;
}

int flushToDisk(const SystemFile &file)
{
    return ::fsync(descriptorOf(file)) == 0 ? 0 : errno;
}

int cutTo(const SystemFile &file, qint64 size)
{
    return ::ftruncate(descriptorOf(file), off_t(size)) == 0 ? 0 : errno;
}

int tryLock(const SystemFile &file)
{
    if (::flock(descriptorOf(file), LOCK_EX | LOCK_NB) == 0)
        return 0;
    return errno == EWOULDBLOCK ? lockIsHeld : errno;
}

int waitForLock(const SystemFile &file)
{
    while (::flock(descriptorOf(file), LOCK_EX) != 0) {
        if (errno != EINTR)
            return errno;
    }
    return 0;
}

SystemFile duplicated(const SystemFile &file, int &error)
{
    const int fd = ::fcntl(descriptorOf(file), F_DUPFD_CLOEXEC, 0);
    if (fd < 0)
        error = errno;
    return SystemFile(fd);
}

bool isNamed(const SystemFile &file, const QString &path)
{
    struct stat opened = {};
    struct stat named = {};
    return ::fstat(descriptorOf(file), &opened) == 0 && ::stat(native(path).constData(), &named) == 0
        && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

bool sameFile(const QString &path, const QString &other)
{
    struct stat first = {};
    struct stat second = {};
    return ::stat(native(path).constData(), &first) == 0 && ::stat(native(other).constData(), &second) == 0
        && first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

bool nameTaken(const QString &path)
{
    struct stat entry = {};
    return ::lstat(native(path).constData(), &entry) == 0;
}

int removeName(const QString &path)
{
    return ::unlink(native(path).constData()) == 0 ? 0 : errno;
}

void removeMadeFile(const SystemFile &file, const QString &path)
{
    // Only while the name still leads to this very file: a file another
    // program put in its place stays.
    struct stat opened = {};
    struct stat named = {};
    const QByteArray name = native(path);
    if (::fstat(descriptorOf(file), &opened) == 0 && ::lstat(name.constData(), &named) == 0
        && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
        ::unlink(name.constData());
}

int makeFolderAt(const QString &path)
{
    const QByteArray name = native(path);
    struct stat parent = {};
    const QByteArray parentPath = name.left(std::max<qsizetype>(name.lastIndexOf('/'), 1));
    if (::stat(parentPath.constData(), &parent) != 0)
        return errno;
    const mode_t mode = parent.st_mode & 03777;
    if (::mkdir(name.constData(), mode & 0777) != 0)
        return errno;
    // The creating user's umask would take away what the class folder
    // grants to others; the set-group-ID bit keeps the folder's group.
    ::chmod(name.constData(), mode);
    return 0;
}

SystemFile openToRead(const QString &path, int &error)
{
    const int fd = ::open(native(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        error = errno;
    return SystemFile(fd);
}

FolderEntry openFolderEntry(const Folder &folder, const QString &fileName, int access)
{
    FolderEntry entry;
    const QByteArray name = native(folder.filePath(fileName));
    // Pipes and devices open without waiting for a partner.
    const int flags = access | O_CLOEXEC | O_NONBLOCK;
    const auto opened = [&entry](int fd, Opened how) {
        entry.file = SystemFile(fd);
        entry.how = how;
        return std::move(entry);
    };
    const auto failed = [&entry](Opened how, int error, const QString &target = {}) {
        entry.how = how;
        entry.error = error;
        entry.linkTarget = target;
        return std::move(entry);
    };
    // Another program may create or remove the file between the steps
    // below; each round starts again from what is there.
    for (int round = 0; round < 3; ++round) {
        int fd = ::open(name.constData(), flags | O_NOFOLLOW);
        if (fd >= 0)
            return opened(fd, Opened::File);
        struct stat link = {};
        if (errno == ELOOP && isLink(name, link)) {
            if (!mayFollow(link, folder))
                return failed(Opened::ForeignLink, EPERM, linkTarget(name));
            fd = openThroughLink(name, flags, link);
            if (fd >= 0)
                return opened(fd, Opened::File);
            if (errno == EAGAIN) // a link put in its place: looked at afresh
                continue;
        }
        if (errno != ENOENT)
            return failed(Opened::Failed, errno);
        // Nothing under that name, or a link to something missing. A link
        // is never followed to create its target, which could lie anywhere.
        if (struct stat dangling = {}; isLink(name, dangling))
            return failed(Opened::DanglingLink, ENOENT, linkTarget(name));
        // O_EXCL creates the file under this very name or not at all; it
        // does not follow a link that appeared meanwhile.
        fd = ::open(name.constData(), flags | O_CREAT | O_EXCL, 0666);
        if (fd >= 0)
            return opened(fd, Opened::Created);
        if (errno != EEXIST)
            return failed(Opened::FailedToCreate, errno);
    }
    return failed(Opened::Failed, EBUSY);
}

// A write past the file-size limit of the process (ulimit -f) raises
// SIGXFSZ, whose default action ends the program in the middle of the
// record: part of it stays in the journal, and the pupil's result is shown
// nowhere. Ignored, the same write fails with EFBIG like one on a full
// disk, and is cut off again and reported. The disposition is
// process-wide; it is checked before every append rather than once, so
// that whatever set it back to the default since does not undo it, and a
// handler that someone installed on purpose is left alone.
void ignoreFileSizeSignal()
{
    struct sigaction current = {};
    if (::sigaction(SIGXFSZ, nullptr, &current) != 0 || (current.sa_flags & SA_SIGINFO) != 0
        || current.sa_handler != SIG_DFL)
        return;
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, nullptr);
}

} // namespace zorvan::files
