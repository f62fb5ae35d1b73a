// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One text field of a ";"-separated file for a Russian spreadsheet, as the
// teacher's exports and the pupils' answer log both write it, and back.
//
// Quoting. A field that holds ';', '"', a tab or a line end of any kind
// (CR, LF, VT, FF, U+0085, U+2028, U+2029, U+001C..U+001E, which one
// spreadsheet or another breaks a line at) is put in double quotes, a
// quote inside doubled.
//
// The formula guard. A spreadsheet takes a cell whose text begins with
// '=', '+', '-' or '@' for a formula, and some look past blanks and
// invisible characters first, or read the full-width '＝＋－＠' (and other
// compatibility forms) as those signs. So a text whose first character
// other than blanks (of any kind, the no-break space included) and
// invisible format characters (the zero-width space, the byte-order mark,
// ...) is such a sign gets a leading apostrophe, the mark that makes a
// spreadsheet keep a cell as text: "+7 - 4" is written "'+7 - 4" and shown
// as typed, with the apostrophe in front, and never run. Apostrophes a
// text already begins with are looked past too, so that "'=1" becomes
// "''=1" and every text comes back exactly as it was.

#include <QString>
#include <QStringView>

namespace zorvan::files {

// The field as the file holds it, from a text.
QString csvTextField(const QString &text);

// Whether a text (a field's contents, quotes already removed) begins with
// the guard apostrophe csvTextField() puts in front: the text it stands for
// is then the rest, without the apostrophe.
bool startsWithFormulaGuard(QStringView contents);

// The text a field's contents (quotes already removed) stand for.
inline QStringView textOfCsvField(QStringView contents)
{
    return startsWithFormulaGuard(contents) ? contents.sliced(1) : contents;
}

} // namespace zorvan::files
