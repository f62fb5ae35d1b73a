// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/folderfile.h"

#include "files/fileerror.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <utility>

namespace zorvan::files {

namespace {

// Why a link to something missing cannot be opened.
QString danglingLinkReason(const QString &target)
{
    // With no known target, the message leaves the name out.
    return target.isEmpty()
        ? QCoreApplication::translate("zorvan::files::Messages", "это ссылка на несуществующий файл")
        : QCoreApplication::translate("zorvan::files::Messages", "это ссылка на несуществующий файл «%1»")
              .arg(target);
}

} // namespace

// A failed status call or any byte in the file keeps it. The file is closed either way.
void FolderFile::removeIfCreatedAndEmpty(const QString &path)
{
    // Only the file this call made, and only while nobody has written to
    // it.
    if (m_file.isOpen() && m_created) {
        const FileStatus status = fileStatus(m_file);
        if (status.error == 0 && status.size == 0)
            removeMadeFile(m_file, path);
    }
    close();
}

// Only the failed outcomes and the two kinds of link get a reason. A file opened or created leaves
// `reason()` empty.
FolderFile openInFolder(const Folder &folder, const QString &fileName, int access)
{
    FolderEntry entry = openFolderEntry(folder, fileName, access);
    FolderFile file;
    file.m_file = std::move(entry.file);
    file.m_created = entry.how == Opened::Created;
    file.m_failedToCreate = entry.how == Opened::FailedToCreate;
    file.m_error = entry.error;
    switch (entry.how) {
    case Opened::File:
    case Opened::Created:
        break;
    case Opened::Failed:
    case Opened::FailedToCreate:
        file.m_reason = describeFileError(entry.error);
        break;
    // A link made by another user is refused, and the message names where it leads.
    case Opened::ForeignLink:
        file.m_reason = QCoreApplication::translate("zorvan::files::Messages",
                                                    "это ссылка на «%1», которую сделал другой пользователь; "
                                                    "по чужим ссылкам программа файлы не открывает")
                            .arg(entry.linkTarget);
        break;
    case Opened::DanglingLink:
        file.m_reason = danglingLinkReason(entry.linkTarget);
        break;
    }
    return file;
}

// Messages name the folder by `shown`, while it is made through `path`.
QString makeFolder(const Folder &folder)
{
    const auto problem = [&folder](const QString &reason) {
        return QCoreApplication::translate("zorvan::files::Messages", "не удалось создать папку «%1»: %2")
            .arg(QDir::toNativeSeparators(folder.shown), reason);
    };
    const int error = makeFolderAt(folder.path);
    if (error == 0)
        return {};
    // EEXIST means success only when what stands there is a folder. `QFileInfo` follows a link to
    // see what lies behind it, and anything else gets its own message.
    if (error != EEXIST)
        return problem(describeFileError(error));
    if (QFileInfo(folder.path).isDir())
        return {};
    return problem(
        QCoreApplication::translate("zorvan::files::Messages", "под этим именем находится файл, а не папка"));
}

} // namespace zorvan::files
