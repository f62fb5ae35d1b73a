// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/exercisecaption.h"

#include <QCoreApplication>

namespace zorvan {

// Sums and any value the switch does not list fall through to the sums caption. The context
// "zorvan::Exercise" is the one exercise.cpp uses, so all exercise texts are translated together.
QString exerciseCaption(files::Exercise exercise)
{
    switch (exercise) {
    case files::Exercise::Multiplication:
        return QCoreApplication::translate("zorvan::Exercise", "Таблица умножения");
    case files::Exercise::Division:
        return QCoreApplication::translate("zorvan::Exercise", "Таблица деления");
    case files::Exercise::Sums:
        break;
    }
    return QCoreApplication::translate("zorvan::Exercise", "Сложение и вычитание");
}

} // namespace zorvan
