// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes, as an answer log: reading never fails; every answer read is
// whole (a real date and times, known exercise and mode), its lines and the
// damaged stretches lie within the file, in order, and never share a line;
// the counts agree with what was passed on, and with the fluency drawn from
// it; the bytes read in two pieces, cut anywhere, give exactly what they
// give whole; and any text, as a pupil's name, comes back as written.

#include "files/answerlog.h"
#include "files/answerlogreader.h"
#include "records/fluency.h"

#include <QByteArray>
#include <QStringDecoder>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

using namespace zorvan;
using namespace zorvan::files;

namespace {

// Ends the run, naming the line of the property that failed.
void require(bool condition, int line = __builtin_LINE())
{
    if (!condition) {
        std::fprintf(stderr, "fuzz_answerlog.cpp:%d: property failed\n", line);
        std::abort();
    }
}

// Keeps every answer and passes it on to a Fluency.
struct Kept
{
    void take(const AnswerView &answer)
    {
        answers.push_back(answer.toAnswer());
        lines.emplace_back(answer.firstLine, answer.lastLine);
        fluency->add(answer);
    }

    records::Fluency *fluency = nullptr;
    std::vector<Answer> answers;
    std::vector<std::pair<int, int>> lines;
};

struct Reading
{
    records::Fluency fluency;
    Kept kept{&fluency};
    AnswerLogReport report;
};

void read(QByteArrayView bytes, qsizetype cut, Reading &reading)
{
    AnswerLogParser parser([&reading](const AnswerView &answer) { reading.kept.take(answer); });
    parser.feed(bytes.first(cut));
    parser.feed(bytes.sliced(cut));
    reading.report = parser.finish();
}

void checkAnswers(const Reading &r)
{
    require(qsizetype(r.kept.answers.size()) == r.report.answers);
    std::vector<std::pair<int, int>> taken = r.kept.lines;
    int previous = 0;
    for (std::size_t i = 0; i < r.kept.answers.size(); ++i) {
        const Answer &a = r.kept.answers[i];
        require(a.date.isValid() && a.time.isValid() && a.start.isValid());
        require(int(a.exercise) <= 2 && int(a.mode) <= 2);
        require(a.number >= 0 && a.firstKeyMs >= 0 && a.enterMs >= 0 && a.corrections >= 0);
        const auto [first, last] = r.kept.lines[i];
        require(first > previous && first <= last && last <= r.report.lines);
        previous = last;
    }
    require(r.report.damageStretches >= r.report.damage.size());
    require(r.report.damage.size() == std::min(r.report.damageStretches, answerLogDamageKept));
    int after = 0;
    for (const JournalDamage &d : r.report.damage) {
        require(d.firstLine > after && d.firstLine <= d.lastLine && d.lastLine <= r.report.lines);
        require(!d.what.isEmpty());
        after = d.lastLine;
        taken.emplace_back(d.firstLine, d.lastLine);
    }
    std::sort(taken.begin(), taken.end());
    for (std::size_t i = 1; i < taken.size(); ++i)
        require(taken[i - 1].second < taken[i].first);
}

// Every answer is counted once for the class, and each pupil's statuses
// add up.
void checkFluency(const Reading &r)
{
    const records::Fluency &fluency = r.fluency;
    require(fluency.answers() == r.report.answers);
    qint64 answers = 0;
    for (const Exercise exercise : allExercises) {
        for (const QString &fact : fluency.facts(exercise)) {
            const records::ClassFact all = fluency.classFact(exercise, fact,
                                                             records::defaultFluencyThreshold);
            require(all.totals.right <= all.totals.answers && all.totals.answers > 0);
            require(all.totals.medianMs.has_value() == (all.totals.right > 0));
            answers += all.totals.answers;
        }
    }
    require(answers == fluency.answers());
    for (const records::PupilFact &fact : fluency.pupilFacts(records::defaultFluencyThreshold)) {
        require(fact.status != records::FactStatus::None && !fact.pupil.isEmpty());
        require(fact.totals.right <= fact.totals.answers && fact.totals.answers > 0);
    }
}

bool sameReading(const Reading &a, const Reading &b)
{
    return a.kept.answers == b.kept.answers && a.kept.lines == b.kept.lines
        && a.report.damage == b.report.damage && a.report.damageStretches == b.report.damageStretches
        && a.report.lines == b.report.lines && a.report.header == b.report.header
        && a.report.answers == b.report.answers;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    Reading whole;
    read(bytes, 0, whole);
    checkAnswers(whole);
    checkFluency(whole);

    // Cut where the first byte says: any cut reads alike.
    if (size > 0) {
        Reading cut;
        read(bytes, qsizetype(data[0] % size), cut);
        require(sameReading(whole, cut));
    }

    // The bytes as a pupil's name and an answer, written and read back.
    Answer answer;
    answer.date = QDate(2026, 3, 2);
    answer.time = QTime(10, 0, 1);
    answer.start = QTime(10, 0, 0);
    answer.number = 1;
    answer.problem = QStringLiteral("7 x 8 =");
    answer.pupil = QString::fromUtf8(bytes.first(std::min<qsizetype>(bytes.size(), 600)));
    answer.answer = answer.pupil.right(20);
    const QByteArray written = answerLogBytes({answer}, LogStart::Creating);
    Reading back;
    read(written, qsizetype(size % std::size_t(written.size())), back);
    // What UTF-8 can hold (half a surrogate pair, cut off by right(), it
    // cannot), a byte-order mark in front kept, and no NUL.
    for (QString *text : {&answer.pupil, &answer.answer}) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        *text = QString(utf8(text->toUtf8())).replace(QChar(0), u'?');
    }
    require(back.kept.answers.size() == 1 && back.kept.answers.front() == answer);
    require(back.report.damage.isEmpty() && back.report.header);
    return 0;
}
