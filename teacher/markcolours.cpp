// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/markcolours.h"

#include <algorithm>

namespace zorvan::teacher {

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

MarkColours missColours(int misses, int most)
{
    if (misses <= 0 || most <= 0)
        return {Qt::white, Qt::black};
    const double share = std::clamp(double(misses) / double(most), 0.0, 1.0);
    const QColor pale(0xFF, 0xF3, 0xC4);
    const QColor deep(0xC6, 0x28, 0x28);
    const auto mix = [share](int from, int to) { return int(from + (to - from) * share); };
    const QColor background(mix(pale.red(), deep.red()), mix(pale.green(), deep.green()),
                            mix(pale.blue(), deep.blue()));
    return {background, share > 0.55 ? QColor(Qt::white) : QColor(Qt::black)};
}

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
    return answered ? MarkColours{Qt::white, Qt::black}
                    : MarkColours{QColor(0xEE, 0xEE, 0xEE), QColor(0x9E, 0x9E, 0x9E)};
}

MarkColouring::MarkColouring(int column, int markRole, QObject *parent)
    : QIdentityProxyModel(parent), m_column(column), m_markRole(markRole)
{
}

QVariant MarkColouring::data(const QModelIndex &index, int role) const
{
    if (index.column() != m_column || (role != Qt::BackgroundRole && role != Qt::ForegroundRole))
        return QIdentityProxyModel::data(index, role);
    const MarkColours colours = markColours(index.data(m_markRole).toInt());
    if (!colours.background.isValid())
        return {};
    return role == Qt::BackgroundRole ? colours.background : colours.text;
}

} // namespace zorvan::teacher
