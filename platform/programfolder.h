// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "files/folder.h"

#include <QByteArray>

#include <optional>

namespace zorvan {

// The folder that holds the running program, whatever bytes its name
// holds; nothing when the system cannot say where the program is.
std::optional<files::Folder> programFolder();

// A folder named by the bytes the system gives. A name that is valid
// Unicode is used as it is. Any other (a folder unpacked from a Windows
// archive keeps its Windows-1251 bytes) cannot be written as a QString, so
// the folder is opened once and reached through the handle for as long as
// the program runs; messages show its name read as Windows-1251. Nothing
// when such a folder cannot be opened.
std::optional<files::Folder> folderFromNativePath(const QByteArray &nativePath);

} // namespace zorvan
