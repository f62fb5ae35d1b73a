// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/pupillist.h"

#include "files/cp1251.h"
#include "files/fileerror.h"
#include "files/folderfile.h"

#include <QDir>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace zorvan::files {

namespace {

// A class list is a few kilobytes, and 100,000 names take about 3 MB. A
// file beyond these limits is not a class list, and reading it whole would
// only exhaust the memory and keep the window from opening.
constexpr qint64 largestList = qint64{16} * 1024 * 1024;
constexpr qsizetype mostLines = 1'000'000;

constexpr QByteArrayView utf8Mark("\xEF\xBB\xBF");
constexpr QByteArrayView utf16LittleEndianMark("\xFF\xFE");
constexpr QByteArrayView utf16BigEndianMark("\xFE\xFF");

// What the lead byte of a multi-byte UTF-8 sequence says of it: how many
// bytes it takes, and the range its second byte must fall in, which keeps
// out overlong forms, surrogates and anything above U+10FFFF. A length of 0:
// no sequence starts with this byte.
struct Utf8Lead
{
    int length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
};

Utf8Lead utf8Lead(unsigned char b)
{
    Utf8Lead lead;
    if (b >= 0xC2 && b <= 0xDF) {
        lead.length = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        lead.length = 3;
        if (b == 0xE0)
            lead.low = 0xA0;
        else if (b == 0xED)
            lead.high = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        lead.length = 4;
        if (b == 0xF0)
            lead.low = 0x90;
        else if (b == 0xF4)
            lead.high = 0x8F;
    }
    return lead;
}

bool isContinuationByte(unsigned char b)
{
    return b >= 0x80 && b <= 0xBF;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
// `characters` gives the number of characters it holds.
bool isUtf8(QByteArrayView bytes, qsizetype &characters)
{
    characters = 0;
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *end = p + bytes.size();
    while (p < end) {
        ++characters;
        if (*p < 0x80) {
            ++p;
            continue;
        }
        const Utf8Lead lead = utf8Lead(*p);
        if (lead.length == 0 || end - p < lead.length || p[1] < lead.low || p[1] > lead.high)
            return false;
        if (!std::all_of(p + 2, p + lead.length, isContinuationByte))
            return false;
        p += lead.length;
    }
    return true;
}

qsizetype characterCount(QStringView text)
{
    qsizetype count = text.size();
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (text.at(i).isLowSurrogate() && text.at(i - 1).isHighSurrogate())
            --count;
    }
    return count;
}

// One line of a list that is not UTF-16, decoded by the per-line rule.
QString decodeLine(QByteArrayView line)
{
    qsizetype characters = 0;
    return isUtf8(line, characters) ? QString::fromUtf8(line) : fromWindows1251(line);
}

// The same as a name: no more than longestPupilName characters of it;
// `cut` tells whether there were more.
QString decodeName(QByteArrayView line, bool &cut)
{
    qsizetype characters = 0;
    if (isUtf8(line, characters)) {
        cut = characters > longestPupilName;
        if (!cut)
            return QString::fromUtf8(line);
        // A character takes at most four bytes, so these hold the first
        // longestPupilName characters whole; the rest of a long line is
        // not decoded at all.
        return shortenedName(QString::fromUtf8(line.first(std::min(line.size(), 4 * longestPupilName))));
    }
    cut = line.size() > longestPupilName;
    return fromWindows1251(cut ? line.first(longestPupilName) : line);
}

char16_t codeUnit(char c)
{
    return static_cast<unsigned char>(c);
}

char16_t codeUnit(QChar c)
{
    return c.unicode();
}

// Calls `take(begin, end, lineEnd)` for each line of `text` in turn, where
// `lineEnd` is the length of the line end that follows it (0 for a last
// line that has none). Stops with false once there would be more than
// `most` lines. The end of the text ends the last line; a line end there
// adds nothing, but an empty text is one empty line.
template<typename Text, typename Take>
bool forEachLine(const Text &text, qsizetype most, Take &&take)
{
    const qsizetype size = text.size();
    qsizetype lineStart = 0;
    qsizetype lines = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = codeUnit(text[i]);
        if (c != u'\r' && c != u'\n')
            continue;
        if (lines == most)
            return false;
        const bool crLf = c == u'\r' && i + 1 < size && codeUnit(text[i + 1]) == u'\n';
        take(lineStart, i, crLf ? 2 : 1);
        ++lines;
        if (crLf)
            ++i;
        lineStart = i + 1;
    }
    if (lineStart < size || lines == 0) {
        if (lines == most)
            return false;
        take(lineStart, size, 0);
    }
    return true;
}

std::optional<QStringDecoder::Encoding> utf16Encoding(QByteArrayView bytes)
{
    if (bytes.startsWith(utf16LittleEndianMark))
        return QStringDecoder::Utf16LE;
    if (bytes.startsWith(utf16BigEndianMark))
        return QStringDecoder::Utf16BE;
    return std::nullopt;
}

QString decodeUtf16(QStringDecoder::Encoding encoding, QByteArrayView bytes)
{
    // Stateless: half a surrogate pair at the end becomes a replacement
    // character rather than vanishing, and so does an odd byte there. The
    // mark itself is already cut off, so a second one is a character of
    // the list.
    QStringDecoder decoder(encoding,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QByteArrayView body = bytes.sliced(2);
    const qsizetype pairs = body.size() / 2;
    QString text = decoder.decode(body.first(2 * pairs));
    if (body.size() > 2 * pairs)
        text += QChar(QChar::ReplacementCharacter);
    return text;
}

// The list's entries as the picker shows them.
struct Entries
{
    QStringList names;
    bool tooManyLines = false;
    qsizetype shortened = 0;      // how many lines were too long for a name
    qsizetype firstShortened = 0; // the first of them, counted from 1
};

Entries entriesOf(QByteArrayView bytes, qsizetype most)
{
    Entries entries;
    const auto shorten = [&entries](bool cut) {
        if (!cut)
            return;
        if (entries.shortened++ == 0)
            entries.firstShortened = entries.names.size();
    };
    if (const auto encoding = utf16Encoding(bytes)) {
        const QString text = decodeUtf16(*encoding, bytes);
        if (text.isEmpty())
            return entries;
        entries.tooManyLines = !forEachLine(text, most, [&](qsizetype begin, qsizetype end, qsizetype) {
            const QStringView line = QStringView(text).sliced(begin, end - begin);
            const bool cut = characterCount(line) > longestPupilName;
            entries.names.append(cut ? shortenedName(line.toString()) : line.toString());
            shorten(cut);
        });
    } else {
        if (bytes.startsWith(utf8Mark))
            bytes = bytes.sliced(utf8Mark.size());
        if (bytes.isEmpty())
            return entries;
        entries.tooManyLines = !forEachLine(bytes, most, [&](qsizetype begin, qsizetype end, qsizetype) {
            bool cut = false;
            entries.names.append(decodeName(bytes.sliced(begin, end - begin), cut));
            shorten(cut);
        });
    }
    if (entries.tooManyLines)
        entries.names.clear();
    return entries;
}

QString message(const char16_t *what, const QString &shownPath, const QString &reason)
{
    return QString::fromUtf16(what) + QStringLiteral(" «") + QDir::toNativeSeparators(shownPath)
        + QStringLiteral("»: ") + reason + u'.';
}

QString message(const char16_t *what, const QString &shownPath, int error)
{
    return message(what, shownPath, describeFileError(error));
}

// "1 строка", "3 строки", "5 строк".
QString lines(qsizetype count)
{
    const qsizetype lastTwo = count % 100;
    const qsizetype last = count % 10;
    const char16_t *word = last == 1 && lastTwo != 11              ? u"строка"
        : last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14) ? u"строки"
                                                                   : u"строк";
    return QString::number(count) + u' ' + QString::fromUtf16(word);
}

QString shortenedMessage(const QString &shownPath, const Entries &entries)
{
    const QString where = QStringLiteral("В списке учащихся «") + QDir::toNativeSeparators(shownPath)
        + QStringLiteral("» ");
    const QString longest = QString::number(longestPupilName);
    if (entries.shortened == 1) {
        return where
            + QStringLiteral("строка %1 длиннее %2 знаков; в выборе учащегося она укорочена до первых %2 "
                             "знаков.")
                  .arg(QString::number(entries.firstShortened), longest);
    }
    return where
        + QStringLiteral("%1 длиннее %2 знаков (первая из них — строка %3); в выборе учащегося они укорочены "
                         "до первых %2 знаков.")
              .arg(lines(entries.shortened), longest, QString::number(entries.firstShortened));
}

} // namespace

QString shortenedName(const QString &name)
{
    qsizetype units = 0;
    for (qsizetype taken = 0; taken < longestPupilName && units < name.size(); ++taken) {
        const bool pair = name.at(units).isHighSurrogate() && units + 1 < name.size()
            && name.at(units + 1).isLowSurrogate();
        units += pair ? 2 : 1;
    }
    return name.first(units);
}

QString decodePupilList(QByteArrayView bytes)
{
    if (const auto encoding = utf16Encoding(bytes))
        return decodeUtf16(*encoding, bytes);
    if (bytes.startsWith(utf8Mark))
        bytes = bytes.sliced(utf8Mark.size());
    QString text;
    forEachLine(bytes, std::numeric_limits<qsizetype>::max(),
                [&](qsizetype begin, qsizetype end, qsizetype lineEnd) {
                    text += decodeLine(bytes.sliced(begin, end - begin));
                    text += QLatin1StringView(bytes.sliced(end, lineEnd));
                });
    return text;
}

QStringList splitPupilList(QByteArrayView bytes)
{
    return entriesOf(bytes, std::numeric_limits<qsizetype>::max()).names;
}

PupilListRead readPupilList(const Folder &folder)
{
    PupilListRead result;
    const QString name = QString::fromUtf16(pupilListName);
    const QString shown = folder.shownPath(name);

    // A missing list is created empty; there is nothing to read.
    const FolderFile file = openInFolder(folder, name, O_RDONLY);
    if (!file.isOpen()) {
        result.problem = message(file.failedToCreate() ? u"Не удалось создать список учащихся"
                                                       : u"Не удалось открыть список учащихся",
                                 shown, file.reason());
        return result;
    }
    if (file.wasCreated())
        return result;
    const int fd = file.descriptor();

    struct stat info = {};
    if (::fstat(fd, &info) != 0) {
        result.problem = message(u"Не удалось прочитать список учащихся", shown, errno);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.problem = message(u"Не удалось открыть список учащихся", shown,
                                 S_ISDIR(info.st_mode) ? EISDIR : ENODEV);
        return result;
    }
    const QString tooLarge = QStringLiteral("файл слишком велик для списка класса (больше 16 МБ)");
    if (info.st_size > largestList) {
        result.problem = message(u"Не удалось прочитать список учащихся", shown, tooLarge);
        return result;
    }

    QByteArray bytes;
    bytes.resize(qsizetype(info.st_size));
    qsizetype filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            // The file grew while we read it: take what comes, up to the limit.
            if (bytes.size() > largestList) {
                result.problem = message(u"Не удалось прочитать список учащихся", shown, tooLarge);
                return result;
            }
            bytes.resize(bytes.size() + 4096);
        }
        const ssize_t got = ::read(fd, bytes.data() + filled, size_t(bytes.size() - filled));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            result.problem = message(u"Не удалось прочитать список учащихся", shown, errno);
            return result;
        }
        if (got == 0)
            break;
        filled += got;
    }
    bytes.truncate(filled);
    Entries entries = entriesOf(bytes, mostLines);
    if (entries.tooManyLines) {
        result.problem = message(u"Не удалось прочитать список учащихся", shown,
                                 QStringLiteral("в файле больше 1 000 000 строк"));
        return result;
    }
    result.names = std::move(entries.names);
    if (entries.shortened > 0)
        result.shortened = shortenedMessage(shown, entries);
    return result;
}

} // namespace zorvan::files
