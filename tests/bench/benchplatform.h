#pragma once

// The outside world for measuring: the production generator, a clock that
// moves only when told, a temporary folder, and message boxes that are
// counted instead of shown (a box would wait for a user).

#include "app/platform.h"

#include <QTemporaryDir>

#include <fstream>
#include <string>

namespace zorvan::bench {

class BenchPlatform final : public Platform
{
public:
    BenchPlatform() { Platform::install(this); }
    ~BenchPlatform() override { Platform::install(nullptr); }

    float clock = 30000.0f;
    int messages = 0;
    QString lastMessage;
    QTemporaryDir folder;
    QString folderOverride; // when set, the program's folder instead of `folder`

    float secondsSinceMidnight() override { return clock; }
    QString longDate() override { return QStringLiteral("12 марта 2008 г."); }
    void seedRandom(float seed) override { m_random.seedRandom(seed); }
    float nextRandom() override { return m_random.nextRandom(); }
    QString programFolder() override { return folderOverride.isEmpty() ? folder.path() : folderOverride; }
    void showMessage(QWidget *, const QString &text, const QString &, MessageIcon) override
    {
        ++messages;
        lastMessage = text;
    }

private:
    SystemPlatform m_random;
};

// The resident memory of this process, in kilobytes.
inline long residentKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

} // namespace zorvan::bench
