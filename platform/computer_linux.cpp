// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A computer as Linux shows it (computerfolder.h, computersystem.h): the
// file system under a folder, the network interfaces in /sys/class/net,
// the boot ID.

#include "platform/computerfolder.h"
#include "platform/computersystem.h"

#include "files/folderfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <cstdint>
#include <ctime>
#include <fcntl.h>
#include <sys/vfs.h>
#include <unistd.h>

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

QByteArray firstLineOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readLine(256).trimmed();
}

// How the system shows the interface in the folder `path` of /sys/class/net:
// its type (772 the loopback), how its address came about (1 made up at
// random, 2 taken from another interface), whether it is a bridge or a
// tun/tap, and, through "device", the hardware it sits on.
NetworkInterface::Kind interfaceKind(const QString &path)
{
    using Kind = NetworkInterface::Kind;
    const QDir folder(path);
    const QByteArray assigned = firstLineOf(folder.filePath(QStringLiteral("addr_assign_type")));
    if (firstLineOf(folder.filePath(QStringLiteral("type"))) == "772" || assigned == "1" || assigned == "2"
        || folder.exists(QStringLiteral("bridge")) || folder.exists(QStringLiteral("tun_flags")))
        return Kind::Passing;
    if (!folder.exists(QStringLiteral("device")))
        return Kind::Virtual;
    const bool onUsb = QFileInfo(folder.filePath(QStringLiteral("device/subsystem")))
                           .canonicalFilePath()
                           .endsWith(QStringLiteral("/usb"));
    if (onUsb || folder.exists(QStringLiteral("wireless")) || folder.exists(QStringLiteral("phy80211")))
        return Kind::Removable;
    return Kind::Builtin;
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

QList<NetworkInterface> networkInterfaces(const QString &sysClassNet)
{
    QList<NetworkInterface> interfaces;
    const QDir folder(sysClassNet);
    for (const QString &name :
         folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name)) {
        const QString path = folder.filePath(name);
        interfaces << NetworkInterface{name, firstLineOf(path + QStringLiteral("/address")),
                                       interfaceKind(path)};
    }
    return interfaces;
}

BootStamp thisBoot()
{
    BootStamp boot;
    QFile file(QStringLiteral("/proc/sys/kernel/random/boot_id"));
    if (file.open(QIODevice::ReadOnly))
        boot.id = file.readLine(64).trimmed();
    timespec sinceStart = {};
    if (boot.id.isEmpty() || ::clock_gettime(CLOCK_BOOTTIME, &sinceStart) != 0)
        return {};
    boot.started = QDateTime::currentDateTimeUtc().addSecs(-qint64(sinceStart.tv_sec));
    return boot;
}

void overwriteFile(const files::Folder &folder, const QString &fileName, const QByteArray &bytes)
{
    files::FolderFile file = files::openInFolder(folder, fileName, O_WRONLY);
    if (!file.isOpen())
        return;
    if (::pwrite(file.descriptor(), bytes.constData(), size_t(bytes.size()), 0) == bytes.size())
        static_cast<void>(::ftruncate(file.descriptor(), off_t(bytes.size())));
}

} // namespace zorvan
