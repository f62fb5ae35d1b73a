// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/accessibility.h"

#include "gui/exercisewindow.h"
#include "gui/lamp.h"

#include <QAccessibleWidget>
#include <QMessageBox>

namespace zorvan {

namespace {

// A message box announced as an alert: its title is its name, and its
// whole text, every line of it, its description.
class AlertInterface final : public QAccessibleWidget
{
public:
    explicit AlertInterface(QMessageBox *box) : QAccessibleWidget(box, QAccessible::AlertMessage) { }

    QString text(QAccessible::Text kind) const override
    {
        const auto *box = static_cast<const QMessageBox *>(widget());
        switch (kind) {
        case QAccessible::Name:
            return box->windowTitle();
        case QAccessible::Description:
            return box->text();
        default:
            return QAccessibleWidget::text(kind);
        }
    }
};

QAccessibleInterface *interfaceFor(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String(ExerciseWindow::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == QLatin1String(Lamp::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::StaticText);
    if (className == QLatin1String("QMessageBox"))
        return new AlertInterface(static_cast<QMessageBox *>(widget));
    return nullptr;
}

} // namespace

void installAccessibility()
{
    QAccessible::installFactory(&interfaceFor);
}

} // namespace zorvan
