// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/pupillist.h"

#include "files/cp1251.h"
#include "files/folderfile.h"
#include "files/plural.h"
#include "files/regularfile.h"
#include "files/textlines.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringDecoder>

#include <algorithm>
#include <fcntl.h>
#include <limits>
#include <optional>

namespace zorvan::files {

namespace {

// A class list is a few kilobytes, and 100,000 names take about 3 MB. A
// file beyond these limits is not a class list, and reading it whole would
// only exhaust the memory and keep the window from opening.
constexpr qint64 largestList = qint64{16} * 1024 * 1024;
constexpr qsizetype mostLines = 1'000'000;

constexpr QByteArrayView utf16LittleEndianMark("\xFF\xFE");
constexpr QByteArrayView utf16BigEndianMark("\xFE\xFF");

constexpr FileKind pupilListFile{QT_TRANSLATE_NOOP("zorvan::files::FileKind", "список учащихся"),
                                 QT_TRANSLATE_NOOP("zorvan::files::FileKind", "списка класса"), largestList};

qsizetype characterCount(QStringView text)
{
    qsizetype count = text.size();
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (text.at(i).isLowSurrogate() && text.at(i - 1).isHighSurrogate())
            --count;
    }
    return count;
}

// The same as a name: no more than longestPupilName characters of it;
// `cut` tells whether there were more.
QString decodeName(QByteArrayView line, bool &cut)
{
    qsizetype characters = 0;
    if (isUtf8(line, &characters)) {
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

QString shortenedMessage(const QString &shownPath, const Entries &entries)
{
    const QString path = QDir::toNativeSeparators(shownPath);
    const QString longest = QString::number(longestPupilName);
    if (entries.shortened == 1) {
        return QCoreApplication::translate(
                   "zorvan::files::PupilList",
                   "В списке учащихся «%1» строка %2 длиннее %3 знаков; в выборе учащегося "
                   "она укорочена до первых %3 знаков.")
            .arg(path, QString::number(entries.firstShortened), longest);
    }
    return QCoreApplication::translate(
               "zorvan::files::PupilList",
               "В списке учащихся «%1» %2 длиннее %3 знаков (первая из них — строка %4); "
               "в выборе учащегося они укорочены до первых %3 знаков.")
        .arg(path, countedNoun(entries.shortened, u"строка", u"строки", u"строк"), longest,
             QString::number(entries.firstShortened));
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
        result.problem = fileMessage(file.failedToCreate() ? FileStep::Create : FileStep::Open, pupilListFile,
                                     shown, file.reason());
        return result;
    }
    if (file.wasCreated())
        return result;

    const FileBytes bytes = readRegularFile(file.file(), pupilListFile, shown);
    if (!bytes.error.isEmpty()) {
        result.problem = bytes.error;
        return result;
    }
    Entries entries = entriesOf(bytes.bytes, mostLines);
    if (entries.tooManyLines) {
        result.problem = fileMessage(
            FileStep::Read, pupilListFile, shown,
            QCoreApplication::translate("zorvan::files::PupilList", "в файле больше 1 000 000 строк"));
        return result;
    }
    result.names = std::move(entries.names);
    if (entries.shortened > 0)
        result.shortened = shortenedMessage(shown, entries);
    return result;
}

} // namespace zorvan::files
