// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/regularfile.h"

#include "files/fileerror.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>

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
    // QT_TRANSLATE_NOOP only marks the three sentences for extraction; the one chosen is
    // translated below in the same context. Any step other than Open or Create takes the reading
    // sentence.
    const char *sentence = step == FileStep::Open
        ? QT_TRANSLATE_NOOP("zorvan::files::Messages", "Не удалось открыть %1 «%2»: %3.")
        : step == FileStep::Create
        ? QT_TRANSLATE_NOOP("zorvan::files::Messages", "Не удалось создать %1 «%2»: %3.")
        : QT_TRANSLATE_NOOP("zorvan::files::Messages", "Не удалось прочитать %1 «%2»: %3.");
    return QCoreApplication::translate("zorvan::files::Messages", sentence)
        .arg(QCoreApplication::translate("zorvan::files::FileKind", kind.name),
             QDir::toNativeSeparators(path), reason);
}

QString readRegularFile(const SystemFile &file, const FileKind &kind, const QString &path,
                        const std::function<void(QByteArrayView)> &take)
{
    // Type and size come from the open file, not from the path, so they describe what is actually
    // read. A folder is reported with EISDIR's words and a pipe, device or anything else with
    // ENODEV's, both as a failure to open.
    const FileStatus status = fileStatus(file);
    if (status.error != 0)
        return fileMessage(FileStep::Read, kind, path, describeFileError(status.error));
    if (status.type != FileType::Regular)
        return fileMessage(FileStep::Open, kind, path,
                           describeFileError(status.type == FileType::Folder ? EISDIR : ENODEV));
    if (status.size > kind.largest)
        return fileMessage(FileStep::Read, kind, path, tooLarge(kind));

    // One 64 KB buffer serves every read; `take` gets a view into it that the next read
    // overwrites, so it must copy whatever it keeps.
    QByteArray piece(qsizetype{64} * 1024, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        int error = 0;
        const qint64 got = readSome(file, piece.data(), piece.size(), error);
        if (got < 0)
            return fileMessage(FileStep::Read, kind, path, describeFileError(error));
        if (got == 0)
            return {};
        // It may grow while it is read: what comes is taken, up to the limit.
        total += got;
        // Checked before `take`, so the piece that crosses the limit is never handed on, though
        // earlier pieces were: with a 16 MB limit, a file that grows to 16 MB and one byte is
        // refused at its last piece.
        if (total > kind.largest)
            return fileMessage(FileStep::Read, kind, path, tooLarge(kind));
        take(QByteArrayView(piece.constData(), got));
    }
}

FileBytes readRegularFile(const SystemFile &file, const FileKind &kind, const QString &path)
{
    FileBytes read;
    read.error = readRegularFile(file, kind, path,
                                 [&read](QByteArrayView piece) { read.bytes.append(piece); });
    // What was gathered before a failure is dropped, so the bytes are empty whenever the error is
    // not.
    if (!read.error.isEmpty())
        read.bytes.clear();
    return read;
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
    int error = 0;
    m_file = openToRead(path, error);
    if (m_file.isOpen())
        return;
    // nameTaken looks at the name itself with lstat, so a name that is there yet gives ENOENT is a
    // link to nothing. Otherwise the file is only missing when its folder exists; a missing folder
    // falls through to the plain words for ENOENT.
    if (error == ENOENT) {
        if (nameTaken(path)) {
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

} // namespace zorvan::files
