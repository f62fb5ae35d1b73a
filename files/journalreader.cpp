// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/journalreader.h"

namespace zorvan::files {

JournalContents parseJournal(QByteArrayView)
{
    return {};
}

JournalFileRead readJournalFile(const QString &)
{
    return {};
}

QDate parseJournalDate(QStringView)
{
    return {};
}

} // namespace zorvan::files
