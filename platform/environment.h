// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "files/folder.h"
#include "platform/computerfolder.h"
#include "platform/speech.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

#include <chrono>
#include <functional>
#include <random>

class QObject;

namespace zorvan {

// What the program takes from the world outside it, apart from the screen:
// the clock, the random generator and the folder it keeps its files in. The
// program is handed one Environment when it starts; tests hand it one with a
// clock they move, draws they script and a temporary folder.
class Environment
{
public:
    virtual ~Environment() = default;

    // Seconds since midnight, with their fraction: what seeds the generator.
    virtual float secondsSinceMidnight() = 0;
    // A clock that only ever runs forward, whatever the user or a time
    // service does to the time of day: what a test is timed with.
    virtual std::chrono::milliseconds steadyTime() = 0;
    // Today, and the user's locale, which gives the journal its long date.
    virtual QDate today() = 0;
    virtual QLocale locale() = 0;
    // The computer's host name, which the answer log names every answer
    // with.
    virtual QString computerName() = 0;

    virtual void seedRandom(float seed) = 0;
    // One draw, uniform in [0, 1).
    virtual float nextRandom() = 0;

    // The folder that holds the class list.
    virtual files::Folder classFolder() = 0;
    // The folder this computer's journals go to: the class folder, or on a
    // file server this computer's own folder inside it, made when the first
    // journal is written (see platform/computerfolder.h).
    virtual files::Folder journalFolder() { return classFolder(); }

    // Runs `job` in a thread other than the interface's: file work, which
    // takes as long as the folder makes it, a folder on a stalled file
    // server for minutes (see platform/offthread.h).
    virtual void runFileWork(std::function<void()> job);
    // Calls `callback` in `context`'s thread once `delay` has passed on
    // the steady clock, unless `context` has gone by then.
    virtual void callAfter(std::chrono::milliseconds delay, QObject *context, std::function<void()> callback);

    // This start of the computer, by which a second computer writing into
    // this one's folder is noticed; an empty one notices nothing.
    virtual BootStamp boot() { return {}; }

    // Reading the problems aloud, for the whole run: the program sets it
    // from the Speech setting, the windows' key turns it on and off, and
    // tests choose an engine of their own.
    ReadingAloud readingAloud;
};

// The time of day on `environment`'s clock, to the second.
QTime timeOfDay(Environment &environment);
// Today and the time of day on `environment`'s clock, in UTC.
QDateTime timeNow(Environment &environment);

// Waits until the file work asked for so far through
// Environment::runFileWork() is done: for the way out of a run that cannot
// wait for main() to return (platform/sessionend.h).
void finishFileWork();

// A date as the journal writes it: in `locale`'s long format, or as a
// Russian long date ("12 марта 2008 г.") where the system has no locale of
// its own (C or POSIX), where the locale's long date has characters the
// journal's code page cannot hold (Arabic, Chinese, Hebrew...), or where
// the journal's reader would not read it back as the same date (Spanish,
// Italian, Polish month names).
QString journalDate(const QLocale &locale, const QDate &date);

// The services of a real run: the system clock and locale, a Mersenne
// twister and the folders it is given.
class SystemEnvironment final : public Environment
{
public:
    explicit SystemEnvironment(const files::Folder &classFolder);
    SystemEnvironment(files::Folder classFolder, files::Folder journalFolder);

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

private:
    std::mt19937 m_engine;
    files::Folder m_classFolder;
    files::Folder m_journalFolder;
    BootStamp m_boot = thisBoot();
};

} // namespace zorvan
