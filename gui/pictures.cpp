// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/pictures.h"

#include "gui/rasterized.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

#include <cmath>

namespace zorvan {

namespace {

// The pixels stay where the build put them; the image only points at them.
QImage toImage(const rasterized::Picture &picture)
{
    return QImage(reinterpret_cast<const uchar *>(picture.pixels), picture.width, picture.height,
                  qsizetype(picture.width) * 4,
                  picture.opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
}

// A drawing rendered at `size` device pixels; nothing if it cannot be read.
QImage drawnAt(const QString &drawing, const QSize &size)
{
    QImageReader reader(drawing);
    reader.setScaledSize(size);
    return reader.read();
}

QSize scaled(const QSize &size, qreal ratio)
{
    return QSize(int(std::lround(size.width() * ratio)), int(std::lround(size.height() * ratio)));
}

} // namespace

QIcon windowIconPicture()
{
    static const QIcon icon = [] {
        QIcon built(QPixmap::fromImage(toImage(rasterized::icon)));
        // On a screen scaled up, the title bar gets a sharp icon too.
        const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
        if (ratio > 1.0) {
            const QImage sharp = drawnAt(QStringLiteral(":/pictures/icon.svg"), scaled(QSize(16, 16), ratio));
            if (!sharp.isNull())
                built.addPixmap(QPixmap::fromImage(sharp));
        }
        return built;
    }();
    return icon;
}

Picture boyPicture()
{
    return Picture{toImage(rasterized::boy), QStringLiteral(":/pictures/boy.svg")};
}

Picture titlePicture()
{
    // The title's words are drawn: a translation names a drawing of its own.
    const QString drawing = QCoreApplication::translate(
        "zorvan::Pictures", "title.svg", "the title picture's drawing: title-en.svg in English");
    if (drawing == u"title-en.svg")
        return Picture{toImage(rasterized::titleEnglish), QStringLiteral(":/pictures/title-en.svg")};
    return Picture{toImage(rasterized::title), QStringLiteral(":/pictures/title.svg")};
}

PictureBox::PictureBox(Picture picture, QWidget *parent) : QWidget(parent), m_picture(std::move(picture))
{
    if (!m_picture.pixels.hasAlphaChannel())
        setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage PictureBox::imageAt(qreal ratio) const
{
    if (ratio == 1.0 || m_picture.drawing.isEmpty())
        return m_picture.pixels;
    if (m_scaled.isNull() || m_scaled.devicePixelRatio() != ratio) {
        QImage drawn = drawnAt(m_picture.drawing, scaled(m_picture.pixels.size(), ratio));
        if (drawn.isNull())
            return m_picture.pixels; // still the picture, if not as sharp
        drawn.setDevicePixelRatio(ratio);
        m_scaled = drawn;
    }
    return m_scaled;
}

void PictureBox::paintEvent(QPaintEvent * /*event*/)
{
    QPainter(this).drawImage(0, 0, imageAt(devicePixelRatioF()));
}

} // namespace zorvan
