/*
 * Renders SVG files from the program's resources into pixmaps of fixed pixel sizes, one function
 * per picture, all through one shared render step.
 */
#include "app/pictures.h"

#include <QPainter>
#include <QSvgRenderer>

static void loadPictureResources()
{
    // The pictures live in a static library; their resource needs a nudge.
    Q_INIT_RESOURCE(assets);
}

namespace zorvan {

namespace {

QPixmap render(const QString &name, QSize size)
{
    // Runs the resource registration once, on the first render, however many pictures follow.
    static const bool loaded = (loadPictureResources(), true);
    Q_UNUSED(loaded);
    QPixmap pixmap(size);
    // Areas the drawing leaves untouched stay transparent.
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/pictures/") + name);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

} // namespace

QIcon windowIconPicture()
{
    return QIcon(render(QStringLiteral("icon.svg"), QSize(16, 16)));
}

QPixmap boyPicture()
{
    return render(QStringLiteral("boy.svg"), QSize(140, 181));
}

QPixmap titlePicture()
{
    return render(QStringLiteral("title.svg"), QSize(250, 184));
}

} // namespace zorvan
