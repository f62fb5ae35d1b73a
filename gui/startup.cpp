// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/startup.h"

#include "gui/accessibility.h"
#include "gui/exercisewindow.h"
#include "gui/layoutunits.h"
#include "gui/mainwindow.h"
#include "platform/scale.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QScreen>
#include <QTranslator>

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
    // Where a system lacks the faces the layouts name, their metric twins.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Calibri"), QStringLiteral("Carlito"));
    static bool prepared = false;
    if (std::exchange(prepared, true))
        return;
    // Where the system has no Liberation or Carlito (Windows), the program
    // brings them in its own folder's "fonts".
    const QDir fonts(QApplication::applicationDirPath() + QStringLiteral("/fonts"));
    for (const QString &file : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files))
        QFontDatabase::addApplicationFont(fonts.filePath(file));
    installAccessibility();
}

void installTranslations(const QString &language)
{
    // The programs' own texts are built into them; Qt's come with Qt (Debian's
    // qt6-translations-l10n), and without them the standard dialogs stay in English.
    static QTranslator programTexts;
    static QTranslator qtTexts;
    QCoreApplication::removeTranslator(&programTexts);
    QCoreApplication::removeTranslator(&qtTexts);
    if (programTexts.load(QStringLiteral(":/i18n/zorvan_%1.qm").arg(language)))
        QCoreApplication::installTranslator(&programTexts);
    if (qtTexts.load(QStringLiteral("qtbase_%1").arg(language),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);
}

void applyScale(double scale)
{
    // Qt draws everything at so many device pixels to the point: the
    // layouts in points stay as they are, and text and drawings are drawn
    // sharp at the larger size.
    static bool applied = false;
    if (scale != 1.0) {
        qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
        applied = true;
    } else if (std::exchange(applied, false)) {
        qunsetenv("QT_SCALE_FACTOR");
    }
}

double scaleThatFitsTheScreen(double scale)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return scale;
    // The screen's free area as the scaled program sees it, back in device
    // pixels; the frames a window manager adds are not scaled with the
    // windows, so a frame of some 40 by 10 pixels is counted at scale 1.
    const QSizeF available = QSizeF(screen->availableGeometry().size()) * screen->devicePixelRatio();
    const QSize largest = MainWindow::clientSizeInTwips.expandedTo(ExerciseWindow::sizeInTwips);
    const QSizeF framed = QSizeF(twips(QRect(QPoint(), largest)).size()) + QSizeF(10, 40) / scale;
    return fittingScale(scale, available, framed);
}

} // namespace zorvan
