// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/fileerror.h"

#include <QCoreApplication>

#include <cerrno>

namespace zorvan::files {

// Each errno, or each group that reads the same to a user, gets a message in the
// `zorvan::files::Messages` context, translated as the others are. Any value not listed gets a
// general message that shows its number.
QString describeFileError(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("zorvan::files::Messages",
                                           "нет прав на доступ к файлу или к папке");
    case EROFS:
        return QCoreApplication::translate("zorvan::files::Messages", "папка открыта только для чтения");
    case ENOSPC:
#ifdef EDQUOT
    // Not every platform defines EDQUOT. Where it is defined, a full quota reads as a full disk.
    case EDQUOT:
#endif
        return QCoreApplication::translate("zorvan::files::Messages", "на диске нет свободного места");
    case EFBIG:
        return QCoreApplication::translate("zorvan::files::Messages", "файл достиг предельного размера");
    case EISDIR:
        return QCoreApplication::translate("zorvan::files::Messages",
                                           "под этим именем находится папка, а не файл");
    // `openInFolder` creates a file that is missing, so a missing path here is put as a missing
    // folder.
    case ENOENT:
    case ENOTDIR:
        return QCoreApplication::translate("zorvan::files::Messages", "папка программы не найдена");
    case ETXTBSY:
    case EBUSY:
    case EAGAIN:
        return QCoreApplication::translate("zorvan::files::Messages", "файл занят другой программой");
    case EMFILE:
    case ENFILE:
        return QCoreApplication::translate("zorvan::files::Messages", "открыто слишком много файлов");
    case ELOOP:
        return QCoreApplication::translate("zorvan::files::Messages",
                                           "ссылки на файл замкнуты в кольцо и никуда не ведут");
    case ENAMETOOLONG:
        return QCoreApplication::translate("zorvan::files::Messages", "слишком длинный путь к файлу");
    case ENXIO:
    case ENODEV:
    // ENXIO covers, among others, a pipe opened for writing without waiting while nobody reads it.
    case EINVAL:
        return QCoreApplication::translate("zorvan::files::Messages", "это не обычный файл");
    case ENOMEM:
        return QCoreApplication::translate("zorvan::files::Messages", "недостаточно памяти");
    case EIO:
        return QCoreApplication::translate("zorvan::files::Messages", "ошибка чтения или записи на диске");
    default:
        return QCoreApplication::translate("zorvan::files::Messages", "ошибка ввода-вывода (код %1)")
            .arg(error);
    }
}

} // namespace zorvan::files
