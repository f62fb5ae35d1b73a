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

#include <QRegularExpression>

namespace zorvan::testing {

class Session
{
public:
    Session() { main.show(); }

    TestPlatform platform;
    DrillState state;
    MainWindow main{state, platform, platform};

    // Opens an exercise from the menu: "mnuTU", "mnuTD" or "mnuSV".
    ExerciseWindow *open(const char *command)
    {
        chooseMenu(main, command);
        return main.exerciseWindow(exerciseOfCommand(command));
    }

    void writeList(const QByteArray &bytes) { writeAll(platform.path(QStringLiteral("Список.txt")), bytes); }
};

// What a pupil who knows the tables would type for a problem as shown:
// "7 x 8 =", "56 : 8 =", "7 + 3 =", "+7 - 4 =", "-7 - 4 =".
inline QString rightAnswer(const QString &problem)
{
    static const QRegularExpression form(QStringLiteral(R"(^([+-]?\d+) ([x:+-]) (\d+) =$)"));
    const QRegularExpressionMatch m = form.match(problem);
    if (!m.hasMatch())
        qFatal("not a problem: %s", qPrintable(problem));
    const int a = m.captured(1).toInt();
    const int b = m.captured(3).toInt();
    const QChar op = m.captured(2).at(0);
    const int result = op == u'x' ? a * b : op == u':' ? a / b : op == u'+' ? a + b : a - b;
    return QString::number(result);
}

// A wrong answer to any problem.
inline QString wrongAnswer(const QString &problem)
{
    return QString::number(rightAnswer(problem).toInt() + 1);
}

inline QString shownProblem(const QWidget *window)
{
    return label(window, "Label4")->text();
}

// The draw that makes a whole-table or test draw land on `entry` of 1..size.
inline float drawFor(int entry, int size)
{
    return (float(entry) - 0.5f) / float(size);
}

} // namespace zorvan::testing
