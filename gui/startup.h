// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace zorvan {

// What the application needs before its first window: its name and the
// stand-ins for the layout's fonts where a system lacks them.
void prepareApplication();

// Draws every window, font and picture `scale` times larger, keeping the
// layouts' proportions; called before the application object exists. A
// scale of 1 takes back a larger one this function set.
void applyScale(double scale);

// The largest scale up to `scale` at which the program's windows fit the
// primary screen's free area; called once the application object exists.
double scaleThatFitsTheScreen(double scale);

} // namespace zorvan
