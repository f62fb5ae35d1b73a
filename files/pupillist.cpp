#include "files/pupillist.h"

#include "files/cp1251.h"
#include "files/fileerror.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <limits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorvan::files {

namespace {

// A class list is a few kilobytes, and 100,000 names take about 3 MB. A
// file beyond these limits is not a class list, and reading it whole would
// only exhaust the memory and keep the window from opening.
constexpr qint64 largestList = 16 * 1024 * 1024;
constexpr qsizetype mostLines = 1'000'000;

bool startsWithByteOrderMark(QByteArrayView bytes)
{
    return bytes.startsWith("\xEF\xBB\xBF");
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
// `multiByte` tells whether any character took more than one byte.
bool isUtf8(QByteArrayView bytes, bool &multiByte)
{
    multiByte = false;
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *end = p + bytes.size();
    while (p < end) {
        const unsigned char b = *p;
        if (b < 0x80) {
            ++p;
            continue;
        }
        int length = 0;
        unsigned char low = 0x80, high = 0xBF; // range of the second byte
        if (b >= 0xC2 && b <= 0xDF) {
            length = 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3;
            if (b == 0xE0)
                low = 0xA0;
            else if (b == 0xED)
                high = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4;
            if (b == 0xF0)
                low = 0x90;
            else if (b == 0xF4)
                high = 0x8F;
        } else {
            return false;
        }
        if (end - p < length || p[1] < low || p[1] > high)
            return false;
        for (int i = 2; i < length; ++i) {
            if (p[i] < 0x80 || p[i] > 0xBF)
                return false;
        }
        multiByte = true;
        p += length;
    }
    return true;
}

QString message(const char16_t *what, const QString &path, const QString &reason)
{
    return QString::fromUtf16(what) + QStringLiteral(" «") + QDir::toNativeSeparators(path)
           + QStringLiteral("»: ") + reason + u'.';
}

QString message(const char16_t *what, const QString &path, int error)
{
    return message(what, path, describeFileError(error));
}

// Splits decoded list text into its entries, stopping with false once there
// would be more than `most` of them.
bool splitLines(const QString &text, qsizetype most, QStringList &names)
{
    const QChar *const begin = text.constData();
    const qsizetype size = text.size();
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = begin[i].unicode();
        if (c != u'\r' && c != u'\n')
            continue;
        if (names.size() == most)
            return false;
        names.append(QString(begin + lineStart, i - lineStart));
        if (c == u'\r' && i + 1 < size && begin[i + 1] == u'\n')
            ++i;
        lineStart = i + 1;
    }
    // The end of the file ends the last line; a line end there adds nothing.
    if (lineStart < size || names.isEmpty()) {
        if (names.size() == most)
            return false;
        names.append(QString(begin + lineStart, size - lineStart));
    }
    return true;
}

class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

QString decodePupilList(QByteArrayView bytes)
{
    if (startsWithByteOrderMark(bytes))
        return QString::fromUtf8(bytes.sliced(3));
    bool multiByte = false;
    if (isUtf8(bytes, multiByte) && multiByte)
        return QString::fromUtf8(bytes);
    return fromWindows1251(bytes);
}

QStringList splitPupilList(QByteArrayView bytes)
{
    QStringList names;
    if (!bytes.isEmpty())
        splitLines(decodePupilList(bytes), std::numeric_limits<qsizetype>::max(), names);
    return names;
}

PupilListRead readPupilList(const QString &folder)
{
    PupilListRead result;
    const QString path = folder + u'/' + QString::fromUtf16(pupilListName);
    const QByteArray native = QFile::encodeName(path);

    // O_NONBLOCK: a list replaced by a pipe must not hang the window.
    int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0 && errno == ENOENT) {
        // A missing list is created empty; there is nothing to read.
        const int created = ::open(native.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
        if (created < 0)
            result.problem = message(u"Не удалось создать список учащихся", path, errno);
        else
            ::close(created);
        return result;
    }
    if (fd < 0) {
        result.problem = message(u"Не удалось открыть список учащихся", path, errno);
        return result;
    }
    const Descriptor file(fd);

    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        result.problem = message(u"Не удалось прочитать список учащихся", path, errno);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.problem = message(u"Не удалось открыть список учащихся", path,
                                 S_ISDIR(info.st_mode) ? EISDIR : ENODEV);
        return result;
    }
    const QString tooLarge = QStringLiteral("файл слишком велик для списка класса (больше 16 МБ)");
    if (info.st_size > largestList) {
        result.problem = message(u"Не удалось прочитать список учащихся", path, tooLarge);
        return result;
    }

    QByteArray bytes;
    bytes.resize(qsizetype(info.st_size));
    qsizetype filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            // The file grew while we read it: take what comes, up to the limit.
            if (bytes.size() > largestList) {
                result.problem = message(u"Не удалось прочитать список учащихся", path, tooLarge);
                return result;
            }
            bytes.resize(bytes.size() + 4096);
        }
        const ssize_t got = ::read(fd, bytes.data() + filled, size_t(bytes.size() - filled));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            result.problem = message(u"Не удалось прочитать список учащихся", path, errno);
            return result;
        }
        if (got == 0)
            break;
        filled += got;
    }
    bytes.truncate(filled);
    if (!bytes.isEmpty() && !splitLines(decodePupilList(bytes), mostLines, result.names)) {
        result.names.clear();
        result.problem = message(u"Не удалось прочитать список учащихся", path,
                                 QStringLiteral("в файле больше 1 000 000 строк"));
    }
    return result;
}

} // namespace zorvan::files
