// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The outside world for measuring: the production generator, a clock that
// moves only when told, a temporary folder, and message boxes that are
// counted instead of shown (a box would wait for a user).

#include "gui/messageboxes.h"
#include "platform/environment.h"

#include <QTemporaryDir>

#include <fstream>
#include <string>

namespace zorvan::bench {

class BenchPlatform final : public Environment, public MessageBoxes
{
public:
    float clock = 30000.0f;
    std::chrono::milliseconds steady{1'000'000};
    int messages = 0;
    QString lastMessage;
    QTemporaryDir folder;
    QString folderOverride; // when set, the class folder instead of `folder`

    float secondsSinceMidnight() override { return clock; }
    std::chrono::milliseconds steadyTime() override { return steady; }
    QDate today() override { return QDate(2008, 3, 12); }
    QLocale locale() override { return QLocale::c(); }
    QString computerName() override { return QStringLiteral("bench"); }
    void seedRandom(float seed) override { m_random.seedRandom(seed); }
    float nextRandom() override { return m_random.nextRandom(); }
    files::Folder classFolder() override
    {
        return files::Folder::at(folderOverride.isEmpty() ? folder.path() : folderOverride);
    }
    void show(QWidget * /*parent*/, const QString &text, const QString & /*title*/,
              MessageIcon /*icon*/) override
    {
        ++messages;
        lastMessage = text;
    }

private:
    SystemEnvironment m_random{files::Folder{}};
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
