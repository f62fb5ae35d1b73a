// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QImage>
#include <QWidget>

namespace zorvan {

// The window icon all four windows share: a small grey handheld device.
QIcon windowIconPicture();
// The boy writing numerals, 140 x 181.
QImage boyPicture();
// "Учимся считать!", 250 x 184.
QImage titlePicture();

// A picture shown at its own size. It paints the pixels the build drew, as
// they are, with no conversion on the way to the screen.
class PictureBox final : public QWidget
{
    Q_OBJECT

public:
    PictureBox(const QImage &picture, QWidget *parent = nullptr);

    const QImage &picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
};

} // namespace zorvan
