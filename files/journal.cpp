#include "files/journal.h"

#include "files/fileerror.h"

#include <QFile>

#include <cerrno>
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
    QString text = r.date + QStringLiteral("   ") + r.pupilName + QStringLiteral(". Ошибок - ")
                   + signedBlank(r.errorCount) + QStringLiteral(". Результативность - ")
                   + signedBlank(r.percentScore) + u'%' + lineEnd;
    if (r.errorCount > 0)
        text += r.errorHeading + r.errorProblems.join(QStringLiteral(", ")) + lineEnd;
    text += QStringLiteral("Затрачено времени: ") + printed(r.minutes) + QStringLiteral(" мин ")
            + printed(r.seconds) + QStringLiteral(" сек. Оценка ") + r.grade + lineEnd;
    text += QString(39, u'-') + lineEnd;
    return text;
}

AppendResult appendToFile(const QString &path, QByteArrayView bytes)
{
    AppendResult result;
    const QByteArray native = QFile::encodeName(path);
    // O_NONBLOCK: a journal replaced by a pipe with no reader fails at once
    // instead of hanging the window.
    const int fd = ::open(native.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) {
        result.reason = describeFileError(errno);
        return result;
    }
    int error = 0;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        error = errno;
    } else if (!S_ISREG(info.st_mode)) {
        error = S_ISDIR(info.st_mode) ? EISDIR : ENODEV;
    } else {
        // O_APPEND puts each write at the end of the file, so a record that
        // goes out in one write never mixes with one from another copy of
        // the program. A short write only happens when the disk fills up.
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
            // Leave no part of the record behind, and nothing of anyone
            // else's: cut only while the record is still the file's end.
            struct stat now {};
            const off_t end = start + off_t(bytes.size() - left);
            if (::fstat(fd, &now) == 0 && now.st_size == end && ::ftruncate(fd, start) == 0)
                ::fsync(fd);
        }
    }
    // After fsync the record is on the disk, whatever close reports.
    ::close(fd);
    if (error != 0) {
        result.reason = describeFileError(error);
        return result;
    }
    result.saved = true;
    return result;
}

} // namespace zorvan::files
