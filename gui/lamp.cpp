// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/lamp.h"

#include <QPainter>

namespace zorvan {

// Every lamp starts unlit, in the palette's Midlight colour.
Lamp::Lamp(QWidget *parent) : QWidget(parent)
{
    // The paint below fills every pixel of the widget, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setUnlit();
}

void Lamp::setFillColor(const QColor &color)
{
    // An unchanged colour schedules no repaint.
    if (color == m_fill)
        return;
    m_fill = color;
    update();
}

void Lamp::setUnlit()
{
    setFillColor(palette().color(QPalette::Midlight));
}

void Lamp::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::WindowText));
    // The border fill is covered by the fill inset one pixel on each side, so a 20 x 20 lamp shows
    // an 18 x 18 fill inside a one-pixel border.
    painter.fillRect(rect().adjusted(1, 1, -1, -1), m_fill);
}

} // namespace zorvan
