#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace zorvan {

using Integer = std::int16_t;

// A flag holds 0 for false and -1 for true.
inline constexpr Integer True = -1;
inline constexpr Integer False = 0;

// The drill variables the three exercise windows share. One record exists
// for the whole run; loading or unloading a window resets none of it, so a
// flag or a count set in one window is still there in the next.
struct DrillState
{
    std::array<QString, 131> problemText;   // bank of the table window, entries 1..128
    std::array<QString, 131> answerText;    // the right answer of each bank entry
    QString expectedAnswer;                 // right answer of the sum shown
    Integer problemIndex = 0;               // bank entry shown
    Integer groupIndex = 0;                 // training group 0..7 of a table window
    Integer testMode = False;
    Integer wholeTable = False;
    Integer answeredCount = 0;              // answers scored in the test; the next lamp
    Integer errorCount = 0;
    Integer percentScore = 0;
    QString pupilName;
    std::array<QString, 31> errorProblems;  // slots 1..errorCount, as displayed
    float startTime = 0.0f;                 // seconds since midnight at "Начать"
    QString gradeText;
    Integer elapsedMinutes = 0;
    Integer elapsedSeconds = 0;
    QString errorHeading;
    Integer operandA = 0;
    Integer operandB = 0;
    Integer rangeMax = 0;
    Integer operationKind = 0;
    QString signText1;
    QString signText2;
    Integer signedMode = False;
};

namespace Module1 {

// The one shared record.
DrillState &drill();

// Back to the state of program start; for tests, which run many "programs"
// in one process.
void resetDrill();

} // namespace Module1

} // namespace zorvan
