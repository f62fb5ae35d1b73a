// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>
#include <chrono>

namespace zorvan {

// The drill variables the three exercise windows share. The program makes
// one when it starts and hands it to every exercise window; it outlives
// them all, so a range, a flag or a count set in one window is still there
// in the next until something sets it again.
struct DrillState
{
    std::array<QString, 131> problemText; // bank of the table window, entries 1..128
    std::array<QString, 131> answerText;  // the right answer of each bank entry
    QString expectedAnswer;               // right answer of the sum shown
    int problemIndex = 0;                 // bank entry shown
    int groupIndex = 0;                   // training group 0..7 of a table window
    bool testMode = false;
    bool wholeTable = false;
    int answeredCount = 0; // answers scored in the test; the next lamp
    int errorCount = 0;
    int percentScore = 0;
    QString pupilName;
    std::array<QString, 31> errorProblems;  // slots 1..errorCount, as displayed
    std::chrono::milliseconds startTime{0}; // the steady clock at "Начать"
    QString gradeText;
    int elapsedMinutes = 0;
    int elapsedSeconds = 0;
    QString errorHeading;
    int operandA = 0;
    int operandB = 0;
    int rangeMax = 0;
    int operationKind = 0;
    QString signText1;
    QString signText2;
    bool signedMode = false;
};

} // namespace zorvan
