// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/journal.h"

#include "files/cp1251.h"
#include "files/fileerror.h"
#include "files/folderfile.h"
#include "files/pupillist.h"

#include <QFileInfo>
#include <QLockFile>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorvan::files {

namespace {

// One blank in front of a number that is not negative, "-" in front of a
// negative one.
QString signedBlank(int n)
{
    return n < 0 ? QString::number(n) : u' ' + QString::number(n);
}

QString printed(int n)
{
    return signedBlank(n) + u' ';
}

const QString lineEnd = QStringLiteral("\r\n");

// The text with each control character (C0, DEL and C1) as "?": written
// raw, they would end a line in the middle of a record, or make a
// terminal or an editor that shows the journal do things. A tab is kept:
// a class list pasted from a spreadsheet has one between surname and first
// name, and a tab breaks no line.
QString printable(QString text)
{
    for (QChar &c : text) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\t') || (u >= 0x7F && u <= 0x9F))
            c = u'?';
    }
    return text;
}

} // namespace

QString firstFiveCharacters(const QString &problem)
{
    return problem.left(5);
}

QString withoutLastCharacter(const QString &problem)
{
    return problem.chopped(std::min<qsizetype>(1, problem.size()));
}

QString withoutLastTwo(const QString &problem)
{
    return problem.chopped(std::min<qsizetype>(2, problem.size()));
}

QString errorHeading(int errorCount)
{
    return errorCount == 1 ? QStringLiteral("Допущена ошибка в примере ")
                           : QStringLiteral("Допущены ошибки в примерах ");
}

QString journalRecordText(const JournalRecord &r)
{
    QString text = printable(r.date) + QStringLiteral("   ") + printable(shortenedName(r.pupilName))
        + QStringLiteral(". Ошибок - ") + signedBlank(r.errorCount) + QStringLiteral(". Результативность - ")
        + signedBlank(r.percentScore) + u'%' + lineEnd;
    if (r.errorCount > 0)
        text += printable(r.errorHeading) + printable(r.errorProblems.join(QStringLiteral(", "))) + lineEnd;
    text += QStringLiteral("Затрачено времени: ") + printed(r.minutes) + QStringLiteral(" мин ")
        + printed(r.seconds) + QStringLiteral(" сек. Оценка ") + printable(r.grade) + lineEnd;
    text += QString(39, u'-') + lineEnd;
    return text;
}

QString journalLockFileName(const QString &journalFileName)
{
    return journalFileName + QStringLiteral(".lock");
}

namespace {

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

AppendResult failed(const QString &reason)
{
    return AppendResult{false, reason};
}

AppendResult failed(int error)
{
    return failed(describeFileError(error));
}

// Writes all of `bytes` at the end of `fd` (opened with O_APPEND) and has
// them on the disk. Returns 0, or the errno value of the failure, after
// cutting off what went out of them.
int appendWhole(int fd, QByteArrayView bytes)
{
    int error = 0;
    const char *data = bytes.data();
    qsizetype left = bytes.size();
    off_t start = -1;
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            break;
        }
        if (start < 0)
            start = ::lseek(fd, 0, SEEK_CUR) - written;
        data += written;
        left -= written;
    }
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (error != 0 && start >= 0) {
        // Leave no part of the record behind, and nothing of anyone else's:
        // cut only while the record is still the file's end.
        struct stat now = {};
        const off_t end = start + off_t(bytes.size() - left);
        if (::fstat(fd, &now) == 0 && now.st_size == end && ::ftruncate(fd, start) == 0)
            ::fsync(fd);
    }
    return error;
}

// The append itself, once the lock is held (or cannot be had at all).
AppendResult appendUnlocked(const Folder &folder, const QString &fileName, QByteArrayView record)
{
    FolderFile file = openInFolder(folder, fileName, O_RDWR | O_APPEND);
    bool endSeen = true;
    if (!file.isOpen() && file.error() == EACCES && !file.failedToCreate()) {
        // A journal one may add to but not read: its last byte stays unseen.
        file = openInFolder(folder, fileName, O_WRONLY | O_APPEND);
        endSeen = false;
    }
    if (!file.isOpen())
        return failed(file.reason());

    const int fd = file.descriptor();
    struct stat info = {};
    if (::fstat(fd, &info) != 0)
        return failed(errno);
    if (!S_ISREG(info.st_mode))
        return failed(S_ISDIR(info.st_mode) ? EISDIR : ENODEV);

    // The record begins on a line of its own. A journal that ends in a
    // lone CR gets the LF that makes it a CR LF: the line was ended already
    // for any reader that takes a lone CR as a line end, and now is for
    // every other one too, without an empty line between.
    QByteArray bytes;
    char last = '\n';
    if (endSeen && info.st_size > 0 && ::pread(fd, &last, 1, info.st_size - 1) == 1 && last != '\n')
        bytes = last == '\r' ? QByteArrayLiteral("\n") : QByteArrayLiteral("\r\n");
    bytes += record;

    // O_APPEND puts each write at the end of the file, so a record that goes
    // out in one write never mixes with one from another copy of the
    // program on this computer, lock or none. A short write only happens
    // when the disk fills up.
    if (const int error = appendWhole(fd, bytes)) {
        file.removeIfCreatedAndEmpty(folder.filePath(fileName));
        return failed(error);
    }
    // After fsync the record is on the disk, whatever close reports.
    return AppendResult{true, {}};
}

AppendResult appendLocked(const Folder &folder, const QString &fileName, QByteArrayView record,
                          std::chrono::milliseconds lockWait)
{
    ignoreFileSizeSignal();
    // One write with O_APPEND is whole and in place on a local disk, but
    // not on a network share (NFS, SMB), where the computers' writes can
    // overwrite each other; so appends take turns through the lock.
    QLockFile lock(folder.filePath(journalLockFileName(fileName)));
    lock.setStaleLockTime(journalStaleLock);
    if (!lock.tryLock(lockWait)) {
        if (lock.error() == QLockFile::LockFailedError) {
            return failed(QStringLiteral("другая копия программы (возможно, на другом компьютере) слишком "
                                         "долго не освобождает журнал"));
        }
        // The lock file cannot be made at all: a folder that may not be
        // written to (where the journal itself still may be), a full disk,
        // a fault of the share. No other copy of the program can make it
        // either, so there are no turns to keep; the record is appended
        // without them rather than lost, still in one write, which is whole
        // on a local disk. A fault of the journal itself shows in the
        // append, with its own reason.
    }
    return appendUnlocked(folder, fileName, record);
}

} // namespace

AppendResult appendJournalRecord(const Folder &folder, const QString &journalFileName,
                                 const JournalRecord &record, std::chrono::milliseconds lockWait)
{
    return appendLocked(folder, journalFileName, toWindows1251(journalRecordText(record)), lockWait);
}

AppendResult appendToFile(const QString &path, QByteArrayView bytes)
{
    const QFileInfo file(path);
    return appendLocked(Folder::at(file.path()), file.fileName(), bytes, journalLockWait);
}

} // namespace zorvan::files
