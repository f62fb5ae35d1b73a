// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The folders the system gives and what it lets this program do in them,
// one file a system: folders_linux.cpp and folders_windows.cpp. The rule
// that chooses among them (classfolder.h) is the same on both.

#include "files/folder.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

namespace zorvan {

// The folder that holds the running program, whatever bytes its name
// holds; nothing when the system cannot say where the program is.
std::optional<files::Folder> programFolder();

#ifndef Q_OS_WIN
// A folder named by the bytes the system gives. A name that is valid
// Unicode is used as it is. Any other (a folder unpacked from a Windows
// archive keeps its Windows-1251 bytes) cannot be written as a QString, so
// the folder is opened once and reached through the handle for as long as
// the program runs; messages show its name read as Windows-1251. Nothing
// when such a folder cannot be opened. (Windows names its files in UTF-16,
// which a QString always holds.)
std::optional<files::Folder> folderFromNativePath(const QByteArray &nativePath);
#endif

// Whether this program, as its own user (not the one who started it, where
// they differ), may make files in `folder`.
bool mayWriteIn(const files::Folder &folder);

// Whether this program, as its own user, may add to the end of the file
// `path`.
bool mayAppendTo(const QString &path);

// The system's folders of programs: a program installed in one, or in a
// folder inside one, is never a class folder, not even for an
// administrator, who may write there.
QStringList systemProgramFolders();

// The user's own data folder for the class's files (not made here); empty
// when the system has none.
QString userDataFolder();

} // namespace zorvan
