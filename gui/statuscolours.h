// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/fluency.h"

#include <QColor>
#include <QIdentityProxyModel>

namespace zorvan {

// The colours of a mark on the screen and on paper: 5 green, 4 light
// green, 3 amber, 2 red, each with a text colour that reads on it.
struct MarkColours
{
    QColor background;
    QColor text;
};

// Invalid colours for 0 (no mark).
MarkColours markColours(int mark);

// A fluency cell: «наизусть» as a 5, «не наизусть» as a 3, «ошибается» as
// a 2; a fact answered with no status (training alone) white, a fact not
// answered grey.
MarkColours statusColours(records::FactStatus status, bool answered);

// A fluency table's cells (FluencyModel's roles) in the colours of their
// status, and the headers of rows and columns the teacher's assignment
// holds whole in bold: the teacher's «Беглость» and the pupil's «Мои
// примеры».
class StatusColouring final : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
};

} // namespace zorvan
