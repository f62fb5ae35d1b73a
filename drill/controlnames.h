// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The names the windows and their controls carry as their objectName, the
// names the program's description and its tests know them by. Declared
// here once; the code itself uses descriptive names.
namespace zorvan::names {

// Windows.
inline constexpr char mainWindow[] = "Form4";
inline constexpr char multiplicationWindow[] = "Form1";
inline constexpr char divisionWindow[] = "Form2";
inline constexpr char sumsWindow[] = "Form3";

// The main window.
inline constexpr char multiplicationCommand[] = "mnuTU";
inline constexpr char divisionCommand[] = "mnuTD";
inline constexpr char sumsCommand[] = "mnuSV";
inline constexpr char aboutCommand[] = "mnuAbout";
inline constexpr char picturesFrame[] = "Frame1";
inline constexpr char boyPicture[] = "Image1";
inline constexpr char titlePicture[] = "Image2";
inline constexpr char aboutPanel[] = "Label1";

// An exercise window.
inline constexpr char trainingFrame[] = "Frame2";
inline constexpr char secondButton[] = "Command2"; // "ВСЯ ТАБЛИЦА", or a test of the sums window
inline constexpr char thirdButton[] = "Command3";  // "ТЕСТИРОВАНИЕ"
inline constexpr char unsignedTestFrame[] = "Frame3";
inline constexpr char signedTestFrame[] = "Frame4";
inline constexpr char startButton[] = "Command5";
inline constexpr char problemLabel[] = "Label4";
inline constexpr char answerBox[] = "Text1";
inline constexpr char correctionCaption[] = "Label3";
inline constexpr char correctionProblem[] = "Label2";
inline constexpr char correctionAnswer[] = "Text2";
inline constexpr char pupilPicker[] = "Combo1";

// The practice window. Its problem, answer box, correction, picker and
// "Начать" carry the exercise window's names above.
inline constexpr char practiceWindow[] = "practiceWindow";
inline constexpr char practiceMultiplication[] = "practiceMultiplication";
inline constexpr char practiceDivision[] = "practiceDivision";
inline constexpr char practiceSums[] = "practiceSums";
inline constexpr char practiceReading[] = "practiceReading";
inline constexpr char practiceProgress[] = "practiceProgress";
inline constexpr char practiceMyFacts[] = "practiceMyFacts";
// The tick after a right answer.
inline constexpr char practiceTick[] = "practiceTick";
// «Мои примеры»: the window, the pupil's «наизусть N из M», the grid and its legend.
inline constexpr char myFactsWindow[] = "myFactsWindow";
inline constexpr char myFactsCount[] = "myFactsCount";
inline constexpr char myFactsGrid[] = "myFactsGrid";
inline constexpr char myFactsLegend[] = "myFactsLegend";

// Training button i and lamp i.
inline QString trainingButton(int i)
{
    return QStringLiteral("Command1(%1)").arg(i);
}
inline QString lamp(int i)
{
    return QStringLiteral("Shape1(%1)").arg(i);
}

} // namespace zorvan::names
