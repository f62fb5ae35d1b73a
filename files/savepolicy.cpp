// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/savepolicy.h"

#include "files/journal.h"
#include "files/journalnames.h"
#include "files/systemfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace zorvan::files {

namespace {

// The name of the file a write to `path` would change, links followed.
QString writtenName(const QFileInfo &file)
{
    // canonicalFilePath is empty when the file, or a link's target, does not exist; then a link
    // gives its target's name one level deep, and a plain missing file keeps its own name.
    const QString canonical = file.canonicalFilePath();
    if (!canonical.isEmpty())
        return QFileInfo(canonical).fileName();
    return file.isSymLink() ? QFileInfo(file.symLinkTarget()).fileName() : file.fileName();
}

// A file name as a case-insensitive file server (SMB) compares it: composed
// the same way and case-folded, so that "статистикату.txt" is the journal.
QString comparableName(const QString &name)
{
    // Composing first makes a name with й written as и plus a combining breve equal to one with
    // the composed letter; case-folding then matches across case.
    return name.normalized(QString::NormalizationForm_C).toCaseFolded();
}

QString journalReason()
{
    return QCoreApplication::translate("zorvan::files::Messages",
                                       "это журнал учеников, программа его только читает");
}

// Why `name` must not be written over: the pupils' journals and their
// locks are theirs alone.
QString journalObstacle(const QString &name)
{
    const QString compared = comparableName(name);
    // Each journal name is checked both as itself and as the name of its lock file, both sides
    // made comparable the same way.
    for (const char16_t *journal : journalNames) {
        const QString journalName = QString::fromUtf16(journal);
        if (compared == comparableName(journalName))
            return journalReason();
        if (compared == comparableName(journalLockFileName(journalName)))
            return QCoreApplication::translate("zorvan::files::Messages",
                                               "это файл блокировки журнала учеников, его нельзя заменять");
    }
    return {};
}

// Whether the file at `path` (links followed) is a journal under another
// name: the very file a journal of `folders` is.
bool isAJournal(const QString &path, const QList<Folder> &folders)
{
    // sameFile compares the files the two names lead to, so a hard link or a link to any of these
    // folders' journals is found whatever it is called.
    for (const Folder &journalFolder : folders) {
        for (const char16_t *journal : journalNames) {
            if (sameFile(path, journalFolder.filePath(QString::fromUtf16(journal))))
                return true;
        }
    }
    return false;
}

} // namespace

QString saveObstacle(const QString &path, const JournalFoldersOf &journalFolders)
{
    // Checks run from the folder down to the file, and the first obstacle found is the one
    // reported; rights come last.
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (!folder.exists())
        return QCoreApplication::translate("zorvan::files::Messages", "папка не найдена");
    if (!folder.isDir())
        return QCoreApplication::translate("zorvan::files::Messages", "«%1» — это не папка")
            .arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
    if (file.isDir())
        return QCoreApplication::translate("zorvan::files::Messages",
                                           "под этим именем находится папка, а не файл");
    if (QString journal = journalObstacle(writtenName(file)); !journal.isEmpty())
        return journal;
    // Only an existing file can be a journal under another name, so journalFolders is called only
    // then.
    if (file.exists() && isAJournal(path, journalFolders(Folder::at(folder.absoluteFilePath()))))
        return journalReason();
    if (file.isSymLink() && !file.exists())
        return QCoreApplication::translate("zorvan::files::Messages",
                                           "это символическая ссылка на «%1», а такого файла нет")
            .arg(QDir::toNativeSeparators(file.symLinkTarget()));
    // A file not there yet needs only its folder writable; an existing one needs both.
    if (!folder.isWritable() || (file.exists() && !file.isWritable()))
        return QCoreApplication::translate("zorvan::files::Messages", "нет прав на запись");
    return {};
}

QString writingFailed()
{
    return QCoreApplication::translate("zorvan::files::Messages",
                                       "запись не удалась (диск полон или недоступен)");
}

QString cannotSave(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("zorvan::files::Messages", "Не удалось сохранить файл «%1»: %2.")
        .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()), reason);
}

// Nothing is written when saveObstacle gives a reason. QSaveFile writes to a temporary file and
// puts it in place only at commit, so a failed open, a piece not fully written or `contents`
// giving false leaves any file there untouched; each is reported as the same writing failure.
QString saveFile(const QString &path, const std::function<bool(const PieceWriter &)> &contents,
                 const JournalFoldersOf &journalFolders)
{
    const QString obstacle = saveObstacle(path, journalFolders);
    if (!obstacle.isEmpty())
        return cannotSave(path, obstacle);
    QSaveFile file(path);
    const auto write = [&file](QByteArrayView piece) {
        // A piece counts as written only when write() took all of its bytes.
        return file.write(piece.data(), piece.size()) == piece.size();
    };
    if (file.open(QIODevice::WriteOnly) && contents(write) && file.commit())
        return {};
    return cannotSave(path, writingFailed());
}

} // namespace zorvan::files
