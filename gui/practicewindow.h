// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drill/answerlogwriter.h"
#include "drill/practice.h"
#include "files/pupillist.h"
#include "records/practice.h"

#include <QWidget>

#include <chrono>
#include <memory>
#include <optional>
#include <utility>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace zorvan {

class Environment;
class LogWarnings;
class MyFactsWindow;
class MessageBoxes;
class ReadAloud;

// «Повторение»: a pupil picks their name and an exercise, and practises
// the facts they miss in a session built from their own answers (see
// drill/practice.h, records/practice.h). It has the exercise windows'
// problem, answer box and correction, and shows the session's end in a
// box. It only renders what its Practice says.
class PracticeWindow final : public QWidget
{
    Q_OBJECT

public:
    PracticeWindow(Environment &environment, MessageBoxes &messages);
    ~PracticeWindow() override;

    // The answer log the sessions write to.
    AnswerLogWriter &answerLog() { return m_answerLog; }

    static constexpr QSize sizeInTwips{4305, 5505};
    // How long the tick after a right answer shows before the next
    // problem, unless Enter goes on sooner.
    static constexpr std::chrono::milliseconds tickTime{600};

    // Reads the class list into the picker, away from the interface, with
    // a box when there is no name to choose.
    void load();

private:
    // The pupil and the exercise chosen; a box says which is missing.
    std::optional<std::pair<QString, Exercise>> choice();
    void showPupilList(const files::PupilListRead &list);
    void handleStart();
    void handleMyFacts();
    void handleEnter();
    // The pupil's history is read: the session begins.
    void beginSession(const QString &pupil, Exercise exercise, const records::PracticeRead &read);
    // What an Enter, or the end of the time, did.
    void render(const PracticeStep &step);
    void finishSession(const PracticeStep &step);
    static QString allRightText();
    // A right answer: the tick beside it, then the next problem.
    void showTick();
    void endTick();
    // Brings the controls in line with the session.
    void render();
    // The problem on show, the progress and the correction.
    void renderProblem();

    Environment &m_environment;
    MessageBoxes &m_messages;

    QComboBox *m_pupilPicker = nullptr;
    QButtonGroup *m_exerciseButtons = nullptr;
    QPushButton *m_startButton = nullptr;
    QPushButton *m_myFactsButton = nullptr;
    QLabel *m_progress = nullptr;
    QLabel *m_problemLabel = nullptr;
    QLineEdit *m_answerEdit = nullptr;
    QLabel *m_correctionCaption = nullptr;
    QLabel *m_correctionProblem = nullptr;
    QLineEdit *m_correctionAnswer = nullptr;
    QLabel *m_tick = nullptr;
    // The tick is on show, over the problem just answered, which stays.
    bool m_ticking = false;
    int m_ticks = 0; // ticks shown: the one a timer ends, if still on show
    QTimer *m_timeLimit = nullptr;
    QLabel *m_readingLabel = nullptr;
    bool m_reading = false; // the pupil's history is being read
    ReadAloud *m_readAloud = nullptr;

    AnswerLogWriter m_answerLog;
    LogWarnings *m_logWarnings; // its failure told
    Practice m_practice;
    std::unique_ptr<MyFactsWindow> m_myFacts;
    // Every answer of the exercise read before the session, for the
    // pupil's «наизусть» before and after it.
    records::Fluency m_fluency;
    QString m_assignmentWords; // «Задание учителя: ×6, ×7» while it steers the session
};

} // namespace zorvan
