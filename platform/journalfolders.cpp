// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/journalfolders.h"

#include "platform/computerfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <utility>

namespace zorvan {

// The checks run in order, and the first that fails names the problem. The last one asks for the
// right to search the folder (isExecutable()), not the right to list it.
QString folderError(const files::Folder &folder)
{
    const QFileInfo info(folder.path);
    const QString shown = QDir::toNativeSeparators(folder.shown);
    if (!info.exists())
        return QCoreApplication::translate("zorvan::records::Texts", "Папка «%1» не найдена.").arg(shown);
    if (!info.isDir())
        return QCoreApplication::translate("zorvan::records::Texts", "«%1» — это не папка.").arg(shown);
    if (!info.isExecutable())
        return QCoreApplication::translate("zorvan::records::Texts", "Нет прав на чтение папки «%1».")
            .arg(shown);
    return {};
}

QList<files::Folder> journalFolders(const files::Folder &classFolder)
{
    QList<files::Folder> folders{classFolder};
    // Hidden folders are listed too, so a hidden computer folder is still found. A folder that
    // cannot be listed gives an empty list, which leaves the class folder alone.
    QStringList names = QDir(classFolder.path).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    // The sort makes the order independent of the order in which the file system lists entries.
    names.sort();
    for (const QString &name : std::as_const(names)) {
        if (isComputerFolderName(name))
            folders << classFolder.inside(name);
    }
    return folders;
}

QString folderIdentity(const files::Folder &folder)
{
    const QFileInfo info(folder.path);
    const QString canonical = info.canonicalFilePath();
    // canonicalFilePath() is empty for a folder that is not there, so two spellings of it, such as
    // "a/./b/" and "a/b", still match once cleaned.
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

QList<files::Folder> distinctFolders(const QList<files::Folder> &folders)
{
    QList<files::Folder> distinct;
    QStringList seen;
    for (const files::Folder &folder : folders) {
        const QString identity = folderIdentity(folder);
        // The first folder of each identity is kept and later ones are dropped.
        if (seen.contains(identity))
            continue;
        seen << identity;
        distinct << folder;
    }
    return distinct;
}

} // namespace zorvan
