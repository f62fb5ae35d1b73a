// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drill/answertimer.h"
#include "drill/drillstate.h"
#include "drill/exercise.h"
#include "drill/results.h"
#include "files/journal.h"
#include "files/journalformat.h"
#include "files/pupillist.h"
#include "problems/fact.h"

#include <QString>

#include <array>
#include <chrono>
#include <functional>
#include <optional>

class QObject;

namespace zorvan {

class AnswerLogWriter;
class Environment;

enum class LampState { Unlit, Right, Wrong };

// What becomes of the answer box after a step.
enum class AnswerBoxChange {
    Keep,          // as the pupil left it
    Clear,         // emptied
    ClearAndFocus, // emptied, with the focus in it for the next problem
};

// How long the results box waits for a test's record to be written.
inline constexpr std::chrono::milliseconds recordPatience{15'000};

// A finished test: what the results box says and what the journal got.
struct TestResult
{
    QString resultsText; // the three lines of "Итоги тестирования"
    bool informationIcon = false;
    files::TestRecord record;
    bool saved = false;
    // When the record could not be saved: which journal, and why;
    // and the reason alone.
    QString unsavedWarning;
    QString unsavedReason;
    // When another computer was seen writing into this computer's folder
    // (sharedFolderWarning() in platform/computerfolder.h).
    QString sharedWarning;
};

// What one Enter did.
struct EnterOutcome
{
    enum Kind {
        Ignored,        // nothing to answer, or an empty box
        CorrectionLeft, // the correction display gave way to the next problem
        Right,
        Wrong,
    };
    Kind kind = Ignored;
    // A test answer lit this lamp (-1: a training answer, or none).
    int lamp = -1;
    AnswerBoxChange answerBox = AnswerBoxChange::Keep;
    // Set by the last answer of a test; its record is still to be saved.
    std::optional<TestResult> finished;
};

// One exercise window's drill, without the window: the mode buttons, the
// test start, every Enter and the end of a test, with what the window is to
// show after each. It works on the drill state the program shares among
// its exercise windows, keeps the problem on show to itself, and writes a
// finished test to the exercise's journal, away from the interface, before
// it reports it. Every answer it scores goes to the answer log, timed: a
// test's all together as it ends, a training answer as it is scored.
class Drill
{
public:
    Drill(const ExerciseDefinition &exercise, DrillState &state, Environment &environment,
          AnswerLogWriter &answerLog);

    const ExerciseDefinition &exercise() const { return m_exercise; }

    // The load step: reseeds the generator from the clock.
    void load();
    // Reads the class list away from the interface and hands it to `done`
    // in `context`'s thread, unless `context` has gone by then.
    void readPupilList(QObject *context, std::function<void(const files::PupilListRead &)> done);

    // A mode button.
    AnswerBoxChange choose(const ModeAction &action);
    // "Начать" with the picker's chosen entry, if one is chosen. Without
    // one, only the counts go back to 0.
    AnswerBoxChange start(const std::optional<QString> &pupil);
    // The pupil changed the answer box to `typed`.
    void edited(const QString &typed);
    // Enter with `typed` in the answer box.
    EnterOutcome enter(const QString &typed);
    // Writes a finished test's record to its journal away from the
    // interface, and hands the result, with what became of the record, to
    // `shown` in `context`'s thread: once the record is on the disk or has
    // failed, or once recordPatience has passed on the environment's clock
    // with the record still on its way (a file server that stopped
    // answering), whichever comes first. The record is written all the same
    // once the folder answers.
    void saveRecord(const TestResult &result, QObject *context,
                    const std::function<void(const TestResult &)> &shown);

    // What the window shows.
    const QString &problem() const { return m_problem; }
    bool correctionShown() const { return m_correctionShown; }
    const QString &correctionProblem() const { return m_correctionProblem; }
    const QString &correctionAnswer() const { return m_correctionAnswer; }
    bool answerMarkedWrong() const { return m_answerMarkedWrong; }
    bool lampsShown() const { return m_lampsShown; }
    LampState lamp(int i) const { return m_lamps.at(std::size_t(i)); }
    bool pickerShown() const { return m_pickerShown; }
    bool pickerEnabled() const { return m_pickerEnabled; }

private:
    AnswerBoxChange nextProblem();
    problems::Fact drawProblem();
    void resetLamps();
    TestResult finishTest(bool lastAnswerWrong);
    files::TestRecord journalRecord(int percent, const Elapsed &elapsed, const QString &grade) const;
    files::Answer loggedAnswer(const QString &typed, const QString &rightAnswer, bool right);

    const ExerciseDefinition &m_exercise;
    DrillState &m_state;
    Environment &m_environment;
    AnswerLogWriter &m_answerLog;

    QString m_problem; // empty: none on show
    // The problem drawn last in this window, with its answer. Only the
    // window that drew it answers it, so no other window needs it.
    problems::Fact m_fact;
    bool m_correctionShown = false;
    QString m_correctionProblem;
    QString m_correctionAnswer;
    bool m_answerMarkedWrong = false;
    bool m_lampsShown = false;
    std::array<LampState, files::testLength> m_lamps{};
    bool m_pickerShown = false;
    bool m_pickerEnabled = false;

    AnswerTimer m_timer;
    // The training run on in this window: when it began, and its answers.
    QTime m_runStart;
    int m_runAnswers = 0;
};

} // namespace zorvan
