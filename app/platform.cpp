#include "app/platform.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QTime>

#include <bit>
#include <cstdint>

namespace zorvan {

namespace {

Platform *installed = nullptr;

SystemPlatform &systemPlatform()
{
    static SystemPlatform platform;
    return platform;
}

} // namespace

Platform &Platform::current()
{
    return installed ? *installed : systemPlatform();
}

void Platform::install(Platform *replacement)
{
    installed = replacement;
}

float SystemPlatform::secondsSinceMidnight()
{
    return float(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
}

QString longDateText(const QLocale &locale, const QDate &date)
{
    if (locale.language() != QLocale::C)
        return locale.toString(date, QLocale::LongFormat);
    // "12 марта 2008 г.", the long date of a Russian Windows.
    return QLocale(QLocale::Russian, QLocale::Russia).toString(date, QStringLiteral("d MMMM yyyy 'г.'"));
}

QString SystemPlatform::longDate()
{
    return longDateText(QLocale::system(), QDate::currentDate());
}

void SystemPlatform::seedRandom(float seed)
{
    m_engine.seed(std::bit_cast<std::uint32_t>(seed));
}

float SystemPlatform::nextRandom()
{
    // The top 24 bits of a word give every float in [0, 1) that is a
    // multiple of 2^-24, the largest of them 1 - 2^-24: never 1 itself.
    return float(m_engine() >> 8) * 0x1.0p-24f;
}

QString SystemPlatform::programFolder()
{
    return QCoreApplication::applicationDirPath();
}

void SystemPlatform::showMessage(QWidget *parent, const QString &text, const QString &title,
                                 MessageIcon icon)
{
    QMessageBox::Icon boxIcon = QMessageBox::NoIcon;
    switch (icon) {
    case MessageIcon::None:
        break;
    case MessageIcon::Information:
        boxIcon = QMessageBox::Information;
        break;
    case MessageIcon::Warning:
        boxIcon = QMessageBox::Warning;
        break;
    }
    // A window still being loaded is not on the screen yet; the box then
    // stands on its own in the middle of the screen. The box lives on the
    // heap: should its window go while it is open, the window takes the box
    // with it, and nothing is freed twice.
    const QPointer<QMessageBox> box = new QMessageBox(boxIcon, title, text, QMessageBox::Ok,
                                                      parent && parent->isVisible() ? parent : nullptr);
    box->exec();
    delete box.data();
}

} // namespace zorvan
