// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/journal.h"

#include "files/cp1251.h"
#include "files/fileerror.h"
#include "files/folderfile.h"
#include "files/journalformat.h"
#include "files/pupillist.h"
#include "files/systemfile.h"

#include <QCoreApplication>
#include <QStringList>

#include <cerrno>
#include <fcntl.h>
#include <future>
#include <initializer_list>
#include <system_error>
#include <thread>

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

AppendResult failed(const QString &reason)
{
    return AppendResult{false, reason};
}

AppendResult failed(int error)
{
    return failed(describeFileError(error));
}

// Writes all of `bytes` at the end of `file` and has them on the disk.
// Returns 0, or the errno value of the failure, after cutting off what went
// out of them.
int appendWhole(const SystemFile &file, QByteArrayView bytes)
{
    const WrittenAtEnd written = writeAtEnd(file, bytes);
    int error = written.error;
    if (error == 0)
        error = flushToDisk(file);
    if (error != 0 && written.start >= 0) {
        // Leave no part of the record behind, and nothing of anyone else's:
        // cut only while the record is still the file's end.
        const FileStatus now = fileStatus(file);
        if (now.error == 0 && now.size == written.start + written.count && cutTo(file, written.start) == 0)
            flushToDisk(file);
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
    // A file system without locks says so with one of these; an NFS
    // client without its lock service with ENOLCK.
    if (error == EOPNOTSUPP || error == ENOLCK || error == EINVAL || error == ENOSYS)
        return FileLock{LockOutcome::Unsupported, error};
    return FileLock{LockOutcome::Failed, error};
}

// Takes the exclusive lock of the open file `file`, waiting for it until
// `deadline` at most. A free lock is taken at once. A held one is waited
// for in a thread of its own, blocked in the system's call until the
// system hands the lock over, while this thread waits for that thread's
// word or the deadline, whichever comes first: nothing polls and nothing
// sleeps. The waiting thread locks a second handle of the same open file,
// so the lock it takes is this handle's lock too. A waiter given up on
// keeps waiting; when the lock comes at last, it closes the file's last
// handle, and so lets the lock go at once.
FileLock lockWithin(const SystemFile &file, std::chrono::steady_clock::time_point deadline)
{
    const int error = tryLock(file);
    if (error == 0)
        return FileLock{LockOutcome::Locked};
    if (error != lockIsHeld)
        return lockOutcome(error);
    int duplicateError = 0;
    SystemFile waiter = duplicated(file, duplicateError);
    if (!waiter.isOpen())
        return lockOutcome(duplicateError);
    std::promise<int> locked;
    std::future<int> word = locked.get_future();
    try {
        std::thread([waiter = std::move(waiter), locked = std::move(locked)]() mutable {
            const int error = waitForLock(waiter);
            waiter.close();
            locked.set_value(error);
        }).detach();
    } catch (const std::system_error &) {
        return lockOutcome(EAGAIN);
    }
    if (word.wait_until(deadline) != std::future_status::ready)
        return FileLock{LockOutcome::TimedOut};
    const int waited = word.get();
    return waited == 0 ? FileLock{LockOutcome::Locked} : lockOutcome(waited);
}

// What the open file `file` of `size` bytes lacks of `fileStart`: all of it
// when it is empty, the rest when it holds a beginning of it and nothing
// else, and otherwise nothing.
QByteArrayView missingStart(const SystemFile &file, qint64 size, bool endSeen, QByteArrayView fileStart)
{
    if (size == 0)
        return fileStart;
    if (!endSeen || size >= fileStart.size())
        return {};
    QByteArray held(qsizetype(size), Qt::Uninitialized);
    if (!readAt(file, 0, held.data(), size) || !fileStart.startsWith(held))
        return {};
    return fileStart.sliced(qsizetype(size));
}

// The append itself, on the open file, once its lock is held (or the file
// system has none).
AppendResult appendToOpenFile(FolderFile &file, bool endSeen, const QString &path, QByteArrayView appended,
                              QByteArrayView fileStart)
{
    const FileStatus status = fileStatus(file.file());
    if (status.error != 0)
        return failed(status.error);

    // The bytes begin on a line of their own. A file that ends in a lone CR
    // gets the LF that makes it a CR LF: the line was ended already for any
    // reader that takes a lone CR as a line end, and now is for every other
    // one too, without an empty line between. A file that holds only the
    // beginning of its start (the append that created it was cut short)
    // gets the rest of it instead, and so begins as a whole file does.
    QByteArray bytes;
    const QByteArrayView missing = missingStart(file.file(), status.size, endSeen, fileStart);
    char last = '\n';
    if (missing.isEmpty() && endSeen && status.size > 0 && readAt(file.file(), status.size - 1, &last, 1)
        && last != '\n')
        bytes = last == '\r' ? QByteArrayLiteral("\n") : QByteArrayLiteral("\r\n");
    bytes += missing;
    bytes += appended;

    // Each write goes to the end of the file as it goes out, so bytes that
    // go out in one write never mix with those of another copy of the
    // program on this computer. A short write only happens when the disk
    // fills up.
    if (const int error = appendWhole(file.file(), bytes)) {
        file.removeIfCreatedAndEmpty(path);
        return failed(error);
    }
    // Once flushed, the bytes are on the disk, whatever closing reports.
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
        const FileStatus status = fileStatus(file.file());
        if (status.error != 0)
            return failed(status.error);
        if (status.type != FileType::Regular)
            return failed(status.type == FileType::Folder ? EISDIR : ENODEV);

        // One write at the end is whole and in place on a local disk, but
        // not on a file server (NFS, SMB), where the writes of several
        // programs can overwrite each other; so appends take turns.
        const FileLock lock = lockWithin(file.file(), deadline);
        switch (lock.outcome) {
        case LockOutcome::Locked:
            // A copy of the program whose append failed removes the file
            // it had created, while it still holds the lock; one that
            // waited for that lock then holds a file no name leads to any
            // more.
            if (!isNamed(file.file(), path))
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
