// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drill/classlistnotices.h"
#include "drill/drill.h"

#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zorvan {

class AnswerLogWriter;
class LogWarnings;
class Lamp;
class MessageBoxes;
class ReadAloud;

// An exercise window, any of the three: the mode buttons its exercise
// lists, the problem and the answer box, the correction display, the pupil
// picker with "Начать" and the row of 30 lamps. It shows what its Drill
// holds, hands it the buttons and every Enter, and shows the boxes a
// finished test or a file problem calls for.
class ExerciseWindow final : public QWidget
{
    Q_OBJECT

public:
    ExerciseWindow(const ExerciseDefinition &exercise, DrillState &state, Environment &environment,
                   AnswerLogWriter &answerLog, LogWarnings &logWarnings, MessageBoxes &messages);
    ~ExerciseWindow() override;

    // The window's fixed size.
    static constexpr QSize sizeInTwips{4305, 5505};

    const Drill &drill() const { return m_drill; }

    // The load step: the generator seeded, the bank filled, the class list
    // read into the picker away from the interface (with a message if it
    // could not be read, or if lines of it were shortened and `notices` has
    // not told of that yet).
    void load(ClassListNotices &notices);

    // Places the window, frame and all, in the middle of the screen that
    // shows the main window; for its first showing.
    void centreOnScreen(const QWidget *mainWindow);

Q_SIGNALS:
    // The user closed the window with its close box.
    void closedByUser();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildDisplay();
    void buildPicker();
    void buildLamps();
    void buildModeButtons();

    void handleModeButton(const ModeAction &action);
    void handleStart();
    void handleEnter();
    void showFinishedTest(const TestResult &result);

    // Brings the controls in line with the drill.
    void render(AnswerBoxChange answerBox);

    Drill m_drill;
    LogWarnings &m_logWarnings;
    bool m_resultsComing = false; // a finished test's record is being saved
    MessageBoxes &m_messages;

    QList<QPushButton *> m_modeButtons;
    QLabel *m_problemLabel = nullptr;
    QLineEdit *m_answerEdit = nullptr;
    QLabel *m_correctionCaption = nullptr;
    QLabel *m_correctionProblem = nullptr;
    QLineEdit *m_correctionAnswer = nullptr;
    QComboBox *m_pupilPicker = nullptr;
    QPushButton *m_startButton = nullptr;
    std::array<Lamp *, files::testLength> m_lamps{};
    ReadAloud *m_readAloud = nullptr;
};

} // namespace zorvan
