// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "files/folder.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <chrono>
#include <cstdint>

namespace zorvan {

// A journal is appended to by one computer at a time only where a single
// write is whole and a lock excludes every other writer: on a local disk.
// A file server's locks and appends are not to be trusted between
// computers (a FUSE client such as smbnetfs locks only on its own
// computer), so on one each computer keeps its journals in a folder of its
// own inside the class folder, which no other computer writes to.
enum class FileSystemKind {
    Local,
    Network, // NFS, SMB, FUSE (sshfs, smbnetfs, the desktop's GVFS), 9p, Ceph, AFS and the like
};

#ifdef Q_OS_WIN
// What Windows tells of the drive a folder lies on (GetDriveTypeW).
enum class DriveKind { Unknown, Fixed, Removable, Remote, CdRom, RamDisk };

// The kind of file system under `path`, a folder's full name as Windows
// gives it, on a drive of the kind `drive`. A share named by its UNC path
// (\\server\share\2а, also as \\?\UNC\server\share) and a drive Windows
// calls remote (a mapped network drive) are network ones; the rest is local.
FileSystemKind fileSystemKind(QStringView path, DriveKind drive);
#else
// The kind of file system whose statfs() f_type is `magic`. A kind the
// program does not know is taken for a local one.
FileSystemKind fileSystemKind(std::uint32_t magic);
#endif

// The kind of file system `folder` lies on; Local when the system cannot say.
FileSystemKind fileSystemKindOf(const files::Folder &folder);

// The ComputerFolders setting: computer folders where the file system is a
// network one (auto, the default), always (yes) or never (no).
enum class ComputerFolders { Auto, Yes, No };
inline constexpr char computerFoldersKey[] = "ComputerFolders";

struct ComputerFoldersChoice
{
    ComputerFolders value = ComputerFolders::Auto;
    QString problem; // when the setting is none of the three
};

// The setting as written ("auto", "yes" or "no", in any case; nothing is
// auto). Any other text is auto, with the problem to report.
ComputerFoldersChoice parseComputerFolders(const QString &setting);

// A network interface as the computer folder's name sees it.
struct NetworkInterface
{
    // What the system tells of it, best first: the name takes the address
    // of an interface of the best kind there is.
    enum class Kind {
        Builtin,   // a wired card on the computer's own buses (PCI, a virtual machine's card)
        Removable, // a card on USB, or a wireless one, whose address may be replaced by another
        Virtual,   // made by software, with an address the administrator set (a dummy, a VLAN)
        Passing,   // left out: the loopback, bridges, tun/tap, and addresses the system
                   // makes up at random on every start (veth pairs, a container's network)
    };
    QString name;       // "enp3s0"
    QByteArray address; // "52:54:00:12:34:56", as /sys/class/net gives it
    Kind kind = Kind::Passing;
};

#ifdef Q_OS_WIN
// A network adapter as GetAdaptersAddresses() and GetIfEntry2() show it.
struct NetworkAdapter
{
    QString name;               // "Ethernet", its friendly name
    QByteArray address;         // "52-54-00-12-34-56"
    quint32 interfaceType = 0;  // IF_TYPE_ETHERNET_CSMACD, IF_TYPE_IEEE80211, IF_TYPE_SOFTWARE_LOOPBACK ...
    bool tunnel = false;        // a tunnel of any TUNNEL_TYPE
    bool hardware = false;      // a card of the computer's, not made by software (HardwareInterface)
    bool endPoint = false;      // a device reached through a network of its own (EndPointInterface)
    quint32 physicalMedium = 0; // NDIS_PHYSICAL_MEDIUM: 802.3, native 802.11, WWAN, Bluetooth ...
    QString deviceId;           // its Plug and Play device: "PCI\\VEN_8086&...", "USB\\VID_0BDA&..."
};

// The kind of interface `adapter` is. Loopbacks, tunnels, PPP links, end
// points and every adapter made by software (a virtual switch's, VPN's or
// virtual machine host's, whose address is copied from a card or made at
// install time, and so on every disk cloned) are passing; a card on USB,
// PCMCIA or Bluetooth and a wireless or mobile one is removable; any other
// card is built in.
NetworkInterface::Kind adapterKind(const NetworkAdapter &adapter);

// The adapters as interfaces, each of its kind.
QList<NetworkInterface> networkInterfaces(const QList<NetworkAdapter> &adapters);

// This computer's network adapters.
QList<NetworkAdapter> networkAdapters();

// The interfaces of this computer's network.
QList<NetworkInterface> networkInterfaces();
#else
// The interfaces of this computer's network, as the system shows them in
// `sysClassNet` (a test gives a folder of its own making).
QList<NetworkInterface> networkInterfaces(const QString &sysClassNet = QStringLiteral("/sys/class/net"));
#endif

// The name of this computer's folder: its host name, the first six
// characters of its machine ID and the hardware address of one of its
// network cards, "pc-12-3f9a1c-525400a1b2c3". Computers installed from one
// cloned disk image often share a host name and a machine ID
// (/etc/machine-id is on the disk), but never their network cards. The
// host name is cut at its first dot ("pc-12.school.lan" is "pc-12"),
// lowercased, every character but a Latin letter, a digit and "-" becomes
// "_", as does a "-" at its start, and it keeps at most 40 characters
// ("computer" when nothing is left); the machine ID gives its first six
// hexadecimal digits, lowercased ("000000" without one). The card is the
// one of the best kind (NetworkInterface::Kind) with the lowest address,
// written as twelve lowercase hexadecimal digits: the same on every start
// of the computer, whatever order the system finds its cards in. Without
// a card of any kind but Passing, the name has no third part, as before
// cards were named: "pc-12-3f9a1c". So the name is safe as a file name on
// any file server, and is never one of Windows' reserved names.
QString computerFolderName(const QString &hostName, const QByteArray &machineId,
                           const QList<NetworkInterface> &interfaces = {});

// Whether `name` is one computerFolderName() could give, with or without
// the card's address: how the teacher's program tells a computer's folder
// inside a class folder from any other.
bool isComputerFolderName(QStringView name);

// The folder the journals of this computer go to: the class folder itself,
// or this computer's folder inside it.
files::Folder journalFolder(const files::Folder &classFolder, FileSystemKind kind, ComputerFolders setting,
                            const QString &hostName, const QByteArray &machineId,
                            const QList<NetworkInterface> &interfaces);

// journalFolder() for this computer: the file system under the class folder,
// the host name, the machine ID and the network interfaces as the system
// gives them.
files::Folder journalFolderOfThisComputer(const files::Folder &classFolder, ComputerFolders setting);

// Where two computers still get one name (cloned virtual machines that
// kept their cards' addresses, a computer whose cards the system does not
// show), each computer notices the other's writing in the folder instead
// of losing results in silence. A start of a computer is told from every
// other by its boot ID, which the system makes up afresh on every start;
// a small file in the computer folder, writersFileName, holds the boot ID
// of the last start that wrote there and when. One computer's starts
// follow each other: what an earlier start wrote, it wrote before this
// start began. So writing of another start later than this start began
// can only be another computer's, running at the same time and writing
// into the same folder: the folder is shared, and the file keeps when
// that was first and last seen for the teacher's program.
struct BootStamp
{
    QByteArray id;     // empty where the system does not tell: nothing is then noticed
    QDateTime started; // in UTC
};

// This start of this computer. On Linux /proc/sys/kernel/random/boot_id,
// and the time of day now less the time since the start. On Windows, where
// no boot ID is given (computer_windows.cpp says why the boot time alone
// does not do), the start of this user's logon as the program first saw it:
// an ID made up at random and the time it was made, kept where Windows
// forgets them when the user logs off (a volatile registry key), which no
// disk image copies.
BootStamp thisBoot();

// The file's name and format (README, "A shared folder on a server"): ASCII,
// "writer BOOTID TIME" and, once a second computer was seen,
// "shared FIRST LAST", times in UTC as 2026-12-13T09:41:07Z.
inline constexpr char16_t writersFileName[] = u"Компьютер.txt";

// The clocks of two computers, or of one computer across a restart, may
// differ by this much: another start's writing is taken for another
// computer's only when it is later than this start's beginning by more.
inline constexpr std::chrono::minutes clockSlack{10};
// How stale the file's time of the last writing may grow before a start
// that keeps writing sets it again: one small write a minute at most.
inline constexpr std::chrono::minutes writerRefresh{1};

// A second computer's writing seen in a computer folder: first and last
// seen, both invalid when never.
struct FolderSharing
{
    QDateTime firstSeen;
    QDateTime lastSeen;

    bool isShared() const { return lastSeen.isValid(); }
};

// To be called by every start that has just written into `computerFolder`,
// at `now` (UTC): whether another computer has written there since `self`
// began. The file is brought up to date; a file that cannot be read or
// written only leaves the question open (false).
bool noteWriting(const files::Folder &computerFolder, const BootStamp &self, const QDateTime &now);

// What the file in `computerFolder` says of a second computer.
FolderSharing folderSharing(const files::Folder &computerFolder);

// The pupil's warning that another computer writes into `computerFolder`.
QString sharedFolderWarning(const files::Folder &computerFolder);

} // namespace zorvan
