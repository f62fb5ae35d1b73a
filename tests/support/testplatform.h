#pragma once

#include "app/platform.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <functional>

class QWidget;

namespace zorvan::testing {

// The program's outside world, scripted: a clock that says what the test
// sets, a generator that returns the draws the test queues, a fresh empty
// program folder, and message boxes recorded instead of shown. It installs
// itself for its lifetime and resets the shared drill state on both ends,
// so each test starts as a new run of the program.
class TestPlatform final : public Platform
{
public:
    TestPlatform();
    ~TestPlatform() override;

    struct Message
    {
        QString text;
        QString title;
        MessageIcon icon;
        QWidget *parent;
    };

    // Clock.
    float clock = 36000.0f; // 10:00:00
    QString date = QStringLiteral("12 марта 2008 г.");

    // Generator: queued draws are returned first, then `fallback` decides.
    QList<float> draws;
    std::function<float()> fallback = [] { return 0.0f; };
    int drawsTaken = 0;
    QList<float> seeds;

    QTemporaryDir folder;

    QList<Message> messages;
    // Runs while a box would be open.
    std::function<void(const Message &)> onMessage;

    QString path(const QString &fileName) const;

    float secondsSinceMidnight() override;
    QString longDate() override;
    void seedRandom(float seed) override;
    float nextRandom() override;
    QString programFolder() override;
    void showMessage(QWidget *parent, const QString &text, const QString &title,
                     MessageIcon icon) override;
};

// The largest float below 1: the top end of every draw.
inline constexpr float almostOne = 0x1.fffffep-1f;

} // namespace zorvan::testing

namespace zorvan::testing {

// Keeps the headless platform's notes on what it cannot do (raise a
// window, pass on size hints) out of the test logs.
void quietHeadlessPlatform();

} // namespace zorvan::testing
