// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "files/journalnames.h"
#include "problems/sums.h"
#include "problems/tables.h"

#include <QList>
#include <QRect>
#include <QString>

#include <array>

namespace zorvan {

// The exercises are named where their journals are.
using files::allExercises;
using files::Exercise;

// What a mode button does: a training group or range, the whole-table
// drill, or one of the window's tests.
struct ModeAction
{
    enum Kind { Training, WholeTable, Test };
    Kind kind = Training;
    int index = 0; // the training group or range, or which test
};

enum class ProblemSource { MultiplicationBank, DivisionBank, SumGenerator };

// The bank a table's problems come from; none for the sums' generator.
const problems::TableBank *bankOf(ProblemSource source);

// How the journal's error line shortens a problem as it was shown.
enum class Shortening {
    FirstFive,     // "2 x 3 =" -> "2 x 3"
    AllButLast,    // "12 : 3 =" -> "12 : 3 ", the blank stays
    AllButLastTwo, // "7 + 3 =" -> "7 + 3"
};

// A font of the layout: a family at a size in points.
struct FontStyle
{
    QString family;
    double points = 8.25;
    bool bold = false;
    bool italic = false;
};

// Positions and sizes of the layout are in twips (1/1440 inch), from the top
// left corner of the window's client area or of the enclosing frame.
struct FrameLayout
{
    QString name; // objectName
    QString title;
    QRect geometry;
    FontStyle font;
    QString accessibleName{}; // when the title alone says too little
};

struct ButtonLayout
{
    QString name;  // objectName
    QString frame; // objectName of the frame it stands in; empty: the window
    QRect geometry;
    QString caption;
    FontStyle font;
    ModeAction action;
    QString accessibleName; // what a screen reader calls it
};

// Where the problem, the answer box and the correction display stand.
struct DisplayLayout
{
    QRect problem, answer, correctionCaption, correctionProblem, correctionAnswer;
    int digitPoints = 0;
};

// Everything that sets one exercise apart from the others: its texts, its
// problems, its journal, the two places where its rules differ, and its
// window's mode buttons. The three windows are one implementation that
// reads this.
struct ExerciseDefinition
{
    Exercise exercise; // its caption: exerciseCaption()
    QString objectName;
    QString journalFileName;
    ProblemSource source;
    Shortening shortening;
    // Enter with an empty answer box leaves the correction display (it is
    // otherwise held back, like every Enter with an empty box).
    bool emptyEnterLeavesCorrection;
    // The results box shows its icon only when the last answer was wrong
    // (otherwise always).
    bool resultsIconOnlyAfterWrongLastAnswer;
    // The range each test sets, for a source that has ranges.
    QList<problems::SumRange> testRanges{};

    // The window's buttons and frames, in the order Tab takes the buttons.
    QList<FrameLayout> frames{};
    QList<ButtonLayout> modeButtons{};
    DisplayLayout display{};
};

// An exercise's layout and texts, in the language the program shows, which
// is chosen once before the first window: made at the first call. What the
// files hold names an exercise in files/answerlog.h and files/journalnames.h.
const ExerciseDefinition &definition(Exercise exercise);

// A problem as the journal's error line gives it.
QString shortProblemText(Shortening shortening, const QString &problem);

} // namespace zorvan
