// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QImage>
#include <QWidget>

namespace zorvan {

// A picture of the program: the pixels the build drew from its drawing at
// its own size, and the drawing itself, for a screen that shows more than
// one pixel to the point (a classroom board at a larger scale).
struct Picture
{
    QImage pixels;
    QString drawing; // an SVG among the program's resources
};

// The window icon all windows share: a small grey handheld device. One
// icon for the whole run, so that every window shares its cached pixmaps.
QIcon windowIconPicture();
// The boy writing numerals, 140 x 181.
Picture boyPicture();
// "Учимся считать!", 250 x 184.
Picture titlePicture();

// A picture shown at its own size. On an ordinary screen it paints the
// pixels the build drew, as they are; at a larger scale it draws the
// picture afresh from its drawing, sharp at that scale.
class PictureBox final : public QWidget
{
    Q_OBJECT

public:
    PictureBox(Picture picture, QWidget *parent = nullptr);

    // The pixels drawn at build time, at the picture's own size.
    const QImage &picture() const { return m_picture.pixels; }
    // What the box paints at `ratio` device pixels to the point.
    QImage imageAt(qreal ratio) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Picture m_picture;
    mutable QImage m_scaled; // drawn for the last ratio other than 1
};

} // namespace zorvan
