// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/answerfields.h"

#include "files/cp1251.h"
#include "files/csvfield.h"
#include "files/textlines.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cstring>
#include <limits>

namespace zorvan::files {

namespace {

// The columns, by their place in a line.
enum Column {
    // The values 0 to 14 follow the order of the header, so columnName() and m_fields are both
    // indexed by them.
    DateColumn,
    TimeColumn,
    ComputerColumn,
    PupilColumn,
    ExerciseColumn,
    ModeColumn,
    StartColumn,
    NumberColumn,
    ProblemColumn,
    AnswerColumn,
    RightAnswerColumn,
    RightColumn,
    FirstKeyColumn,
    EnterColumn,
    CorrectionsColumn,
};

QString columnName(int column)
{
    // The header is split once and kept. The list has fifteen names, so a column outside 0 to 14
    // is out of range for at().
    static const QStringList names = QString::fromUtf16(answerLogHeader).split(u';');
    return names.at(column);
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Digits at fixed places: "dd.MM.yyyy", "hh:mm:ss".
int twoDigits(QByteArrayView text, qsizetype at)
{
    // The caller has already checked that both places hold digits. In "07.03.2025", the call at 0
    // gives 7 and the call at 3 gives 3.
    return (text.at(at) - '0') * 10 + (text.at(at + 1) - '0');
}

bool digitsAt(QByteArrayView text, std::initializer_list<qsizetype> places)
{
    return std::all_of(places.begin(), places.end(), [text](qsizetype at) { return isDigit(text.at(at)); });
}

std::optional<QDate> dateOf(QByteArrayView text)
{
    // The format is strict: exactly ten bytes, with dots at places 2 and 5. "7.03.2025" and "
    // 07.03.2025" are both rejected.
    if (text.size() != 10 || text.at(2) != '.' || text.at(5) != '.'
        || !digitsAt(text, {0, 1, 3, 4, 6, 7, 8, 9}))
        return std::nullopt;
    // The year is built from two pairs: "2025" gives 20 * 100 + 25. isValid() then rejects dates
    // such as 31.02.2025.
    const QDate date(twoDigits(text, 6) * 100 + twoDigits(text, 8), twoDigits(text, 3), twoDigits(text, 0));
    return date.isValid() ? std::optional(date) : std::nullopt;
}

std::optional<QTime> timeOf(QByteArrayView text)
{
    if (text.size() != 8 || text.at(2) != ':' || text.at(5) != ':' || !digitsAt(text, {0, 1, 3, 4, 6, 7}))
        return std::nullopt;
    const int hours = twoDigits(text, 0);
    const int minutes = twoDigits(text, 3);
    const int seconds = twoDigits(text, 6);
    if (hours > 23 || minutes > 59 || seconds > 59)
        return std::nullopt;
    // After the range check the time is always valid. For example, 01:02:03 becomes 3 723 000 ms.
    return QTime::fromMSecsSinceStartOfDay(((hours * 60 + minutes) * 60 + seconds) * 1000);
}

// A count: decimal digits only, at most `largest`.
std::optional<qint64> countOf(QByteArrayView text, qint64 largest)
{
    // Eighteen digits at most keep the running value below 10^18, so it cannot overflow qint64. An
    // empty field, a sign or a space is no count.
    if (text.isEmpty() || text.size() > 18)
        return std::nullopt;
    qint64 value = 0;
    for (const char c : text) {
        if (!isDigit(c))
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    // The cap is chosen per column: Номер and Исправления stay within int, so the int casts in
    // readFields keep their values.
    return value <= largest ? std::optional(value) : std::nullopt;
}

bool sameBytes(QByteArrayView a, QByteArrayView b)
{
    // An empty view may have a null data pointer, so memcmp is only reached when both views are
    // non-empty and of equal size.
    return a.size() == b.size()
        && (a.isEmpty() || std::memcmp(a.data(), b.data(), std::size_t(a.size())) == 0);
}

constexpr qint64 largestInt = std::numeric_limits<int>::max();
constexpr qint64 largestMilliseconds = std::numeric_limits<qint64>::max();

// FieldCount, and any value the switch does not list, fall through to FieldCount.
AnswerFault faultOf(CsvFault fault)
{
    switch (fault) {
    case CsvFault::FieldCount:
        break;
    case CsvFault::MisplacedQuote:
        return AnswerFault{AnswerFault::MisplacedQuote};
    case CsvFault::UnclosedQuote:
        return AnswerFault{AnswerFault::UnclosedQuote};
    }
    return AnswerFault{AnswerFault::FieldCount};
}

} // namespace

QString describeAnswerFault(AnswerFault fault)
{
    // The column is looked up for every kind, including those that do not use it; the default
    // column 0 keeps that lookup in range.
    const QString column = columnName(fault.column);
    switch (fault.kind) {
    case AnswerFault::FieldCount:
        return QCoreApplication::translate("zorvan::files::Messages", "в строке не %1 полей, разделённых «;»")
            .arg(answerLogColumns);
    case AnswerFault::NotADate:
        return QCoreApplication::translate("zorvan::files::Messages", "в поле «%1» не дата вида дд.мм.гггг")
            .arg(column);
    case AnswerFault::NotATime:
        return QCoreApplication::translate("zorvan::files::Messages", "в поле «%1» не время вида чч:мм:сс")
            .arg(column);
    case AnswerFault::NotANumber:
        return QCoreApplication::translate("zorvan::files::Messages", "в поле «%1» не целое число")
            .arg(column);
    case AnswerFault::NotRightOrWrong:
        return QCoreApplication::translate("zorvan::files::Messages", "в поле «%1» не 1 и не 0").arg(column);
    case AnswerFault::UnknownExercise:
        return QCoreApplication::translate("zorvan::files::Messages", "в поле «%1» неизвестное упражнение")
            .arg(column);
    case AnswerFault::UnknownMode:
        return QCoreApplication::translate("zorvan::files::Messages", "в поле «%1» неизвестный режим")
            .arg(column);
    case AnswerFault::MisplacedQuote:
        return QCoreApplication::translate("zorvan::files::Messages", "кавычки не на своих местах");
    case AnswerFault::UnclosedQuote:
        return QCoreApplication::translate("zorvan::files::Messages", "кавычка открыта и не закрыта");
    case AnswerFault::LongLine:
        return QCoreApplication::translate("zorvan::files::Messages",
                                           "строка длиннее %1 байт, каких в файле ответов не бывает")
            .arg(answerLogLongestLine);
    case AnswerFault::NulBytes:
        return QCoreApplication::translate("zorvan::files::Messages",
                                           "нулевые байты вместо текста: файл повреждён");
    case AnswerFault::OtherHeader:
        return QCoreApplication::translate(
            "zorvan::files::Messages", "первая строка — не тот заголовок, что пишет программа, и не ответ");
    }
    // This point is reached only by a kind outside the enum.
    return {};
}

Answer AnswerView::toAnswer() const
{
    return Answer{date,
                  time,
                  computer.toString(),
                  pupil.toString(),
                  exercise,
                  mode,
                  start,
                  number,
                  problem.toString(),
                  answer.toString(),
                  rightAnswer.toString(),
                  right,
                  firstKeyMs,
                  enterMs,
                  corrections};
}

// Each name is kept in both encodings, so a raw field is matched against bytes without being
// decoded.
template<std::size_t count>
AnswerFields::NamesAsBytes<count>::NamesAsBytes(const std::array<const char16_t *, count> &names)
{
    for (std::size_t i = 0; i < count; ++i) {
        utf8.at(i) = QString::fromUtf16(names.at(i)).toUtf8();
        windows1251.at(i) = toWindows1251(QString::fromUtf16(names.at(i)));
    }
}

template<std::size_t count>
std::optional<std::size_t> AnswerFields::NamesAsBytes<count>::find(QByteArrayView field) const
{
    for (std::size_t i = 0; i < count; ++i) {
        // The position found is the enum value: the name arrays list exercises and modes in the
        // order of Exercise and AnswerMode.
        if (sameBytes(field, utf8.at(i)) || sameBytes(field, windows1251.at(i)))
            return i;
    }
    return std::nullopt;
}

AnswerFields::AnswerFields() : m_exercises(answerExerciseNames), m_modes(answerModeNames) { }

std::optional<AnswerFault> AnswerFields::read(const CsvRecord &record, AnswerView &answer)
{
    const QByteArrayView bytes = record.bytes;
    // NUL bytes are looked for before splitting, so a zero-filled stretch is reported as NulBytes
    // rather than as a wrong field count.
    if (!bytes.isEmpty() && std::memchr(bytes.data(), 0, std::size_t(bytes.size())) != nullptr)
        return AnswerFault{AnswerFault::NulBytes};
    // The splitter fills m_fields with views into the record's bytes; the fields are valid only as
    // long as the record is.
    if (const std::optional<CsvFault> fault = m_splitter.split(record, m_fields))
        return faultOf(*fault);
    if (const std::optional<AnswerFault> fault = readFields(answer))
        return fault;
    // The line span is set only for a record that reads as an answer.
    answer.firstLine = record.firstLine;
    answer.lastLine = record.lastLine;
    return std::nullopt;
}

// Answers of one day follow one another: each day's date is read once.
std::optional<QDate> AnswerFields::dateIn(QByteArrayView field)
{
    const QByteArrayView last(m_lastDateText.data(), qsizetype(m_lastDateText.size()));
    // A field of any other length returns no date at once and leaves the cached text alone.
    if (field.size() != last.size())
        return std::nullopt; // no date
    // New text is cached together with its result, even an invalid one, so later lines with the
    // same text skip dateOf() and give the same answer.
    if (!sameBytes(field, last)) {
        std::copy(field.begin(), field.end(), m_lastDateText.begin());
        m_lastDate = dateOf(field);
    }
    return m_lastDate;
}

std::optional<AnswerFault> AnswerFields::readFields(AnswerView &a)
{
    const auto field = [this](Column column) { return m_fields.at(std::size_t(column)); };
    const std::optional<QDate> date = dateIn(field(DateColumn));
    if (!date)
        return AnswerFault{AnswerFault::NotADate, DateColumn};
    // Время and Начало share the hh:mm:ss format and one check. Both are written into the answer
    // as soon as each is read.
    for (const Column column : {TimeColumn, StartColumn}) {
        const std::optional<QTime> time = timeOf(field(column));
        if (!time)
            return AnswerFault{AnswerFault::NotATime, column};
        (column == TimeColumn ? a.time : a.start) = *time;
    }
    const std::optional<std::size_t> exercise = m_exercises.find(field(ExerciseColumn));
    if (!exercise)
        return AnswerFault{AnswerFault::UnknownExercise, ExerciseColumn};
    const std::optional<std::size_t> mode = m_modes.find(field(ModeColumn));
    if (!mode)
        return AnswerFault{AnswerFault::UnknownMode, ModeColumn};
    const QByteArrayView right = field(RightColumn);
    // Only exactly "1" or "0" is accepted; "01" or " 1" are rejected.
    if (right != "1" && right != "0")
        return AnswerFault{AnswerFault::NotRightOrWrong, RightColumn};
    std::array<qint64, 4> counts{};
    // Each count column gets its own ceiling: the two millisecond columns may use all of qint64,
    // while the others must fit an int.
    const std::array<std::pair<Column, qint64>, 4> countColumns{{{NumberColumn, largestInt},
                                                                 {FirstKeyColumn, largestMilliseconds},
                                                                 {EnterColumn, largestMilliseconds},
                                                                 {CorrectionsColumn, largestInt}}};
    for (std::size_t i = 0; i < countColumns.size(); ++i) {
        const std::optional<qint64> count = countOf(field(countColumns.at(i).first),
                                                    countColumns.at(i).second);
        if (!count)
            return AnswerFault{AnswerFault::NotANumber, countColumns.at(i).first};
        counts.at(i) = *count;
    }
    // Apart from time and start, the fields are set only once every check has passed.
    a.date = *date;
    a.exercise = Exercise(*exercise);
    a.mode = AnswerMode(*mode);
    a.number = int(counts[0]);
    a.right = right == "1";
    a.firstKeyMs = counts[1];
    a.enterMs = counts[2];
    a.corrections = int(counts[3]);
    // The texts are decoded last because decoding cannot fail; a record that fails a check earlier
    // is never decoded.
    readTexts(a);
    return std::nullopt;
}

// The text fields, decoded: valid UTF-8 as UTF-8, and when any of them is
// not, all of them as Windows-1251; then each without the formula guard.
void AnswerFields::readTexts(AnswerView &a)
{
    static constexpr std::array<Column, 5> columns{ComputerColumn, PupilColumn, ProblemColumn, AnswerColumn,
                                                   RightAnswerColumn};
    // A byte makes at most one UTF-16 unit, in either code.
    qsizetype room = 0;
    // The room needed is the total byte count of the five fields, which is enough for either
    // decoding.
    for (const Column column : columns)
        room += m_fields.at(column).size();
    // m_text is reused for every record, and the views handed out point into it, so they last only
    // until the next read.
    m_text.resize(room);
    std::array<qsizetype, columns.size() + 1> starts{};
    QChar *const begin = m_text.data();
    QChar *out = begin;
    bool valid = true;
    // Decoding stops at the first field that is not valid UTF-8; decodeUtf8 moves out past what it
    // writes.
    for (std::size_t i = 0; i < columns.size() && valid; ++i) {
        starts.at(i) = out - begin;
        valid = decodeUtf8(m_fields.at(columns.at(i)), out);
    }
    // Decoding restarts from the beginning, and all five fields are decoded as Windows-1251, so
    // one record never mixes encodings.
    if (!valid) {
        out = begin;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            starts.at(i) = out - begin;
            const QString decoded = fromWindows1251(m_fields.at(columns.at(i)));
            out = std::copy(decoded.begin(), decoded.end(), out);
        }
    }
    // The closing entry marks the end of the last field, so field i spans starts[i] up to starts[i
    // + 1].
    starts.back() = out - begin;
    const auto textOf = [&](std::size_t i) {
        // Each decoded span goes through textOfCsvField, which yields the field's text without its
        // quoting.
        return textOfCsvField(QStringView(begin + starts.at(i), starts.at(i + 1) - starts.at(i)));
    };
    a.computer = textOf(0);
    a.pupil = textOf(1);
    a.problem = textOf(2);
    a.answer = textOf(3);
    a.rightAnswer = textOf(4);
}

} // namespace zorvan::files
