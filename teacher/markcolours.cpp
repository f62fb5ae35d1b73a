// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/markcolours.h"

#include <algorithm>

namespace zorvan::teacher {

// Gives a plain white cell with black text when nothing was missed or when `most` is not positive,
// so the division below never has a zero divisor; otherwise the background moves in a straight
// line from the pale colour to the deep one by the share `misses / most`.
MarkColours missColours(int misses, int most)
{
    if (misses <= 0 || most <= 0)
        return {Qt::white, Qt::black};
    // Clamped so that a count above `most` stays deep red instead of going past it; for example, 3
    // misses of a most of 6 give a share of 0.5.
    const double share = std::clamp(double(misses) / double(most), 0.0, 1.0);
    const QColor pale(0xFF, 0xF3, 0xC4);
    const QColor deep(0xC6, 0x28, 0x28);
    // Truncates rather than rounds: at share 0.5 the red goes from 0xFF to 0xC6, 255 + (198 − 255)
    // × 0.5 = 226.5, which becomes 226.
    const auto mix = [share](int from, int to) { return int(from + (to - from) * share); };
    const QColor background(mix(pale.red(), deep.red()), mix(pale.green(), deep.green()),
                            mix(pale.blue(), deep.blue()));
    // Past a little over half the way the background is dark enough that white text reads better
    // than black.
    return {background, share > 0.55 ? QColor(Qt::white) : QColor(Qt::black)};
}

MarkColouring::MarkColouring(int column, int markRole, QObject *parent)
    : QIdentityProxyModel(parent), m_column(column), m_markRole(markRole)
{
}

QVariant MarkColouring::data(const QModelIndex &index, int role) const
{
    // Only the chosen column's background and text colours are replaced; display text, other roles
    // and other columns pass through unchanged.
    if (index.column() != m_column || (role != Qt::BackgroundRole && role != Qt::ForegroundRole))
        return QIdentityProxyModel::data(index, role);
    const MarkColours colours = markColours(index.data(m_markRole).toInt());
    // An invalid background from markColours() means the mark has no colour, and an empty QVariant
    // leaves the cell to the view's own default colours.
    if (!colours.background.isValid())
        return {};
    return role == Qt::BackgroundRole ? colours.background : colours.text;
}

} // namespace zorvan::teacher
