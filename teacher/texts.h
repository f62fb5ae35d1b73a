// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The teacher's program's words, one translation context for its window,
// views, pages and command line: Texts::tr("…").

#include <QCoreApplication>

namespace zorvan::teacher {

class Texts
{
    Q_DECLARE_TR_FUNCTIONS(zorvan::teacher::Texts)
};

} // namespace zorvan::teacher
