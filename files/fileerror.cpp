// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/fileerror.h"

#include <cerrno>

namespace zorvan::files {

QString describeFileError(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return QStringLiteral("нет прав на доступ к файлу или к папке");
    case EROFS:
        return QStringLiteral("папка открыта только для чтения");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("на диске нет свободного места");
    case EFBIG:
        return QStringLiteral("файл достиг предельного размера");
    case EISDIR:
        return QStringLiteral("под этим именем находится папка, а не файл");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("папка программы не найдена");
    case ETXTBSY:
    case EBUSY:
    case EAGAIN:
        return QStringLiteral("файл занят другой программой");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("открыто слишком много файлов");
    case ELOOP:
        return QStringLiteral("ссылки на файл замкнуты в кольцо и никуда не ведут");
    case ENAMETOOLONG:
        return QStringLiteral("слишком длинный путь к файлу");
    case ENXIO:
    case ENODEV:
    case EINVAL:
        return QStringLiteral("это не обычный файл");
    case ENOMEM:
        return QStringLiteral("недостаточно памяти");
    case EIO:
        return QStringLiteral("ошибка чтения или записи на диске");
    default:
        return QStringLiteral("ошибка ввода-вывода (код %1)").arg(error);
    }
}

} // namespace zorvan::files
