// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/classlistnotices.h"

#include <QCryptographicHash>

namespace zorvan {

QString ClassListNotices::messageFor(const files::PupilListRead &list)
{
    if (!list.problem.isEmpty())
        return list.problem;
    if (list.shortened.isEmpty())
        return {};
    // The list as the picker shows it and the note (which names the file
    // and the lines) tell one list from another.
    QCryptographicHash digest(QCryptographicHash::Sha1);
    for (const QString &name : list.names) {
        digest.addData(QByteArrayView(reinterpret_cast<const char *>(name.constData()),
                                      name.size() * qsizetype(sizeof(QChar))));
        digest.addData(QByteArrayView("\n", 1)); // a line end, which no name holds, ends each name
    }
    digest.addData(QByteArrayView(reinterpret_cast<const char *>(list.shortened.constData()),
                                  list.shortened.size() * qsizetype(sizeof(QChar))));
    const QByteArray shownFor = digest.result();
    if (shownFor == m_shortenedShownFor)
        return {};
    m_shortenedShownFor = shownFor;
    return list.shortened;
}

} // namespace zorvan
