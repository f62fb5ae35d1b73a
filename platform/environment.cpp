// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/environment.h"

#include "files/cp1251.h"
#include "files/journaldate.h"
#include "files/journalformat.h"

#include <QCoreApplication>
#include <QSysInfo>
#include <QThreadPool>
#include <QTime>
#include <QTimer>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>

namespace zorvan {

QString journalDate(const QLocale &locale, const QDate &date)
{
    // The user's own long date, where the journal can hold it and the
    // teacher's program reads it back as this date.
    if (locale.language() != QLocale::C) {
        QString own = locale.toString(date, QLocale::LongFormat);
        if (files::fitsWindows1251(own) && !own.contains(files::dateGap)
            && files::parseJournalDate(own) == date)
            return own;
    }
    // "12 марта 2008 г.", the long date of a Russian Windows.
    return QLocale(QLocale::Russian, QLocale::Russia).toString(date, QStringLiteral("d MMMM yyyy 'г.'"));
}

namespace {

// A pool of its own, so that work held up by one stalled folder waits in
// threads of its own: each window has at most a job or two at a time, and
// the pool has threads for more than a pupil opens.
QThreadPool *fileWorkPool()
{
    static QThreadPool *const pool = [] {
        auto *fileWork = new QThreadPool(QCoreApplication::instance());
        fileWork->setMaxThreadCount(16);
        return fileWork;
    }();
    return pool;
}

} // namespace

void Environment::runFileWork(std::function<void()> job)
{
    fileWorkPool()->start(std::move(job));
}

void finishFileWork()
{
    fileWorkPool()->waitForDone();
}

void Environment::callAfter(std::chrono::milliseconds delay, QObject *context, std::function<void()> callback)
{
    QTimer::singleShot(delay, context, std::move(callback));
}

SystemEnvironment::SystemEnvironment(const files::Folder &classFolder)
    : SystemEnvironment(classFolder, classFolder)
{
}

SystemEnvironment::SystemEnvironment(files::Folder classFolder, files::Folder journalFolder)
    : m_classFolder(std::move(classFolder)), m_journalFolder(std::move(journalFolder))
{
}

float SystemEnvironment::secondsSinceMidnight()
{
    return float(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
}

std::chrono::milliseconds SystemEnvironment::steadyTime()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

QDate SystemEnvironment::today()
{
    return QDate::currentDate();
}

QTime timeOfDay(Environment &environment)
{
    const int seconds = std::clamp(int(environment.secondsSinceMidnight()), 0, 24 * 60 * 60 - 1);
    return QTime::fromMSecsSinceStartOfDay(seconds * 1000);
}

QDateTime timeNow(Environment &environment)
{
    return QDateTime(environment.today(), timeOfDay(environment)).toUTC();
}

QString SystemEnvironment::computerName()
{
    return QSysInfo::machineHostName();
}

QLocale SystemEnvironment::locale()
{
    return QLocale::system();
}

void SystemEnvironment::seedRandom(float seed)
{
    m_engine.seed(std::bit_cast<std::uint32_t>(seed));
}

float SystemEnvironment::nextRandom()
{
    // The top 24 bits of a word give every float in [0, 1) that is a
    // multiple of 2^-24, the largest of them 1 - 2^-24: never 1 itself.
    return float(m_engine() >> 8) * 0x1.0p-24f;
}

files::Folder SystemEnvironment::classFolder()
{
    return m_classFolder;
}

files::Folder SystemEnvironment::journalFolder()
{
    return m_journalFolder;
}

BootStamp SystemEnvironment::boot()
{
    return m_boot;
}

} // namespace zorvan
