// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/startup.h"

#include "gui/accessibility.h"

#include <QApplication>
#include <QFont>

#include <utility>

namespace zorvan {

void prepareApplication()
{
    QApplication::setApplicationName(QStringLiteral("Zorvan"));
    QApplication::setApplicationVersion(QStringLiteral(ZORVAN_VERSION));
    // A desktop ties the windows to the program's menu entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zorvan.Zorvan"));
    // One look on every desktop, so that the fixed layouts fit everywhere.
    QApplication::setStyle(QStringLiteral("Fusion"));
    // The windows' own font is "MS Sans Serif"; where it is missing, a face
    // of the same widths keeps the captions inside their buttons.
    QFont::insertSubstitutions(
        QStringLiteral("MS Sans Serif"),
        {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    static bool accessible = false;
    if (!std::exchange(accessible, true))
        installAccessibility();
}

void applyScale(double scale)
{
    // Qt draws everything at so many device pixels to the point: the
    // layouts in points stay as they are, and text and drawings are drawn
    // sharp at the larger size.
    if (scale != 1.0)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
}

} // namespace zorvan
