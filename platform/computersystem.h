// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What computerfolder.cpp asks of the system beyond computerfolder.h, one
// file a system: computer_linux.cpp and computer_windows.cpp.

#include "files/folder.h"

#include <QByteArray>
#include <QString>

namespace zorvan {

// Replaces the contents of `fileName` in `folder` by `bytes`, made when it
// is missing: written over the old ones from the start and then cut to
// their length, so that a reader never finds it empty. A failure leaves
// the file as far as it got.
void overwriteFile(const files::Folder &folder, const QString &fileName, const QByteArray &bytes);

} // namespace zorvan
