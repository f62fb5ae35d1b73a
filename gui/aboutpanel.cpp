// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/aboutpanel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>

namespace zorvan {

AboutPanel::AboutPanel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    // paintEvent below draws the text itself and never calls QLabel's, so this filled background
    // is the only part of QLabel's painting that still shows.
    setAutoFillBackground(true);
}

// visualLines and paintEvent both go through this, so the lines a caller reads are the lines
// drawn. Each CR LF paragraph is wrapped at the current width and handed to `visit` with its
// layout already positioned.
template<typename Visit>
void AboutPanel::layOut(Visit &&visit) const
{
    const QFontMetricsF metrics(font());
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);
    qreal y = 0;
    for (const QString &paragraph : text().split(QStringLiteral("\r\n"))) {
        QTextLayout layout(paragraph, font());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The panel's own width is the wrapping width, so after a resize the same text can
            // fall into different lines.
            line.setLineWidth(width());
            line.setPosition(QPointF(0, y));
            // Lines advance by the font's height rather than each line's own height. Because `y`
            // carries over from one paragraph to the next, each paragraph starts just below the
            // previous one.
            y += metrics.height();
        }
        layout.endLayout();
        visit(layout, paragraph);
    }
}

QStringList AboutPanel::visualLines() const
{
    QStringList lines;
    layOut([&lines](const QTextLayout &layout, const QString &paragraph) {
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            // textStart and textLength are offsets into this paragraph, not into the whole text.
            lines << paragraph.mid(line.textStart(), line.textLength());
        }
    });
    return lines;
}

void AboutPanel::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // Every line already has its absolute position, so each layout is drawn at the origin.
    layOut([&painter](const QTextLayout &layout, const QString &) { layout.draw(&painter, QPointF()); });
}

void AboutPanel::mouseReleaseEvent(QMouseEvent *event)
{
    // A click counts only when the left button is released inside the panel.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    QLabel::mouseReleaseEvent(event);
}

} // namespace zorvan
