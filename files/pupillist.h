#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace zorvan::files {

inline constexpr char16_t pupilListName[] = u"Список.txt";

// The class list as the picker shows it: one entry a line, unchanged, in
// file order. A line ends at CR LF, a lone CR or a lone LF; a line end at the
// very end adds no empty entry. Bytes are Windows-1251, except a list that
// begins with the UTF-8 byte-order mark, or is valid UTF-8 holding at least
// one multi-byte character, which is read as UTF-8.
QStringList splitPupilList(QByteArrayView bytes);

// The encoding rule of the list on its own.
QString decodePupilList(QByteArrayView bytes);

struct PupilListRead
{
    QStringList names;
    // Empty when all went well; otherwise, in Russian, which file could not
    // be opened, created or read, and why. The names are then empty.
    QString problem;
};

// Reads "Список.txt" in `folder`, creating it empty when it is missing.
// Never touches an existing list. A file of more than 16 MB or a million
// lines is no class list; it is reported and not read.
PupilListRead readPupilList(const QString &folder);

} // namespace zorvan::files
