// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/programfolder.h"

#include "files/cp1251.h"

#include <QFile>

#include <climits>
#include <fcntl.h>
#include <unistd.h>

namespace zorvan {

std::optional<files::Folder> folderFromNativePath(const QByteArray &nativePath)
{
    if (nativePath.isEmpty())
        return std::nullopt;
    const QString decoded = QFile::decodeName(nativePath);
    // The round trip catches bytes the local decoding cannot hold, such as Windows-1251 names
    // under a UTF-8 locale.
    if (QFile::encodeName(decoded) == nativePath)
        return files::Folder::at(decoded);
    // The handle stays open until the program ends: it is the folder.
    const int fd = ::open(nativePath.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    // The path names the open descriptor (fd 7 gives "/proc/self/fd/7"), and the shown name is the
    // bytes read as Windows-1251.
    return files::Folder{QStringLiteral("/proc/self/fd/%1").arg(fd), files::fromWindows1251(nativePath)};
}

std::optional<files::Folder> programFolder()
{
    QByteArray executable(PATH_MAX, Qt::Uninitialized);
    // readlink adds no terminating null and cuts a long name silently, so a length that fills the
    // whole buffer may be cut short and is refused.
    const ssize_t length = ::readlink("/proc/self/exe", executable.data(), size_t(executable.size()));
    if (length <= 0 || length >= executable.size())
        return std::nullopt;
    executable.truncate(length);
    const qsizetype slash = executable.lastIndexOf('/');
    if (slash < 0)
        return std::nullopt;
    // For "/usr/bin/zorvan" the slash is at 8, giving "/usr/bin". A program at "/zorvan" has its
    // slash at 0 and gets "/".
    return folderFromNativePath(slash == 0 ? QByteArray("/") : executable.left(slash));
}

} // namespace zorvan
