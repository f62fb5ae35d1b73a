// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Tables for a Russian spreadsheet: UTF-8 with a byte-order mark (so it is
// not taken for the system's code page), ";" between the fields (a Russian
// spreadsheet reads "," as the decimal comma), CR LF line ends, dates as
// dd.MM.yyyy, which such a spreadsheet takes for dates. Text fields are
// quoted and guarded against formulas as files/csvfield.h says.

#include "records/fluency.h"
#include "records/summaries.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace zorvan::records {

// The tests, one row each, in the given order.
QByteArray testsCsv(const QList<const TestRecord *> &tests);
QByteArray testsCsv(const QList<TestRecord> &tests);
// The same, handed to `write` a piece of about a megabyte at a time, so
// that a million rows are never held at once. Stops with false as soon as
// `write` gives false.
bool writeTestsCsv(const QList<const TestRecord *> &tests, const std::function<bool(QByteArrayView)> &write);

// The class table, one row a pupil.
QByteArray classCsv(const QList<ClassRow> &rows);

// Each pupil's facts, one row a pupil and fact, in the given order: the
// answers, the right ones, the median time to Enter of the right ones in
// milliseconds (empty without a right answer) and the status.
QByteArray factsCsv(const QList<PupilFact> &facts);

// The wrong problems of a record as one text: "2 x 3, 7 x 8".
QString wrongProblemsText(const TestRecord &record);

} // namespace zorvan::records
