// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "files/answerlog.h"

#include <QList>
#include <QString>
#include <QTime>

#include <array>
#include <chrono>

namespace zorvan {

// The drill variables the three exercise windows share. The program makes
// one when it starts and hands it to every exercise window; it outlives
// them all, so a range, a flag or a count set in one window is still there
// in the next until something sets it again. The problem on show is not
// here: each window draws its own and answers only that (see Drill).
struct DrillState
{
    int groupIndex = 0; // training group 0..7 of a table window
    bool testMode = false;
    bool wholeTable = false;
    int answeredCount = 0; // answers scored in the test; the next lamp
    int errorCount = 0;
    QString pupilName;
    std::array<QString, 31> errorProblems;  // slots 1..errorCount, as displayed
    std::chrono::milliseconds startTime{0}; // the steady clock at "Начать"
    QTime startTimeOfDay;                   // and the time of day, which the answer log gives
    QList<files::Answer> testAnswers;       // the test's answers so far, for the answer log
    int rangeMax = 0;
    QString signText2; // the sums' second sign, which an unsigned range leaves as it was
    bool signedMode = false;
};

} // namespace zorvan
