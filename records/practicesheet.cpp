// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/practicesheet.h"

#include "problems/fact.h"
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

QList<MissedProblem> practiceMistakes(const QList<TestRecord> &records, const QString &pupil,
                                      Exercise exercise, const Period &period)
{
    // Facts of the exercise only: any other text has no answer to print.
    QList<MissedProblem> mistakes;
    const QList<MissedProblem> missed = mostMissed(records, Selection{exercise, pupil, period},
                                                   std::numeric_limits<int>::max());
    for (const MissedProblem &problem : missed) {
        if (problems::exerciseFact(exercise, problem.text))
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
                     [&used](const Fact &fact) { return !used.contains(problems::writtenFact(fact)); });
        std::shuffle(fresh.begin(), fresh.end(), random);
        return fresh.mid(0, count);
    }
    // Sums are drawn as the pupils' program draws them; a draw that is
    // already on the sheet is drawn again, a bounded number of times.
    for (int attempt = 0; attempt < 1000 && facts.size() < count; ++attempt) {
        const Fact fact = drawSum(signedSums, random);
        if (!used.contains(problems::writtenFact(fact))) {
            used.insert(problems::writtenFact(fact));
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

    QList<PracticeProblem> sheet;
    QSet<QString> used;
    qsizetype signedMistakes = 0;
    for (const MissedProblem &mistake : mistakes) {
        const PracticeProblem entry{printed(exercise, mistake.text),
                                    QString::number(problems::exerciseFact(exercise, mistake.text)->answer),
                                    true};
        sheet << entry << entry;
        used.insert(mistake.text);
        signedMistakes += isSigned(mistake.text) ? 1 : 0;
    }
    const bool signedSums = !mistakes.isEmpty() && signedMistakes * 2 >= mistakes.size();
    const QList<Fact> others = otherFacts(exercise, practiceSheetSize - int(sheet.size()), signedSums, used,
                                          random);
    for (const Fact &fact : others)
        sheet.append(PracticeProblem{printed(exercise, problems::writtenFact(fact)),
                                     QString::number(fact.answer), false});

    std::shuffle(sheet.begin(), sheet.end(), random);
    spreadApart(sheet);
    return sheet;
}

} // namespace zorvan::records
