// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace zorvan::files {

// A folder the program keeps its files in. Files are opened through `path`;
// messages name them through `shown`. The two differ only for a folder whose
// name is not valid Unicode (a folder unpacked from a Windows archive keeps
// its Windows-1251 bytes): it is then opened through a handle the program
// holds, and shown with its name decoded as well as it can be.
struct Folder
{
    QString path;
    QString shown;

    // A folder whose name is plain Unicode: opened and shown as it is.
    static Folder at(const QString &path) { return Folder{path, path}; }

    QString filePath(const QString &fileName) const { return path + u'/' + fileName; }
    // The file's full name as messages give it.
    QString shownPath(const QString &fileName) const { return shown + u'/' + fileName; }
    // A folder inside this one.
    Folder inside(const QString &name) const { return Folder{filePath(name), shownPath(name)}; }

    bool operator==(const Folder &) const = default;
};

} // namespace zorvan::files
