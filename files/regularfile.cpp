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

FileBytes readRegularFile(int fd, const FileKind &kind, const QString &path)
{
    FileBytes file;
    const auto failed = [&](FileStep step, const QString &reason) {
        file.bytes.clear();
        file.error = fileMessage(step, kind, path, reason);
        return file;
    };

    struct stat status = {};
    if (::fstat(fd, &status) != 0)
        return failed(FileStep::Read, describeFileError(errno));
    if (!S_ISREG(status.st_mode))
        return failed(FileStep::Open, describeFileError(S_ISDIR(status.st_mode) ? EISDIR : ENODEV));
    if (status.st_size > kind.largest)
        return failed(FileStep::Read, tooLarge(kind));

    QByteArray &bytes = file.bytes;
    bytes.resize(qsizetype(status.st_size));
    qsizetype filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            // It grew while it was read: what comes is taken, up to the limit.
            if (bytes.size() > kind.largest)
                return failed(FileStep::Read, tooLarge(kind));
            bytes.resize(bytes.size() + 4096);
        }
        const ssize_t got = ::read(fd, bytes.data() + filled, std::size_t(bytes.size() - filled));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return failed(FileStep::Read, describeFileError(errno));
        }
        if (got == 0)
            break;
        filled += got;
    }
    bytes.truncate(filled);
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
