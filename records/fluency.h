// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Which facts each pupil knows by heart, from the answer logs
// (files/answerlog.h): every answer timed, read into pupils × facts as the
// logs stream by, so that the memory it takes grows with the pupils and
// the facts, never with the answers.
//
// A fact is a problem as shown, without its "=" and the blanks around:
// "7 x 8", "56 : 8", "+7 - 4" (problems/fact.h says it once).
//
// The status of a fact for a pupil comes from that pupil's last three
// answers to it (by date and time; answers of one second in the order they
// were read: the order of the files, then of the lines), against a
// threshold T (3 s, or 6 s or 10 s):
//   «ошибается»    the latest answer is wrong;
//   «наизусть»     otherwise, when at least two of the last three are right
//                  and came with Enter within T (T itself included);
//   «не наизусть»  otherwise: right, but not yet fast twice.
// A fact never answered has no status. Answers without a pupil (training)
// count only for the class as a whole.
//
// The median time to Enter of the right answers is kept as a histogram of
// 64 bins, fine where answers are quick: 100 ms wide up to 3 s, 200 ms to
// 6 s, 500 ms to 10 s, 2 s to 20 s, 10 s to 60 s, then 60 to 120 s and
// beyond. The median given is the middle of the bin the middle answer lies
// in (of the two middle ones' bins, the mean), so it is exact to half a
// bin: 50 ms below 3 s, 100 ms below 6 s, 250 ms below 10 s; beyond 120 s
// it is given as 120 s. To keep the memory small, a pupil's histogram for
// one fact counts to 255 in a bin (the class's, to four thousand million);
// a bin that would pass that halves every bin first (one that held anything
// keeps at least one), so once a pupil has answered one fact right 255
// times within one bin, the median is that of the halved counts: close, but
// no longer exact to half a bin.

#include "drill/byheart.h"
#include "drill/exercise.h"
#include "files/answerlogreader.h"
#include "files/folder.h"
#include "problems/fact.h"
#include "records/facts.h"
#include "records/records.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <limits>
#include <optional>
#include <unordered_map>
#include <vector>

namespace zorvan::records {

enum class FactStatus : quint8 { None, Wrong, NotFluent, Fluent };

// «ошибается», «не наизусть», «наизусть»; empty for None.
QString statusText(FactStatus status);

// The thresholds a teacher may choose, and the default (drill/byheart.h).
using zorvan::defaultFluencyThreshold;
using zorvan::fluencyThresholds;

// The fact of a problem as shown: "7 x 8 =" gives "7 x 8" (problems/fact.h).
using problems::factOf;
// The fact in a table's grid (problems::gridFact()) as the log has it:
// "7 x 8" for multiplication, "56 : 8" (row 8, column 7) for division.
// Called as records::gridFact(), since the exercise brings problems::gridFact()
// along too.
QString gridFact(Exercise exercise, int row, int column);

// The answers a Fluency takes in: one exercise or all, over a period.
struct FluencySelection
{
    std::optional<Exercise> exercise;
    Period period;
};

// Answers, right answers and the median time to Enter of the right ones.
struct FactTotals
{
    int answers = 0;
    int right = 0;
    std::optional<int> medianMs; // none without a right answer

    bool operator==(const FactTotals &) const = default;
};

// One pupil's answers to one fact.
struct PupilFact
{
    QString pupil;
    Exercise exercise = Exercise::Multiplication;
    QString fact;
    FactTotals totals;
    FactStatus status = FactStatus::None;

    bool operator==(const PupilFact &) const = default;
};

// The class's answers to one fact: every answer, a pupil's or not, and how
// many pupils have each status.
struct ClassFact
{
    Exercise exercise = Exercise::Multiplication;
    QString fact;
    FactTotals totals;
    int wrong = 0;     // pupils for whom it is «ошибается»
    int notFluent = 0; // «не наизусть»
    int fluent = 0;    // «наизусть»

    bool operator==(const ClassFact &) const = default;
};

// «наизусть N из M». For a table M is every fact of its grid (64 for
// multiplication, 72 for division) and N those of them the pupil knows by
// heart. Sums have far more facts than a pupil ever meets, so for them M is
// the sums the pupil has answered, and N those known by heart.
struct FluentCount
{
    int fluent = 0;
    int of = 0;

    bool operator==(const FluentCount &) const = default;
};
QString fluentCountText(const FluentCount &count); // "наизусть 12 из 64"

class Fluency
{
public:
    explicit Fluency(const FluencySelection &selection = {});

    // One answer, in the order the logs are read.
    void add(const files::AnswerView &answer);

    const FluencySelection &selection() const { return m_selection; }
    // Answers taken in (those outside the selection are not).
    qint64 answers() const { return m_answers; }
    // The pupils who answered, in Russian alphabetical order.
    QStringList pupils() const;
    // Whether the pupil answered anything taken in.
    bool hasPupil(QStringView pupil) const { return m_pupilIndex.find(pupil) != m_pupilIndex.end(); }
    // The facts of an exercise that were answered: a table's in the order
    // of its grid (row by row), sums by their numbers; anything else after
    // them, by its text.
    QStringList facts(Exercise exercise) const;

    ClassFact classFact(Exercise exercise, QStringView fact, int thresholdMs) const;
    // Nothing when the pupil never answered the fact.
    std::optional<PupilFact> pupilFact(QStringView pupil, Exercise exercise, QStringView fact,
                                       int thresholdMs) const;
    // Every pupil's facts: by pupil, exercise and fact, in the orders above.
    QList<PupilFact> pupilFacts(int thresholdMs) const;
    FluentCount fluentCount(QStringView pupil, Exercise exercise, int thresholdMs) const;
    // Answers to a fact given in tests (of the pupil, or of the class).
    int testAnswers(Exercise exercise, QStringView fact, const std::optional<QString> &pupil) const;
    // The day of the earliest answer of an exercise taken in; nothing without one.
    std::optional<QDate> firstAnswer(Exercise exercise) const;

    // Times are kept in milliseconds up to this; beyond, as this.
    static constexpr qint64 longestTime = 0x7FFFFFFF;

private:
    // Right answers' times to Enter, in 64 bins (see above).
    template<typename Count>
    struct Histogram
    {
        std::array<Count, 64> bins{};
        void add(qint64 ms);
        std::optional<int> median() const;
    };
    // One answer of the last three: when it came, and how.
    struct Last
    {
        quint32 second = 0; // the date and time, in seconds from 2000 on (to 2136)
        quint32 order = 0;
        quint32 enter = 0; // the time to Enter in milliseconds, the top bit set when right

        bool right() const { return (enter & rightBit) != 0; }
        quint32 enterMs() const { return enter & ~rightBit; }
        bool comesAfter(const Last &other) const
        {
            return second != other.second ? second > other.second : order > other.order;
        }
    };
    static constexpr quint32 rightBit = 0x80000000U;
    struct Fact
    {
        Exercise exercise = Exercise::Multiplication;
        QString text;
        quint32 answers = 0;
        quint32 right = 0;
        quint32 testAnswers = 0;
        Histogram<quint32> times;
    };
    struct Cell
    {
        std::array<Last, 3> last{}; // the latest three, oldest first
        quint32 answers = 0;
        quint32 right = 0;
        quint32 testAnswers = 0;
        Histogram<quint8> times;

        void add(const Last &answer);
        FactStatus status(int thresholdMs) const;
    };
    // A pupil's cells lie together, one for each fact answered, so that the
    // answers of one test find them close to one another.
    struct Pupil
    {
        QString name;
        QHash<quint32, Cell> cells; // by fact

        const Cell *cell(quint32 fact) const
        {
            const auto found = cells.constFind(fact);
            return found == cells.cend() ? nullptr : &*found;
        }
    };
    struct NameHash
    {
        using is_transparent = void;
        std::size_t operator()(QStringView text) const { return qHash(text); }
    };
    using Index = std::unordered_map<QString, quint32, NameHash, std::equal_to<>>;

    quint32 factIndex(Exercise exercise, QStringView text);
    quint32 pupilIndex(QStringView name);
    Cell &cellOf(quint32 pupil, quint32 fact);
    std::optional<quint32> findFact(Exercise exercise, QStringView text) const;
    const Cell *findCell(QStringView pupil, quint32 fact) const;
    PupilFact pupilFactOf(const Pupil &pupil, quint32 fact, const Cell &cell, int thresholdMs) const;

    FluencySelection m_selection;
    qint64 m_answers = 0;
    quint32 m_order = 0; // answers seen, for the order of answers of one second

    std::vector<Fact> m_facts;
    std::array<QDate, 3> m_firstAnswer; // by exercise
    std::array<Index, 3> m_factIndex;   // an exercise's facts by text
    std::vector<Pupil> m_pupils;
    Index m_pupilIndex;
    // The last pupil looked up: a test's answers come in a run.
    std::optional<quint32> m_lastPupil;
};

// The answer log of each folder, read into `fluency` in the order given.
struct AnswerLogRead
{
    QString path; // the log's full path, as messages show it
    files::AnswerLogReport report;
    files::Folder folder; // the folder it is in
};
// Whether the logs cover the tests of a selection, so that the facts grid
// may give errors per answer rather than per 10 tests: they do when the
// selection has tests and the earliest answer of its exercise in the logs
// is on or before the day of its earliest test (with a readable date). A
// log begun after the first test would miss that test's answers and make
// the errors look more frequent than they were.
bool logsCover(const Fluency &fluency, const QList<TestRecord> &records, const Selection &selection);

// The answer logs of class folders, each read where its journals are: in
// the class folder and in each of its computers' folders (journalFolders()).
QList<AnswerLogRead> readAnswerLogs(const QList<files::Folder> &folders, Fluency &fluency);
// The answer log of one folder, read into `fluency`: a folder's log is read
// where its journals are (readJournal()), so that each folder the journals
// come from gives its answers too.
AnswerLogRead readAnswerLog(const files::Folder &folder, Fluency &fluency);

// What went wrong reading the logs, one line each with the log's
// full path: a log that could not be read, and its damaged stretches
// ("Файл ответов «…», строка 5: …."), at most `stretchesPerLog` of them a log.
QStringList answerLogProblems(const QList<AnswerLogRead> &reads,
                              qsizetype stretchesPerLog = std::numeric_limits<qsizetype>::max());

} // namespace zorvan::records
