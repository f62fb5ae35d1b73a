// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/exercise.h"

#include "drill/controlnames.h"
#include "files/journal.h"
#include "files/journalnames.h"

#include <QCoreApplication>

namespace zorvan {

namespace {

// Font families shared by the three layouts below.
const QString msSansSerif = QStringLiteral("MS Sans Serif");
const QString arial = QStringLiteral("Arial");
const QString timesNewRoman = QStringLiteral("Times New Roman");

// Object names come in as Latin-1 C strings; this turns them into QString for the layout structs.
QString name(const char *objectName)
{
    return QString::fromLatin1(objectName);
}

// Takes its arguments in ButtonLayout's field order, so each call below reads in the same order as
// the struct.
ButtonLayout button(const QString &objectName, const QString &frame, const QRect &geometry,
                    const QString &caption, const FontStyle &font, ModeAction action,
                    const QString &accessibleName)
{
    return ButtonLayout{objectName, frame, geometry, caption, font, action, accessibleName};
}

// The multiplication and the division window share one layout: training
// buttons "2" to "9", "ВСЯ ТАБЛИЦА" in front of the training frame, and one
// test below the problem. `trainingName` names a training button for a
// screen reader, with %1 for its number.
ExerciseDefinition tableWindow(Exercise exercise, const char *objectName, const QString &journal,
                               ProblemSource source, Shortening shortening, bool emptyEnterLeavesCorrection,
                               bool iconOnlyAfterWrong, const QString &trainingName)
{
    // testRanges is not set here because the table windows draw from a bank, which has no ranges.
    ExerciseDefinition d{.exercise = exercise,
                         .objectName = name(objectName),
                         .journalFileName = journal,
                         .source = source,
                         .shortening = shortening,
                         .emptyEnterLeavesCorrection = emptyEnterLeavesCorrection,
                         .resultsIconOnlyAfterWrongLastAnswer = iconOnlyAfterWrong};
    // The training frame is 4095 twips wide and holds the eight group buttons and nothing else.
    d.frames << FrameLayout{name(names::trainingFrame),
                            QCoreApplication::translate("zorvan::Exercise", "Тренировка"),
                            QRect(120, 120, 4095, 1575), FontStyle{msSansSerif}};
    // Button i drills group i and is captioned i + 2. It stands 120 + 480·i twips from the frame's
    // left edge and is 495 wide, so each button overlaps its neighbour by 15 twips. For example, i
    // = 7 gives left 3480 and caption "9".
    for (int i = 0; i < 8; ++i) {
        d.modeButtons << button(names::trainingButton(i), name(names::trainingFrame),
                                QRect(120 + 480 * i, 300, 495, 495), QString::number(i + 2),
                                FontStyle{arial, 18, true}, {ModeAction::Training, i},
                                trainingName.arg(i + 2));
    }
    // One font serves both the whole-table button and the test button.
    const FontStyle captionFont{timesNewRoman, 12, true};
    // An empty frame name puts the button on the window itself, below the training frame, at y
    // 1080.
    d.modeButtons << button(name(names::secondButton), QString(), QRect(240, 1080, 3855, 495),
                            QCoreApplication::translate("zorvan::Exercise", "ВСЯ ТАБЛИЦА"), captionFont,
                            {ModeAction::WholeTable, 0},
                            QCoreApplication::translate("zorvan::Exercise", "Вся таблица"));
    // A table window has one test, so its Test action uses index 0.
    d.modeButtons << button(name(names::thirdButton), QString(), QRect(240, 4080, 3855, 495),
                            QCoreApplication::translate("zorvan::Exercise", "ТЕСТИРОВАНИЕ"), captionFont,
                            {ModeAction::Test, 0},
                            QCoreApplication::translate("zorvan::Exercise", "Тестирование"));
    // The rectangles follow DisplayLayout's order: problem, answer, correction caption, correction
    // problem, correction answer. The digits are 36 points, larger than the sums' 30.
    d.display = DisplayLayout{QRect(240, 1770, 2895, 855), QRect(3120, 1770, 975, 855),
                              QRect(840, 2640, 2655, 375), QRect(240, 3120, 2895, 855),
                              QRect(3120, 3120, 975, 855), 36};
    return d;
}

// Four training ranges, and two tests in frames of their own: "0 - 20" on
// the left, "-20 + 20" on the right.
ExerciseDefinition sumsWindow()
{
    // testRanges is indexed by the Test action's index. Index 0 is the signed range, which the
    // signed frame's button uses. Index 1 is the unsigned range, which the unsigned frame's button
    // uses.
    ExerciseDefinition d{.exercise = Exercise::Sums,
                         .objectName = name(names::sumsWindow),
                         .journalFileName = QString::fromUtf16(files::sumsJournalName),
                         .source = ProblemSource::SumGenerator,
                         .shortening = Shortening::AllButLastTwo,
                         .emptyEnterLeavesCorrection = false,
                         .resultsIconOnlyAfterWrongLastAnswer = false,
                         .testRanges = {problems::signedTestRange, problems::unsignedTestRange}};
    // Both test frames share this bold 8.25-point title font. The training frame keeps FontStyle's
    // default size.
    const FontStyle frameFont{msSansSerif, 8.25, true};
    d.frames << FrameLayout{name(names::trainingFrame),
                            QCoreApplication::translate("zorvan::Exercise", "Тренировка"),
                            QRect(120, 120, 4095, 1095), FontStyle{msSansSerif}}
             << FrameLayout{name(names::unsignedTestFrame), QStringLiteral("0 - 20"),
                            QRect(120, 1200, 2055, 855), frameFont,
                            QCoreApplication::translate("zorvan::Exercise", "Тест от 0 до 20")}
             << FrameLayout{name(names::signedTestFrame), QStringLiteral("-20 + 20"),
                            QRect(2280, 1200, 1935, 855), frameFont,
                            QCoreApplication::translate("zorvan::Exercise", "Тест от минус 20 до плюс 20")};
    // Caption i and screen-reader name i below belong to the training button whose action index is
    // i.
    const QStringList ranges{QStringLiteral("0 - 10"), QStringLiteral("0 - 20"), QStringLiteral("-10+10"),
                             QStringLiteral("-20+20")};
    const QStringList trainingNames{
        QCoreApplication::translate("zorvan::Exercise", "Тренировка от 0 до 10"),
        QCoreApplication::translate("zorvan::Exercise", "Тренировка от 0 до 20"),
        QCoreApplication::translate("zorvan::Exercise", "Тренировка от минус 10 до плюс 10"),
        QCoreApplication::translate("zorvan::Exercise", "Тренировка от минус 20 до плюс 20")};
    // The range buttons step 960 twips and are 975 wide. For example, i = 3 gives left 3000 and
    // right edge 3975, inside the 4095-twip frame.
    for (int i = 0; i < 4; ++i) {
        d.modeButtons << button(names::trainingButton(i), name(names::trainingFrame),
                                QRect(120 + 960 * i, 360, 975, 495), ranges.at(i), FontStyle{arial, 12, true},
                                {ModeAction::Training, i}, trainingNames.at(i));
    }
    const FontStyle testFont{timesNewRoman, 9.75, true};
    // The two test buttons have the same geometry because each one is placed relative to its own
    // frame. thirdButton stands in the unsigned frame and takes range 1. secondButton stands in
    // the signed frame and takes range 0.
    d.modeButtons
        << button(name(names::thirdButton), name(names::unsignedTestFrame), QRect(120, 240, 1815, 495),
                  QCoreApplication::translate("zorvan::Exercise", "ТЕСТИРОВАНИЕ"), testFont,
                  {ModeAction::Test, 1},
                  QCoreApplication::translate("zorvan::Exercise", "Тестирование от 0 до 20"))
        << button(name(names::secondButton), name(names::signedTestFrame), QRect(120, 240, 1815, 495),
                  QCoreApplication::translate("zorvan::Exercise", "ТЕСТИРОВАНИЕ"), testFont,
                  {ModeAction::Test, 0},
                  QCoreApplication::translate("zorvan::Exercise", "Тестирование от минус 20 до плюс 20"));
    // The sums' display stands lower, from y 2160, because the two test frames take the space from
    // 1200 to 2055. Its digits are 30 points.
    d.display = DisplayLayout{QRect(240, 2160, 2895, 735), QRect(3120, 2160, 975, 735),
                              QRect(960, 3120, 2655, 375), QRect(240, 3600, 2895, 735),
                              QRect(3120, 3600, 975, 735), 30};
    return d;
}

} // namespace

// The table sources return the address of the bank their function hands back. The sums' generator
// has no bank, so its case and any value outside the three reach nullptr.
const problems::TableBank *bankOf(ProblemSource source)
{
    switch (source) {
    case ProblemSource::MultiplicationBank:
        return &problems::multiplicationBank();
    case ProblemSource::DivisionBank:
        return &problems::divisionBank();
    case ProblemSource::SumGenerator:
        break;
    }
    return nullptr;
}

// The array is filled on the first call and kept, so each translate() here runs once. It is
// indexed by the enum's value, so its entries must follow the order of Exercise. at() throws for a
// value past the third.
const ExerciseDefinition &definition(Exercise exercise)
{
    static const std::array<ExerciseDefinition, 3> definitions{
        // The multiplication window: Enter leaves the correction even with
        // an empty box, and the results box shows its icon only after a
        // wrong last answer.
        tableWindow(Exercise::Multiplication, names::multiplicationWindow,
                    QString::fromUtf16(files::multiplicationJournalName), ProblemSource::MultiplicationBank,
                    Shortening::FirstFive, true, true,
                    QCoreApplication::translate("zorvan::Exercise", "Тренировка: таблица умножения на %1")),
        tableWindow(Exercise::Division, names::divisionWindow, QString::fromUtf16(files::divisionJournalName),
                    ProblemSource::DivisionBank, Shortening::AllButLast, false, false,
                    QCoreApplication::translate("zorvan::Exercise", "Тренировка: деление на %1")),
        sumsWindow(),
    };
    // std::size_t(exercise) turns the enum into its position in the array, for example Sums gives
    // 2.
    return definitions.at(std::size_t(exercise));
}

// AllButLastTwo leaves the switch, and so does any value the switch does not list. Both end in
// withoutLastTwo, so every input gets a shortened text.
QString shortProblemText(Shortening shortening, const QString &problem)
{
    switch (shortening) {
    case Shortening::FirstFive:
        return files::firstFiveCharacters(problem);
    case Shortening::AllButLast:
        return files::withoutLastCharacter(problem);
    case Shortening::AllButLastTwo:
        break;
    }
    return files::withoutLastTwo(problem);
}

} // namespace zorvan
