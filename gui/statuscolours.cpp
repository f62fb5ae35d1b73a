// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/statuscolours.h"

#include "records/fluencymodel.h"

#include <QFont>

namespace zorvan {

// Only marks 2 to 5 have colours; any other number, 0 included, gets a MarkColours whose two
// QColor members are default-constructed and so invalid.
MarkColours markColours(int mark)
{
    switch (mark) {
    case 5:
        return {QColor(0x2E, 0x7D, 0x32), Qt::white};
    case 4:
        return {QColor(0xAE, 0xD5, 0x81), Qt::black};
    case 3:
        return {QColor(0xFF, 0xC1, 0x07), Qt::black};
    case 2:
        return {QColor(0xC6, 0x28, 0x28), Qt::white};
    default:
        return {};
    }
}

// A status borrows the colours of a mark, so fluency cells and marks share one palette: Fluent as
// 5, NotFluent as 3, Wrong as 2.
MarkColours statusColours(records::FactStatus status, bool answered)
{
    switch (status) {
    case records::FactStatus::Fluent:
        return markColours(5);
    case records::FactStatus::NotFluent:
        return markColours(3);
    case records::FactStatus::Wrong:
        return markColours(2);
    case records::FactStatus::None:
        break;
    }
    // Reached for None, and for any status number the switch does not name: white for a fact
    // answered at least once, grey text on light grey for one never answered.
    return answered ? MarkColours{Qt::white, Qt::black}
                    : MarkColours{QColor(0xEE, 0xEE, 0xEE), QColor(0x9E, 0x9E, 0x9E)};
}

// Only the two colour roles are replaced; every other role passes through unchanged.
QVariant StatusColouring::data(const QModelIndex &index, int role) const
{
    if (role != Qt::BackgroundRole && role != Qt::ForegroundRole)
        return QIdentityProxyModel::data(index, role);
    // The index belongs to this proxy, so these two lookups come back through data() with roles it
    // passes on to the source. An answer count that is missing or 0 counts as not answered.
    const MarkColours colours = statusColours(
        records::FactStatus(index.data(records::FluencyModel::StatusRole).toInt()),
        index.data(records::FluencyModel::AnswersRole).toInt() > 0);
    return role == Qt::BackgroundRole ? colours.background : colours.text;
}

QVariant StatusColouring::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Every header role except the font passes through unchanged.
    if (role != Qt::FontRole)
        return QIdentityProxyModel::headerData(section, orientation, role);
    // Asks the source model directly, so one must be set. A header the assignment does not hold
    // whole gets an empty QVariant, and the view keeps its usual font.
    if (!sourceModel()->headerData(section, orientation, records::FluencyModel::AssignedRole).toBool())
        return {};
    QFont font;
    font.setBold(true);
    return font;
}

} // namespace zorvan
