// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace zorvan {

// Tells screen readers what the program's own widgets are: an exercise
// window is a window, a lamp a piece of text, and every message box an
// alert whose description is its whole text.
void installAccessibility();

} // namespace zorvan
