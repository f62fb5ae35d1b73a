// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/fluency.h"

#include "problems/fact.h"
#include "records/facts.h"
#include "records/records.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <limits>
#include <tuple>

namespace zorvan::records {

namespace {

// The lower edges of the median's bins (see fluency.h), and the end of the last.
constexpr std::array<int, 65> binEdges = [] {
    std::array<int, 65> edges{};
    std::size_t at = 0;
    int edge = 0;
    // `edge` is captured by reference, so each band starts where the previous one stopped. For
    // example, step(100, 3000) writes 0, 100, …, 2900 (30 edges) and leaves edge at 3000, where
    // the 200 ms band begins.
    const auto step = [&](int width, int upTo) {
        for (; edge < upTo; edge += width)
            edges.at(at++) = edge;
    };
    step(100, 3000);
    step(200, 6000);
    step(500, 10000);
    step(2000, 20000);
    step(10000, 60000);
    step(60000, 120000);
    // The end of the 60 s band is written as the lower edge of the open bin 63. Index 64 holds a
    // sentinel that only closes that bin.
    edges.at(at++) = 120000;
    edges.at(at) = std::numeric_limits<int>::max();
    return edges;
}();
// The band starts must fall on these indices, so that with the two final writes there are exactly
// 65 edges, that is 64 bins.
static_assert(binEdges[30] == 3000 && binEdges[45] == 6000 && binEdges[53] == 10000 && binEdges[58] == 20000
              && binEdges[62] == 60000 && binEdges[63] == 120000);

std::size_t binOf(qint64 ms)
{
    // upper_bound over the 64 lower edges finds the first edge above ms, and the bin is the one
    // before it: 3050 ms finds 3200 at index 31, so bin 30. Leaving the sentinel out keeps ms =
    // longestTime (the int maximum) in bin 63 instead of one past the end. ms must be at least 0,
    // as Fluency::add clamps it.
    return std::size_t(std::upper_bound(binEdges.begin(), binEdges.end() - 1, ms) - binEdges.begin() - 1);
}

// What a bin stands for: its middle, or for the last, open bin its start.
int binValue(std::size_t bin)
{
    // Bin 63 stands for 120000. Bin 30 stands for (3000 + 3200) / 2 = 3100.
    return bin + 1 == binEdges.size() - 1 ? binEdges.at(bin) : (binEdges.at(bin) + binEdges.at(bin + 1)) / 2;
}

// Where a fact sorts among its exercise's: a table's by its grid place, a
// sum's by its numbers (plain sums before signed ones); anything else last.
std::tuple<int, int, int, int> sortKey(Exercise exercise, QStringView fact)
{
    // Text readFactNumbers cannot read gets the key {2, 0, 0, 0}, as does a table fact off the
    // grid; facts() then orders these by their text.
    const std::optional<problems::Fact> problem = problems::readFactNumbers(fact);
    if (!problem)
        return {2, 0, 0, 0};
    if (exercise == Exercise::Sums) {
        // A sum's key orders plain before signed, then by first number, then a minus after any
        // other operation, then by second number.
        const bool signedSum = fact.startsWith(u'+') || fact.startsWith(u'-');
        return {signedSum ? 1 : 0, problem->first, problem->operation == u'-' ? 1 : 0, problem->second};
    }
    // A table fact sorts by row, then by column.
    if (const std::optional<problems::GridPlace> place = problems::gridPlace(exercise, *problem))
        return {0, place->row, place->column, 0};
    return {2, 0, 0, 0};
}

// Where the seconds of an answer's date and time count from.
constexpr qint64 firstDay = 2451545; // the Julian day of 1 January 2000

int clampedCount(quint32 count)
{
    // Counts are kept as unsigned 32-bit values; one above the int maximum is reported as that
    // maximum instead of turning negative.
    return int(std::min<quint32>(count, std::numeric_limits<int>::max()));
}

} // namespace

QString statusText(FactStatus status)
{
    // None leaves the switch and gets the empty string below it.
    switch (status) {
    case FactStatus::None:
        break;
    case FactStatus::Wrong:
        return QCoreApplication::translate("zorvan::records::Texts", "ошибается");
    case FactStatus::NotFluent:
        return QCoreApplication::translate("zorvan::records::Texts", "не наизусть");
    case FactStatus::Fluent:
        return QCoreApplication::translate("zorvan::records::Texts", "наизусть");
    }
    return {};
}

QString gridFact(Exercise exercise, int row, int column)
{
    return problems::writtenFact(problems::gridFact(exercise, row, column));
}

QString fluentCountText(const FluentCount &count)
{
    return QCoreApplication::translate("zorvan::records::Texts", "наизусть %1 из %2")
        .arg(count.fluent)
        .arg(count.of);
}

template<typename Count>
void Fluency::Histogram<Count>::add(qint64 ms)
{
    // Halving happens before the increment, so a full bin never wraps to zero: a quint8 bin at 255
    // becomes 128 and then 129, a bin of 3 becomes 2, and an empty one stays empty.
    Count &bin = bins.at(binOf(ms));
    if (bin == std::numeric_limits<Count>::max()) {
        // Halved, a bin that held something still does.
        for (Count &each : bins)
            each = Count((each + 1) / 2);
    }
    ++bin;
}

template<typename Count>
std::optional<int> Fluency::Histogram<Count>::median() const
{
    // The sum is 64-bit so that 64 bins of 32-bit counts cannot overflow it.
    quint64 total = 0;
    for (const Count count : bins)
        total += count;
    if (total == 0)
        return std::nullopt;
    // The middle answer, or the two middle ones.
    const quint64 lower = (total - 1) / 2;
    const quint64 upper = total / 2;
    std::optional<int> lowerValue;
    quint64 before = 0;
    // `before` counts the answers in this bin and all below, so rank r lies here once r < before.
    // Since upper is never below lower, lowerValue is set by then. One answer in bin 30 and one in
    // bin 31 give 3100 and 3300, so the median is 3200.
    for (std::size_t bin = 0; bin < bins.size(); ++bin) {
        before += bins.at(bin);
        if (!lowerValue && lower < before)
            lowerValue = binValue(bin);
        if (upper < before)
            return (*lowerValue + binValue(bin)) / 2;
    }
    // upper = total / 2 is below total, so the loop has returned by the last bin; this line only
    // completes the function.
    return lowerValue;
}

void Fluency::Cell::add(const Last &answer)
{
    // kept is how many of the three slots were filled before this answer; answers and right count
    // every answer, kept or not.
    std::size_t kept = std::min<quint32>(answers, 3);
    ++answers;
    if (answer.right())
        ++right;
    // With fewer than three kept, later answers shift up a slot until this one's place is found.
    // This keeps the slots oldest first even when the logs are not in time order.
    if (kept < last.size()) {
        // Room for it: in its place by time.
        for (; kept > 0 && last.at(kept - 1).comesAfter(answer); --kept)
            last.at(kept) = last.at(kept - 1);
        last.at(kept) = answer;
        return;
    }
    // With all three slots full, an answer no later than the oldest is counted above but not kept.
    if (!answer.comesAfter(last.front()))
        return; // older than all three kept
    // Otherwise the oldest drops out: entries shift down while the new answer is later than the
    // next one. With kept times 10, 20, 30 and a new 25, 20 moves to slot 0 and 25 takes slot 1,
    // giving 20, 25, 30.
    std::size_t at = 0;
    for (; at + 1 < last.size() && answer.comesAfter(last.at(at + 1)); ++at)
        last.at(at) = last.at(at + 1);
    last.at(at) = answer;
}

FactStatus Fluency::Cell::status(int thresholdMs) const
{
    // Only the filled slots count, and the latest answer is in the highest of them.
    const std::size_t kept = std::min<quint32>(answers, 3);
    if (kept == 0)
        return FactStatus::None;
    if (!last.at(kept - 1).right())
        return FactStatus::Wrong;
    // A fast answer is one that quickAndRight accepts from its right bit and time. Two are needed,
    // so with one answer kept a right fact is at best NotFluent.
    const auto fast = std::count_if(
        last.begin(), last.begin() + qsizetype(kept),
        [thresholdMs](const Last &a) { return quickAndRight(a.right(), a.enterMs(), thresholdMs); });
    return fast >= 2 ? FactStatus::Fluent : FactStatus::NotFluent;
}

Fluency::Fluency(const FluencySelection &selection) : m_selection(selection) { }

void Fluency::add(const files::AnswerView &answer)
{
    const auto exercise = Exercise(int(answer.exercise));
    // Answers outside the selection leave no trace: they do not count in answers() and take no
    // order number.
    if ((m_selection.exercise && *m_selection.exercise != exercise)
        || !m_selection.period.contains(answer.date))
        return;
    ++m_answers;
    // The order number breaks ties between answers of the same second in Last::comesAfter.
    const quint32 order = m_order++;
    // Clamping keeps binOf's input non-negative and keeps the time within 31 bits, leaving
    // rightBit free when it is packed into Last::enter.
    const qint64 ms = std::clamp<qint64>(answer.enterMs, 0, longestTime);

    // The fact's class totals count every answer, with or without a pupil.
    const quint32 factAt = factIndex(exercise, factOf(answer.problem));
    Fact &fact = m_facts.at(factAt);
    ++fact.answers;
    const bool test = answer.mode == files::AnswerMode::Test;
    if (test)
        ++fact.testAnswers;
    // This keeps the earliest date per exercise whatever order the logs come in; logsCover
    // compares it with the first test.
    QDate &first = m_firstAnswer.at(std::size_t(exercise));
    if (!first.isValid() || answer.date < first)
        first = answer.date;
    // Only right answers feed the time histograms, so a fact with no right answer has no median.
    if (answer.right) {
        ++fact.right;
        fact.times.add(ms);
    }
    // Answers without a pupil stop here: they reach the class totals but no cell.
    if (answer.pupil.isEmpty())
        return;
    Cell &cell = cellOf(pupilIndex(answer.pupil), factAt);
    // These are the seconds since 1 January 2000: 2 January at 00:01:30 gives 1 × 86400 + 90 =
    // 86490. Earlier dates clamp to 0, and later ones beyond quint32 clamp to its maximum.
    const qint64 second = (answer.date.toJulianDay() - firstDay) * 86400
        + answer.time.msecsSinceStartOfDay() / 1000;
    cell.add(Last{quint32(std::clamp<qint64>(second, 0, std::numeric_limits<quint32>::max())), order,
                  quint32(ms) | (answer.right ? rightBit : 0U)});
    if (answer.right)
        cell.times.add(ms);
    if (test)
        ++cell.testAnswers;
}

quint32 Fluency::factIndex(Exercise exercise, QStringView text)
{
    // Each exercise has its own index, so the same text under two exercises becomes two facts. The
    // number returned is the fact's place in m_facts, which all exercises share.
    Index &index = m_factIndex.at(std::size_t(exercise));
    // NameHash with std::equal_to<> lets the map be searched by QStringView, so a known fact needs
    // no QString built; only a new one copies its text.
    const auto found = index.find(text);
    if (found != index.end())
        return found->second;
    const auto at = quint32(m_facts.size());
    m_facts.push_back(Fact{exercise, text.toString(), 0, 0, 0, {}});
    index.emplace(m_facts.back().text, at);
    return at;
}

quint32 Fluency::pupilIndex(QStringView name)
{
    // A test's answers come from one pupil in a run, so the last pupil is tried before the map.
    if (m_lastPupil && m_pupils.at(*m_lastPupil).name == name)
        return *m_lastPupil;
    const auto found = m_pupilIndex.find(name);
    if (found != m_pupilIndex.end()) {
        m_lastPupil = found->second;
        return found->second;
    }
    const auto at = quint32(m_pupils.size());
    m_pupils.push_back(Pupil{name.toString(), {}});
    m_pupilIndex.emplace(m_pupils.back().name, at);
    m_lastPupil = at;
    return at;
}

Fluency::Cell &Fluency::cellOf(quint32 pupil, quint32 fact)
{
    // QHash::operator[] inserts a default Cell the first time a pupil answers a fact; that is how
    // cells come to exist.
    return m_pupils.at(pupil).cells[fact];
}

std::optional<quint32> Fluency::findFact(Exercise exercise, QStringView text) const
{
    // Unlike factIndex, this lookup never adds a fact.
    const Index &index = m_factIndex.at(std::size_t(exercise));
    const auto found = index.find(text);
    if (found == index.end())
        return std::nullopt;
    return found->second;
}

const Fluency::Cell *Fluency::findCell(QStringView pupil, quint32 fact) const
{
    // Gives null when the pupil is unknown or never answered this fact.
    const auto found = m_pupilIndex.find(pupil);
    if (found == m_pupilIndex.end())
        return nullptr;
    return m_pupils.at(found->second).cell(fact);
}

PupilFact Fluency::pupilFactOf(const Pupil &pupil, quint32 fact, const Cell &cell, int thresholdMs) const
{
    const Fact &f = m_facts.at(fact);
    // Counts are clamped to int, and the median is empty when the pupil has no right answer to the
    // fact.
    return PupilFact{pupil.name, f.exercise, f.text,
                     FactTotals{clampedCount(cell.answers), clampedCount(cell.right), cell.times.median()},
                     cell.status(thresholdMs)};
}

QStringList Fluency::pupils() const
{
    QStringList names;
    names.reserve(qsizetype(m_pupils.size()));
    for (const Pupil &pupil : m_pupils)
        names << pupil.name;
    sortNames(names);
    return names;
}

QStringList Fluency::facts(Exercise exercise) const
{
    QStringList texts;
    // This scans the facts of every exercise. The sort is stable and falls back to text, so facts
    // with equal keys, such as unreadable ones, come in text order.
    for (const Fact &fact : m_facts) {
        if (fact.exercise == exercise)
            texts << fact.text;
    }
    std::stable_sort(texts.begin(), texts.end(), [exercise](const QString &a, const QString &b) {
        const auto keyA = sortKey(exercise, a);
        const auto keyB = sortKey(exercise, b);
        return keyA != keyB ? keyA < keyB : a < b;
    });
    return texts;
}

ClassFact Fluency::classFact(Exercise exercise, QStringView fact, int thresholdMs) const
{
    // An unknown fact yields zero totals and counts rather than nothing.
    ClassFact result{exercise, fact.toString(), {}, 0, 0, 0};
    const std::optional<quint32> at = findFact(exercise, fact);
    if (!at)
        return result;
    const Fact &f = m_facts.at(*at);
    // The totals include answers without a pupil. The status counts below cover only pupils with a
    // cell for the fact, and a None status counts nowhere.
    result.totals = FactTotals{clampedCount(f.answers), clampedCount(f.right), f.times.median()};
    for (const Pupil &pupil : m_pupils) {
        const Cell *cell = pupil.cell(*at);
        if (cell == nullptr)
            continue;
        switch (cell->status(thresholdMs)) {
        case FactStatus::None:
            break;
        case FactStatus::Wrong:
            ++result.wrong;
            break;
        case FactStatus::NotFluent:
            ++result.notFluent;
            break;
        case FactStatus::Fluent:
            ++result.fluent;
            break;
        }
    }
    return result;
}

std::optional<PupilFact> Fluency::pupilFact(QStringView pupil, Exercise exercise, QStringView fact,
                                            int thresholdMs) const
{
    const std::optional<quint32> at = findFact(exercise, fact);
    if (!at)
        return std::nullopt;
    const Cell *cell = findCell(pupil, *at);
    if (cell == nullptr)
        return std::nullopt;
    // This repeats findCell's lookup and cannot miss, since findCell has already found the pupil.
    return pupilFactOf(m_pupils.at(m_pupilIndex.find(pupil)->second), *at, *cell, thresholdMs);
}

QList<PupilFact> Fluency::pupilFacts(int thresholdMs) const
{
    // Fact numbers in display order are worked out once per exercise and reused for every pupil.
    // findFact finds each text, since facts() takes them from m_facts.
    std::array<std::vector<quint32>, 3> ordered;
    for (const Exercise exercise : allExercises) {
        for (const QString &text : facts(exercise))
            ordered.at(std::size_t(exercise)).push_back(*findFact(exercise, text));
    }
    QList<PupilFact> rows;
    for (const QString &name : pupils()) {
        // The names come from m_pupils, so each lookup succeeds.
        const Pupil &pupil = m_pupils.at(m_pupilIndex.find(name)->second);
        for (const std::vector<quint32> &facts : ordered) {
            for (const quint32 fact : facts) {
                if (const Cell *cell = pupil.cell(fact))
                    rows << pupilFactOf(pupil, fact, *cell, thresholdMs);
            }
        }
    }
    return rows;
}

FluentCount Fluency::fluentCount(QStringView pupil, Exercise exercise, int thresholdMs) const
{
    FluentCount count;
    // For a table the total is the whole grid, answered or not; for other exercises it grows with
    // each fact the pupil answered. An unknown pupil gets 0 of the grid, or 0 of 0.
    const std::optional<problems::TableGrid> grid = problems::tableGrid(exercise);
    const bool table = grid.has_value();
    if (table)
        count.of = grid->cells();
    const auto found = m_pupilIndex.find(pupil);
    if (found == m_pupilIndex.end())
        return count;
    const Pupil &p = m_pupils.at(found->second);
    for (auto cell = p.cells.cbegin(); cell != p.cells.cend(); ++cell) {
        const Fact &f = m_facts.at(cell.key());
        if (f.exercise != exercise)
            continue;
        // A table fact that is unreadable or off the grid counts neither way.
        if (table) {
            const std::optional<problems::Fact> problem = problems::readFactNumbers(f.text);
            if (!problem || !problems::gridPlace(exercise, *problem))
                continue;
        } else {
            ++count.of;
        }
        if (cell->status(thresholdMs) == FactStatus::Fluent)
            ++count.fluent;
    }
    return count;
}

AnswerLogRead readAnswerLog(const files::Folder &folder, Fluency &fluency)
{
    // Each answer is handed to fluency.add as the file is read, in file order, so the order of
    // reads decides ties between answers of one second.
    const QString name = QString::fromUtf16(files::answerLogName);
    return AnswerLogRead{QDir::toNativeSeparators(folder.shownPath(name)),
                         files::readAnswerLogFile(folder.filePath(name),
                                                  [&fluency](const files::AnswerView &a) { fluency.add(a); }),
                         folder};
}

int Fluency::testAnswers(Exercise exercise, QStringView fact, const std::optional<QString> &pupil) const
{
    // Without a pupil the class count is used, which includes answers without a pupil. An unknown
    // fact, or a pupil without a cell, gives 0.
    const std::optional<quint32> at = findFact(exercise, fact);
    if (!at)
        return 0;
    if (!pupil)
        return clampedCount(m_facts.at(*at).testAnswers);
    const Cell *cell = findCell(*pupil, *at);
    return cell == nullptr ? 0 : clampedCount(cell->testAnswers);
}

std::optional<QDate> Fluency::firstAnswer(Exercise exercise) const
{
    const QDate &first = m_firstAnswer.at(std::size_t(exercise));
    return first.isValid() ? std::optional<QDate>(first) : std::nullopt;
}

bool logsCover(const Fluency &fluency, const QList<TestRecord> &records, const Selection &selection)
{
    // Over all exercises there is no single first answer to compare, so the logs are not taken to
    // cover.
    if (!selection.exercise)
        return false;
    const std::optional<QDate> first = fluency.firstAnswer(*selection.exercise);
    if (!first)
        return false;
    QDate firstTest;
    // Finds the earliest valid test date among the records the selection contains; with none, the
    // logs do not cover.
    for (const TestRecord &record : records) {
        if (record.date.isValid() && selection.contains(record)
            && (!firstTest.isValid() || record.date < firstTest))
            firstTest = record.date;
    }
    // Equal days count as covered: a first answer and a first test on the same day give true.
    return firstTest.isValid() && *first <= firstTest;
}

QList<AnswerLogRead> readAnswerLogs(const QList<files::Folder> &folders, Fluency &fluency)
{
    QList<AnswerLogRead> reads;
    // Class folders are read in the order given, each followed by its journal folders, all into
    // the one fluency.
    for (const files::Folder &classFolder : folders) {
        for (const files::Folder &folder : journalFolders(classFolder))
            reads << readAnswerLog(folder, fluency);
    }
    return reads;
}

QStringList answerLogProblems(const QList<AnswerLogRead> &reads, qsizetype stretchesPerLog)
{
    QStringList lines;
    for (const AnswerLogRead &read : reads) {
        // A log that failed to read gives its error line first, then its damage lines under its
        // path, with stretchesPerLog passed on to damageLines.
        if (!read.report.error.isEmpty())
            lines << read.report.error;
        lines << damageLines(
            QCoreApplication::translate("zorvan::records::Texts", "Файл ответов «%1»").arg(read.path),
            read.report.damage, read.report.damageStretches, stretchesPerLog);
    }
    return lines;
}

} // namespace zorvan::records
