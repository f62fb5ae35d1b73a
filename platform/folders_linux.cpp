// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The folders as Linux gives them (programfolder.h).

#include "platform/programfolder.h"

#include "files/cp1251.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <climits>
#include <fcntl.h>
#include <unistd.h>

namespace zorvan {

std::optional<files::Folder> folderFromNativePath(const QByteArray &nativePath)
{
    if (nativePath.isEmpty())
        return std::nullopt;
    const QString decoded = QFile::decodeName(nativePath);
    if (QFile::encodeName(decoded) == nativePath)
        return files::Folder::at(decoded);
    // The handle stays open until the program ends: it is the folder.
    const int fd = ::open(nativePath.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    return files::Folder{QStringLiteral("/proc/self/fd/%1").arg(fd), files::fromWindows1251(nativePath)};
}

std::optional<files::Folder> programFolder()
{
    QByteArray executable(PATH_MAX, Qt::Uninitialized);
    const ssize_t length = ::readlink("/proc/self/exe", executable.data(), size_t(executable.size()));
    if (length <= 0 || length >= executable.size())
        return std::nullopt;
    executable.truncate(length);
    const qsizetype slash = executable.lastIndexOf('/');
    if (slash < 0)
        return std::nullopt;
    return folderFromNativePath(slash == 0 ? QByteArray("/") : executable.left(slash));
}

bool mayWriteIn(const files::Folder &folder)
{
    // AT_EACCESS: as the program's own user, not the one who started it.
    return ::faccessat(AT_FDCWD, QFile::encodeName(folder.path).constData(), W_OK | X_OK, AT_EACCESS) == 0;
}

bool mayAppendTo(const QString &path)
{
    return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK, AT_EACCESS) == 0;
}

QStringList systemProgramFolders()
{
    return {QStringLiteral("/usr/bin"),   QStringLiteral("/usr/local/bin"),  QStringLiteral("/bin"),
            QStringLiteral("/usr/sbin"),  QStringLiteral("/usr/local/sbin"), QStringLiteral("/sbin"),
            QStringLiteral("/usr/games"), QStringLiteral("/usr/local/games")};
}

QString userDataFolder()
{
    // A relative XDG_DATA_HOME is to be ignored, as the XDG rules say:
    // it would put the class's files wherever the program was started.
    const QString xdgDataHome = qEnvironmentVariable("XDG_DATA_HOME");
    const QString data = !xdgDataHome.isEmpty() && QDir::isRelativePath(xdgDataHome)
        ? QDir::homePath() + QStringLiteral("/.local/share")
        : QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return data.isEmpty() ? QString() : data + QStringLiteral("/Zorvan");
}

} // namespace zorvan
