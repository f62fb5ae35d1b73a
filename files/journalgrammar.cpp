// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/journalgrammar.h"

#include "files/journaldate.h"
#include "files/journalformat.h"
#include "problems/fact.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

namespace zorvan::files {

namespace {

// Where both headings begin: a line that begins so is meant for an error
// line, whatever follows.
constexpr QStringView commonStart(QStringView a, QStringView b)
{
    qsizetype n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n])
        ++n;
    return a.first(n);
}
constexpr QStringView headingStem = commonStart(singularHeading, pluralHeading);

bool isRuleCharacters(QStringView line)
{
    return std::all_of(line.begin(), line.end(), [](QChar c) { return c == ruleCharacter; });
}

// Reads a line from left to right.
class Cursor
{
public:
    explicit Cursor(QStringView text) : m_text(text) { }

    bool literal(QStringView expected)
    {
        if (!m_text.sliced(m_at).startsWith(expected))
            return false;
        m_at += expected.size();
        return true;
    }

    bool character(QChar expected)
    {
        if (m_at >= m_text.size() || m_text.at(m_at) != expected)
            return false;
        ++m_at;
        return true;
    }

    // One to `mostDigits` decimal digits.
    bool digits(int mostDigits, int &value)
    {
        value = 0;
        int count = 0;
        while (m_at < m_text.size() && m_text.at(m_at) >= u'0' && m_text.at(m_at) <= u'9') {
            if (++count > mostDigits)
                return false;
            value = value * 10 + (m_text.at(m_at).unicode() - u'0');
            ++m_at;
        }
        return count > 0;
    }

    // A blank or "-", then the digits.
    bool signedBlank(int mostDigits, int &value)
    {
        const bool negative = character(u'-');
        if (!negative && !character(u' '))
            return false;
        if (!digits(mostDigits, value))
            return false;
        if (negative)
            value = -value;
        return true;
    }

    QStringView rest() const { return m_text.sliced(m_at); }
    bool atEnd() const { return m_at == m_text.size(); }

private:
    QStringView m_text;
    qsizetype m_at = 0;
};

enum class Match { No, Impossible, Whole };

struct Summary
{
    QStringView dateText;
    QStringView pupil;
    int errors = 0;
    int percent = 0;
};

// The first line. The date runs to the first three blanks; the name from
// there to the last errorsLabel, so that a name may hold anything, that
// label included. A date holds no control characters: zeros or other
// control bytes in front of it are the end of a damaged stretch run into
// the line, not a date. Errors 0..testLength and the percentage they give.
Match readSummary(QStringView line, Summary &summary)
{
    const qsizetype gap = line.indexOf(dateGap);
    if (gap < 0)
        return Match::No;
    const qsizetype label = line.lastIndexOf(errorsLabel);
    if (label < gap + dateGap.size())
        return Match::No;
    summary.dateText = line.first(gap);
    if (std::any_of(summary.dateText.begin(), summary.dateText.end(),
                    [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; }))
        return Match::No;
    summary.pupil = line.sliced(gap + dateGap.size(), label - gap - dateGap.size());
    Cursor cursor(line.sliced(label + errorsLabel.size()));
    if (!cursor.signedBlank(3, summary.errors) || !cursor.literal(percentLabel)
        || !cursor.signedBlank(4, summary.percent) || !cursor.literal(percentSign) || !cursor.atEnd())
        return Match::No;
    if (summary.errors < 0 || summary.errors > testLength || summary.percent != percentFor(summary.errors))
        return Match::Impossible;
    return Match::Whole;
}

} // namespace

WrongProblem readProblem(QStringView text)
{
    WrongProblem problem{text.toString()};
    if (const std::optional<problems::Fact> fact = problems::readFactNumbers(text)) {
        problem.operation = fact->operation;
        problem.first = fact->first;
        problem.second = fact->second;
    }
    return problem;
}

namespace {

QStringView trimBlanks(QStringView text)
{
    while (!text.isEmpty() && text.front() == u' ')
        text = text.sliced(1);
    while (!text.isEmpty() && text.back() == u' ')
        text.chop(1);
    return text;
}

// The error line: the heading that fits the count (singular for one error),
// then exactly as many problems as errors, joined by ", ".
Match readErrorLine(QStringView line, int errors, QList<WrongProblem> &wrong)
{
    const QStringView heading = errorHeading(errors);
    if (!line.startsWith(heading))
        return line.startsWith(headingStem) ? Match::Impossible : Match::No;
    wrong.clear();
    wrong.reserve(errors);
    QStringView rest = line.sliced(heading.size());
    for (;;) {
        const qsizetype separator = rest.indexOf(problemSeparator);
        if (wrong.size() == errors)
            return Match::Impossible;
        wrong.append(readProblem(trimBlanks(separator < 0 ? rest : rest.first(separator))));
        if (separator < 0)
            break;
        rest = rest.sliced(separator + problemSeparator.size());
    }
    return wrong.size() == errors ? Match::Whole : Match::Impossible;
}

// The time line: minutes in printed form (a 16-bit count: a test across
// midnight in older copies of the program left a negative one), seconds
// 0..59, and the grade that fits the errors.
Match readTimeLine(QStringView line, int errors, int &minutes, int &seconds)
{
    Cursor cursor(line);
    if (!cursor.literal(timeLabel) || !cursor.signedBlank(5, minutes) || !cursor.character(u' ')
        || !cursor.literal(minutesLabel) || !cursor.signedBlank(5, seconds) || !cursor.character(u' ')
        || !cursor.literal(secondsLabel))
        return Match::No;
    if (minutes < -32768 || minutes > 32767 || seconds < 0 || seconds > 59
        || cursor.rest() != QStringView(gradeFor(errors)))
        return Match::Impossible;
    return Match::Whole;
}

bool isRule(QStringView line)
{
    return line.size() == ruleLength && isRuleCharacters(line);
}

// A line that begins the way a record's later lines do.
bool looksLikeLaterLine(QStringView line)
{
    return line.startsWith(headingStem) || line.startsWith(timeLabel.first(timeLabel.size() - 1))
        || (!line.isEmpty() && isRuleCharacters(line));
}

// A later line of a record that is the unended end of the file is where
// the file was cut off, whatever it holds.
Attempt failed(Failure failure, const JournalLine &line)
{
    return {line.ended ? failure : Failure::CutOff};
}

} // namespace

QString describe(Failure failure)
{
    switch (failure) {
    case Failure::OtherText:
        return QCoreApplication::translate("zorvan::files::Messages", "текст, не похожий на записи журнала");
    case Failure::NulBytes:
        return QCoreApplication::translate("zorvan::files::Messages",
                                           "нулевые байты вместо текста: файл повреждён");
    case Failure::RecordWithoutStart:
        return QCoreApplication::translate("zorvan::files::Messages",
                                           "части записи без её первой строки (с датой и именем)");
    case Failure::ImpossibleSummary:
        return QCoreApplication::translate("zorvan::files::Messages",
                                           "в первой строке записи невозможные числа: больше %1 ошибок "
                                           "или процент не соответствует числу ошибок")
            .arg(testLength);
    case Failure::MissingErrorLine:
        return QCoreApplication::translate(
            "zorvan::files::Messages", "в записи с ошибками нет строки с примерами, в которых они допущены");
    case Failure::WrongProblemCount:
        return QCoreApplication::translate(
            "zorvan::files::Messages", "в строке с ошибками не столько примеров, сколько ошибок в записи");
    case Failure::MissingTimeLine:
        return QCoreApplication::translate("zorvan::files::Messages", "в записи нет строки «%1…»")
            .arg(timeLabel);
    case Failure::ImpossibleTime:
        return QCoreApplication::translate(
                   "zorvan::files::Messages",
                   "в строке «%1…» невозможное время или оценка не соответствует числу ошибок")
            .arg(timeLabel);
    case Failure::MissingRule:
        return QCoreApplication::translate("zorvan::files::Messages",
                                           "запись не завершается чертой из дефисов");
    case Failure::CutOff:
        return QCoreApplication::translate("zorvan::files::Messages",
                                           "запись оборвана: файл кончается посреди неё");
    case Failure::LongLine:
        return QCoreApplication::translate("zorvan::files::Messages",
                                           "строка длиннее %1 байт, каких в журнале не бывает")
            .arg(longestJournalLine);
    }
    return {};
}

bool holdsNothing(const JournalLine &line)
{
    return !line.tooLong
        && std::all_of(line.text.cbegin(), line.text.cend(), [](QChar c) { return c == u' ' || c == u'\t'; });
}

Attempt RecordReader::read(JournalLines &lines, TestRecord &record)
{
    const JournalLine *first = lines.peek(0);
    if (first->tooLong)
        return {Failure::LongLine};
    Summary summary;
    switch (readSummary(first->text, summary)) {
    case Match::No:
        // An unended last line that has come as far as the gap after
        // the date is a first line cut short.
        if (!first->ended && first->text.contains(dateGap))
            return {Failure::CutOff};
        if (first->hasNul)
            return {Failure::NulBytes};
        return {looksLikeLaterLine(first->text) ? Failure::RecordWithoutStart : Failure::OtherText};
    case Match::Impossible:
        return {Failure::ImpossibleSummary};
    case Match::Whole:
        break;
    }

    int next = 1;
    if (summary.errors > 0) {
        const JournalLine *errorLine = lines.peek(next++);
        if (!errorLine)
            return {Failure::CutOff};
        switch (readErrorLine(errorLine->text, summary.errors, record.wrong)) {
        case Match::No:
            return failed(Failure::MissingErrorLine, *errorLine);
        case Match::Impossible:
            return failed(Failure::WrongProblemCount, *errorLine);
        case Match::Whole:
            break;
        }
        for (WrongProblem &problem : record.wrong)
            problem.text = shared(problem.text);
    } else {
        record.wrong.clear();
    }

    const JournalLine *timeLine = lines.peek(next++);
    if (!timeLine)
        return {Failure::CutOff};
    switch (readTimeLine(timeLine->text, summary.errors, record.minutes, record.seconds)) {
    case Match::No:
        return failed(Failure::MissingTimeLine, *timeLine);
    case Match::Impossible:
        return failed(Failure::ImpossibleTime, *timeLine);
    case Match::Whole:
        break;
    }

    const JournalLine *rule = lines.peek(next++);
    if (!rule)
        return {Failure::CutOff};
    if (!isRule(rule->text))
        return failed(Failure::MissingRule, *rule);

    // Every line is whole: only now is the first line's text copied
    // out, so that damage costs no copies.
    record.dateText = dateText(summary.dateText);
    record.date = m_lastDate;
    record.pupil = shared(summary.pupil);
    record.errors = summary.errors;
    record.percent = summary.percent;
    record.grade = gradeFor(summary.errors);
    record.line = first->number;
    return {std::nullopt, next};
}

QString RecordReader::shared(QStringView text)
{
    if (const auto known = m_texts.find(text); known != m_texts.cend())
        return *known;
    QString copy = text.toString();
    if (m_texts.size() < sharedTexts)
        m_texts.insert(copy);
    return copy;
}

QString RecordReader::dateText(QStringView text)
{
    if (text != m_lastDateText) {
        m_lastDateText = text.toString();
        m_lastDate = parseJournalDate(text);
    }
    return m_lastDateText;
}

} // namespace zorvan::files
