// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/fluency.h"

#include <QColor>
#include <QIdentityProxyModel>

namespace zorvan::teacher {

// The colours of a mark on the screen and on paper: 5 green, 4 light
// green, 3 amber, 2 red, each with a text colour that reads on it.
struct MarkColours
{
    QColor background;
    QColor text;
};

// Invalid colours for 0 (no mark).
MarkColours markColours(int mark);

// A facts cell: white for a fact nobody missed, then from pale yellow to
// deep red as `misses` nears `most`.
MarkColours missColours(int misses, int most);

// A fluency cell: «наизусть» as a 5, «не наизусть» as a 3, «ошибается» as
// a 2; a fact answered with no status (training alone) white, a fact not
// answered grey.
MarkColours statusColours(records::FactStatus status, bool answered);

// A table model's `column` with each cell in the colours of the mark its
// `markRole` gives (markColours()); every other cell as the model has it.
// The tests table and the class table show their marks through it.
class MarkColouring final : public QIdentityProxyModel
{
public:
    MarkColouring(int column, int markRole, QObject *parent);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    int m_column;
    int m_markRole;
};

} // namespace zorvan::teacher
