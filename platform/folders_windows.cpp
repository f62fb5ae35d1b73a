// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The folders as Windows gives them (programfolder.h).

#include "platform/programfolder.h"

#include "platform/windowsnames.h"

#include <QDir>
#include <QStandardPaths>

#include <windows.h>

namespace zorvan {

using windows::fromNativeName;
using windows::nativeName;

namespace {

// Whether this process may open `path` for `access`, sharing it with every
// other: the system checks the rights of the process's own token on the
// file or folder, and a file server its share's too.
bool mayOpen(const QString &path, DWORD access, DWORD flags)
{
    const HANDLE handle = ::CreateFileW(nativeName(path).c_str(), access,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                        OPEN_EXISTING, flags, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    // A write-protected stick or a CD may grant the right and still
    // refuse every write.
    DWORD volumeFlags = 0;
    const bool readOnlyVolume = ::GetVolumeInformationByHandleW(handle, nullptr, 0, nullptr, nullptr,
                                                                &volumeFlags, nullptr, 0)
        && (volumeFlags & FILE_READ_ONLY_VOLUME) != 0;
    ::CloseHandle(handle);
    return !readOnlyVolume;
}

} // namespace

std::optional<files::Folder> programFolder()
{
    // The name may be longer than MAX_PATH: the buffer grows until it fits.
    std::wstring executable(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, executable.data(), DWORD(executable.size()));
        if (length == 0)
            return std::nullopt;
        if (length < executable.size()) {
            executable.resize(length);
            break;
        }
        if (executable.size() >= 32768)
            return std::nullopt;
        executable.resize(executable.size() * 2);
    }
    const QString path = fromNativeName(QString::fromStdWString(executable));
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash <= 0)
        return std::nullopt;
    // "C:/zorvan.exe" is in "C:/", not in "C:".
    return files::Folder::at(path.at(slash - 1) == u':' ? path.left(slash + 1) : path.left(slash));
}

bool mayWriteIn(const files::Folder &folder)
{
    // A folder is opened as one (backup semantics; the backup privilege
    // itself is off in every token until a program turns it on).
    return mayOpen(folder.path, FILE_ADD_FILE, FILE_FLAG_BACKUP_SEMANTICS);
}

bool mayAppendTo(const QString &path)
{
    // A file marked read-only is refused here too.
    return mayOpen(path, FILE_APPEND_DATA, FILE_ATTRIBUTE_NORMAL);
}

QStringList systemProgramFolders()
{
    // 64-bit Windows keeps programs in two folders (the 32-bit ones in
    // "Program Files (x86)"), and its own in the Windows folder.
    QStringList folders;
    for (const char *variable : {"ProgramFiles", "ProgramFiles(x86)", "ProgramW6432", "SystemRoot"}) {
        const QString folder = qEnvironmentVariable(variable);
        if (!folder.isEmpty() && !QDir::isRelativePath(folder))
            folders << QDir::fromNativeSeparators(folder);
    }
    return folders;
}

QString userDataFolder()
{
    // %LOCALAPPDATA%, the same for both programs.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return data.isEmpty() ? QString() : data + QStringLiteral("/Zorvan");
}

} // namespace zorvan
