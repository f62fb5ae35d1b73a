// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/assignment.h"

#include "drill/exercisecaption.h"

#include <QCoreApplication>

#include <algorithm>

namespace zorvan::records {

// Read errors play no part here: no assignment, or one that does not hold for this exercise today,
// gives nothing.
std::optional<files::Assignment> holdingAssignment(const files::AssignmentRead &read, Exercise exercise,
                                                   const QDate &today)
{
    if (read.assignment && read.assignment->holds(exercise, today))
        return read.assignment;
    return std::nullopt;
}

QList<problems::Fact> assignedTargets(Exercise exercise, const files::Assignment &assignment,
                                      const PracticeHistory &history, const QDate &today, int limit)
{
    // Facts as written text, matched exactly against the fact texts of the history.
    const QStringList assigned = assignment.facts();

    // 1. The usual rule, with the history cut down to the assigned facts.
    PracticeHistory within;
    // Logged answers and missed facts outside the assignment are dropped before the usual rule
    // sees them.
    for (const PracticeHistory::LoggedFact &fact : history.logged) {
        if (assigned.contains(fact.fact))
            within.logged.append(fact);
    }
    for (const PracticeHistory::MissedFact &fact : history.missed) {
        if (assigned.contains(fact.fact))
            within.missed.append(fact);
    }
    QList<problems::Fact> targets = practiceTargets(exercise, within, today).mid(0, limit);

    // 2. The assigned facts never answered.
    for (const QString &text : assigned) {
        if (targets.size() >= limit)
            break;
        // Only a logged answer counts here. A fact that appears among the missed facts but was
        // never logged is still added as unanswered.
        const bool answered = std::any_of(within.logged.cbegin(), within.logged.cend(),
                                          [&text](const auto &fact) { return fact.fact == text; });
        // A text that practiceFact cannot read is skipped. A fact already picked in step 1 is not
        // added twice.
        const std::optional<problems::Fact> fact = practiceFact(exercise, text);
        if (!answered && fact && !targets.contains(*fact))
            targets.append(*fact);
    }
    // Empty only when every assigned fact is known and none is left unanswered. The pupil then
    // practises from the whole history instead of getting nothing.
    if (!targets.isEmpty())
        return targets;
    // 3. All of them known by heart.
    return practiceTargets(exercise, history, today).mid(0, limit);
}

QList<problems::Fact> steeredTargets(Exercise exercise, const files::AssignmentRead &read,
                                     const PracticeHistory &history, const QDate &today)
{
    // Without an assignment that holds today, the usual rule runs on the whole history with its
    // default limit.
    if (const std::optional<files::Assignment> assignment = holdingAssignment(read, exercise, today))
        return assignedTargets(exercise, *assignment, history, today);
    return practiceTargets(exercise, history, today);
}

QString assignmentWords(const files::Assignment &assignment)
{
    return QCoreApplication::translate("zorvan::records::Texts", "Задание учителя: %1")
        .arg(files::itemsText(assignment));
}

FluentCount assignedFluentCount(const Fluency &fluency, const QString &pupil,
                                const files::Assignment &assignment, int thresholdMs)
{
    FluentCount count;
    const QStringList facts = assignment.facts();
    // Every assigned fact adds to the total, even one with no record; only a fact whose status is
    // Fluent adds to count.fluent. Five facts, three of them fluent, give 3 of 5.
    for (const QString &fact : facts) {
        ++count.of;
        const std::optional<PupilFact> known = fluency.pupilFact(pupil, assignment.exercise, fact,
                                                                 thresholdMs);
        if (known && known->status == FactStatus::Fluent)
            ++count.fluent;
    }
    return count;
}

QString assignedFluentText(const FluentCount &count)
{
    return QCoreApplication::translate("zorvan::records::Texts", "задание: %1 из %2 наизусть")
        .arg(count.fluent)
        .arg(count.of);
}

QString assignmentSummary(const files::Assignment &assignment)
{
    // The closing date is written in files::assignmentDateFormat, the same format the assignment
    // file uses.
    return QCoreApplication::translate("zorvan::records::Texts", "%1: %2 — до %3")
        .arg(exerciseCaption(assignment.exercise), files::itemsText(assignment),
             assignment.until.toString(QStringView(files::assignmentDateFormat)));
}

ClassAssignment readClassAssignment(const QList<files::Folder> &folders)
{
    ClassAssignment read;
    // The first folder that holds an assignment supplies it. Errors are still collected from every
    // folder, including those after it.
    for (const files::Folder &folder : folders) {
        const files::AssignmentRead file = files::readAssignment(folder);
        if (!file.error.isEmpty())
            read.problems.append(file.error);
        if (file.assignment && !read.assignment)
            read.assignment = file.assignment;
    }
    return read;
}

QStringList saveClassAssignment(const QList<files::Folder> &folders,
                                const std::optional<files::Assignment> &assignment)
{
    QStringList problems;
    // The same assignment, or none, goes to every folder. A failing folder does not stop the rest,
    // and an empty list means each save returned no error.
    for (const files::Folder &folder : folders) {
        const QString error = files::saveAssignment(folder, assignment);
        if (!error.isEmpty())
            problems.append(error);
    }
    return problems;
}

} // namespace zorvan::records
