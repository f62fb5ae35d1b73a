// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/pictures.h"

#include "gui/rasterized.h"

#include <QPainter>
#include <QPixmap>

namespace zorvan {

namespace {

// The pixels stay where the build put them; the image only points at them.
QImage toImage(const rasterized::Picture &picture)
{
    return QImage(reinterpret_cast<const uchar *>(picture.pixels), picture.width, picture.height,
                  qsizetype(picture.width) * 4,
                  picture.opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
}

} // namespace

QIcon windowIconPicture()
{
    return QIcon(QPixmap::fromImage(toImage(rasterized::icon)));
}

QImage boyPicture()
{
    return toImage(rasterized::boy);
}

QImage titlePicture()
{
    return toImage(rasterized::title);
}

PictureBox::PictureBox(const QImage &picture, QWidget *parent) : QWidget(parent), m_picture(picture)
{
    if (!picture.hasAlphaChannel())
        setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::paintEvent(QPaintEvent * /*event*/)
{
    QPainter(this).drawImage(0, 0, m_picture);
}

} // namespace zorvan
