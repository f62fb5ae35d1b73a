// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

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

} // namespace zorvan::teacher
