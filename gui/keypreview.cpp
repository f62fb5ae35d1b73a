// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/keypreview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace zorvan {

KeyPreview::KeyPreview(QWidget *window, Handler handler)
    : QObject(window), m_window(window), m_handler(std::move(handler))
{
    // A filter on the application sees a key event before the widget it is
    // sent to does.
    qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview()
{
    qApp->removeEventFilter(this);
}

bool KeyPreview::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (widget->window() != m_window)
        return false;
    // A key the focused control ignores climbs on to its parents; preview
    // it once, where it lands first.
    QWidget *first = m_window->focusWidget();
    if (widget != (first ? first : m_window))
        return false;

    const auto *key = static_cast<QKeyEvent *>(event);
    char16_t character = 0;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        character = u'\r';
    else if (!key->text().isEmpty())
        character = key->text().at(0).unicode();
    else
        return false; // not a character: arrows, shifts, function keys

    const QPointer<QObject> receiver(watched);
    m_handler(character);
    // The handler may have shown a modal box; deliver to nothing that went
    // away meanwhile.
    return receiver.isNull();
}

} // namespace zorvan
