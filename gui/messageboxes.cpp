// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/messageboxes.h"

#include <QMessageBox>
#include <QPointer>

namespace zorvan {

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
    box->exec();
    delete box.data();
}

} // namespace zorvan
