// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One run of the program for a test: the scripted outside world, the main
// window on the screen, and the way to an exercise window through its menu.

#include "drill/drillstate.h"
#include "gui/mainwindow.h"
#include "gui/startup.h"
#include "support/drive.h"
#include "support/fsfaults.h"
#include "support/testplatform.h"

namespace zorvan::testing {

class Session
{
public:
    Session() { main.show(); }

    TestPlatform platform;
    DrillState state;
    MainWindow main{state, platform, platform};

    // Opens an exercise from the menu.
    ExerciseWindow *open(Exercise exercise) { return testing::open(main, exercise); }

    // Until the answers given so far are in the answer log.
    void waitForAnswerLog() { main.answerLog().waitForAppends(); }

    void writeList(const QByteArray &bytes) { writeAll(platform.path(QStringLiteral("Список.txt")), bytes); }
};

} // namespace zorvan::testing
