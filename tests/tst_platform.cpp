// The production side of the platform seam.

#include "app/platform.h"
#include "support/testplatform.h"

#include <QDate>
#include <QLocale>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

using namespace zorvan;

class PlatformTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void longDate_data();
    void longDate();
    void drawsStayBelowOne();
    void reseedingRepeatsTheDraws();
    void installedPlatformStandsInAndLeaves();
    void messageBoxGoesWithItsWindow();
};

void PlatformTest::longDate_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::newRow("Russian") << QLocale(QLocale::Russian, QLocale::Russia) << "среда, 12 марта 2008 г.";
    QTest::newRow("C locale writes Russian") << QLocale::c() << "12 марта 2008 г.";
    QTest::newRow("the user's own locale") << QLocale(QLocale::German, QLocale::Germany) << "Mittwoch, 12. März 2008";
}

void PlatformTest::longDate()
{
    QFETCH(QLocale, locale);
    QTEST(longDateText(locale, QDate(2008, 3, 12)), "text");
}

void PlatformTest::drawsStayBelowOne()
{
    SystemPlatform platform;
    platform.seedRandom(36000.25f);
    double sum = 0;
    const int n = 200000;
    for (int i = 0; i < n; ++i) {
        const float r = platform.nextRandom();
        QVERIFY(r >= 0.0f && r < 1.0f);
        sum += r;
    }
    QVERIFY(qAbs(sum / n - 0.5) < 0.01); // uniform, roughly
}

void PlatformTest::reseedingRepeatsTheDraws()
{
    SystemPlatform platform;
    platform.seedRandom(123.5f);
    const float a = platform.nextRandom(), b = platform.nextRandom();
    platform.seedRandom(123.5f);
    QCOMPARE(platform.nextRandom(), a);
    QCOMPARE(platform.nextRandom(), b);
    platform.seedRandom(123.75f);
    QVERIFY(platform.nextRandom() != a);
}

void PlatformTest::installedPlatformStandsInAndLeaves()
{
    QVERIFY(dynamic_cast<SystemPlatform *>(&Platform::current()));
    {
        testing::TestPlatform scripted;
        QCOMPARE(&Platform::current(), &scripted);
        QCOMPARE(Platform::current().programFolder(), scripted.folder.path());
    }
    QVERIFY(dynamic_cast<SystemPlatform *>(&Platform::current()));
}

void PlatformTest::messageBoxGoesWithItsWindow()
{
    // The window goes while its box is open: the box goes with it, once.
    SystemPlatform platform;
    auto *window = new QWidget;
    window->show();
    QPointer<QWidget> watched(window);
    QTimer::singleShot(0, qApp, [window] { delete window; });
    platform.showMessage(window, QStringLiteral("Итоги"), QStringLiteral("Zorvan"), MessageIcon::Information);
    QVERIFY(watched.isNull());
}

QTEST_MAIN(PlatformTest)
#include "tst_platform.moc"
