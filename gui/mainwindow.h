// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drill/answerlogwriter.h"
#include "drill/classlistnotices.h"
#include "drill/exercise.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <cstdint>

class QAction;

namespace zorvan {

class AboutPanel;
class Environment;
class ExerciseWindow;
class LogWarnings;
class MessageBoxes;
struct DrillState;

// The start-up window: the menu that opens the three exercises and the
// About panel, above two pictures. At most one exercise window is open at
// a time; choosing an exercise opens its window and closes the others.
class MainWindow final : public QMainWindow
{
    Q_OBJECT

public:
    // The drill state, the environment and the message boxes are the
    // program's; they outlive the window and every exercise window.
    MainWindow(DrillState &state, Environment &environment, MessageBoxes &messages);
    ~MainWindow() override;

    // The fixed size of the client area below the menu bar.
    static constexpr QSize clientSizeInTwips{6540, 3180};

    void openExercise(Exercise exercise);
    void toggleAbout();

    // The exercise window that is open, if that exercise's is.
    ExerciseWindow *exerciseWindow(Exercise exercise) const;

    // Uses of "О программе" and clicks on the panel, as a 16-bit count: the
    // panel shows while it is odd.
    int aboutClicks() const { return m_aboutClicks; }
    // The run's answer log, which every exercise window writes through.
    AnswerLogWriter &answerLog() { return m_answerLog; }

    // The About text, six lines separated by CR LF.
    static QString aboutText();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void closeExercise(Exercise exercise);
    void hideAboutOnClick();
    void countAboutClick();

    DrillState &m_state;
    Environment &m_environment;
    MessageBoxes &m_messages;

    std::array<QPointer<ExerciseWindow>, 3> m_exercises;
    ClassListNotices m_listNotices; // for the whole run, like the drill state
    AnswerLogWriter m_answerLog;    // the same; it outlives the exercise windows
    LogWarnings *m_logWarnings;     // its failure told
    std::int16_t m_aboutClicks = 0;
    AboutPanel *m_aboutPanel = nullptr;
};

} // namespace zorvan
