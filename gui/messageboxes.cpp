// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/messageboxes.h"

#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>

#include <algorithm>

namespace zorvan {

namespace {

// The widest a box's text is kept on one line: half the screen, and never
// more than a box gets at all (Qt's message box is at most 1000 pixels
// wide, less on a smaller screen, icon and margins included), so that a
// longer line wraps instead of running past the box's edge.
constexpr int widestUnwrappedLine = 640;

// A box wraps any line wider than that; the results' three lines stay
// three lines as long as the screen has room for them.
void keepLinesWhole(QMessageBox *box)
{
    auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    const QScreen *screen = box->screen();
    if (!label || !screen)
        return;
    const QFontMetrics metrics(label->font());
    int widest = 0;
    for (const QString &line : box->text().split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    label->setMinimumWidth(
        std::min({widest + 1, screen->availableGeometry().width() / 2, widestUnwrappedLine}));
}

} // namespace

void SystemMessageBoxes::show(QWidget *parent, const QString &text, const QString &title, MessageIcon icon)
{
    QMessageBox::Icon boxIcon = QMessageBox::NoIcon;
    switch (icon) {
    case MessageIcon::None:
        break;
    case MessageIcon::Information:
        boxIcon = QMessageBox::Information;
        break;
    case MessageIcon::Warning:
        boxIcon = QMessageBox::Warning;
        break;
    }
    // A window still being loaded is not on the screen yet; the box then
    // stands on its own in the middle of the screen. The box lives on the
    // heap: should its window go while it is open, the window takes the box
    // with it, and nothing is freed twice.
    const QPointer<QMessageBox> box = new QMessageBox(
        boxIcon, title, QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), QMessageBox::Ok,
        parent && parent->isVisible() ? parent : nullptr);
    // Names and paths are shown as written, never read as markup.
    box->setTextFormat(Qt::PlainText);
    keepLinesWhole(box);
    box->exec();
    delete box.data();
}

} // namespace zorvan
