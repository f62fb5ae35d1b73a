// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/practicesheet.h"

#include "problems/sums.h"
#include "problems/tables.h"

#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <array>
#include <limits>

namespace zorvan::records {

namespace {

struct Fact
{
    files::WrongProblem problem;
    int answer = 0;
};

// The journal's problem text in print: "7 x 8" -> "7 × 8 =".
QString printed(Exercise exercise, const QString &text)
{
    QString shown = text;
    if (exercise == Exercise::Multiplication)
        shown.replace(QStringLiteral(" x "), QStringLiteral(" × "));
    return shown + QStringLiteral(" =");
}

files::WrongProblem fromText(const QString &text, QChar operation, int first, int second)
{
    return files::WrongProblem{text, operation, first, second};
}

// Every fact of a table, as its bank writes it.
QList<Fact> tableFacts(Exercise exercise)
{
    const problems::TableBank &bank = exercise == Exercise::Multiplication ? problems::multiplicationBank()
                                                                           : problems::divisionBank();
    const int entries = bank.groupSize * 8;
    QList<QString> texts(entries + 1);
    QList<QString> answers(entries + 1);
    bank.write(texts, answers);
    QList<Fact> facts;
    QSet<QString> seen;
    for (int i = 1; i <= entries; ++i) {
        QString text = texts.at(i);
        text.chop(2); // " ="
        if (seen.contains(text))
            continue;
        seen.insert(text);
        const QStringList parts = text.split(u' ');
        const QChar operation = parts.at(1).front();
        facts.append(
            Fact{fromText(text, operation, parts.at(0).toInt(), parts.at(2).toInt()), answers.at(i).toInt()});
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
    QString text = sum.text;
    text.chop(2);
    int first = sum.operandA;
    if (sum.signedMode && sum.signText1 == u"-")
        first = -first;
    const QChar operation = sum.signedMode ? sum.signText2.front() : sum.signText1.front();
    return Fact{fromText(text, operation, first, sum.operandB), sum.expectedAnswer.toInt()};
}

bool isSigned(const QString &text)
{
    return text.startsWith(u'+') || text.startsWith(u'-');
}

} // namespace

std::optional<int> answerOf(Exercise exercise, const files::WrongProblem &problem)
{
    switch (exercise) {
    case Exercise::Multiplication:
        if (problem.operation == u'x')
            return problem.first * problem.second;
        return std::nullopt;
    case Exercise::Division:
        if (problem.operation == u':' && problem.second != 0 && problem.first % problem.second == 0)
            return problem.first / problem.second;
        return std::nullopt;
    case Exercise::Sums:
        if (problem.operation == u'+')
            return problem.first + problem.second;
        if (problem.operation == u'-')
            return problem.first - problem.second;
        return std::nullopt;
    }
    return std::nullopt;
}

QList<MissedProblem> practiceMistakes(const QList<TestRecord> &records, const QString &pupil,
                                      Exercise exercise, const Period &period)
{
    // Readable problems only: a text the reader could not make out has no answer to print.
    QHash<QString, files::WrongProblem> readable;
    for (const TestRecord &record : records) {
        if (record.exercise != exercise || record.read.pupil != pupil)
            continue;
        for (const files::WrongProblem &problem : record.read.wrong) {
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

QList<PracticeProblem> practiceSheet(const QList<TestRecord> &records, const QString &pupil,
                                     Exercise exercise, const Period &period, quint32 seed)
{
    QRandomGenerator random(seed);
    const QList<MissedProblem> mistakes = practiceMistakes(records, pupil, exercise, period);

    QHash<QString, files::WrongProblem> problemsByText;
    for (const TestRecord &record : records) {
        if (record.exercise == exercise && record.read.pupil == pupil) {
            for (const files::WrongProblem &problem : record.read.wrong)
                problemsByText.insert(problem.text, problem);
        }
    }

    QList<PracticeProblem> sheet;
    QSet<QString> used;
    int signedMistakes = 0;
    for (const MissedProblem &mistake : mistakes) {
        const files::WrongProblem &problem = problemsByText.value(mistake.text);
        const PracticeProblem entry{printed(exercise, problem.text),
                                    QString::number(*answerOf(exercise, problem)), true};
        sheet << entry << entry;
        used.insert(problem.text);
        signedMistakes += isSigned(problem.text) ? 1 : 0;
    }

    // The rest: other facts of the exercise, each once while there are
    // enough of them.
    const int others = practiceSheetSize - int(sheet.size());
    QList<Fact> candidates;
    if (exercise == Exercise::Sums) {
        const bool signedRange = !mistakes.isEmpty() && signedMistakes * 2 >= mistakes.size();
        // Sums are drawn as the pupils' program draws them; a draw that is
        // already on the sheet is drawn again, a bounded number of times.
        for (int attempt = 0; attempt < 1000 && candidates.size() < others; ++attempt) {
            const Fact fact = drawSum(signedRange, random);
            if (!used.contains(fact.problem.text)) {
                used.insert(fact.problem.text);
                candidates.append(fact);
            }
        }
        while (candidates.size() < others)
            candidates.append(drawSum(signedRange, random));
    } else {
        const QList<Fact> all = tableFacts(exercise);
        QList<Fact> fresh;
        for (const Fact &fact : all) {
            if (!used.contains(fact.problem.text))
                fresh.append(fact);
        }
        std::shuffle(fresh.begin(), fresh.end(), random);
        candidates = fresh.mid(0, others);
    }
    for (const Fact &fact : std::as_const(candidates))
        sheet.append(
            PracticeProblem{printed(exercise, fact.problem.text), QString::number(fact.answer), false});

    // Mixed, with no problem right after itself where that can be helped.
    std::shuffle(sheet.begin(), sheet.end(), random);
    for (qsizetype i = 1; i < sheet.size(); ++i) {
        if (sheet.at(i).text != sheet.at(i - 1).text)
            continue;
        for (qsizetype j = 0; j < sheet.size(); ++j) {
            const bool fitsAtI = sheet.at(j).text != sheet.at(i - 1).text
                && (i + 1 >= sheet.size() || sheet.at(j).text != sheet.at(i + 1).text);
            const bool fitsAtJ = (j == 0 || sheet.at(i).text != sheet.at(j - 1).text)
                && (j + 1 >= sheet.size() || sheet.at(i).text != sheet.at(j + 1).text);
            if (j != i && j != i - 1 && fitsAtI && fitsAtJ) {
                sheet.swapItemsAt(i, j);
                break;
            }
        }
    }
    return sheet;
}

} // namespace zorvan::records
