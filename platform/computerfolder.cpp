// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/computerfolder.h"

#include "platform/computersystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSysInfo>

#include <algorithm>
#include <utility>

namespace zorvan {

namespace {

// The name's two parts: at most this many characters of the host name, and
// this many hexadecimal digits of the machine ID.
constexpr qsizetype longestHostName = 40;
constexpr qsizetype machineIdDigits = 6;
// A hardware address: six bytes, twelve hexadecimal digits.
constexpr qsizetype addressDigits = 12;

// Accepts only lowercase ASCII letters, digits, '-' and '_', so callers lowercase a character
// before testing it; '_' is accepted because computerFolderName() puts it in place of every other
// character.
bool isHostNameCharacter(char16_t u)
{
    return (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'-' || u == u'_';
}

// Lowercase hexadecimal only: an uppercase 'A' fails, which is why the callers lowercase each
// character first.
bool isIdDigit(char16_t u)
{
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f');
}

// True for empty text as well, so each caller checks the length on its own.
bool allIdDigits(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return isIdDigit(c.unicode()); });
}

// The host name and the machine ID's digits: the whole of a name without a
// card's address.
bool isNameWithoutCard(QStringView name)
{
    // The length left for the host after the six ID digits and their dash, e.g. "pc-12-3f9a1c" has
    // 12 characters, so hostSize is 5 and at(5) is the dash. Names under 8 characters give
    // hostSize < 1 and are turned down before front() or at() is reached.
    const qsizetype hostSize = name.size() - machineIdDigits - 1;
    if (hostSize < 1 || hostSize > longestHostName || name.front() == u'-' || name.at(hostSize) != u'-')
        return false;
    const QStringView host = name.left(hostSize);
    return std::all_of(host.begin(), host.end(), [](QChar c) { return isHostNameCharacter(c.unicode()); })
        && allIdDigits(name.right(machineIdDigits));
}

// "52:54:00:A1:B2:C3" as "525400a1b2c3"; empty for anything but six bytes
// that are not all zero.
QString addressDigitsOf(const QByteArray &address)
{
    QString digits;
    for (const char c : address) {
        // Going through uchar keeps a byte above 0x7f from sign-extending into a large UTF-16
        // value; such a byte is neither a digit nor a separator, so the whole address is refused.
        const char16_t lower = QChar::toLower(char16_t(uchar(c)));
        if (isIdDigit(lower))
            digits += QChar(lower);
        else if (c != ':' && c != '-')
            return {};
    }
    // "52:54:00:A1:B2:C3" gives 12 digits and passes; "00:00:00:00:00:00" and an address of any
    // other length, such as eight bytes giving 16 digits, give an empty result.
    if (digits.size() != addressDigits || digits == QString(addressDigits, u'0'))
        return {};
    return digits;
}

// The address digits the name takes from `interfaces`; empty without one.
QString cardDigits(const QList<NetworkInterface> &interfaces)
{
    // Pairs compare by kind first, in enum order Builtin < Removable < Virtual, then by digits;
    // for equal-length lowercase hex the string order is numeric order. So a Builtin "525400..."
    // beats a Removable "001122...", and of two Builtin cards the lower address wins.
    std::pair<NetworkInterface::Kind, QString> best{NetworkInterface::Kind::Passing, {}};
    for (const NetworkInterface &card : interfaces) {
        const QString digits = addressDigitsOf(card.address);
        if (card.kind == NetworkInterface::Kind::Passing || digits.isEmpty())
            continue;
        const std::pair<NetworkInterface::Kind, QString> candidate{card.kind, digits};
        // The first usable card is always taken, since Passing cards never get here and the
        // starting kind never decides.
        if (best.second.isEmpty() || candidate < best)
            best = candidate;
    }
    return best.second;
}

} // namespace

ComputerFoldersChoice parseComputerFolders(const QString &setting)
{
    // Only the comparison uses the trimmed, lowercased text; the message quotes `setting` as it
    // was written.
    const QString value = setting.trimmed().toLower();
    if (value.isEmpty() || value == u"auto")
        return ComputerFoldersChoice{};
    if (value == u"yes")
        return ComputerFoldersChoice{ComputerFolders::Yes, {}};
    if (value == u"no")
        return ComputerFoldersChoice{ComputerFolders::No, {}};
    return ComputerFoldersChoice{
        ComputerFolders::Auto,
        QCoreApplication::translate("zorvan::ComputerFolder",
                                    "настройка ComputerFolders «%1» не подходит: нужно auto, yes или no")
            .arg(setting)};
}

QString computerFolderName(const QString &hostName, const QByteArray &machineId,
                           const QList<NetworkInterface> &interfaces)
{
    QString host;
    // indexOf() gives -1 when there is no dot, and left(-1) keeps the whole name;
    // "pc-12.school.lan" keeps "pc-12", and a name starting with a dot keeps nothing and becomes
    // "computer".
    for (const QChar c : QStringView(hostName).left(hostName.indexOf(u'.'))) {
        if (host.size() == longestHostName)
            break;
        // Letters outside Latin, e.g. Cyrillic ones, stay outside the allowed set after
        // lowercasing and become '_'.
        const char16_t u = c.toLower().unicode();
        host += isHostNameCharacter(u) ? QChar(u) : QChar(u'_');
    }
    if (host.isEmpty())
        host = QStringLiteral("computer");
    else if (host.front() == u'-') // a name that a command would take for an option
        host.front() = u'_';
    QString id;
    // Characters that are not hex digits, such as dashes or braces, are skipped rather than ending
    // the scan.
    for (const char c : machineId) {
        if (id.size() == machineIdDigits)
            break;
        const char lower = char(QChar::toLower(char16_t(uchar(c))));
        if (isIdDigit(char16_t(uchar(lower))))
            id += QLatin1Char(lower);
    }
    // A partial ID is dropped for "000000" so that the ID part always has six characters, which
    // isNameWithoutCard() relies on.
    if (id.size() < machineIdDigits)
        id = QString(machineIdDigits, u'0');
    const QString card = cardDigits(interfaces);
    // "pc-12", "3f9a1c" and "525400a1b2c3" give "pc-12-3f9a1c-525400a1b2c3".
    return host + u'-' + id + (card.isEmpty() ? QString() : u'-' + card);
}

bool isComputerFolderName(QStringView name)
{
    // The card's address, when the name ends in one.
    const qsizetype cardStart = name.size() - addressDigits;
    // For "pc-12-3f9a1c-525400a1b2c3" (25 characters) cardStart is 13, at(12) is '-' and the left
    // 12 characters are "pc-12-3f9a1c". When the last twelve characters are not a card, the whole
    // name is tried without one.
    if (cardStart > 0 && name.at(cardStart - 1) == u'-' && allIdDigits(name.mid(cardStart))
        && isNameWithoutCard(name.left(cardStart - 1)))
        return true;
    return isNameWithoutCard(name);
}

files::Folder journalFolder(const files::Folder &classFolder, FileSystemKind kind, ComputerFolders setting,
                            const QString &hostName, const QByteArray &machineId,
                            const QList<NetworkInterface> &interfaces)
{
    // No setting gives the class folder itself; Auto gives a computer folder only on a network
    // file system.
    const bool own = setting == ComputerFolders::Yes
        || (setting == ComputerFolders::Auto && kind == FileSystemKind::Network);
    return own ? classFolder.inside(computerFolderName(hostName, machineId, interfaces)) : classFolder;
}

files::Folder journalFolderOfThisComputer(const files::Folder &classFolder, ComputerFolders setting)
{
    // Returning here skips the file system and network queries that journalFolder()'s arguments
    // would otherwise need.
    if (setting == ComputerFolders::No)
        return classFolder;
    return journalFolder(classFolder, fileSystemKindOf(classFolder), setting, QSysInfo::machineHostName(),
                         QSysInfo::machineUniqueId(), networkInterfaces());
}

namespace {

// The writers' file as read: its "writer" line (an empty boot when there is
// none) and its "shared" line.
struct WritersFile
{
    QByteArray boot;
    QDateTime written;
    FolderSharing sharing;
};

// The file is a few dozen bytes; anything larger is not the program's.
constexpr qint64 largestWritersFile = 4096;

QDateTime utcTime(const QByteArray &text)
{
    // Only ISO text marked as UTC ("...Z") is kept; a time with an offset or without a zone is
    // treated as missing.
    QDateTime time = QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
    return time.isValid() && time.timeSpec() == Qt::UTC ? time : QDateTime();
}

QByteArray utcText(const QDateTime &time)
{
    // Converted to UTC so that the text ends in Z and utcTime() reads it back.
    return time.toUTC().toString(Qt::ISODate).toLatin1();
}

WritersFile readWritersFile(const files::Folder &folder)
{
    WritersFile read;
    QFile file(folder.filePath(QString::fromUtf16(writersFileName)));
    // A missing or unreadable file gives an empty boot and invalid times, which noteWriting()
    // treats as a file that was never written.
    if (!file.open(QIODevice::ReadOnly))
        return read;
    // Bytes past the limit are not read. Lines without exactly three words are skipped, and a
    // later valid line of either kind replaces an earlier one.
    for (const QByteArray &line : file.read(largestWritersFile).split('\n')) {
        const QList<QByteArray> words = line.trimmed().split(' ');
        if (words.size() != 3)
            continue;
        if (words.at(0) == "writer" && utcTime(words.at(2)).isValid()) {
            read.boot = words.at(1);
            read.written = utcTime(words.at(2));
        } else if (words.at(0) == "shared" && utcTime(words.at(1)).isValid()
                   && utcTime(words.at(2)).isValid()) {
            read.sharing = FolderSharing{utcTime(words.at(1)), utcTime(words.at(2))};
        }
    }
    return read;
}

} // namespace

bool noteWriting(const files::Folder &computerFolder, const BootStamp &self, const QDateTime &now)
{
    // A space in the ID would break the three-word "writer" line on reading.
    if (self.id.isEmpty() || self.id.contains(' ') || !self.started.isValid() || !now.isValid())
        return false;
    WritersFile file = readWritersFile(computerFolder);
    // If this start began at 09:00, another boot's writing at 09:05 is within clockSlack and is
    // ignored, while writing at 09:11 counts.
    const bool another = !file.boot.isEmpty() && file.boot != self.id
        && file.written > self.started.addDuration(clockSlack);
    if (another) {
        // `now` is when the caller saved, which may be a moment before a
        // later save of another thread's.
        if (!file.sharing.firstSeen.isValid() || now < file.sharing.firstSeen)
            file.sharing.firstSeen = now;
        if (!file.sharing.lastSeen.isValid() || now > file.sharing.lastSeen)
            file.sharing.lastSeen = now;
    }
    // Written at 09:41:07, the file is current at 09:41:50 and left alone; at 09:42:10, or with a
    // time in the future, it is rewritten.
    const bool current = file.boot == self.id && file.written <= now
        && file.written.addDuration(writerRefresh) > now;
    // With another writer the file is always rewritten, so that this boot's ID replaces the
    // other's and the times seen are kept.
    if (another || !current) {
        QByteArray bytes = "writer " + self.id + ' ' + utcText(now) + '\n';
        // Once there is a "shared" line, each rewrite copies it, so its first and last times are
        // never dropped.
        if (file.sharing.isShared())
            bytes += "shared " + utcText(file.sharing.firstSeen) + ' ' + utcText(file.sharing.lastSeen)
                + '\n';
        // The outcome of the write is not checked; the result depends only on what was read.
        overwriteFile(computerFolder, QString::fromUtf16(writersFileName), bytes);
    }
    return another;
}

FolderSharing folderSharing(const files::Folder &computerFolder)
{
    return readWritersFile(computerFolder).sharing;
}

QString sharedFolderWarning(const files::Folder &computerFolder)
{
    // The folder is shown in the system's own separators, the way the pupil knows the path.
    return QCoreApplication::translate(
               "zorvan::ComputerFolder",
               "В папку «%1» записывает результаты ещё один компьютер с теми же именем и сетевым адресом "
               "(скорее всего, оба установлены с одного образа диска). Результаты двух компьютеров в одной "
               "папке могут теряться. Сообщите об этом учителю.")
        .arg(QDir::toNativeSeparators(computerFolder.shown));
}

} // namespace zorvan
