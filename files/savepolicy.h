// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Saving a file the teacher asks for (an export, a PDF): written whole, a
// file that was there replaced only once all of it is written, and never
// over a pupils' journal or its lock (files/journalnames.h), under whatever
// name the journal is reached by: another case on a file server, a link, a
// hard link.

#include "files/folder.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <functional>

namespace zorvan::files {

// The folders whose journals a file saved in `folder` could be under another
// name: the folder and its computers' folders in it.
using JournalFoldersOf = std::function<QList<Folder>(const Folder &)>;

// Why a file cannot be saved at `path`, as far as can be told beforehand;
// empty when nothing stands in the way.
QString saveObstacle(const QString &path, const JournalFoldersOf &journalFolders);

// That the file at `path` could not be saved, and `reason`, naming the
// file's full path; the reason of a write that failed.
QString cannotSave(const QString &path, const QString &reason);
QString writingFailed();

// Hands a piece of the contents to the file; whether it was written.
using PieceWriter = std::function<bool(QByteArrayView)>;

// Saves at `path` what `contents` hands piece by piece to the writer it is
// given, giving false once a piece was not written. Empty, or why not
// (cannotSave()).
QString saveFile(const QString &path, const std::function<bool(const PieceWriter &)> &contents,
                 const JournalFoldersOf &journalFolders);

} // namespace zorvan::files
