// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/computerfolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QSysInfo>

#include <algorithm>
#include <array>
#include <cstdint>
#include <sys/vfs.h>
#include <utility>

namespace zorvan {

namespace {

// The f_type of network and cluster file systems, as Linux gives it
// (<linux/magic.h> and the file systems' own sources).
constexpr std::array<std::uint32_t, 18> networkFileSystems{
    0x6969,     // NFS
    0x517B,     // SMB (smbfs)
    0xFF534D42, // CIFS
    0xFE534D42, // SMB2 / SMB3 (cifs.ko of newer kernels)
    0x65735546, // FUSE: sshfs, smbnetfs, GVFS, glusterfs, s3fs, virtiofs
    0x01021997, // 9p (v9fs)
    0x00C36400, // Ceph
    0x5346414F, // AFS (OpenAFS)
    0x6B414653, // AFS (kAFS)
    0x73757245, // Coda
    0x564C,     // NCP (NetWare)
    0x0BD00BD0, // Lustre
    0x47504653, // GPFS (IBM Storage Scale)
    0x19830326, // BeeGFS
    0x20030528, // OrangeFS (PVFS2)
    0x7461636F, // OCFS2
    0x01161970, // GFS2
    0x786F4256, // VirtualBox shared folders (vboxsf)
};

// The name's two parts: at most this many characters of the host name, and
// this many hexadecimal digits of the machine ID.
constexpr qsizetype longestHostName = 40;
constexpr qsizetype machineIdDigits = 6;

bool isHostNameCharacter(char16_t u)
{
    return (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'-' || u == u'_';
}

bool isIdDigit(char16_t u)
{
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f');
}

} // namespace

FileSystemKind fileSystemKind(std::uint32_t magic)
{
    for (const std::uint32_t network : networkFileSystems) {
        if (magic == network)
            return FileSystemKind::Network;
    }
    return FileSystemKind::Local;
}

FileSystemKind fileSystemKindOf(const files::Folder &folder)
{
    struct statfs info = {};
    if (::statfs(QFile::encodeName(folder.path).constData(), &info) != 0)
        return FileSystemKind::Local;
    // The magic numbers are 32 bits; f_type is signed on some systems, where
    // CIFS's 0xFF534D42 comes back negative.
    return fileSystemKind(static_cast<std::uint32_t>(info.f_type));
}

ComputerFoldersChoice parseComputerFolders(const QString &setting)
{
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

QString computerFolderName(const QString &hostName, const QByteArray &machineId)
{
    QString host;
    for (const QChar c : QStringView(hostName).left(hostName.indexOf(u'.'))) {
        if (host.size() == longestHostName)
            break;
        const char16_t u = c.toLower().unicode();
        host += isHostNameCharacter(u) ? QChar(u) : QChar(u'_');
    }
    if (host.isEmpty())
        host = QStringLiteral("computer");
    else if (host.front() == u'-') // a name that a command would take for an option
        host.front() = u'_';
    QString id;
    for (const char c : machineId) {
        if (id.size() == machineIdDigits)
            break;
        const char lower = char(QChar::toLower(char16_t(uchar(c))));
        if (isIdDigit(char16_t(uchar(lower))))
            id += QLatin1Char(lower);
    }
    if (id.size() < machineIdDigits)
        id = QString(machineIdDigits, u'0');
    return host + u'-' + id;
}

bool isComputerFolderName(QStringView name)
{
    const qsizetype hostSize = name.size() - machineIdDigits - 1;
    if (hostSize < 1 || hostSize > longestHostName || name.front() == u'-' || name.at(hostSize) != u'-')
        return false;
    const QStringView host = name.left(hostSize);
    const QStringView id = name.right(machineIdDigits);
    return std::all_of(host.begin(), host.end(), [](QChar c) { return isHostNameCharacter(c.unicode()); })
        && std::all_of(id.begin(), id.end(), [](QChar c) { return isIdDigit(c.unicode()); });
}

files::Folder journalFolder(const files::Folder &classFolder, FileSystemKind kind, ComputerFolders setting,
                            const QString &hostName, const QByteArray &machineId)
{
    const bool own = setting == ComputerFolders::Yes
        || (setting == ComputerFolders::Auto && kind == FileSystemKind::Network);
    return own ? classFolder.inside(computerFolderName(hostName, machineId)) : classFolder;
}

files::Folder journalFolderOfThisComputer(const files::Folder &classFolder, ComputerFolders setting)
{
    if (setting == ComputerFolders::No)
        return classFolder;
    return journalFolder(classFolder, fileSystemKindOf(classFolder), setting, QSysInfo::machineHostName(),
                         QSysInfo::machineUniqueId());
}

} // namespace zorvan
