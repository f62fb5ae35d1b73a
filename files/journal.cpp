// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/journal.h"

#include "files/cp1251.h"
#include "files/fileerror.h"
#include "files/folderfile.h"
#include "files/journalformat.h"
#include "files/pupillist.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <future>
#include <initializer_list>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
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

QString journalRecordText(const TestRecord &r)
{
    // The lines of journalformat.h, a statement each.
    QString text;
    const auto line = [&text](std::initializer_list<QStringView> parts) {
        for (const QStringView part : parts)
            text += part;
        text += lineEnd;
    };
    line({printable(r.dateText), dateGap, journalPupilName(r.pupil), errorsLabel, signedBlank(r.errors),
          percentLabel, signedBlank(r.percent), percentSign});
    if (r.errors > 0) {
        QStringList problems;
        for (const WrongProblem &problem : r.wrong)
            problems << problem.text;
        line({errorHeading(r.errors), printable(problems.join(problemSeparator))});
    }
    line({timeLabel, printed(r.minutes), minutesLabel, printed(r.seconds), secondsLabel, printable(r.grade)});
    line({QString(ruleLength, ruleCharacter)});
    return text;
}

QString journalPupilName(const QString &pupil)
{
    // What the journal holds, read back: a character the code page lacks
    // is the "?" the journal has.
    return fromWindows1251(toWindows1251(printable(shortenedName(pupil))));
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

enum class LockOutcome {
    Locked,
    Unsupported, // the file system has no locks: the append goes ahead without
    TimedOut,
    Failed,
};

struct FileLock
{
    LockOutcome outcome = LockOutcome::Failed;
    int error = 0; // for Failed, the errno value
};

FileLock lockOutcome(int error)
{
    // A file system without flock says so with one of these; an NFS
    // client without its lock service with ENOLCK.
    if (error == EOPNOTSUPP || error == ENOLCK || error == EINVAL || error == ENOSYS)
        return FileLock{LockOutcome::Unsupported, error};
    return FileLock{LockOutcome::Failed, error};
}

// Takes the exclusive lock of the open file `fd`, waiting for it until
// `deadline` at most. A free lock is taken at once. A held one is waited
// for in a thread of its own, blocked in flock() until the kernel hands
// the lock over, while this thread waits for that thread's word or the
// deadline, whichever comes first: nothing polls and nothing sleeps. The
// waiting thread locks a second descriptor of the same open file, so the
// lock it takes is this descriptor's lock too. A waiter given up on keeps
// waiting; when the lock comes at last, it closes the file's last
// descriptor, and so lets the lock go at once.
FileLock lockWithin(int fd, std::chrono::steady_clock::time_point deadline)
{
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return FileLock{LockOutcome::Locked};
    if (errno != EWOULDBLOCK)
        return lockOutcome(errno);
    const int waiterFd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (waiterFd < 0)
        return lockOutcome(errno);
    std::promise<int> locked;
    std::future<int> word = locked.get_future();
    try {
        std::thread([waiterFd, locked = std::move(locked)]() mutable {
            int error = 0;
            while (::flock(waiterFd, LOCK_EX) != 0) {
                if (errno != EINTR) {
                    error = errno;
                    break;
                }
            }
            ::close(waiterFd);
            locked.set_value(error);
        }).detach();
    } catch (const std::system_error &) {
        ::close(waiterFd);
        return lockOutcome(EAGAIN);
    }
    if (word.wait_until(deadline) != std::future_status::ready)
        return FileLock{LockOutcome::TimedOut};
    const int error = word.get();
    return error == 0 ? FileLock{LockOutcome::Locked} : lockOutcome(error);
}

// Whether the open file `fd` is still the file `path` names. A copy of the
// program whose append failed removes the file it had created, while it
// still holds the lock; one that waited for that lock then holds a file no
// name leads to any more.
bool stillNamed(int fd, const QString &path)
{
    struct stat opened = {};
    struct stat named = {};
    return ::fstat(fd, &opened) == 0 && ::stat(QFile::encodeName(path).constData(), &named) == 0
        && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

// What the open file `fd` of `size` bytes lacks of `fileStart`: all of it
// when it is empty, the rest when it holds a beginning of it and nothing
// else, and otherwise nothing.
QByteArrayView missingStart(int fd, off_t size, bool endSeen, QByteArrayView fileStart)
{
    if (size == 0)
        return fileStart;
    if (!endSeen || size >= fileStart.size())
        return {};
    QByteArray held(qsizetype(size), Qt::Uninitialized);
    if (::pread(fd, held.data(), std::size_t(size), 0) != ssize_t(size) || !fileStart.startsWith(held))
        return {};
    return fileStart.sliced(qsizetype(size));
}

// The append itself, on the open file, once its lock is held (or the file
// system has none).
AppendResult appendToOpenFile(FolderFile &file, bool endSeen, const QString &path, QByteArrayView appended,
                              QByteArrayView fileStart)
{
    const int fd = file.descriptor();
    struct stat info = {};
    if (::fstat(fd, &info) != 0)
        return failed(errno);

    // The bytes begin on a line of their own. A file that ends in a lone CR
    // gets the LF that makes it a CR LF: the line was ended already for any
    // reader that takes a lone CR as a line end, and now is for every other
    // one too, without an empty line between. A file that holds only the
    // beginning of its start (the append that created it was cut short)
    // gets the rest of it instead, and so begins as a whole file does.
    QByteArray bytes;
    const QByteArrayView missing = missingStart(fd, info.st_size, endSeen, fileStart);
    char last = '\n';
    if (missing.isEmpty() && endSeen && info.st_size > 0 && ::pread(fd, &last, 1, info.st_size - 1) == 1
        && last != '\n')
        bytes = last == '\r' ? QByteArrayLiteral("\n") : QByteArrayLiteral("\r\n");
    bytes += missing;
    bytes += appended;

    // O_APPEND puts each write at the end of the file, so bytes that go out
    // in one write never mix with those of another copy of the program on
    // this computer. A short write only happens when the disk fills up.
    if (const int error = appendWhole(fd, bytes)) {
        file.removeIfCreatedAndEmpty(path);
        return failed(error);
    }
    // After fsync the bytes are on the disk, whatever close reports.
    return AppendResult{true, {}};
}

} // namespace

AppendResult appendLocked(const Folder &folder, const QString &fileName, QByteArrayView bytes,
                          std::chrono::milliseconds lockWait, QByteArrayView fileStart)
{
    ignoreFileSizeSignal();
    const auto deadline = std::chrono::steady_clock::now() + lockWait;
    const QString path = folder.filePath(fileName);
    // A file removed or replaced while this copy waited for its lock is
    // opened afresh; another round is only needed after another copy's
    // append failed, so a few are plenty.
    for (int round = 0; round < 3; ++round) {
        FolderFile file = openInFolder(folder, fileName, O_RDWR | O_APPEND);
        bool endSeen = true;
        if (!file.isOpen() && file.error() == EACCES && !file.failedToCreate()) {
            // A file one may add to but not read: its last byte stays unseen.
            file = openInFolder(folder, fileName, O_WRONLY | O_APPEND);
            endSeen = false;
        }
        if (!file.isOpen())
            return failed(file.reason());
        struct stat info = {};
        if (::fstat(file.descriptor(), &info) != 0)
            return failed(errno);
        if (!S_ISREG(info.st_mode))
            return failed(S_ISDIR(info.st_mode) ? EISDIR : ENODEV);

        // One write with O_APPEND is whole and in place on a local disk, but
        // not on a file server (NFS, SMB), where the writes of several
        // programs can overwrite each other; so appends take turns.
        const FileLock lock = lockWithin(file.descriptor(), deadline);
        switch (lock.outcome) {
        case LockOutcome::Locked:
            if (!stillNamed(file.descriptor(), path))
                continue;
            return appendToOpenFile(file, endSeen, path, bytes, fileStart);
        case LockOutcome::Unsupported:
            return appendToOpenFile(file, endSeen, path, bytes, fileStart);
        case LockOutcome::TimedOut:
            // The file stays as it is, even one this call created: whoever
            // holds the lock has it open and may be writing to it.
            return failed(
                QCoreApplication::translate("zorvan::files::Messages",
                                            "другая копия программы (возможно, на другом компьютере) слишком "
                                            "долго не освобождает журнал"));
        case LockOutcome::Failed:
            return failed(lock.error);
        }
    }
    return failed(EBUSY);
}

AppendResult appendJournalRecord(const Folder &folder, const QString &journalFileName,
                                 const TestRecord &record, std::chrono::milliseconds lockWait)
{
    return appendLocked(folder, journalFileName, toWindows1251(journalRecordText(record)), lockWait);
}

AppendResult appendInJournalFolder(const Folder &classFolder, const Folder &journalFolder,
                                   const QString &fileName, QByteArrayView bytes,
                                   std::chrono::milliseconds lockWait, QByteArrayView fileStart)
{
    if (journalFolder != classFolder) {
        if (QString problem = makeFolder(journalFolder); !problem.isEmpty())
            return failed(problem);
    }
    return appendLocked(journalFolder, fileName, bytes, lockWait, fileStart);
}

AppendResult saveJournalRecord(const Folder &classFolder, const Folder &journalFolder,
                               const QString &journalFileName, const TestRecord &record)
{
    return appendInJournalFolder(classFolder, journalFolder, journalFileName,
                                 toWindows1251(journalRecordText(record)));
}

} // namespace zorvan::files
