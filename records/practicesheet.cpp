// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/practicesheet.h"

#include "problems/sums.h"
#include "problems/tables.h"
#include "records/wording.h"

#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>

namespace zorvan::records {

namespace {

using problems::Fact;

// The problem as the journal's reader gives it: the text without " =".
QString journalText(const Fact &fact)
{
    return fact.text.chopped(2);
}

// The journal's problem text in print: "7 x 8" -> "7 × 8 =".
QString printed(Exercise exercise, const QString &text)
{
    return shownProblem(exercise, text) + QStringLiteral(" =");
}

// Every fact of a table, once each, in the order of its bank.
QList<Fact> tableFacts(Exercise exercise)
{
    const problems::TableBank &bank = exercise == Exercise::Multiplication ? problems::multiplicationBank()
                                                                           : problems::divisionBank();
    QList<Fact> facts;
    QSet<QString> seen;
    for (const Fact &fact : bank.facts) {
        if (!seen.contains(fact.text)) {
            seen.insert(fact.text);
            facts.append(fact);
        }
    }
    return facts;
}

// A sum as the pupils' program draws it in the range of the pupil's
// mistakes: signed ("+7 - 4") or not ("7 + 3").
Fact drawSum(bool signedRange, QRandomGenerator &random)
{
    problems::SumProblem sum;
    const problems::SumRange range = signedRange ? problems::signedTestRange : problems::unsignedTestRange;
    sum.rangeMax = range.rangeMax;
    sum.signedMode = range.signedMode;
    problems::generateSum(sum, [&random] { return float(random.generateDouble()); });
    return sum.fact();
}

bool isSigned(const QString &text)
{
    return text.startsWith(u'+') || text.startsWith(u'-');
}

} // namespace

std::optional<int> answerOf(Exercise exercise, const files::WrongProblem &problem)
{
    // A hand-edited journal may hold any number of up to nine digits: only
    // facts the exercise can give have an answer, worked out in 64 bits.
    const qint64 first = problem.first;
    const qint64 second = problem.second;
    switch (exercise) {
    case Exercise::Multiplication:
    case Exercise::Division:
        if (!gridPlace(exercise, problem))
            return std::nullopt;
        return int(exercise == Exercise::Multiplication ? first * second : first / second);
    case Exercise::Sums: {
        // The widest range the sums window draws its numbers from.
        constexpr qint64 largest = problems::signedTestRange.rangeMax;
        if (first < -largest || first > largest || second < -largest || second > largest)
            return std::nullopt;
        if (problem.operation == u'+')
            return int(first + second);
        if (problem.operation == u'-')
            return int(first - second);
        return std::nullopt;
    }
    }
    return std::nullopt;
}

QList<MissedProblem> practiceMistakes(const QList<TestRecord> &records, const QString &pupil,
                                      Exercise exercise, const Period &period)
{
    // Readable problems only: a text the reader could not make out has no answer to print.
    QHash<QString, files::WrongProblem> readable;
    for (const TestRecord &record : records) {
        if (record.exercise != exercise || record.pupil != pupil)
            continue;
        for (const files::WrongProblem &problem : record.wrong) {
            if (answerOf(exercise, problem))
                readable.insert(problem.text, problem);
        }
    }
    QList<MissedProblem> mistakes;
    const QList<MissedProblem> missed = mostMissed(records, Selection{exercise, pupil, period},
                                                   std::numeric_limits<int>::max());
    for (const MissedProblem &problem : missed) {
        if (readable.contains(problem.text))
            mistakes.append(problem);
        if (mistakes.size() == mostMistakesOnASheet)
            break;
    }
    return mistakes;
}

namespace {

// `count` other facts of the exercise, none of them in `used`, each once
// while there are enough of them.
QList<Fact> otherFacts(Exercise exercise, int count, bool signedSums, QSet<QString> used,
                       QRandomGenerator &random)
{
    QList<Fact> facts;
    if (exercise != Exercise::Sums) {
        QList<Fact> fresh;
        const QList<Fact> all = tableFacts(exercise);
        std::copy_if(all.cbegin(), all.cend(), std::back_inserter(fresh),
                     [&used](const Fact &fact) { return !used.contains(journalText(fact)); });
        std::shuffle(fresh.begin(), fresh.end(), random);
        return fresh.mid(0, count);
    }
    // Sums are drawn as the pupils' program draws them; a draw that is
    // already on the sheet is drawn again, a bounded number of times.
    for (int attempt = 0; attempt < 1000 && facts.size() < count; ++attempt) {
        const Fact fact = drawSum(signedSums, random);
        if (!used.contains(journalText(fact))) {
            used.insert(journalText(fact));
            facts.append(fact);
        }
    }
    while (facts.size() < count)
        facts.append(drawSum(signedSums, random));
    return facts;
}

// Whether the problem at `from` may stand at `to` without meeting itself.
bool fitsAt(const QList<PracticeProblem> &sheet, qsizetype from, qsizetype to)
{
    const QString &text = sheet.at(from).text;
    const bool before = to == 0 || to - 1 == from || sheet.at(to - 1).text != text;
    const bool after = to + 1 >= sheet.size() || to + 1 == from || sheet.at(to + 1).text != text;
    return before && after;
}

// Moves apart any problem that stands right after itself, where that can be helped.
void spreadApart(QList<PracticeProblem> &sheet)
{
    for (qsizetype i = 1; i < sheet.size(); ++i) {
        if (sheet.at(i).text != sheet.at(i - 1).text)
            continue;
        for (qsizetype j = 0; j < sheet.size(); ++j) {
            if (j + 1 < i - 1 || j > i + 1) {
                if (fitsAt(sheet, j, i) && fitsAt(sheet, i, j)) {
                    sheet.swapItemsAt(i, j);
                    break;
                }
            }
        }
    }
}

} // namespace

QList<PracticeProblem> practiceSheet(const QList<TestRecord> &records, const QString &pupil,
                                     Exercise exercise, const Period &period, quint32 seed)
{
    QRandomGenerator random(seed);
    const QList<MissedProblem> mistakes = practiceMistakes(records, pupil, exercise, period);
    QHash<QString, files::WrongProblem> problemsByText;
    for (const TestRecord &record : records) {
        if (record.exercise == exercise && record.pupil == pupil) {
            for (const files::WrongProblem &problem : record.wrong)
                problemsByText.insert(problem.text, problem);
        }
    }

    QList<PracticeProblem> sheet;
    QSet<QString> used;
    qsizetype signedMistakes = 0;
    for (const MissedProblem &mistake : mistakes) {
        const files::WrongProblem &problem = problemsByText.value(mistake.text);
        const PracticeProblem entry{printed(exercise, problem.text),
                                    QString::number(*answerOf(exercise, problem)), true};
        sheet << entry << entry;
        used.insert(problem.text);
        signedMistakes += isSigned(problem.text) ? 1 : 0;
    }
    const bool signedSums = !mistakes.isEmpty() && signedMistakes * 2 >= mistakes.size();
    const QList<Fact> others = otherFacts(exercise, practiceSheetSize - int(sheet.size()), signedSums, used,
                                          random);
    for (const Fact &fact : others)
        sheet.append(
            PracticeProblem{printed(exercise, journalText(fact)), QString::number(fact.answer), false});

    std::shuffle(sheet.begin(), sheet.end(), random);
    spreadApart(sheet);
    return sheet;
}

} // namespace zorvan::records
