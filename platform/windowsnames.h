// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// File names between Qt and Windows' own calls, for the platform's Windows
// files.

#include <QDir>
#include <QString>

#include <string>

namespace zorvan::windows {

// A full name as Windows' own calls take it: its separators, and the
// prefix that lifts the limit of MAX_PATH (260) characters from a long one.
inline std::wstring nativeName(const QString &path)
{
    QString native = QDir::toNativeSeparators(QDir::cleanPath(path));
    if (native.size() >= 248 && !native.startsWith(QLatin1String("\\\\?\\"))) {
        if (native.startsWith(QLatin1String("\\\\")))
            native = QStringLiteral("\\\\?\\UNC\\") + native.mid(2);
        else if (!QDir::isRelativePath(path))
            native = QStringLiteral("\\\\?\\") + native;
    }
    return native.toStdWString();
}

// A name Windows gave, as a QString names it: without the long-name
// prefix, with "/" between its parts.
inline QString fromNativeName(QString native)
{
    if (native.startsWith(QLatin1String("\\\\?\\UNC\\"), Qt::CaseInsensitive))
        native = QStringLiteral("\\\\") + native.mid(8);
    else if (native.startsWith(QLatin1String("\\\\?\\")))
        native = native.mid(4);
    return QDir::fromNativeSeparators(native);
}

} // namespace zorvan::windows
