// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A classroom board: every window, font and picture drawn larger together,
// the pictures sharp at that scale. Run once a scale (ZORVAN_TEST_SCALE),
// since the scale is set before the application starts.

#include "gui/pictures.h"
#include "support/session.h"

#include <QWindow>

using namespace zorvan;
using namespace zorvan::testing;

namespace {

double scale = 1.0;

} // namespace

class ScaleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        prepareApplication();
        quietHeadlessPlatform();
    }

    void windowsKeepTheirLayoutAtTheLargerScale();
    void picturesAreDrawnSharpAtTheScale();
};

void ScaleTest::windowsKeepTheirLayoutAtTheLargerScale()
{
    Session session;
    QVERIFY(QTest::qWaitForWindowExposed(&session.main));
    QCOMPARE(session.main.devicePixelRatioF(), scale);
    // The layouts stay as they are in points, so they keep their proportions...
    QCOMPARE(session.main.centralWidget()->size(), QSize(436, 212));
    ExerciseWindow *window = session.open(Exercise::Multiplication);
    QCOMPARE(window->size(), QSize(287, 367));
    QCOMPARE(problemLabel(window)->font().pixelSize(), 48);
    // ...and every one of them is drawn `scale` times larger.
    const QImage drawn = window->grab().toImage();
    QCOMPARE(drawn.size(), QSize(int(std::lround(287 * scale)), int(std::lround(367 * scale))));
    QCOMPARE(window->windowHandle()->devicePixelRatio(), scale);
}

void ScaleTest::picturesAreDrawnSharpAtTheScale()
{
    Session session;
    for (PictureBox *box : {boyPictureBox(session.main), titlePictureBox(session.main)}) {
        const QImage shown = box->imageAt(box->devicePixelRatioF());
        const QSize own = box->picture().size();
        // Drawn afresh at the larger size from the drawing, not the build's
        // pixels blown up.
        QCOMPARE(shown.devicePixelRatio(), scale);
        QCOMPARE(shown.size(),
                 QSize(int(std::lround(own.width() * scale)), int(std::lround(own.height() * scale))));
        const QImage blownUp = box->picture().scaled(shown.size()).convertToFormat(shown.format());
        QVERIFY(scale == 1.0 || shown != blownUp);
        if (scale == 1.0)
            QCOMPARE(shown, box->picture());
    }
    // The window icon has a sharp size for the title bar too.
    const QList<QSize> sizes = windowIconPicture().availableSizes();
    QVERIFY(sizes.contains(QSize(16, 16)));
    if (scale > 1.0)
        QVERIFY(sizes.contains(QSize(int(std::lround(16 * scale)), int(std::lround(16 * scale)))));
}

int main(int argc, char *argv[])
{
    scale = qEnvironmentVariable("ZORVAN_TEST_SCALE", QStringLiteral("1")).toDouble();
    applyScale(scale);
    QApplication app(argc, argv);
    ScaleTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scale.moc"
