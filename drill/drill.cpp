// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/drill.h"

#include "drill/answer.h"
#include "drill/answerlogwriter.h"
#include "files/cp1251.h"
#include "files/journalformat.h"
#include "platform/environment.h"
#include "problems/tables.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

namespace zorvan {

namespace {

using files::testLength;

} // namespace

Drill::Drill(const ExerciseDefinition &exercise, DrillState &state, Environment &environment,
             AnswerLogWriter &answerLog)
    : m_exercise(exercise), m_state(state), m_environment(environment), m_answerLog(answerLog)
{
}

files::PupilListRead Drill::load()
{
    resetLamps();
    // Each load reseeds the generator from the seconds since midnight, then reads the class list
    // from the class folder.
    m_environment.seedRandom(m_environment.secondsSinceMidnight());
    return files::readPupilList(m_environment.classFolder());
}

void Drill::resetLamps()
{
    m_lampsShown = false;
    m_lamps.fill(LampState::Unlit);
}

AnswerBoxChange Drill::choose(const ModeAction &action)
{
    // Every mode button ends a training run here, and begins another or a
    // test.
    m_answerLog.flush();
    // A new run starts here: training answers carry this time as their start and are numbered from
    // 1 again.
    m_runStart = timeOfDay(m_environment);
    m_runAnswers = 0;
    switch (action.kind) {
    case ModeAction::Training:
        m_state.testMode = false;
        m_state.wholeTable = false;
        m_pickerShown = false;
        resetLamps();
        // The sums window's training buttons pick a range and sign mode; a table window's pick the
        // group its problems are drawn from.
        if (m_exercise.source == ProblemSource::SumGenerator) {
            const problems::SumRange range = problems::trainingRange(action.index);
            m_state.rangeMax = range.rangeMax;
            m_state.signedMode = range.signedMode;
        } else {
            m_state.groupIndex = action.index;
        }
        return nextProblem();
    case ModeAction::WholeTable:
        m_state.wholeTable = true;
        m_state.testMode = false;
        m_pickerShown = false;
        resetLamps();
        return nextProblem();
    case ModeAction::Test:
        break;
    }
    // A test is set up: its range first, then the flags; no problem yet, the
    // picker offered, the lamps hidden with their colours as they were.
    if (action.index >= 0 && action.index < m_exercise.testRanges.size()) {
        // An index outside testRanges leaves the range of the last run in force.
        const problems::SumRange &range = m_exercise.testRanges.at(action.index);
        m_state.rangeMax = range.rangeMax;
        m_state.signedMode = range.signedMode;
    }
    m_state.testMode = true;
    m_state.wholeTable = false;
    m_problem.clear();
    m_correctionShown = false;
    m_pickerShown = true;
    m_pickerEnabled = true;
    m_lampsShown = false;
    return AnswerBoxChange::Clear;
}

AnswerBoxChange Drill::start(const std::optional<QString> &pupil)
{
    m_state.answeredCount = 0;
    m_state.errorCount = 0;
    // Without a pupil no test begins: the problem stays empty, so Enter is ignored until the start
    // button is pressed with a name chosen.
    if (!pupil)
        return AnswerBoxChange::Keep;
    m_state.pupilName = *pupil;
    m_lampsShown = true;
    m_lamps.fill(LampState::Unlit);
    // The test's clock starts here; finishTest measures the elapsed time from this steady time.
    m_state.startTime = m_environment.steadyTime();
    m_state.startTimeOfDay = timeOfDay(m_environment);
    m_state.testAnswers.clear();
    if (m_exercise.source != ProblemSource::SumGenerator)
        m_state.groupIndex = 7;
    m_pickerEnabled = false;
    return nextProblem();
}

AnswerBoxChange Drill::nextProblem()
{
    m_correctionShown = false;
    m_answerMarkedWrong = false;
    m_fact = drawProblem();
    m_problem = m_fact.text;
    // The timer starts as the problem appears, so the first key and the Enter are measured from
    // here.
    m_timer.problemShown(m_environment.steadyTime());
    return AnswerBoxChange::ClearAndFocus;
}

void Drill::edited(const QString &typed)
{
    // Edits with no problem on show, or while the correction is on show, are not timed and count
    // no corrections.
    if (m_problem.isEmpty() || m_correctionShown)
        return;
    m_timer.edited(m_environment.steadyTime(), typed.size());
}

// Closing the window hands the kept training answers to the log.
void Drill::close()
{
    m_answerLog.flush();
}

files::Answer Drill::loggedAnswer(const QString &typed, const QString &rightAnswer, bool right)
{
    files::Answer answer = answerNow(m_environment, m_timer);
    answer.exercise = m_exercise.exercise;
    answer.problem = m_problem;
    answer.answer = typed;
    answer.rightAnswer = rightAnswer;
    answer.right = right;
    if (m_state.testMode) {
        answer.mode = files::AnswerMode::Test;
        answer.pupil = files::journalPupilName(m_state.pupilName);
        answer.start = m_state.startTimeOfDay;
        // Test answers are numbered by how many came before: built before it is added to
        // testAnswers, the third answer gets 3.
        answer.number = int(m_state.testAnswers.size()) + 1;
    } else {
        answer.mode = files::AnswerMode::Training;
        answer.start = m_runStart;
        // Training answers count up within the run begun by choose.
        answer.number = ++m_runAnswers;
    }
    return answer;
}

problems::Fact Drill::drawProblem()
{
    const auto next = [this] { return m_environment.nextRandom(); };
    // A source with a table bank draws one of its entries; any other gets a generated sum.
    if (const problems::TableBank *bank = bankOf(m_exercise.source)) {
        return bank->entry(
            problems::drawTableEntry(*bank, m_state.groupIndex, m_state.testMode, m_state.wholeTable, next));
    }
    problems::SumProblem sum;
    sum.rangeMax = std::int16_t(m_state.rangeMax);
    sum.signedMode = m_state.signedMode;
    // signText2 goes in and comes back, so the generator's value carries over in the shared state
    // from one draw to the next.
    sum.signText2 = m_state.signText2;
    problems::generateSum(sum, next);
    m_state.signText2 = sum.signText2;
    return sum.fact();
}

EnterOutcome Drill::enter(const QString &typed)
{
    EnterOutcome outcome;
    // Enter answers the problem on show; with none on show (a window just
    // opened, a test set up or finished) there is nothing to answer.
    if (m_problem.isEmpty())
        return outcome;

    const bool empty = typed.isEmpty();
    // With the correction on show, a typed answer, or an empty one where the exercise allows it,
    // only moves on to the next problem; nothing is scored.
    if (m_correctionShown && (!empty || m_exercise.emptyEnterLeavesCorrection)) {
        outcome.kind = EnterOutcome::CorrectionLeft;
        outcome.answerBox = nextProblem();
        return outcome;
    }
    if (empty)
        return outcome;

    const QString rightAnswer = QString::number(m_fact.answer);
    // The typed text is normalized and compared as text with the printed right answer, so " 08"
    // and "8.0" are both right for 8.
    const bool right = normalizeAnswer(typed) == rightAnswer;
    outcome.kind = right ? EnterOutcome::Right : EnterOutcome::Wrong;

    // Training answers are logged as they are scored; a wrong one keeps the box and shows the
    // correction until the next Enter.
    if (!m_state.testMode) {
        m_answerLog.keep(loggedAnswer(typed, rightAnswer, right));
        if (right) {
            outcome.answerBox = nextProblem();
            return outcome;
        }
        // The wrong answer stays, in red, beside the problem and its answer.
        m_answerMarkedWrong = true;
        m_correctionShown = true;
        m_correctionProblem = m_fact.text;
        m_correctionAnswer = rightAnswer;
        return outcome;
    }

    // An Enter beyond the test's length is ignored, and is neither logged nor counted.
    if (m_state.answeredCount < 0 || m_state.answeredCount >= testLength)
        return EnterOutcome{}; // no lamp left to light
    m_state.testAnswers << loggedAnswer(typed, rightAnswer, right);
    outcome.lamp = m_state.answeredCount;
    m_lamps.at(std::size_t(outcome.lamp)) = right ? LampState::Right : LampState::Wrong;
    ++m_state.answeredCount;
    if (!right) {
        // errorProblems is filled from index 1, the clamp keeping the index between 1 and
        // testLength; journalRecord reads the same indices.
        m_state.errorCount = std::clamp(m_state.errorCount + 1, 1, testLength);
        m_state.errorProblems.at(std::size_t(m_state.errorCount)) = m_problem;
    }
    if (m_state.answeredCount == testLength) {
        // Whether the last answer was wrong decides the results icon for exercises that show it
        // only then.
        outcome.finished = finishTest(!right);
        outcome.answerBox = AnswerBoxChange::Clear;
    } else {
        outcome.answerBox = nextProblem();
    }
    return outcome;
}

TestResult Drill::finishTest(bool lastAnswerWrong)
{
    m_problem.clear();

    // Grade and percent depend on the error count alone.
    const QString grade = files::gradeFor(m_state.errorCount);
    const int percent = files::percentFor(m_state.errorCount);
    const Elapsed elapsed = elapsedOf(m_environment.steadyTime() - m_state.startTime);

    TestResult result;
    result.resultsText = resultsText(m_state.pupilName, m_state.errorCount, percent, elapsed, grade);
    result.informationIcon = lastAnswerWrong || !m_exercise.resultsIconOnlyAfterWrongLastAnswer;
    result.record = journalRecord(percent, elapsed, grade);

    // The record is on the disk before anyone is told the results.
    const files::Folder folder = m_environment.journalFolder();
    const files::AppendResult saved = files::saveJournalRecord(m_environment.classFolder(), folder,
                                                               m_exercise.journalFileName, result.record);
    result.saved = saved.saved;
    // The shared-folder warning needs a saved record, a journal folder other than the class
    // folder, and noteWriting flagging it.
    if (saved.saved && folder != m_environment.classFolder()
        && noteWriting(folder, m_environment.boot(), timeNow(m_environment)))
        result.sharedWarning = sharedFolderWarning(folder);
    if (!saved.saved) {
        result.unsavedWarning =
            QCoreApplication::translate("zorvan::Drill",
                                        "Результат тестирования не сохранён в журнале «%1»: %2.")
                .arg(QDir::toNativeSeparators(folder.shownPath(m_exercise.journalFileName)), saved.reason);
    }
    // The answers follow the record, whatever became of it: the log is
    // the pupil's practice as it happened.
    m_answerLog.save(m_state.testAnswers);
    // save hands the append its own copy of the answers, so clearing here starts the next test
    // empty.
    m_state.testAnswers.clear();
    return result;
}

files::TestRecord Drill::journalRecord(int percent, const Elapsed &elapsed, const QString &grade) const
{
    files::TestRecord record;
    record.dateText = journalDate(m_environment.locale(), m_environment.today());
    record.pupil = m_state.pupilName;
    // The count is clamped to 0..testLength, so the loop reads errorProblems only at indices 1 to
    // that count.
    const int errors = std::clamp(m_state.errorCount, 0, testLength);
    record.errors = errors;
    record.percent = percent;
    for (int k = 1; k <= errors; ++k)
        record.wrong << files::WrongProblem{
            shortProblemText(m_exercise.shortening, m_state.errorProblems.at(std::size_t(k)))};
    record.minutes = elapsed.minutes;
    record.seconds = elapsed.seconds;
    record.grade = grade;
    return record;
}

} // namespace zorvan
