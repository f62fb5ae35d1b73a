// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/testenvironment.h"

#include <cmath>
#ifndef Q_OS_WIN
#include <sys/fsuid.h>
#endif
#include <utility>

namespace zorvan::testing {

// Both clocks move by the same amount, then every call due by the new steady time runs; calls due
// later stay queued for a later passTime.
void TestEnvironment::passTime(double seconds)
{
    // Rounded to whole milliseconds: passTime(0.0004) leaves steady as it was, while passTime(1.5)
    // adds 1500 ms.
    steady += std::chrono::milliseconds(std::llround(seconds * 1000.0));
    // Wraps at 86400 seconds: a clock of 86000 plus 1000 seconds gives 600, just after midnight.
    clock = float(std::fmod(double(clock) + seconds, 86400.0));
    // A call may ask for another: each is taken out before it runs.
    for (qsizetype i = 0; i < m_calls.size();) {
        if (m_calls.at(i).due > steady) {
            ++i;
            continue;
        }
        const Call call = m_calls.takeAt(i);
        // A call with a null context is taken out of the list without running.
        if (call.context)
            call.callback();
        // Scanning starts over after each call, so a call that a callback queues and that is
        // already due also runs in this same passTime.
        i = 0;
    }
}

void TestEnvironment::releaseFileWork()
{
    // The held list is emptied before the jobs run, so work held while they run waits for the next
    // release.
    for (std::function<void()> &job : std::exchange(m_heldWork, {}))
        Environment::runFileWork(std::move(job));
}

void TestEnvironment::runFileWork(std::function<void()> job)
{
#ifndef Q_OS_WIN
    // The job meets the files as the test's own thread would: as the
    // ordinary user when the test is one (fsfaults.h).
    const int fsuid = ::setfsuid(uid_t(-1)); // changes nothing, says which
    // The fsuid is read when the job is handed over, so a job that is held and released later
    // still runs as that user; the user from before is put back after the job.
    job = [fsuid, job = std::move(job)] {
        const int previous = ::setfsuid(uid_t(fsuid));
        job();
        ::setfsuid(uid_t(previous));
    };
#endif
    if (holdFileWork)
        m_heldWork << std::move(job);
    else
        Environment::runFileWork(std::move(job));
}

void TestEnvironment::callAfter(std::chrono::milliseconds delay, QObject *context,
                                std::function<void()> callback)
{
    // Due times are on the steady clock, so a call runs only when passTime moves that clock far
    // enough, never by real time.
    m_calls << Call{steady + delay, context, std::move(callback)};
}

QString TestEnvironment::path(const QString &fileName) const
{
    return folder.path() + u'/' + fileName;
}

float TestEnvironment::secondsSinceMidnight()
{
    return clock;
}

std::chrono::milliseconds TestEnvironment::steadyTime()
{
    return steady;
}

QString TestEnvironment::computerName()
{
    return hostName;
}

QDate TestEnvironment::today()
{
    return date;
}

QLocale TestEnvironment::locale()
{
    return userLocale;
}

void TestEnvironment::seedRandom(float seed)
{
    // Seeds are only recorded; they never change what nextRandom returns.
    seeds << seed;
}

float TestEnvironment::nextRandom()
{
    ++drawsTaken;
    // Queued draws are taken first in, first out; drawsTaken also counts the draws that come from
    // fallback.
    if (!draws.isEmpty())
        return draws.takeFirst();
    return fallback();
}

files::Folder TestEnvironment::classFolder()
{
    return files::Folder::at(folder.path());
}

files::Folder TestEnvironment::journalFolder()
{
    return computerFolder.isEmpty() ? classFolder() : classFolder().inside(computerFolder);
}

BootStamp TestEnvironment::boot()
{
    return bootStamp;
}

} // namespace zorvan::testing
