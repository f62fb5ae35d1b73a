#pragma once

#include <QString>

#include <random>

class QDate;
class QLocale;
class QWidget;

namespace zorvan {

enum class MessageIcon { None, Information, Warning };

// Everything the program takes from the world outside it: the clock, the
// random generator, the folder that holds the program and the modal message
// box. Production code reaches these only through Platform::current(), so a
// test can put a fixed clock, a scripted generator, a temporary folder and a
// recorder for message boxes in their place.
class Platform
{
public:
    virtual ~Platform() = default;

    // Seconds since midnight, with their fraction.
    virtual float secondsSinceMidnight() = 0;
    // Today's date in the user's long date format.
    virtual QString longDate() = 0;

    virtual void seedRandom(float seed) = 0;
    // One draw, uniform in [0, 1).
    virtual float nextRandom() = 0;

    virtual QString programFolder() = 0;

    // A modal box with a single OK button; returns when the user closes it.
    virtual void showMessage(QWidget *parent, const QString &text, const QString &title,
                             MessageIcon icon) = 0;

    static Platform &current();
    // Puts `replacement` in place of the production services; nullptr puts
    // the production services back. The caller keeps ownership.
    static void install(Platform *replacement);
};

// A date as the journal writes it: in `locale`'s long format or, where the
// system has no locale of its own (C or POSIX), as a Russian long date
// ("12 марта 2008 г."), so that a Russian program never writes an English one.
QString longDateText(const QLocale &locale, const QDate &date);

// The services of a real run: QTime, QLocale, a Mersenne twister, the
// executable's folder and QMessageBox.
class SystemPlatform final : public Platform
{
public:
    float secondsSinceMidnight() override;
    QString longDate() override;
    void seedRandom(float seed) override;
    float nextRandom() override;
    QString programFolder() override;
    void showMessage(QWidget *parent, const QString &text, const QString &title,
                     MessageIcon icon) override;

private:
    std::mt19937 m_engine;
};

} // namespace zorvan
