// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/practice.h"

#include "drill/answer.h"
#include "drill/exercise.h"
#include "files/answerlog.h"
#include "files/plural.h"
#include "problems/fact.h"
#include "problems/sums.h"
#include "problems/tables.h"
#include "records/assignment.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <utility>

namespace zorvan::records {

namespace {

const problems::TableBank *bankOf(Exercise exercise)
{
    // A null result means the exercise has no table bank. The callers' else branches then draw
    // sums instead.
    return zorvan::bankOf(definition(exercise).source);
}

// Facts in the order given, each once, those that are no problem of the
// exercise or are in `leaveOut` passed over, until `wanted` are found.
QList<problems::Fact> posable(Exercise exercise, const QStringList &facts,
                              const QList<problems::Fact> &leaveOut, qsizetype wanted)
{
    QList<problems::Fact> found;
    for (const QString &text : facts) {
        // The count is checked before each text, so a `wanted` of zero or less gives an empty
        // list. Once it is reached, the remaining texts are not parsed.
        if (found.size() >= wanted)
            break;
        const std::optional<problems::Fact> fact = problems::exerciseFact(exercise, text);
        // Facts are compared as parsed Facts, not as texts. For example, texts A, A, B, C with
        // `wanted` 2 give A then B; with B in `leaveOut` they give A then C.
        if (fact && !found.contains(*fact) && !leaveOut.contains(*fact))
            found.append(*fact);
    }
    return found;
}

// The logged facts of one status, the latest first.
QStringList loggedWith(const PracticeHistory &history, FactStatus status)
{
    QList<PracticeHistory::LoggedFact> logged;
    for (const PracticeHistory::LoggedFact &fact : history.logged) {
        if (fact.status == status)
            logged.append(fact);
    }
    std::stable_sort(logged.begin(), logged.end(),
                     [](const auto &a, const auto &b) { return a.latest > b.latest; });
    QStringList facts;
    for (const PracticeHistory::LoggedFact &fact : std::as_const(logged))
        facts.append(fact.fact);
    return facts;
}

} // namespace

PracticeHistoryReader::PracticeHistoryReader(QString pupil, Exercise exercise)
    : m_pupil(std::move(pupil)), m_exercise(exercise), m_fluency(FluencySelection{exercise, {}})
{
}

void PracticeHistoryReader::add(const files::AnswerView &answer)
{
    if (Exercise(int(answer.exercise)) != m_exercise)
        return;
    // Every answer of the exercise feeds m_fluency before the pupil check. This is why class
    // figures such as classRight include other pupils.
    m_fluency.add(answer);
    if (answer.pupil != m_pupil)
        return;
    // The key is factOf(problem).toString(), the same text history() later passes to pupilFact().
    // operator[] inserts an invalid QDateTime on first sight, which the test below handles.
    QDateTime &latest = m_latest[factOf(answer.problem).toString()];
    const QDateTime when(answer.date, answer.time);
    // Keeping the later moment makes the result independent of the order in which logs and folders
    // are read.
    if (!latest.isValid() || when >= latest)
        latest = when;
}

void PracticeHistoryReader::add(const TestRecord &record)
{
    if (record.exercise != m_exercise || record.pupil != m_pupil)
        return;
    for (const files::WrongProblem &problem : record.wrong)
        m_missed.append({problem.text, record.sortDate});
}

PracticeHistory PracticeHistoryReader::history(int thresholdMs) const
{
    PracticeHistory history;
    history.missed = m_missed;
    for (auto it = m_latest.cbegin(); it != m_latest.cend(); ++it) {
        const std::optional<PupilFact> fact = m_fluency.pupilFact(m_pupil, m_exercise, it.key(), thresholdMs);
        // A fact the pupil's figures give no status for is still listed, with status None.
        history.logged.append({it.key(), fact ? fact->status : FactStatus::None, it.value()});
    }
    // The hash's order is no order: the logged facts go by their text, so
    // that ties of time come out the same on every run.
    std::sort(history.logged.begin(), history.logged.end(),
              [](const auto &a, const auto &b) { return a.fact < b.fact; });

    QList<std::pair<QString, int>> right;
    for (const QString &fact : m_fluency.facts(m_exercise)) {
        const int count = m_fluency.classFact(m_exercise, fact, thresholdMs).totals.right;
        // Only facts the class has answered right at least once enter classRight.
        if (count > 0)
            right.append({fact, count});
    }
    // The sort is by right answers, most first. The stable sort leaves facts with equal counts in
    // the order m_fluency.facts() gives them.
    std::stable_sort(right.begin(), right.end(),
                     [](const auto &a, const auto &b) { return a.second > b.second; });
    for (const auto &[fact, count] : std::as_const(right))
        history.classRight.append(fact);
    return history;
}

QList<files::Folder> historyFolders(const files::Folder &classFolder, const files::Folder &own)
{
    QList<files::Folder> folders = journalFolders(classFolder);
    // This computer's folder is added only once it exists as a directory, so a computer that has
    // never saved reads no absent folder.
    if (QFileInfo(own.path).isDir())
        folders << own;
    return distinctFolders(folders);
}

PracticeRead readPracticeHistory(const QList<files::Folder> &folders, const QString &pupil, Exercise exercise,
                                 int thresholdMs)
{
    PracticeHistoryReader reader(pupil, exercise);
    const files::TakeAnswer take = [&reader](const files::AnswerView &answer) { reader.add(answer); };

    PracticeRead read;
    for (const files::Folder &folder : folders) {
        const JournalRead journal = readJournal(folder, exercise);
        for (const TestRecord &record : journal.records)
            reader.add(record);
        read.problems += problemLines({journal.report}, 1);
        const QString logPath = folder.filePath(QString::fromUtf16(files::answerLogName));
        // Every answer in the log goes through `take` into the reader as it is read.
        const files::AnswerLogReport log = files::readAnswerLogFile(logPath, take);
        // A log that could not be read reports only its error. Damaged stretches are reported only
        // for a log that was read.
        if (!log.error.isEmpty()) {
            read.problems.append(log.error);
        } else if (log.damageStretches > 0) {
            read.problems.append(
                QCoreApplication::translate("zorvan::records::Texts",
                                            "Файл «%1»: повреждённые участки пропущены (%2).")
                    .arg(folder.shownPath(QString::fromUtf16(files::answerLogName)),
                         files::countedNoun(log.damageStretches, u"участок", u"участка", u"участков")));
        }
    }
    // The history is built only after every folder has been read, so the latest times and class
    // counts span all computers.
    read.history = reader.history(thresholdMs);
    read.fluency = reader.fluency();
    return read;
}

PracticeRead readPractice(const files::Folder &classFolder, const files::Folder &own, const QString &pupil,
                          Exercise exercise)
{
    PracticeRead read = readPracticeHistory(historyFolders(classFolder, own), pupil, exercise);
    read.assignment = files::readAssignment(classFolder);
    return read;
}

QList<problems::Fact> practiceTargets(Exercise exercise, const PracticeHistory &history, QDate today)
{
    const QStringList wrong = loggedWith(history, FactStatus::Wrong);
    const QStringList notFluent = loggedWith(history, FactStatus::NotFluent);
    const QStringList fluent = loggedWith(history, FactStatus::Fluent);

    QList<PracticeHistory::MissedFact> missed;
    for (const PracticeHistory::MissedFact &fact : history.missed) {
        // A missing date gives -1 and is dropped. A fact missed today (0 days) or 30 days ago is
        // kept, and one missed 31 days ago is not. A fact now logged as fluent is dropped as well.
        const qint64 daysAgo = fact.date.isValid() ? fact.date.daysTo(today) : -1;
        if (daysAgo >= 0 && daysAgo <= missedDaysPractised && !fluent.contains(fact.fact))
            missed.append(fact);
    }
    // The latest first: by date, and of one day the later in the journal.
    std::reverse(missed.begin(), missed.end());
    // Reversing first lets the stable sort put the later journal entry first on one date: A on the
    // 1st, B and C on the 2nd give C, B, A.
    std::stable_sort(missed.begin(), missed.end(),
                     [](const auto &a, const auto &b) { return a.date > b.date; });
    QStringList missedFacts;
    for (const PracticeHistory::MissedFact &fact : std::as_const(missed))
        missedFacts.append(fact.fact);

    // The order of concatenation sets the priority. Because posable() drops repeats, a fact that
    // is both wrong and missed keeps its place in the wrong group. At most mostPracticeTargets are
    // returned.
    return posable(exercise, wrong + missedFacts + notFluent, {}, mostPracticeTargets);
}

QList<problems::Fact> practiceKnownFacts(Exercise exercise, const PracticeHistory &history,
                                         const QList<problems::Fact> &targets, const problems::NextDraw &next)
{
    const qsizetype enough = PracticeSession::runs;
    // The pupil's own fluent facts come first, at most 64 of them, and never a target.
    QList<problems::Fact> known = posable(exercise, loggedWith(history, FactStatus::Fluent), targets, 64);
    if (known.size() < enough)
        known += posable(exercise, history.classRight, targets + known, enough - known.size());
    if (known.size() >= enough)
        return known;

    QStringList others;
    if (const problems::TableBank *bank = bankOf(exercise)) {
        for (int number = 1; number <= bank->wholeTableSize; ++number)
            others.append(bank->entry(number).text);
    } else {
        // Sums of the range the targets come from: signed when one of them is.
        const bool signedRange = std::any_of(
            targets.cbegin(), targets.cend(), [](const problems::Fact &fact) {
                return fact.text.startsWith(u'+') || fact.text.startsWith(u'-');
            });
        problems::SumProblem sum;
        const problems::SumRange range = signedRange ? problems::signedTestRange
                                                     : problems::unsignedTestRange;
        sum.rangeMax = range.rangeMax;
        sum.signedMode = range.signedMode;
        // Four times as many sums are drawn as are needed, to make up for repeats and targets. If
        // even these fall short, the list returned is shorter than `enough`.
        for (int drawn = 0; drawn < 4 * enough; ++drawn) {
            problems::generateSum(sum, next);
            others.append(sum.text);
        }
    }
    for (QString &text : others)
        text = factOf(text).toString();
    known += posable(exercise, others, targets + known, enough - known.size());
    return known;
}

PracticePlan practicePlan(Exercise exercise, const PracticeHistory &history, QDate today,
                          const problems::NextDraw &next, const files::AssignmentRead &assignment)
{
    PracticePlan plan;
    plan.targets = steeredTargets(exercise, assignment, history, today);
    plan.known = practiceKnownFacts(exercise, history, plan.targets, next);
    // When there are targets, the plan's unanswered list stays empty. Known facts are chosen
    // either way.
    if (!plan.targets.isEmpty())
        return plan;

    QSet<QString> answered;
    for (const PracticeHistory::LoggedFact &fact : history.logged)
        answered.insert(fact.fact);
    for (const PracticeHistory::MissedFact &fact : history.missed)
        answered.insert(fact.fact);
    QList<problems::Fact> unanswered;
    if (const problems::TableBank *bank = bankOf(exercise)) {
        for (int number = 1; number <= bank->wholeTableSize; ++number)
            unanswered.append(bank->entry(number));
    } else {
        problems::SumProblem sum;
        for (int button = 0; button < 4; ++button) {
            const problems::SumRange range = problems::trainingRange(button);
            sum.rangeMax = range.rangeMax;
            sum.signedMode = range.signedMode;
            // For sums, 2 × mostPracticeTargets sums are drawn from each of the four training
            // ranges.
            for (int drawn = 0; drawn < 2 * mostPracticeTargets; ++drawn) {
                problems::generateSum(sum, next);
                unanswered.append(sum.fact());
            }
        }
    }
    // Each once, in a drawn order.
    for (qsizetype i = unanswered.size() - 1; i > 0; --i)
        unanswered.swapItemsAt(i, std::clamp(problems::drawFromOne(int(i) + 1, next()) - 1, 0, int(i)));
    for (const problems::Fact &fact : std::as_const(unanswered)) {
        // Facts the pupil has logged or missed are skipped by their factOf() text, and repeats by
        // value, so each fact appears once.
        if (!answered.contains(factOf(fact.text).toString()) && !plan.unanswered.contains(fact))
            plan.unanswered.append(fact);
    }
    return plan;
}

FluentCount fluentCountWith(Fluency fluency, const QString &pupil, Exercise exercise,
                            const QList<files::Answer> &answers, int thresholdMs)
{
    // `fluency` is a by-value copy, so the caller's Fluency is left unchanged. Each session answer
    // is added to it as a view.
    for (const files::Answer &answer : answers) {
        files::AnswerView view;
        view.date = answer.date;
        view.time = answer.time;
        view.computer = answer.computer;
        // The pupil comes from the argument, so the count below finds these answers under that
        // name.
        view.pupil = pupil;
        view.exercise = answer.exercise;
        view.mode = answer.mode;
        view.start = answer.start;
        view.number = answer.number;
        view.problem = answer.problem;
        view.answer = answer.answer;
        view.rightAnswer = answer.rightAnswer;
        view.right = answer.right;
        view.firstKeyMs = answer.firstKeyMs;
        view.enterMs = answer.enterMs;
        view.corrections = answer.corrections;
        fluency.add(view);
    }
    return fluency.fluentCount(pupil, exercise, thresholdMs);
}

} // namespace zorvan::records
