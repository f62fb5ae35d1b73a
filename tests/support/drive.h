// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Driving the windows as a pupil would: each control found by what it is,
// clicks, typing and Enter, and reading back what the window shows. The
// controls' names are spelled here, and nowhere else in the tests.

#include "drill/controlnames.h"
#include "gui/aboutpanel.h"
#include "gui/exercisewindow.h"
#include "gui/lamp.h"
#include "gui/mainwindow.h"
#include "gui/pictures.h"
#include "platform/offthread.h"
#include "support/exercises.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace zorvan::testing {

// A control of `window` by its control name, for a test that goes through
// them all; the names below say each one once.
template<typename T = QWidget>
T *control(const QWidget *window, const QString &name)
{
    T *found = window->findChild<T *>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

// A control a window has once, found by its name: answerBox(window) is the
// window's answer box.
template<typename T>
struct Control
{
    const char *name;

    T *operator()(const QWidget *window) const { return control<T>(window, QString::fromLatin1(name)); }
    T *operator()(const QWidget &window) const { return (*this)(&window); }
};

// An exercise window: the problem, the answer box, and the correction
// display ("З А П О М Н И !", the problem again and its right answer).
inline constexpr Control<QLabel> problemLabel{names::problemLabel};
inline constexpr Control<QLineEdit> answerBox{names::answerBox};
inline constexpr Control<QLabel> correctionCaption{names::correctionCaption};
inline constexpr Control<QLabel> correctionProblem{names::correctionProblem};
inline constexpr Control<QLineEdit> correctionAnswer{names::correctionAnswer};
// The training frame, "ВСЯ ТАБЛИЦА" of a table window, the pupil picker and "Начать".
inline constexpr Control<QGroupBox> trainingFrame{names::trainingFrame};
inline constexpr Control<QPushButton> wholeTableButton{names::secondButton};
inline constexpr Control<QComboBox> pupilPicker{names::pupilPicker};
inline constexpr Control<QPushButton> startButton{names::startButton};

// The main window: "О программе", its panel, and the two pictures in their frame.
inline constexpr Control<QAction> aboutCommand{names::aboutCommand};
inline constexpr Control<AboutPanel> aboutPanel{names::aboutPanel};
inline constexpr Control<QFrame> picturesFrame{names::picturesFrame};
inline constexpr Control<PictureBox> boyPictureBox{names::boyPicture};
inline constexpr Control<PictureBox> titlePictureBox{names::titlePicture};

inline QString shownProblem(const QWidget *window)
{
    return problemLabel(window)->text();
}

// Training button `index`: a table window's group "2".."9" (0..7), or the
// sums window's range "0 - 10", "0 - 20", "-10+10", "-20+20" (0..3).
inline QPushButton *trainingButton(const QWidget *window, int index)
{
    return control<QPushButton>(window, names::trainingButton(index));
}

// The tests a window offers: a table window's one, and the sums window's
// two, of the range "0 - 20" (unsigned) and of "-20 + 20" (signed).
enum class Test { Table, Unsigned, Signed };

// "ТЕСТИРОВАНИЕ" for `test`.
inline QPushButton *testButton(const QWidget *window, Test test = Test::Table)
{
    return control<QPushButton>(
        window, QString::fromLatin1(test == Test::Signed ? names::secondButton : names::thirdButton));
}

// One button of a window, as a table row names it: trainingButtonOf(5),
// testButtonOf(Test::Signed), ButtonOf(wholeTableButton).
using ButtonOf = std::function<QPushButton *(const QWidget *)>;

inline ButtonOf trainingButtonOf(int index)
{
    return [index](const QWidget *window) { return trainingButton(window, index); };
}

inline ButtonOf testButtonOf(Test test)
{
    return [test](const QWidget *window) { return testButton(window, test); };
}

// Lamp `i` of 0..29, from the left.
inline Lamp *lamp(const QWidget *window, int i)
{
    return control<Lamp>(window, names::lamp(i));
}

// The menu command that opens `exercise`.
inline QAction *menuCommand(const MainWindow &main, Exercise exercise)
{
    const char *name = exercise == Exercise::Multiplication ? names::multiplicationCommand
        : exercise == Exercise::Division                    ? names::divisionCommand
                                                            : names::sumsCommand;
    return control<QAction>(&main, QString::fromLatin1(name));
}

// Chooses a menu command with the mouse, on the menu bar itself.
inline void chooseMenu(MainWindow &main, QAction *command)
{
    QMenuBar *bar = main.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(command).center());
}

// Until what the windows asked of the files (the class list read, a
// record written) has come back to them.
inline bool fileWorkDone()
{
    return QTest::qWaitFor([] { return offThreadResultsDue() == 0; }, 20'000);
}

// Opens an exercise from the menu and returns its window, its class list
// read.
inline ExerciseWindow *open(MainWindow &main, Exercise exercise)
{
    chooseMenu(main, menuCommand(main, exercise));
    fileWorkDone();
    return main.exerciseWindow(exercise);
}

// Chooses "О программе" from the menu.
inline void chooseAbout(MainWindow &main)
{
    chooseMenu(main, aboutCommand(main));
}

// Clicks, keys and the picker.

inline void click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

// Keys go where the keyboard sends them: to the window's focused control.
inline QWidget *keyTarget(QWidget *window)
{
    QWidget *focus = window->focusWidget();
    return focus ? focus : window;
}

// Types `text` key by key, letters of any alphabet included.
inline void type(QWidget *window, const QString &text)
{
    for (const QChar c : text) {
        QWidget *target = keyTarget(window);
        if (c.unicode() < 0x80)
            QTest::keyClick(target, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key(c.toUpper().unicode()), QString(c),
                                Qt::NoModifier);
    }
}

// Enter, and until the test it may end is in the journal.
inline void pressEnter(QWidget *window)
{
    QTest::keyClick(keyTarget(window), Qt::Key_Return);
    fileWorkDone();
}

inline void answer(QWidget *window, const QString &text)
{
    type(window, text);
    pressEnter(window);
}

// Picks entry `row` of the pupil picker from its list with the arrow keys.
inline void choosePupil(QWidget *window, int row)
{
    QComboBox *picker = pupilPicker(window);
    picker->setFocus();
    while (picker->currentIndex() < row)
        QTest::keyClick(picker, Qt::Key_Down);
}

// Sets `test` up with its button, chooses list entry `pupil` and presses
// "Начать".
inline void startTest(QWidget *window, int pupil = 0, Test test = Test::Table)
{
    click(testButton(window, test));
    choosePupil(window, pupil);
    click(startButton(window));
}

} // namespace zorvan::testing

Q_DECLARE_METATYPE(zorvan::testing::Test)
Q_DECLARE_METATYPE(zorvan::testing::ButtonOf)
