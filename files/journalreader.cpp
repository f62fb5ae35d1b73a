// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/journalreader.h"

#include "files/cp1251.h"
#include "files/fileerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace zorvan::files {

namespace {

// What a record looks like, line by line, as the exercise windows write it:
//
//   <date>   <pupil>. Ошибок - <errors>. Результативность - <percent>%
//   Допущены ошибки в примерах <problem>, <problem>, ...     (only with errors)
//   Затрачено времени: <minutes>  мин <seconds>  сек. Оценка <grade>
//   ---------------------------------------
//
// Numbers are in signed-blank form: a blank (or "-") and the digits.

const QString summaryGap = QStringLiteral("   ");
const QString errorsLabel = QStringLiteral(". Ошибок - ");
const QString percentLabel = QStringLiteral(". Результативность - ");
const QString singularHeading = QStringLiteral("Допущена ошибка в примере ");
const QString pluralHeading = QStringLiteral("Допущены ошибки в примерах ");
const QString headingStem = QStringLiteral("Допущен");
const QString problemSeparator = QStringLiteral(", ");
const QString timeLabel = QStringLiteral("Затрачено времени: ");
const QString minutesLabel = QStringLiteral(" мин ");
const QString secondsLabel = QStringLiteral(" сек. Оценка ");
constexpr qsizetype ruleLength = 39;

constexpr int mostErrors = 30;
// The longest line a journal may hold, in bytes. The program's lines stay
// under one kilobyte (thirty problems and a long name); a longer one is
// damage and is not decoded at all.
constexpr qsizetype longestLine = 4096;

// The grade and the percentage a number of errors gives; a record whose
// figures disagree with these was not written whole.
int percentFor(int errors)
{
    return (mostErrors - errors) * 10 / 3;
}

QStringView gradeFor(int errors)
{
    if (errors == 0)
        return u"5";
    if (errors <= 2)
        return u"4";
    if (errors <= 5)
        return u"3";
    return u"2";
}

// ---------------------------------------------------------------- lines

// Why a stretch of lines is no record. The first failing line of a stretch
// names it.
enum class Failure {
    OtherText,          // a line that is no line of a record at all
    NulBytes,           // zeros where text should be
    RecordWithoutStart, // lines of a record whose first line is missing
    ImpossibleSummary,  // errors beyond 30, or a percentage that does not fit them
    MissingErrorLine,
    WrongProblemCount,
    MissingTimeLine,
    ImpossibleTime, // seconds beyond 59, or a grade that does not fit the errors
    MissingRule,
    CutOff,   // the file ends inside the record
    LongLine, // a line far longer than any the program writes
};

QString describe(Failure failure)
{
    switch (failure) {
    case Failure::OtherText:
        return QStringLiteral("текст, не похожий на записи журнала");
    case Failure::NulBytes:
        return QStringLiteral("нулевые байты вместо текста: файл повреждён");
    case Failure::RecordWithoutStart:
        return QStringLiteral("части записи без её первой строки (с датой и именем)");
    case Failure::ImpossibleSummary:
        return QStringLiteral("в первой строке записи невозможные числа: больше 30 ошибок "
                              "или процент не соответствует числу ошибок");
    case Failure::MissingErrorLine:
        return QStringLiteral("в записи с ошибками нет строки с примерами, в которых они допущены");
    case Failure::WrongProblemCount:
        return QStringLiteral("в строке с ошибками не столько примеров, сколько ошибок в записи");
    case Failure::MissingTimeLine:
        return QStringLiteral("в записи нет строки «Затрачено времени: …»");
    case Failure::ImpossibleTime:
        return QStringLiteral("в строке «Затрачено времени: …» невозможное время "
                              "или оценка не соответствует числу ошибок");
    case Failure::MissingRule:
        return QStringLiteral("запись не завершается чертой из дефисов");
    case Failure::CutOff:
        return QStringLiteral("запись оборвана: файл кончается посреди неё");
    case Failure::LongLine:
        return QStringLiteral("строка длиннее %1 байт, каких в журнале не бывает").arg(longestLine);
    }
    return {};
}

bool isBlank(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c == u' ' || c == u'\t'; });
}

// One line of the file, decoded.
struct Line
{
    QString text;       // empty for a line too long to be decoded
    int number = 0;     // 1-based
    bool ended = false; // a line end follows it (false only for an unended last line)
    bool hasNul = false;
    bool tooLong = false; // beyond longestLine: damage, never decoded
};

// A line that is valid UTF-8 holding a multi-byte character is UTF-8, any
// other line Windows-1251: the rule the class list follows, taken line by
// line, so that a journal a Linux editor has touched still reads.
QString decodeLine(QByteArrayView raw)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(raw.data());
    const auto *firstHigh = std::find_if(bytes, bytes + raw.size(),
                                         [](unsigned char b) { return b >= 0x80; });
    if (firstHigh == bytes + raw.size())
        return QString::fromLatin1(raw);
    // Windows-1251 letters rarely start a well-formed sequence: a lead byte
    // followed by a continuation byte. Checking that first spares the full
    // UTF-8 attempt on almost every Windows-1251 line.
    const unsigned char lead = *firstHigh;
    const bool mayBeUtf8 = lead >= 0xC2 && lead <= 0xF4 && firstHigh + 1 < bytes + raw.size()
        && (firstHigh[1] & 0xC0) == 0x80;
    if (mayBeUtf8) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = utf8(raw);
        if (!utf8.hasError())
            return text;
    }
    return fromWindows1251(raw);
}

// The lines of a journal, decoded one at a time as the reader comes to
// them, with a look-ahead of the few lines one record spans. A line ends
// at CR LF, a lone CR or a lone LF; a line end at the very end adds no
// empty line.
class LineWindow
{
public:
    explicit LineWindow(QByteArrayView bytes) : m_bytes(bytes)
    {
        if (m_bytes.startsWith("\xEF\xBB\xBF"))
            m_position = 3;
    }

    // The line `ahead` lines after the current one, or null past the end.
    const Line *peek(int ahead)
    {
        while (m_count <= ahead) {
            if (!readLine())
                return nullptr;
        }
        return &m_ring[(m_first + std::size_t(ahead)) % m_ring.size()];
    }

    void drop(int lines)
    {
        m_first = (m_first + std::size_t(lines)) % m_ring.size();
        m_count -= lines;
    }

private:
    bool readLine()
    {
        const qsizetype size = m_bytes.size();
        if (m_position >= size)
            return false;
        const char *data = m_bytes.data();
        qsizetype end = m_position;
        while (end < size && data[end] != '\r' && data[end] != '\n')
            ++end;
        Line &line = m_ring[(m_first + std::size_t(m_count)) % m_ring.size()];
        const QByteArrayView raw(data + m_position, end - m_position);
        line.tooLong = raw.size() > longestLine;
        line.text = line.tooLong ? QString() : decodeLine(raw);
        line.number = m_nextNumber++;
        line.ended = end < size;
        line.hasNul = !line.tooLong && raw.contains('\0');
        if (end < size && data[end] == '\r' && end + 1 < size && data[end + 1] == '\n')
            ++end;
        m_position = end + 1;
        ++m_count;
        return true;
    }

    QByteArrayView m_bytes;
    qsizetype m_position = 0;
    int m_nextNumber = 1;
    // A record spans at most four lines, so four lines of look-ahead do.
    std::array<Line, 4> m_ring;
    std::size_t m_first = 0;
    int m_count = 0;
};

// ---------------------------------------------------------------- fields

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
// there to the last ". Ошибок - ", so that a name may hold anything, that
// label included. A date holds no control characters: zeros or other
// control bytes in front of it are the end of a damaged stretch run into
// the line, not a date. Errors 0..30 and the percentage they give.
Match readSummary(QStringView line, Summary &summary)
{
    const qsizetype gap = line.indexOf(summaryGap);
    if (gap < 0)
        return Match::No;
    const qsizetype label = line.lastIndexOf(errorsLabel);
    if (label < gap + summaryGap.size())
        return Match::No;
    summary.dateText = line.first(gap);
    if (std::any_of(summary.dateText.begin(), summary.dateText.end(),
                    [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; }))
        return Match::No;
    summary.pupil = line.sliced(gap + summaryGap.size(), label - gap - summaryGap.size());
    Cursor cursor(line.sliced(label + errorsLabel.size()));
    if (!cursor.signedBlank(3, summary.errors) || !cursor.literal(percentLabel)
        || !cursor.signedBlank(4, summary.percent) || !cursor.character(u'%') || !cursor.atEnd())
        return Match::No;
    if (summary.errors < 0 || summary.errors > mostErrors || summary.percent != percentFor(summary.errors))
        return Match::Impossible;
    return Match::Whole;
}

bool isNumberFollowedBy(Cursor &cursor, int &value, QChar next)
{
    return cursor.digits(9, value) && (next.isNull() ? cursor.atEnd() : cursor.character(next));
}

// One shortened problem: "7 x 8", "12 : 3", "7 + 3", "+7 - 4", "-7 + 1",
// blanks around it already gone. Anything else is kept as text with no
// operation: a problem label that held no problem when the answer was
// given leaves an empty text here.
WrongProblem readProblem(QStringView text)
{
    WrongProblem problem;
    problem.text = text.toString();
    Cursor cursor(text);
    const bool negative = cursor.character(u'-');
    if (!negative)
        cursor.character(u'+');
    int first = 0;
    int second = 0;
    if (!isNumberFollowedBy(cursor, first, u' '))
        return problem;
    const QStringView rest = cursor.rest();
    if (rest.isEmpty())
        return problem;
    const QChar operation = rest.front();
    if (operation != u'x' && operation != u':' && operation != u'+' && operation != u'-')
        return problem;
    Cursor afterSign(rest.sliced(1));
    if (!afterSign.character(u' ') || !isNumberFollowedBy(afterSign, second, QChar()))
        return problem;
    problem.operation = operation;
    problem.first = negative ? -first : first;
    problem.second = second;
    return problem;
}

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
    const QString &heading = errors == 1 ? singularHeading : pluralHeading;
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
        || cursor.rest() != gradeFor(errors))
        return Match::Impossible;
    return Match::Whole;
}

bool isRule(QStringView line)
{
    return line.size() == ruleLength
        && std::all_of(line.begin(), line.end(), [](QChar c) { return c == u'-'; });
}

// A line that begins the way a record's later lines do.
bool looksLikeLaterLine(QStringView line)
{
    return line.startsWith(headingStem) || line.startsWith(timeLabel.first(timeLabel.size() - 1))
        || (!line.isEmpty() && std::all_of(line.begin(), line.end(), [](QChar c) { return c == u'-'; }));
}

// Shares one copy of each grade text among all records.
QString gradeText(QStringView grade)
{
    static const std::array<QString, 4> grades{QStringLiteral("5"), QStringLiteral("4"), QStringLiteral("3"),
                                               QStringLiteral("2")};
    for (const QString &text : grades) {
        if (text == grade)
            return text;
    }
    return grade.toString();
}

struct Attempt
{
    std::optional<Failure> failure;
    int lines = 0; // the lines the record took
};

// Reads one record from the window's current line on.
class RecordReader
{
public:
    Attempt read(LineWindow &window, ReadRecord &record)
    {
        const Line *first = window.peek(0);
        if (first->tooLong)
            return {Failure::LongLine};
        Summary summary;
        switch (readSummary(first->text, summary)) {
        case Match::No:
            // An unended last line that has come as far as the gap after
            // the date is a first line cut short.
            if (!first->ended && first->text.contains(summaryGap))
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
            const Line *errorLine = window.peek(next++);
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
        } else {
            record.wrong.clear();
        }

        const Line *timeLine = window.peek(next++);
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

        const Line *rule = window.peek(next++);
        if (!rule)
            return {Failure::CutOff};
        if (!isRule(rule->text))
            return failed(Failure::MissingRule, *rule);

        // Every line is whole: only now is the first line's text copied
        // out, so that damage costs no copies.
        record.dateText = dateText(summary.dateText);
        record.date = m_lastDate;
        record.pupil = summary.pupil.toString();
        record.errors = summary.errors;
        record.percent = summary.percent;
        record.grade = gradeText(gradeFor(summary.errors));
        record.line = first->number;
        return {std::nullopt, next};
    }

private:
    // A later line of a record that is the unended end of the file is
    // where the file was cut off, whatever it holds.
    static Attempt failed(Failure failure, const Line &line)
    {
        return {line.ended ? failure : Failure::CutOff};
    }

    // Records of one day follow one another, so the last date is kept and
    // its text shared rather than read again.
    QString dateText(QStringView text)
    {
        if (text != m_lastDateText) {
            m_lastDateText = text.toString();
            m_lastDate = parseJournalDate(text);
        }
        return m_lastDateText;
    }

    QString m_lastDateText;
    QDate m_lastDate;
};

// ---------------------------------------------------------------- dates

struct MonthNames
{
    QHash<QString, int> exact;             // name -> month, 0 when two months share it
    QList<std::pair<QString, int>> sorted; // for looking up shortened names
};

// Every spelling `locale` has for `month`: full and short, as a date has it
// and standing alone.
QList<QString> monthSpellings(const QLocale &locale, int month)
{
    QList<QString> spellings;
    for (const QLocale::FormatType format : {QLocale::LongFormat, QLocale::ShortFormat})
        spellings << locale.monthName(month, format) << locale.standaloneMonthName(month, format);
    return spellings;
}

// Files a spelling of `month` under its lower-case letters, without dots.
// A spelling two months share names neither of them.
void addMonthName(QHash<QString, int> &exact, QString name, int month)
{
    name = name.toLower().remove(u'.');
    if (name.isEmpty() || !std::all_of(name.begin(), name.end(), [](QChar c) { return c.isLetter(); }))
        return;
    const auto found = exact.constFind(name);
    if (found == exact.cend())
        exact.insert(name, month);
    else if (*found != month)
        exact.insert(name, 0);
}

// Month names, full and short, in every grammatical form Qt knows, in the
// languages whose long dates the Windows-1251 code page can hold, and in
// the Western ones a school computer may be set to.
MonthNames buildMonthNames()
{
    MonthNames built;
    const std::array locales{
        QLocale(QLocale::Russian, QLocale::Russia),
        QLocale(QLocale::Ukrainian, QLocale::Ukraine),
        QLocale(QLocale::Belarusian, QLocale::Belarus),
        QLocale(QLocale::Bulgarian, QLocale::Bulgaria),
        QLocale(QLocale::Serbian, QLocale::CyrillicScript, QLocale::Serbia),
        QLocale(QLocale::English, QLocale::UnitedStates),
        QLocale(QLocale::English, QLocale::UnitedKingdom),
        QLocale(QLocale::German, QLocale::Germany),
        QLocale(QLocale::French, QLocale::France),
    };
    for (const QLocale &locale : locales) {
        for (int month = 1; month <= 12; ++month) {
            for (const QString &name : monthSpellings(locale, month))
                addMonthName(built.exact, name, month);
        }
    }
    for (auto it = built.exact.cbegin(); it != built.exact.cend(); ++it)
        built.sorted.append({it.key(), it.value()});
    std::sort(built.sorted.begin(), built.sorted.end());
    return built;
}

const MonthNames &monthNames()
{
    static const MonthNames names = buildMonthNames();
    return names;
}

// The month a word names: a month name in any of its forms, or the start
// (three letters at least) of names that all mean one month ("сент",
// "Sept"). 0 for any other word: weekdays, "г.", "года", "of".
int monthOf(QStringView word)
{
    const MonthNames &names = monthNames();
    const QString lower = word.toString().toLower();
    const auto exact = names.exact.constFind(lower);
    if (exact != names.exact.cend())
        return *exact;
    if (lower.size() < 3)
        return 0;
    auto it = std::lower_bound(
        names.sorted.cbegin(), names.sorted.cend(), lower,
        [](const std::pair<QString, int> &entry, const QString &key) { return entry.first < key; });
    int month = 0;
    for (; it != names.sorted.cend() && it->first.startsWith(lower); ++it) {
        if (month != 0 && it->second != month)
            return 0;
        month = it->second;
    }
    return month;
}

struct DateNumber
{
    int value = 0;
    int digits = 0;
    QChar separatorBefore; // the first mark between it and the number before it
};

QDate dateFromNumbers(int year, int month, int day)
{
    const QDate date(year, month, day);
    return date.isValid() ? date : QDate();
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isYear(const DateNumber &number)
{
    return number.digits == 4;
}

bool isShort(const DateNumber &number)
{
    return number.digits <= 2;
}

// The numbers and the month name of a date's text, left to right.
struct DateParts
{
    std::array<DateNumber, 3> numbers;
    int numberCount = 0;
    int month = 0; // 0 when no word names a month
};

// Reads the digits from `at` on into `number` and moves past them; false
// for more than four.
bool readDateNumber(QStringView text, qsizetype &at, DateNumber &number)
{
    while (at < text.size() && isDigit(text.at(at))) {
        if (++number.digits > 4)
            return false;
        number.value = number.value * 10 + (text.at(at).unicode() - u'0');
        ++at;
    }
    return true;
}

// The month the word from `at` on names, 0 for none; moves past the word.
int readDateWord(QStringView text, qsizetype &at)
{
    const qsizetype start = at;
    while (at < text.size() && text.at(at).isLetter())
        ++at;
    return monthOf(text.sliced(start, at - start));
}

// Picks out a date's numbers, the first mark in front of each, and its
// month name; nothing when it holds more than three numbers, a number of
// more than four digits, or the names of two different months.
std::optional<DateParts> readDateParts(QStringView text)
{
    DateParts parts;
    QChar separator;
    qsizetype at = 0;
    while (at < text.size()) {
        const QChar c = text.at(at);
        if (isDigit(c)) {
            DateNumber number;
            number.separatorBefore = separator;
            if (!readDateNumber(text, at, number) || parts.numberCount == int(parts.numbers.size()))
                return std::nullopt;
            parts.numbers[std::size_t(parts.numberCount++)] = number;
            separator = QChar();
        } else if (c.isLetter()) {
            const int named = readDateWord(text, at);
            if (named != 0 && parts.month != 0 && parts.month != named)
                return std::nullopt;
            if (named != 0)
                parts.month = named;
        } else {
            if (separator.isNull() && !c.isSpace())
                separator = c;
            ++at;
        }
    }
    return parts;
}

// A day and a year with a month name: the day first or the year first.
QDate dateWithMonthName(const DateNumber &first, const DateNumber &second, int month)
{
    if (isYear(first) && isShort(second))
        return dateFromNumbers(first.value, month, second.value);
    if (isShort(first) && isYear(second))
        return dateFromNumbers(second.value, month, first.value);
    return {};
}

// Three numbers: the year first, then the month and the day; or the year
// last, with the day first, unless slashes stand between them, when the
// number above 12 is the day.
QDate dateFromThreeNumbers(const DateNumber &first, const DateNumber &second, const DateNumber &third)
{
    if (isYear(first) && isShort(second) && isShort(third))
        return dateFromNumbers(first.value, second.value, third.value);
    if (!isShort(first) || !isShort(second) || !isYear(third))
        return {};
    if (second.separatorBefore == u'/') {
        if (first.value > 12 && second.value <= 12)
            return dateFromNumbers(third.value, second.value, first.value);
        if (second.value > 12 && first.value <= 12)
            return dateFromNumbers(third.value, first.value, second.value);
        return {};
    }
    return dateFromNumbers(third.value, second.value, first.value);
}

} // namespace

// A date is read from its numbers and month names, whatever stands between
// them: a weekday, "г.", commas, dots. With a month name there must be two
// numbers, a day (one or two digits) and a year (four); without one, three:
// year first (ISO "2008-03-12"), or year last with the day first
// ("12.03.2008"). Slashes put the month first in some countries and second
// in others, so "03/12/2008" is no date the reader knows, while
// "3/25/2008" and "25/3/2008" are.
QDate parseJournalDate(QStringView text)
{
    const std::optional<DateParts> parts = readDateParts(text);
    if (!parts)
        return {};
    const std::array<DateNumber, 3> &numbers = parts->numbers;
    if (parts->month != 0) {
        if (parts->numberCount != 2)
            return {};
        return dateWithMonthName(numbers[0], numbers[1], parts->month);
    }
    if (parts->numberCount != 3)
        return {};
    return dateFromThreeNumbers(numbers[0], numbers[1], numbers[2]);
}

// Reads record after record. A line that starts no whole record joins the
// damaged stretch, and the search goes on at the next line, so that every
// whole record is found wherever it stands. A record counts as whole only
// when all its lines are as the program writes them and its figures agree:
// errors 0..30, the percentage and the grade those errors give, an error
// line with the heading that fits and one problem per error (a problem it
// cannot make out is kept as text without numbers), seconds 0..59, and the
// rule of 39 hyphens. Empty lines and lines of blanks hold nothing and are
// passed over; inside a damaged stretch they belong to it.
JournalContents parseJournal(QByteArrayView bytes)
{
    JournalContents contents;
    LineWindow window(bytes);
    RecordReader reader;
    std::optional<JournalDamage> damage;
    const auto closeDamage = [&] {
        if (damage) {
            contents.damage.append(std::move(*damage));
            damage.reset();
        }
    };

    ReadRecord record;
    while (const Line *line = window.peek(0)) {
        if (!line->tooLong && isBlank(line->text)) {
            window.drop(1);
            continue;
        }
        const Attempt attempt = reader.read(window, record);
        if (!attempt.failure) {
            closeDamage();
            contents.records.append(std::move(record));
            record = ReadRecord();
            window.drop(attempt.lines);
            continue;
        }
        if (!damage)
            damage = JournalDamage{line->number, line->number, describe(*attempt.failure)};
        damage->lastLine = line->number;
        window.drop(1);
    }
    closeDamage();
    return contents;
}

namespace {

class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) { }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

private:
    int m_fd;
};

QString reasonFor(int error)
{
    if (error == ELOOP)
        return QStringLiteral("символические ссылки на файл замыкаются в кольцо");
    return describeFileError(error);
}

QString journalMessage(const char16_t *what, const QString &shownPath, const QString &reason)
{
    return QString::fromUtf16(what) + QStringLiteral(" «") + shownPath + QStringLiteral("»: ") + reason
        + u'.';
}

QString tooLargeReason()
{
    return QStringLiteral("файл слишком велик для журнала (больше %1 МБ)").arg(largestJournal / 1024 / 1024);
}

// Reads `fd` to its end into `bytes`: the `size` bytes it held when opened,
// and whatever arrives while it is read, for the program may be adding a
// record right now. Gives the reason when it cannot, or when the journal
// grows beyond largestJournal.
std::optional<QString> readToEnd(int fd, qint64 size, QByteArray &bytes)
{
    bytes.resize(qsizetype(size));
    qsizetype filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (bytes.size() > largestJournal)
                return tooLargeReason();
            bytes.resize(bytes.size() + 4096);
        }
        const ssize_t got = ::read(fd, bytes.data() + filled, std::size_t(bytes.size() - filled));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return reasonFor(errno);
        }
        if (got == 0)
            break;
        filled += got;
    }
    bytes.truncate(filled);
    return std::nullopt;
}

} // namespace

JournalFileRead readJournalFile(const QString &path)
{
    JournalFileRead result;
    const QFileInfo info(path);
    const QString shown = QDir::toNativeSeparators(info.absoluteFilePath());
    const QByteArray native = QFile::encodeName(path);
    const auto cannotOpen = [&](const QString &reason) {
        result.error = journalMessage(u"Не удалось открыть журнал", shown, reason);
        return result;
    };
    const auto cannotRead = [&](const QString &reason) {
        result.error = journalMessage(u"Не удалось прочитать журнал", shown, reason);
        return result;
    };

    // Read-only, never locked. O_NONBLOCK: a pipe under the journal's name
    // opens at once (and is then refused) instead of waiting for a writer.
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT) {
            struct stat link
            {
            };
            if (::lstat(native.constData(), &link) == 0)
                return cannotOpen(QStringLiteral("файл, на который указывает ссылка, не найден"));
            // No tests of the exercise yet: an empty journal. A missing
            // folder, though, means a wrong place.
            if (QFileInfo(info.absolutePath()).isDir())
                return result;
        }
        return cannotOpen(reasonFor(error));
    }
    const Descriptor file(fd);

    struct stat status
    {
    };
    if (::fstat(fd, &status) != 0)
        return cannotRead(reasonFor(errno));
    if (!S_ISREG(status.st_mode))
        return cannotOpen(reasonFor(S_ISDIR(status.st_mode) ? EISDIR : ENODEV));
    if (status.st_size > largestJournal)
        return cannotRead(tooLargeReason());

    QByteArray bytes;
    if (const std::optional<QString> reason = readToEnd(fd, status.st_size, bytes))
        return cannotRead(*reason);
    result.contents = parseJournal(bytes);
    return result;
}

} // namespace zorvan::files
