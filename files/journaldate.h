// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>
#include <QStringView>

namespace zorvan::files {

// The date of a record's first line, in any long or numeric form the reader
// knows; an invalid date for any other text.
QDate parseJournalDate(QStringView text);

} // namespace zorvan::files
