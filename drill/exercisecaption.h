// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The exercises' names as the programs show them, in the language the
// program speaks: the menu, the windows' titles, the practice window's
// buttons, and the teacher's lists, tables and reports. What the files hold
// names an exercise in files/journalnames.h and files/answerlog.h.

#include "files/journalnames.h"

#include <QString>

namespace zorvan {

// «Таблица умножения», «Таблица деления», «Сложение и вычитание».
QString exerciseCaption(files::Exercise exercise);

} // namespace zorvan
