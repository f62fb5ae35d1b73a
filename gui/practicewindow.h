// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drill/answerlogwriter.h"
#include "drill/answertimer.h"
#include "records/practice.h"

#include <QWidget>

#include <chrono>
#include <memory>
#include <optional>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace zorvan {

class Environment;
class MessageBoxes;
class ReadAloud;

// «Повторение»: a pupil picks their name and an exercise, and practises
// the facts they miss in a session built from their own answers (see
// records/practice.h). It has the exercise windows' problem, answer box
// and correction, and shows the session's end in a box.
class PracticeWindow final : public QWidget
{
    Q_OBJECT

public:
    PracticeWindow(Environment &environment, MessageBoxes &messages);
    ~PracticeWindow() override;

    // The answer log the sessions write to.
    AnswerLogWriter &answerLog() { return m_answerLog; }

    static constexpr QSize sizeInTwips{4305, 5115};

    // Reads the class list into the picker, with a box when there is no
    // name to choose.
    void load();

private:
    void handleStart();
    void handleEnter();
    void finishSession();
    // The folders whose journals and answer logs hold the pupil's history.
    QList<files::Folder> historyFolders() const;
    // Brings the controls in line with the session.
    void render();
    void showProblem();
    void logAnswer(const records::PracticeOutcome &outcome, const QString &typed);

    Environment &m_environment;
    MessageBoxes &m_messages;

    QComboBox *m_pupilPicker = nullptr;
    QButtonGroup *m_exerciseButtons = nullptr;
    QPushButton *m_startButton = nullptr;
    QLabel *m_problemLabel = nullptr;
    QLineEdit *m_answerEdit = nullptr;
    QLabel *m_correctionCaption = nullptr;
    QLabel *m_correctionProblem = nullptr;
    QLineEdit *m_correctionAnswer = nullptr;
    QTimer *m_timeLimit = nullptr;
    ReadAloud *m_readAloud = nullptr;

    std::unique_ptr<records::PracticeSession> m_session;
    QString m_pupil;
    Exercise m_exercise = Exercise::Multiplication;
    std::chrono::milliseconds m_sessionStart{0};
    QTime m_sessionStartTime; // of day, for the answer log
    AnswerTimer m_timer;
    AnswerLogWriter m_answerLog;
};

} // namespace zorvan
