// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/answerlogreader.h"

#include "files/cp1251.h"
#include "files/csvfield.h"
#include "files/regularfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zorvan::files {

namespace {

// The columns, by their place in a line.
enum Column {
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

// Why a line is no answer. The first damaged line of a stretch names it.
struct Failure
{
    enum Kind {
        FieldCount, // not fifteen fields
        NotADate,   // in the column
        NotATime,   // in the column
        NotANumber, // in the column
        NotRightOrWrong,
        UnknownExercise,
        UnknownMode,
        MisplacedQuote, // a quote inside a field that does not begin with one, or after its closing one
        UnclosedQuote,  // a quote opens a field that no line end closes soon enough
        LongLine,
        NulBytes,
        OtherHeader, // a first line that is neither the header nor an answer
    };
    Kind kind = FieldCount;
    int column = 0;
};

QString columnName(int column)
{
    static const QStringList names = QString::fromUtf16(answerLogHeader).split(u';');
    return names.at(column);
}

QString describe(Failure failure)
{
    const QString column = columnName(failure.column);
    switch (failure.kind) {
    case Failure::FieldCount:
        return QCoreApplication::translate("zorvan::files::Messages", "в строке не %1 полей, разделённых «;»")
            .arg(answerLogColumns);
    case Failure::NotADate:
        return QCoreApplication::translate("zorvan::files::Messages", "в поле «%1» не дата вида дд.мм.гггг")
            .arg(column);
    case Failure::NotATime:
        return QCoreApplication::translate("zorvan::files::Messages", "в поле «%1» не время вида чч:мм:сс")
            .arg(column);
    case Failure::NotANumber:
        return QCoreApplication::translate("zorvan::files::Messages", "в поле «%1» не целое число")
            .arg(column);
    case Failure::NotRightOrWrong:
        return QCoreApplication::translate("zorvan::files::Messages", "в поле «%1» не 1 и не 0").arg(column);
    case Failure::UnknownExercise:
        return QCoreApplication::translate("zorvan::files::Messages", "в поле «%1» неизвестное упражнение")
            .arg(column);
    case Failure::UnknownMode:
        return QCoreApplication::translate("zorvan::files::Messages", "в поле «%1» неизвестный режим")
            .arg(column);
    case Failure::MisplacedQuote:
        return QCoreApplication::translate("zorvan::files::Messages", "кавычки не на своих местах");
    case Failure::UnclosedQuote:
        return QCoreApplication::translate("zorvan::files::Messages", "кавычка открыта и не закрыта");
    case Failure::LongLine:
        return QCoreApplication::translate("zorvan::files::Messages",
                                           "строка длиннее %1 байт, каких в файле ответов не бывает")
            .arg(answerLogLongestLine);
    case Failure::NulBytes:
        return QCoreApplication::translate("zorvan::files::Messages",
                                           "нулевые байты вместо текста: файл повреждён");
    case Failure::OtherHeader:
        return QCoreApplication::translate(
            "zorvan::files::Messages", "первая строка — не тот заголовок, что пишет программа, и не ответ");
    }
    return {};
}

const QByteArrayView byteOrderMark("\xEF\xBB\xBF");

bool isBlank(QByteArrayView line)
{
    return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t'; });
}

struct Quotes
{
    bool any = false;
    bool odd = false; // an odd number: a quote is still open at the end
};

Quotes quotesIn(QByteArrayView line)
{
    Quotes quotes;
    if (line.isEmpty())
        return quotes;
    const char *at = line.data();
    const char *end = at + line.size();
    while ((at = static_cast<const char *>(std::memchr(at, '"', std::size_t(end - at)))) != nullptr) {
        quotes.any = true;
        quotes.odd = !quotes.odd;
        ++at;
    }
    return quotes;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Digits at fixed places: "dd.MM.yyyy", "hh:mm:ss".
int twoDigits(QByteArrayView text, qsizetype at)
{
    return (text.at(at) - '0') * 10 + (text.at(at + 1) - '0');
}

bool digitsAt(QByteArrayView text, std::initializer_list<qsizetype> places)
{
    return std::all_of(places.begin(), places.end(), [text](qsizetype at) { return isDigit(text.at(at)); });
}

std::optional<QDate> dateOf(QByteArrayView text)
{
    if (text.size() != 10 || text.at(2) != '.' || text.at(5) != '.'
        || !digitsAt(text, {0, 1, 3, 4, 6, 7, 8, 9}))
        return std::nullopt;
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
    return QTime::fromMSecsSinceStartOfDay(((hours * 60 + minutes) * 60 + seconds) * 1000);
}

// A count: decimal digits only, at most `largest`.
std::optional<qint64> countOf(QByteArrayView text, qint64 largest)
{
    if (text.isEmpty() || text.size() > 18)
        return std::nullopt;
    qint64 value = 0;
    for (const char c : text) {
        if (!isDigit(c))
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value <= largest ? std::optional(value) : std::nullopt;
}

// What a UTF-8 lead byte begins: the length of the sequence, the bits of
// the lead byte, and the range its second byte must lie in (no overlong
// forms, no surrogates, nothing beyond U+10FFFF).
struct Utf8Sequence
{
    int length = 0;
    char32_t bits = 0;
    int low = 0x80;
    int high = 0xBF;
};

std::optional<Utf8Sequence> sequenceAfter(unsigned char lead)
{
    if (lead >= 0xC2 && lead <= 0xDF)
        return Utf8Sequence{2, lead & 0x1FU};
    if (lead >= 0xE0 && lead <= 0xEF)
        return Utf8Sequence{3, lead & 0x0FU, lead == 0xE0 ? 0xA0 : 0x80, lead == 0xED ? 0x9F : 0xBF};
    if (lead >= 0xF0 && lead <= 0xF4)
        return Utf8Sequence{4, lead & 0x07U, lead == 0xF0 ? 0x90 : 0x80, lead == 0xF4 ? 0x8F : 0xBF};
    return std::nullopt;
}

// Decodes UTF-8 into `out` on, plain ASCII first and fast; false at the
// first byte that is no part of a well-formed sequence. A byte-order mark
// is a character like any other here: one in front of a field is kept.
bool decodeUtf8(QByteArrayView bytes, QChar *&out)
{
    const auto *in = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *const end = in + bytes.size();
    while (in < end) {
        if (*in < 0x80) {
            *out++ = QChar(char16_t(*in++));
            continue;
        }
        const std::optional<Utf8Sequence> sequence = sequenceAfter(*in);
        if (!sequence || end - in < sequence->length || in[1] < sequence->low || in[1] > sequence->high)
            return false;
        char32_t c = sequence->bits;
        for (int k = 1; k < sequence->length; ++k) {
            if ((in[k] & 0xC0U) != 0x80U)
                return false;
            c = (c << 6U) | (in[k] & 0x3FU);
        }
        in += sequence->length;
        if (QChar::requiresSurrogates(c)) {
            *out++ = QChar(QChar::highSurrogate(c));
            *out++ = QChar(QChar::lowSurrogate(c));
        } else {
            *out++ = QChar(char16_t(c));
        }
    }
    return true;
}

bool sameBytes(QByteArrayView a, QByteArrayView b)
{
    return a.size() == b.size()
        && (a.isEmpty() || std::memcmp(a.data(), b.data(), std::size_t(a.size())) == 0);
}

// The exercise or mode names as a line holds them: in UTF-8, or in
// Windows-1251 when a spreadsheet has saved the log again.
template<std::size_t count>
struct NamesAsBytes
{
    std::array<QByteArray, count> utf8;
    std::array<QByteArray, count> windows1251;

    explicit NamesAsBytes(const std::array<const char16_t *, count> &names)
    {
        for (std::size_t i = 0; i < count; ++i) {
            utf8.at(i) = QString::fromUtf16(names.at(i)).toUtf8();
            windows1251.at(i) = toWindows1251(QString::fromUtf16(names.at(i)));
        }
    }

    std::optional<std::size_t> find(QByteArrayView field) const
    {
        for (std::size_t i = 0; i < count; ++i) {
            if (sameBytes(field, utf8.at(i)) || sameBytes(field, windows1251.at(i)))
                return i;
        }
        return std::nullopt;
    }
};

constexpr qint64 largestInt = std::numeric_limits<int>::max();
constexpr qint64 largestMilliseconds = std::numeric_limits<qint64>::max();

// A line kept while a quote it opened is still open.
struct HeldLine
{
    QByteArray bytes;     // the line with its line end, as the field holds it
    qsizetype length = 0; // without the line end
    int number = 0;
    bool tooLong = false;
};

} // namespace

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

struct AnswerLogParser::State
{
    explicit State(AnswerSink &to) : sink(to) { }

    AnswerSink &sink;
    AnswerLogReport report;

    // Lines as they come.
    QByteArray pending;                 // the start of a line whose end has not come yet
    bool pendingTooLong = false;        // ... which is too long to keep: the rest is passed over
    bool endedByCarriageReturn = false; // `pending` is a whole line ended by a CR, unless an LF follows
    int lineNumber = 0;

    // A record whose quote is open across line ends, and the lines to read
    // again when it comes to nothing.
    std::vector<HeldLine> held;
    qsizetype heldBytes = 0;
    bool heldQuoteOpen = false;
    std::deque<HeldLine> again;

    std::optional<JournalDamage> stretch; // the damaged stretch being read

    // The record being read: its fields as bytes (quoted ones unquoted
    // into `unquoted`), and its texts decoded into `text`.
    std::array<QByteArrayView, answerLogColumns> fields;
    std::vector<char> unquoted;
    QString text;
    const QByteArray header = QString::fromUtf16(answerLogHeader).toUtf8();
    const QByteArray headerInWindows1251 = toWindows1251(QString::fromUtf16(answerLogHeader));
    std::array<char, 10> lastDateText{}; // "dd.MM.yyyy" of the last date read, and what it gave
    std::optional<QDate> lastDate;
    const NamesAsBytes<3> exercises{answerExerciseNames};
    const NamesAsBytes<3> modes{answerModeNames};

    void line(QByteArrayView bytes, QByteArrayView lineEnd, bool tooLong)
    {
        consider(bytes, lineEnd, ++lineNumber, tooLong);
        readAgain();
    }

    void readAgain()
    {
        while (!again.empty()) {
            const HeldLine next = std::move(again.front());
            again.pop_front();
            const QByteArrayView bytes(next.bytes);
            consider(bytes.first(next.length), bytes.sliced(next.length), next.number, next.tooLong);
        }
    }

    void consider(QByteArrayView bytes, QByteArrayView lineEnd, int number, bool tooLong)
    {
        if (!held.empty()) {
            const qsizetype size = bytes.size() + lineEnd.size();
            if (!tooLong && heldBytes + size <= answerLogLongestLine) {
                hold(bytes, lineEnd, number, tooLong);
                if (!heldQuoteOpen)
                    readHeld();
                return;
            }
            giveUpHeld(Failure{Failure::UnclosedQuote}, bytes, lineEnd, number, tooLong);
            return;
        }
        if (tooLong) {
            damage(number, number, Failure{Failure::LongLine});
            return;
        }
        if (bytes.startsWith(byteOrderMark))
            bytes = bytes.sliced(byteOrderMark.size());
        if (isBlank(bytes))
            return;
        if (bytes == header || bytes == headerInWindows1251) {
            report.header = report.header || number == 1;
            closeStretch();
            return;
        }
        // The beginning of the header alone: the append that created the
        // log was cut short, and the next one either completed the line or
        // began on a line of its own after it. Nothing of an answer is lost.
        if (header.startsWith(bytes) || headerInWindows1251.startsWith(bytes)) {
            closeStretch();
            return;
        }
        const Quotes quotes = quotesIn(bytes);
        if (quotes.odd) {
            hold(bytes, lineEnd, number, tooLong);
            return;
        }
        if (const std::optional<Failure> failure = readRecord(bytes, number, number, quotes.any))
            damage(number, number, *failure);
    }

    void hold(QByteArrayView bytes, QByteArrayView lineEnd, int number, bool tooLong)
    {
        HeldLine line{bytes.toByteArray() + lineEnd.toByteArray(), bytes.size(), number, tooLong};
        heldBytes += line.bytes.size();
        if (quotesIn(bytes).odd)
            heldQuoteOpen = !heldQuoteOpen;
        held.push_back(std::move(line));
    }

    // The held lines make one record: its last line end is no part of it.
    void readHeld()
    {
        QByteArray joined;
        joined.reserve(heldBytes);
        for (std::size_t i = 0; i < held.size(); ++i) {
            const HeldLine &line = held[i];
            joined += i + 1 < held.size() ? QByteArrayView(line.bytes)
                                          : QByteArrayView(line.bytes).first(line.length);
        }
        const std::optional<Failure> failure = readRecord(joined, held.front().number, held.back().number,
                                                          true);
        if (!failure) {
            clearHeld();
            return;
        }
        giveUpHeld(*failure, {}, {}, 0, false);
    }

    // The first held line is damage; the lines after it (and the one that
    // came last, when there is one) are read again as lines of their own.
    void giveUpHeld(Failure failure, QByteArrayView bytes, QByteArrayView lineEnd, int number, bool tooLong)
    {
        const int first = held.front().number;
        std::vector<HeldLine> rest(std::make_move_iterator(held.begin() + 1),
                                   std::make_move_iterator(held.end()));
        if (number > 0 && tooLong)
            rest.push_back(HeldLine{QByteArray(), 0, number, true});
        else if (number > 0)
            rest.push_back(
                HeldLine{bytes.toByteArray() + lineEnd.toByteArray(), bytes.size(), number, false});
        clearHeld();
        damage(first, first, failure);
        again.insert(again.begin(), std::make_move_iterator(rest.begin()),
                     std::make_move_iterator(rest.end()));
    }

    void clearHeld()
    {
        held.clear();
        heldBytes = 0;
        heldQuoteOpen = false;
    }

    // Passes the record on as an answer, or says why it is none.
    std::optional<Failure> readRecord(QByteArrayView bytes, int first, int last, bool quoted)
    {
        if (!bytes.isEmpty() && std::memchr(bytes.data(), 0, std::size_t(bytes.size())) != nullptr)
            return Failure{Failure::NulBytes};
        std::optional<Failure> failure = quoted ? splitQuoted(bytes) : split(bytes);
        AnswerView answer;
        if (!failure)
            failure = readFields(answer);
        if (failure) {
            // A first line that does not even begin like an answer is a
            // header of some other kind.
            if (first == 1 && (bytes.isEmpty() || !isDigit(bytes.front())))
                return Failure{Failure::OtherHeader};
            return failure;
        }
        answer.firstLine = first;
        answer.lastLine = last;
        closeStretch();
        ++report.answers;
        sink.take(answer);
        return std::nullopt;
    }

    // The fields of a line without quotes.
    std::optional<Failure> split(QByteArrayView line)
    {
        const char *at = line.data();
        const char *const end = at + line.size();
        for (std::size_t count = 0;; ++count) {
            const auto *separator = static_cast<const char *>(std::memchr(at, ';', std::size_t(end - at)));
            if (count == fields.size())
                return Failure{Failure::FieldCount};
            fields.at(count) = QByteArrayView(at, (separator != nullptr ? separator : end) - at);
            if (separator == nullptr)
                return count + 1 == fields.size() ? std::nullopt
                                                  : std::optional(Failure{Failure::FieldCount});
            at = separator + 1;
        }
    }

    // A quoted field from the quote at `at` on, its quotes taken away, into
    // `unquoted` from `out` on; moves both past it.
    std::optional<QByteArrayView> quotedField(QByteArrayView line, qsizetype &at, std::size_t &out)
    {
        const std::size_t start = out;
        ++at;
        for (;;) {
            const qsizetype quote = line.indexOf('"', at);
            if (quote < 0)
                return std::nullopt;
            std::copy(line.begin() + at, line.begin() + quote, unquoted.begin() + qsizetype(out));
            out += std::size_t(quote - at);
            at = quote + 1;
            if (at == line.size() || line.at(at) != '"')
                return QByteArrayView(unquoted.data() + start, qsizetype(out - start));
            unquoted[out++] = '"'; // a doubled quote
            ++at;
        }
    }

    // The fields of a line with quotes, the quotes taken away.
    std::optional<Failure> splitQuoted(QByteArrayView line)
    {
        const qsizetype size = line.size();
        if (unquoted.size() < std::size_t(size))
            unquoted.resize(std::size_t(size));
        std::size_t out = 0;
        int count = 0;
        qsizetype at = 0;
        for (;;) {
            QByteArrayView field;
            if (at < size && line.at(at) == '"') {
                const std::optional<QByteArrayView> quoted = quotedField(line, at, out);
                if (!quoted)
                    return Failure{Failure::UnclosedQuote};
                if (at < size && line.at(at) != ';')
                    return Failure{Failure::MisplacedQuote};
                field = *quoted;
            } else {
                const qsizetype found = line.indexOf(';', at);
                const qsizetype separator = found < 0 ? size : found;
                field = line.sliced(at, separator - at);
                if (field.contains('"'))
                    return Failure{Failure::MisplacedQuote};
                at = separator;
            }
            if (count < answerLogColumns)
                fields.at(std::size_t(count)) = field;
            ++count;
            if (at >= size)
                break;
            ++at;
        }
        if (count != answerLogColumns)
            return Failure{Failure::FieldCount};
        return std::nullopt;
    }

    // Answers of one day follow one another: each day's date is read once.
    std::optional<QDate> dateIn(QByteArrayView field)
    {
        if (field.size() != qsizetype(lastDateText.size()))
            return std::nullopt; // no date
        if (!sameBytes(field, QByteArrayView(lastDateText.data(), qsizetype(lastDateText.size())))) {
            std::copy(field.begin(), field.end(), lastDateText.begin());
            lastDate = dateOf(field);
        }
        return lastDate;
    }

    std::optional<Failure> readFields(AnswerView &a)
    {
        const auto field = [this](Column column) { return fields.at(std::size_t(column)); };
        const std::optional<QDate> date = dateIn(field(DateColumn));
        if (!date)
            return Failure{Failure::NotADate, DateColumn};
        for (const Column column : {TimeColumn, StartColumn}) {
            const std::optional<QTime> time = timeOf(field(column));
            if (!time)
                return Failure{Failure::NotATime, column};
            (column == TimeColumn ? a.time : a.start) = *time;
        }
        const std::optional<std::size_t> exercise = exercises.find(field(ExerciseColumn));
        if (!exercise)
            return Failure{Failure::UnknownExercise, ExerciseColumn};
        const std::optional<std::size_t> mode = modes.find(field(ModeColumn));
        if (!mode)
            return Failure{Failure::UnknownMode, ModeColumn};
        const QByteArrayView right = field(RightColumn);
        if (right != "1" && right != "0")
            return Failure{Failure::NotRightOrWrong, RightColumn};
        std::array<qint64, 4> counts{};
        const std::array<std::pair<Column, qint64>, 4> countColumns{{{NumberColumn, largestInt},
                                                                     {FirstKeyColumn, largestMilliseconds},
                                                                     {EnterColumn, largestMilliseconds},
                                                                     {CorrectionsColumn, largestInt}}};
        for (std::size_t i = 0; i < countColumns.size(); ++i) {
            const std::optional<qint64> count = countOf(field(countColumns.at(i).first),
                                                        countColumns.at(i).second);
            if (!count)
                return Failure{Failure::NotANumber, countColumns.at(i).first};
            counts.at(i) = *count;
        }
        a.date = *date;
        a.exercise = Exercise(*exercise);
        a.mode = AnswerMode(*mode);
        a.number = int(counts[0]);
        a.right = right == "1";
        a.firstKeyMs = counts[1];
        a.enterMs = counts[2];
        a.corrections = int(counts[3]);
        readTexts(a);
        return std::nullopt;
    }

    // The text fields, decoded: plain ASCII as it is, valid UTF-8 as UTF-8,
    // and when any of them is not, all of them as Windows-1251.
    void readTexts(AnswerView &a)
    {
        static constexpr std::array<Column, 5> columns{ComputerColumn, PupilColumn, ProblemColumn,
                                                       AnswerColumn, RightAnswerColumn};
        // A byte makes at most one UTF-16 unit, in either code.
        qsizetype room = 0;
        for (const Column column : columns)
            room += fields.at(column).size();
        text.resize(room);
        std::array<qsizetype, columns.size() + 1> starts{};
        QChar *const begin = text.data();
        QChar *out = begin;
        bool valid = true;
        for (std::size_t i = 0; i < columns.size() && valid; ++i) {
            starts.at(i) = out - begin;
            valid = decodeUtf8(fields.at(columns.at(i)), out);
        }
        if (!valid) {
            out = begin;
            for (std::size_t i = 0; i < columns.size(); ++i) {
                starts.at(i) = out - begin;
                const QString decoded = fromWindows1251(fields.at(columns.at(i)));
                out = std::copy(decoded.begin(), decoded.end(), out);
            }
        }
        starts.back() = out - begin;
        const auto textOf = [&](std::size_t i) {
            return textOfCsvField(QStringView(begin + starts.at(i), starts.at(i + 1) - starts.at(i)));
        };
        a.computer = textOf(0);
        a.pupil = textOf(1);
        a.problem = textOf(2);
        a.answer = textOf(3);
        a.rightAnswer = textOf(4);
    }

    void damage(int first, int last, Failure failure)
    {
        if (stretch) {
            stretch->lastLine = last;
            return;
        }
        stretch = JournalDamage{first, last, describe(failure)};
    }

    void closeStretch()
    {
        if (!stretch)
            return;
        if (report.damage.size() < answerLogDamageKept)
            report.damage.append(std::move(*stretch));
        ++report.damageStretches;
        stretch.reset();
    }

    void addToPending(QByteArrayView bytes)
    {
        if (pendingTooLong)
            return;
        if (pending.size() + bytes.size() > answerLogLongestLine) {
            pendingTooLong = true;
            pending.clear();
            return;
        }
        pending += bytes;
    }

    // The line in `pending` has ended.
    void pendingLine(QByteArrayView lineEnd)
    {
        line(pending, lineEnd, pendingTooLong);
        pending.resize(0);
        pendingTooLong = false;
    }

    // The line before a CR that ended the last piece has ended as well:
    // with the LF `at` points to, if it does.
    const char *afterCarriageReturn(const char *at)
    {
        endedByCarriageReturn = false;
        const bool lineFeed = *at == '\n';
        pendingLine(lineFeed ? QByteArrayView("\r\n") : QByteArrayView("\r"));
        return lineFeed ? at + 1 : at;
    }

    void feed(QByteArrayView bytes)
    {
        const char *at = bytes.data();
        const char *const end = at + bytes.size();
        if (at != end && endedByCarriageReturn)
            at = afterCarriageReturn(at);
        // The next CR and LF, each looked for again only once passed, so
        // that a file with one kind of line end alone is searched once.
        const char *nextReturn = nullptr;
        const char *nextFeed = nullptr;
        const auto next = [end](const char *found, const char *from, char c) {
            if (found != nullptr && found >= from)
                return found;
            const void *hit = std::memchr(from, c, std::size_t(end - from));
            return hit != nullptr ? static_cast<const char *>(hit) : end;
        };
        while (at < end) {
            nextReturn = next(nextReturn, at, '\r');
            nextFeed = next(nextFeed, at, '\n');
            const char *lineEnd = std::min(nextReturn, nextFeed);
            const QByteArrayView piece(at, lineEnd - at);
            if (lineEnd == end || (*lineEnd == '\r' && lineEnd + 1 == end)) {
                // The line goes on in the next piece, or whether an LF
                // follows its CR is for the next piece to say.
                addToPending(piece);
                endedByCarriageReturn = lineEnd != end;
                return;
            }
            const QByteArrayView terminator(lineEnd, *lineEnd == '\r' && lineEnd[1] == '\n' ? 2 : 1);
            if (pending.isEmpty() && !pendingTooLong) {
                line(piece, terminator, piece.size() > answerLogLongestLine);
            } else {
                addToPending(piece);
                pendingLine(terminator);
            }
            at = lineEnd + terminator.size();
        }
    }

    AnswerLogReport finish()
    {
        if (endedByCarriageReturn) {
            endedByCarriageReturn = false;
            pendingLine(QByteArrayView("\r"));
        } else if (!pending.isEmpty() || pendingTooLong) {
            pendingLine({});
        }
        // A quote still open at the end of the file closes nothing.
        while (!held.empty()) {
            giveUpHeld(Failure{Failure::UnclosedQuote}, {}, {}, 0, false);
            readAgain();
        }
        closeStretch();
        report.lines = lineNumber;
        return std::move(report);
    }
};

AnswerLogParser::AnswerLogParser(AnswerSink &sink) : m_state(std::make_unique<State>(sink)) { }

AnswerLogParser::~AnswerLogParser() = default;

void AnswerLogParser::feed(QByteArrayView bytes)
{
    m_state->feed(bytes);
}

AnswerLogReport AnswerLogParser::finish()
{
    return m_state->finish();
}

AnswerLogReport parseAnswerLog(QByteArrayView bytes, AnswerSink &sink)
{
    AnswerLogParser parser(sink);
    parser.feed(bytes);
    return parser.finish();
}

namespace {

// The piece read at a time: large enough that reading costs little beside
// the parsing, small enough to stay in the processor's cache beside what the
// reading builds.
constexpr qsizetype pieceSize = qsizetype{64} * 1024;

} // namespace

AnswerLogReport readAnswerLogFile(const QString &path, AnswerSink &sink)
{
    AnswerLogReport report;
    const QFileInfo info(path);
    const QString shown = QDir::toNativeSeparators(info.absoluteFilePath());
    const auto failed = [&report, &shown](const QString &sentence, const QString &reason) {
        report.error = sentence.arg(shown, reason);
        return report;
    };
    const auto cannotOpen = [&](const QString &reason) {
        return failed(QCoreApplication::translate("zorvan::files::Messages",
                                                  "Не удалось открыть файл ответов «%1»: %2."),
                      reason);
    };
    const auto cannotRead = [&](const QString &reason) {
        return failed(QCoreApplication::translate("zorvan::files::Messages",
                                                  "Не удалось прочитать файл ответов «%1»: %2."),
                      reason);
    };

    const FileToRead file(path);
    if (file.missing())
        return report;
    if (file.descriptor() < 0)
        return cannotOpen(file.reason());
    const int fd = file.descriptor();
    struct stat status
    {
    };
    if (::fstat(fd, &status) != 0)
        return cannotRead(describeReadError(errno));
    if (!S_ISREG(status.st_mode))
        return cannotOpen(describeReadError(S_ISDIR(status.st_mode) ? EISDIR : ENODEV));

    AnswerLogParser parser(sink);
    QByteArray piece(pieceSize, Qt::Uninitialized);
    for (;;) {
        const ssize_t got = ::read(fd, piece.data(), std::size_t(piece.size()));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            const AnswerLogReport partial = parser.finish();
            report = partial;
            return cannotRead(describeReadError(error));
        }
        if (got == 0)
            break;
        parser.feed(QByteArrayView(piece.constData(), got));
    }
    return parser.finish();
}

} // namespace zorvan::files
