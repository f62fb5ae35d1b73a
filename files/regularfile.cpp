// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/regularfile.h"

#include "files/fileerror.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorvan::files {

namespace {

QString tooLarge(const FileKind &kind)
{
    return QCoreApplication::translate("zorvan::files::Messages", "файл слишком велик для %1 (больше %2 МБ)")
        .arg(QCoreApplication::translate("zorvan::files::FileKind", kind.tooLargeFor))
        .arg(kind.largest / 1024 / 1024);
}

} // namespace

QString fileMessage(FileStep step, const FileKind &kind, const QString &path, const QString &reason)
{
    const char *sentence = step == FileStep::Open
        ? QT_TRANSLATE_NOOP("zorvan::files::Messages", "Не удалось открыть %1 «%2»: %3.")
        : step == FileStep::Create
        ? QT_TRANSLATE_NOOP("zorvan::files::Messages", "Не удалось создать %1 «%2»: %3.")
        : QT_TRANSLATE_NOOP("zorvan::files::Messages", "Не удалось прочитать %1 «%2»: %3.");
    return QCoreApplication::translate("zorvan::files::Messages", sentence)
        .arg(QCoreApplication::translate("zorvan::files::FileKind", kind.name),
             QDir::toNativeSeparators(path), reason);
}

QString readRegularFile(int fd, const FileKind &kind, const QString &path,
                        const std::function<void(QByteArrayView)> &take)
{
    struct stat status = {};
    if (::fstat(fd, &status) != 0)
        return fileMessage(FileStep::Read, kind, path, describeFileError(errno));
    if (!S_ISREG(status.st_mode))
        return fileMessage(FileStep::Open, kind, path,
                           describeFileError(S_ISDIR(status.st_mode) ? EISDIR : ENODEV));
    if (status.st_size > kind.largest)
        return fileMessage(FileStep::Read, kind, path, tooLarge(kind));

    QByteArray piece(qsizetype{64} * 1024, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        const ssize_t got = ::read(fd, piece.data(), std::size_t(piece.size()));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return fileMessage(FileStep::Read, kind, path, describeFileError(errno));
        }
        if (got == 0)
            return {};
        // It may grow while it is read: what comes is taken, up to the limit.
        total += got;
        if (total > kind.largest)
            return fileMessage(FileStep::Read, kind, path, tooLarge(kind));
        take(QByteArrayView(piece.constData(), got));
    }
}

FileBytes readRegularFile(int fd, const FileKind &kind, const QString &path)
{
    FileBytes file;
    file.error = readRegularFile(fd, kind, path, [&file](QByteArrayView piece) { file.bytes.append(piece); });
    if (!file.error.isEmpty())
        file.bytes.clear();
    return file;
}

QString describeReadError(int error)
{
    if (error == ELOOP)
        return QCoreApplication::translate("zorvan::files::Messages",
                                           "символические ссылки на файл замыкаются в кольцо");
    return describeFileError(error);
}

FileToRead::FileToRead(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    m_fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (m_fd >= 0)
        return;
    const int error = errno;
    if (error == ENOENT) {
        struct stat link = {};
        if (::lstat(native.constData(), &link) == 0) {
            m_reason = QCoreApplication::translate("zorvan::files::Messages",
                                                   "файл, на который указывает ссылка, не найден");
            return;
        }
        // Not written yet; a missing folder, though, means a wrong place.
        if (QFileInfo(QFileInfo(path).absolutePath()).isDir()) {
            m_missing = true;
            return;
        }
    }
    m_reason = describeReadError(error);
}

FileToRead::~FileToRead()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

} // namespace zorvan::files
