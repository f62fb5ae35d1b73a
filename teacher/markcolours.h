// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gui/statuscolours.h"

#include <QColor>
#include <QIdentityProxyModel>

namespace zorvan::teacher {

// (The marks' and the statuses' colours: gui/statuscolours.h.)

// A facts cell: white for a fact nobody missed, then from pale yellow to
// deep red as `misses` nears `most`.
MarkColours missColours(int misses, int most);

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
