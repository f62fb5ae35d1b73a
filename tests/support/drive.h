// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Driving the windows as a pupil would: clicks, typing and Enter, and
// reading back what the window shows.

#include "drill/controlnames.h"
#include "gui/exercisewindow.h"
#include "gui/lamp.h"
#include "gui/mainwindow.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

namespace zorvan::testing {

// A control of `window` by its control name, e.g. "Text1" or "Shape1(29)".
template<typename T = QWidget>
T *control(const QWidget *window, const QString &name)
{
    T *found = window->findChild<T *>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

inline QLabel *label(const QWidget *window, const char *name)
{
    return control<QLabel>(window, QString::fromLatin1(name));
}

inline QLineEdit *answerBox(const QWidget *window)
{
    return control<QLineEdit>(window, QStringLiteral("Text1"));
}

inline Lamp *lamp(const QWidget *window, int i)
{
    return control<Lamp>(window, QStringLiteral("Shape1(%1)").arg(i));
}

inline QPushButton *button(const QWidget *window, const QString &name)
{
    return control<QPushButton>(window, name);
}

inline QPushButton *trainingButton(const QWidget *window, int index)
{
    return button(window, QStringLiteral("Command1(%1)").arg(index));
}

inline void click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

// The exercise a menu command opens: "mnuTU", "mnuTD" or "mnuSV".
inline Exercise exerciseOfCommand(const QByteArray &command)
{
    return command == names::multiplicationCommand ? Exercise::Multiplication
        : command == names::divisionCommand        ? Exercise::Division
                                                   : Exercise::Sums;
}

// Chooses a menu command with the mouse, on the menu bar itself.
inline void chooseMenu(MainWindow &main, const char *command)
{
    QMenuBar *bar = main.menuBar();
    QAction *action = main.findChild<QAction *>(QString::fromLatin1(command));
    if (!action)
        qFatal("no menu command %s", command);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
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

inline void pressEnter(QWidget *window)
{
    QTest::keyClick(keyTarget(window), Qt::Key_Return);
}

inline void answer(QWidget *window, const QString &text)
{
    type(window, text);
    pressEnter(window);
}

// Picks entry `row` of the pupil picker from its list with the arrow keys.
inline void choosePupil(QWidget *window, int row)
{
    auto *picker = control<QComboBox>(window, QStringLiteral("Combo1"));
    picker->setFocus();
    while (picker->currentIndex() < row)
        QTest::keyClick(picker, Qt::Key_Down);
}

// Sets a test up with its test button, chooses list entry `pupil` and
// presses "Начать".
inline void startTest(QWidget *window, int pupil = 0, const char *testButton = "Command3")
{
    click(button(window, QString::fromLatin1(testButton)));
    choosePupil(window, pupil);
    click(button(window, QStringLiteral("Command5")));
}

} // namespace zorvan::testing
