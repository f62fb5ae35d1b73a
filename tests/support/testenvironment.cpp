// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/testenvironment.h"

#include <cmath>

namespace zorvan::testing {

void TestEnvironment::passTime(double seconds)
{
    steady += std::chrono::milliseconds(std::llround(seconds * 1000.0));
    clock = float(std::fmod(double(clock) + seconds, 86400.0));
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
    seeds << seed;
}

float TestEnvironment::nextRandom()
{
    ++drawsTaken;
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
