// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Tables for a Russian spreadsheet: UTF-8 with a byte-order mark (so it is
// not taken for the system's code page), ";" between the fields (a Russian
// spreadsheet reads "," as the decimal comma), CR LF line ends, dates as
// dd.MM.yyyy, which such a spreadsheet takes for dates.
//
// A text field is quoted when it holds ';', '"' or a line end. A text that
// begins with '=', '+', '-' or '@' (or a tab or CR, which some spreadsheets
// skip before looking) would be taken for a formula: it gets a leading
// apostrophe, the mark that makes a spreadsheet keep a cell as text. A
// name or a problem such as "+7 - 4" is then shown as typed, with the
// apostrophe in front, and is never run.

#include "records/summaries.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace zorvan::records {

// One field as the file holds it, from a text.
QString csvTextField(const QString &text);

// The tests, one row each, in the given order.
QByteArray testsCsv(const QList<const TestRecord *> &tests);
QByteArray testsCsv(const QList<TestRecord> &tests);

// The class table, one row a pupil.
QByteArray classCsv(const QList<ClassRow> &rows);

// The wrong problems of a record as one text: "2 x 3, 7 x 8".
QString wrongProblemsText(const TestRecord &record);

} // namespace zorvan::records
