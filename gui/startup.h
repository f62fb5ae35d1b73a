// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace zorvan {

// What the application needs before its first window: its name and the
// stand-ins for the layout's fonts where a system lacks them.
void prepareApplication();

// Shows the program's texts, and Qt's own in its standard dialogs, in
// `language` ("ru", "en": chooseLanguage()'s); a later call replaces what an
// earlier one installed. Called once the application object exists.
void installTranslations(const QString &language);

// Draws every window, font and picture `scale` times larger, keeping the
// layouts' proportions; called before the application object exists. A
// scale of 1 takes back a larger one this function set.
void applyScale(double scale);

// The largest scale up to `scale` at which the program's windows fit the
// primary screen's free area; called once the application object exists.
double scaleThatFitsTheScreen(double scale);

} // namespace zorvan
