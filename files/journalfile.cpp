// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/journalfile.h"

#include <QFileInfo>

namespace zorvan::files {

JournalFileRead readJournalFile(const QString &path)
{
    JournalFileRead result;
    const QFileInfo info(path);
    const QString shown = info.absoluteFilePath();
    const auto cannotOpen = [&](const QString &reason) {
        result.error = fileMessage(FileStep::Open, journalFile, shown, reason);
        return result;
    };

    const FileToRead file(path);
    if (file.missing())
        return result; // no tests of the exercise yet: an empty journal
    if (!file.isOpen())
        return cannotOpen(file.reason());

    // Read piece by piece as it is parsed: a journal is never held whole.
    JournalParser parser;
    result.error = readRegularFile(file.file(), journalFile, shown,
                                   [&parser](QByteArrayView piece) { parser.add(piece); });
    if (result.error.isEmpty())
        result.contents = parser.finish();
    return result;
}

} // namespace zorvan::files
