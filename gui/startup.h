// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace zorvan {

// What the application needs before its first window: its name and the
// stand-ins for the layout's fonts where a system lacks them.
void prepareApplication();

// Draws every window, font and picture `scale` times larger, keeping the
// layouts' proportions; called before the application object exists.
void applyScale(double scale);

} // namespace zorvan
