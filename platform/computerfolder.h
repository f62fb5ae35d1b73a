// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "files/folder.h"

#include <QByteArray>
#include <QString>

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

// The kind of file system whose statfs() f_type is `magic`. A kind the
// program does not know is taken for a local one.
FileSystemKind fileSystemKind(std::uint32_t magic);

// The kind of file system `folder` lies on; Local when the system cannot say.
FileSystemKind fileSystemKindOf(const files::Folder &folder);

// The ComputerFolders setting: computer folders where the file system is a
// network one (auto, the default), always (yes) or never (no).
enum class ComputerFolders { Auto, Yes, No };
inline constexpr char computerFoldersKey[] = "ComputerFolders";

struct ComputerFoldersChoice
{
    ComputerFolders value = ComputerFolders::Auto;
    QString problem; // in Russian, when the setting is none of the three
};

// The setting as written ("auto", "yes" or "no", in any case; nothing is
// auto). Any other text is auto, with the problem to report.
ComputerFoldersChoice parseComputerFolders(const QString &setting);

// The name of this computer's folder: its host name and the first six
// characters of its machine ID, "pc-12-3f9a1c". Cloned school computers
// often share a host name, but not a machine ID. The host name is cut at
// its first dot ("pc-12.school.lan" is "pc-12"), lowercased, every
// character but a Latin letter, a digit and "-" becomes "_", as does a "-"
// at its start, and it keeps at most 40 characters ("computer" when nothing
// is left); the machine ID gives
// its first six hexadecimal digits, lowercased ("000000" without one). So
// the name is safe as a file name on any file server, ends in "-" and six
// hexadecimal digits, and is never one of Windows' reserved names.
QString computerFolderName(const QString &hostName, const QByteArray &machineId);

// Whether `name` is one computerFolderName() could give: how the teacher's
// program tells a computer's folder inside a class folder from any other.
bool isComputerFolderName(QStringView name);

// The folder the journals of this computer go to: the class folder itself,
// or this computer's folder inside it.
files::Folder journalFolder(const files::Folder &classFolder, FileSystemKind kind, ComputerFolders setting,
                            const QString &hostName, const QByteArray &machineId);

// journalFolder() for this computer: the file system under the class folder,
// the host name and the machine ID as the system gives them.
files::Folder journalFolderOfThisComputer(const files::Folder &classFolder, ComputerFolders setting);

} // namespace zorvan
