// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "files/folder.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace zorvan::files {

inline constexpr char16_t pupilListName[] = u"Список.txt";

// The longest entry the class list gives, in characters. The longest real
// full names (a double surname, a double first name and a patronymic, as in
// "Салтыкова-Щедрина Анна-Мария Константиновна") take about 60; what goes
// beyond 100 is no name, and would only swell the journal record and push
// the results box off the screen.
inline constexpr qsizetype longestPupilName = 100;

// The first longestPupilName characters of `name`: all of a name that fits.
// A character outside the basic plane counts as one and is never cut in
// half.
QString shortenedName(const QString &name);

// The class list as the picker shows it: one entry a line, unchanged, in
// file order, except that a line longer than longestPupilName characters
// gives only its first longestPupilName. A line ends at CR LF, a lone CR or
// a lone LF; a line end at the very end adds no empty entry.
//
// Encoding: a list that begins with a UTF-16 byte-order mark (Notepad's
// "Unicode", little- or big-endian) is UTF-16 throughout. Otherwise each
// line is decided on its own, since lists are edited with whatever editor
// is at hand: a line that is valid UTF-8 is read as UTF-8, any other line
// as Windows-1251. A UTF-8 byte-order mark at the start is dropped (the
// lines after it are valid UTF-8 and read as such), and a list that holds
// nothing but a byte-order mark is empty.
QStringList splitPupilList(QByteArrayView bytes);

// The encoding rule of the list on its own: the whole list as text, line
// ends kept, nothing shortened.
QString decodePupilList(QByteArrayView bytes);

struct PupilListRead
{
    QStringList names;
    // Empty when all went well; otherwise which file could not
    // be opened, created or read, and why (the names are then empty).
    QString problem;
    // Empty unless lines were too long for a name and were shortened: then,
    // which file and which lines (the names are given as the
    // picker shows them).
    QString shortened;
};

// Reads "Список.txt" in `folder`, creating it empty when nothing has that
// name; a link under the name is read through, never created at its
// target. Never touches an existing list. A file of more than 16 MB or a
// million lines is no class list; it is reported and not read.
PupilListRead readPupilList(const Folder &folder);

} // namespace zorvan::files
