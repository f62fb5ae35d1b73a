// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/environment.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <functional>

namespace zorvan::testing {

// The program's outside world, scripted: a clock that says what the test
// sets, a generator that returns the draws the test queues, and a fresh
// empty class folder.
class TestEnvironment : public Environment
{
public:
    // The time of day, in seconds since midnight; what seeds the generator.
    float clock = 36000.0f; // 10:00:00
    // The steady clock that times tests, in milliseconds.
    std::chrono::milliseconds steady{5'000'000};
    // Moves both clocks on by `seconds`, the time of day round midnight.
    void passTime(double seconds);

    QDate date{2008, 3, 12};
    QLocale userLocale = QLocale::c(); // the journal then writes "12 марта 2008 г."
    QString hostName = QStringLiteral("класс-3");

    // Generator: queued draws are returned first, then `fallback` decides.
    QList<float> draws;
    std::function<float()> fallback = [] { return 0.0f; };
    int drawsTaken = 0;
    QList<float> seeds;

    QTemporaryDir folder;
    QString path(const QString &fileName) const;
    // When set, the journals go to this folder inside the class folder, as
    // they do on a file server.
    QString computerFolder;
    // This start of the test's computer: since 08:00 on the test's date.
    BootStamp bootStamp{QByteArrayLiteral("5b0c29e4-6f8d-4a1e-9c3b-d2a7e1f04b68"),
                        QDateTime(QDate(2008, 3, 12), QTime(8, 0)).toUTC()};

    float secondsSinceMidnight() override;
    std::chrono::milliseconds steadyTime() override;
    QDate today() override;
    QLocale locale() override;
    QString computerName() override;
    void seedRandom(float seed) override;
    float nextRandom() override;
    files::Folder classFolder() override;
    files::Folder journalFolder() override;
    BootStamp boot() override;
};

// The largest float below 1: the top end of every draw.
inline constexpr float almostOne = 0x1.fffffep-1f;

// The draw that makes a whole-table or test draw land on `entry` of 1..size.
inline float drawFor(int entry, int size)
{
    return (float(entry) - 0.5f) / float(size);
}

} // namespace zorvan::testing
