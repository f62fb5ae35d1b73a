// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QRect>

namespace zorvan {

struct FontStyle;

// Twips, the unit of the layouts, to pixels at 96 dots per inch.
QRect twips(int left, int top, int width, int height);
QRect twips(const QRect &inTwips);

// A font of the given family and size in points, fixed in pixels so that
// the text keeps to the layout whatever the screen's resolution.
QFont layoutFont(const QString &family, double points, bool bold = false, bool italic = false);
QFont layoutFont(const FontStyle &spec);

} // namespace zorvan
