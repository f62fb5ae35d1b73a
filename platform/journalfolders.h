// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The reading side of the computer folders (platform/computerfolder.h): which
// folders of a class folder hold journals and answer logs, whether a folder
// can be read, and when two names are one folder.

#include "files/folder.h"

#include <QList>
#include <QString>

namespace zorvan {

// Why the folder cannot be read ("Папка «…» не найдена."); empty when it
// can. A folder that may be searched but not listed (mode 711) can be read:
// its files are opened by their names.
QString folderError(const files::Folder &folder);

// The folders of a class folder that hold its journals and logs: the class
// folder itself (where a local disk keeps them, and where every computer
// kept them before computer folders), then, in name order, each folder
// directly inside it whose name is one a computer gives its own folder on a
// file server (isComputerFolderName()). A class folder that may be searched
// but not listed gives itself alone.
QList<files::Folder> journalFolders(const files::Folder &classFolder);

// What tells one folder from another however it is named: its path with
// links, "." and ".." resolved, or, for a folder that is not there, its
// absolute path made clean.
QString folderIdentity(const files::Folder &folder);

// The folders without repeats of one already listed, in their order.
QList<files::Folder> distinctFolders(const QList<files::Folder> &folders);

} // namespace zorvan
