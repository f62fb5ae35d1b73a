// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/layoutunits.h"

#include "drill/exercise.h"

namespace zorvan {

QRect twips(int left, int top, int width, int height)
{
    // At 96 dots per inch, 1440 twips to the inch make 15 twips a pixel. Integer division
    // truncates, so 3860 twips give 257 pixels and 14 twips give none.
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

QRect twips(const QRect &inTwips)
{
    return twips(inTwips.x(), inTwips.y(), inTwips.width(), inTwips.height());
}

QFont layoutFont(const QString &family, double points, bool bold, bool italic)
{
    QFont font(family);
    // Points become pixels at 96/72: 8.25 points give 11 pixels, and 9.75 points give 13.
    font.setPixelSize(qRound(points * 96.0 / 72.0));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont layoutFont(const FontStyle &spec)
{
    return layoutFont(spec.family, spec.points, spec.bold, spec.italic);
}

} // namespace zorvan
