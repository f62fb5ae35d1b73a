// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "files/pupillist.h"

#include <QByteArray>
#include <QString>

namespace zorvan {

// What a window's load step says about the class list it read. The list is
// read again at every load, but a pupil who opens one exercise after
// another need not close the same note about its long lines each time: that
// note is shown once a run for the same list, and again only when the list
// changes. A list that cannot be read is reported at every load.
class ClassListNotices
{
public:
    // The message to show for `list` now; empty when there is none.
    QString messageFor(const files::PupilListRead &list);

private:
    QByteArray m_shortenedShownFor; // digest of the list whose note was shown last
};

} // namespace zorvan
