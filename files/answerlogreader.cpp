// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/answerlogreader.h"

#include "files/cp1251.h"
#include "files/csvfield.h"
#include "files/fileerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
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
        return QStringLiteral("в строке не %1 полей, разделённых «;»").arg(answerLogColumns);
    case Failure::NotADate:
        return QStringLiteral("в поле «%1» не дата вида дд.мм.гггг").arg(column);
    case Failure::NotATime:
        return QStringLiteral("в поле «%1» не время вида чч:мм:сс").arg(column);
    case Failure::NotANumber:
        return QStringLiteral("в поле «%1» не целое число").arg(column);
    case Failure::NotRightOrWrong:
        return QStringLiteral("в поле «%1» не 1 и не 0").arg(column);
    case Failure::UnknownExercise:
        return QStringLiteral("в поле «%1» неизвестное упражнение").arg(column);
    case Failure::UnknownMode:
        return QStringLiteral("в поле «%1» неизвестный режим").arg(column);
    case Failure::MisplacedQuote:
        return QStringLiteral("кавычки не на своих местах");
    case Failure::UnclosedQuote:
        return QStringLiteral("кавычка открыта и не закрыта");
    case Failure::LongLine:
        return QStringLiteral("строка длиннее %1 байт, каких в файле ответов не бывает")
            .arg(answerLogLongestLine);
    case Failure::NulBytes:
        return QStringLiteral("нулевые байты вместо текста: файл повреждён");
    case Failure::OtherHeader:
        return QStringLiteral("первая строка — не тот заголовок, что пишет программа, и не ответ");
    }
    return {};
}

const QByteArrayView byteOrderMark("\xEF\xBB\xBF");

bool isBlank(QByteArrayView line)
{
    return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t'; });
}

bool hasOddQuotes(QByteArrayView line)
{
    const char *at = line.data();
    const char *end = at + line.size();
    bool odd = false;
    while ((at = static_cast<const char *>(std::memchr(at, '"', std::size_t(end - at)))) != nullptr) {
        odd = !odd;
        ++at;
    }
    return odd;
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Digits at fixed places: "dd.MM.yyyy", "hh:mm:ss".
int twoDigits(QStringView text, qsizetype at)
{
    return (text.at(at).unicode() - u'0') * 10 + (text.at(at + 1).unicode() - u'0');
}

bool digitsAt(QStringView text, std::initializer_list<qsizetype> places)
{
    return std::all_of(places.begin(), places.end(), [text](qsizetype at) { return isDigit(text.at(at)); });
}

std::optional<QDate> dateOf(QStringView text)
{
    if (text.size() != 10 || text.at(2) != u'.' || text.at(5) != u'.'
        || !digitsAt(text, {0, 1, 3, 4, 6, 7, 8, 9}))
        return std::nullopt;
    const QDate date(twoDigits(text, 6) * 100 + twoDigits(text, 8), twoDigits(text, 3), twoDigits(text, 0));
    return date.isValid() ? std::optional(date) : std::nullopt;
}

std::optional<QTime> timeOf(QStringView text)
{
    if (text.size() != 8 || text.at(2) != u':' || text.at(5) != u':' || !digitsAt(text, {0, 1, 3, 4, 6, 7}))
        return std::nullopt;
    const QTime time(twoDigits(text, 0), twoDigits(text, 3), twoDigits(text, 6));
    return time.isValid() ? std::optional(time) : std::nullopt;
}

// A count: decimal digits only, at most `largest`.
std::optional<qint64> countOf(QStringView text, qint64 largest)
{
    if (text.isEmpty() || text.size() > 18)
        return std::nullopt;
    qint64 value = 0;
    for (const QChar c : text) {
        if (!isDigit(c))
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value <= largest ? std::optional(value) : std::nullopt;
}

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

    // The record being read: its text, the contents of its quoted fields,
    // its fields.
    QString text;
    std::vector<QChar> unquoted;
    std::array<QStringView, answerLogColumns> fields;
    QStringDecoder utf8{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless};
    const QByteArray header = QString::fromUtf16(answerLogHeader).toUtf8();
    const QByteArray headerInWindows1251 = toWindows1251(QString::fromUtf16(answerLogHeader));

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
        if (hasOddQuotes(bytes)) {
            hold(bytes, lineEnd, number, tooLong);
            return;
        }
        record(bytes, number, number);
    }

    void hold(QByteArrayView bytes, QByteArrayView lineEnd, int number, bool tooLong)
    {
        HeldLine line{bytes.toByteArray() + lineEnd.toByteArray(), bytes.size(), number, tooLong};
        heldBytes += line.bytes.size();
        if (hasOddQuotes(bytes))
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
        const std::optional<Failure> failure = readRecord(joined, held.front().number, held.back().number);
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

    void record(QByteArrayView bytes, int first, int last)
    {
        if (const std::optional<Failure> failure = readRecord(bytes, first, last))
            damage(first, last, *failure);
    }

    // Passes the record on as an answer, or says why it is none.
    std::optional<Failure> readRecord(QByteArrayView bytes, int first, int last)
    {
        if (std::memchr(bytes.data(), 0, std::size_t(bytes.size())) != nullptr)
            return Failure{Failure::NulBytes};
        decode(bytes);
        std::optional<Failure> failure = split();
        AnswerView answer;
        if (!failure)
            failure = readFields(answer);
        if (failure) {
            // A first line that does not even begin like an answer is a
            // header of some other kind.
            if (first == 1 && (text.isEmpty() || !isDigit(text.front())))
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

    // The record's text: plain ASCII as it is, valid UTF-8 as UTF-8, any
    // other bytes as Windows-1251.
    void decode(QByteArrayView bytes)
    {
        const auto *in = reinterpret_cast<const unsigned char *>(bytes.data());
        const qsizetype size = bytes.size();
        unsigned char all = 0;
        for (qsizetype i = 0; i < size; ++i)
            all |= in[i];
        if (all < 0x80) {
            text.resize(size);
            char16_t *out = reinterpret_cast<char16_t *>(text.data());
            for (qsizetype i = 0; i < size; ++i)
                out[i] = in[i];
            return;
        }
        text.resize(utf8.requiredSpace(size));
        utf8.resetState();
        const QChar *end = utf8.appendToBuffer(text.data(), bytes);
        if (utf8.hasError())
            text = fromWindows1251(bytes);
        else
            text.truncate(end - text.constData());
    }

    // A quoted field from the quote at `at` on, its quotes taken away, into
    // `unquoted` from `out` on; moves both past it.
    std::optional<QStringView> quotedField(QStringView line, qsizetype &at, std::size_t &out)
    {
        const std::size_t start = out;
        ++at;
        for (;;) {
            const qsizetype quote = line.indexOf(u'"', at);
            if (quote < 0)
                return std::nullopt;
            std::copy(line.begin() + at, line.begin() + quote, unquoted.begin() + qsizetype(out));
            out += std::size_t(quote - at);
            at = quote + 1;
            if (at == line.size() || line.at(at) != u'"')
                return QStringView(unquoted.data() + start, qsizetype(out - start));
            unquoted[out++] = u'"'; // a doubled quote
            ++at;
        }
    }

    // The fields of `text`, quotes taken away.
    std::optional<Failure> split()
    {
        const QStringView line(text);
        const qsizetype size = line.size();
        if (unquoted.size() < std::size_t(size))
            unquoted.resize(std::size_t(size));
        std::size_t out = 0;
        int count = 0;
        qsizetype at = 0;
        for (;;) {
            QStringView field;
            if (at < size && line.at(at) == u'"') {
                const std::optional<QStringView> quoted = quotedField(line, at, out);
                if (!quoted)
                    return Failure{Failure::UnclosedQuote};
                if (at < size && line.at(at) != u';')
                    return Failure{Failure::MisplacedQuote};
                field = *quoted;
            } else {
                const qsizetype found = line.indexOf(u';', at);
                const qsizetype separator = found < 0 ? size : found;
                field = line.sliced(at, separator - at);
                if (field.contains(u'"'))
                    return Failure{Failure::MisplacedQuote};
                at = separator;
            }
            if (count < answerLogColumns)
                fields[std::size_t(count)] = field;
            ++count;
            if (at >= size)
                break;
            ++at;
        }
        if (count != answerLogColumns)
            return Failure{Failure::FieldCount};
        return std::nullopt;
    }

    std::optional<Failure> readFields(AnswerView &a) const
    {
        const auto field = [this](Column column) { return fields[std::size_t(column)]; };
        const std::optional<QDate> date = dateOf(field(DateColumn));
        if (!date)
            return Failure{Failure::NotADate, DateColumn};
        for (const Column column : {TimeColumn, StartColumn}) {
            const std::optional<QTime> time = timeOf(field(column));
            if (!time)
                return Failure{Failure::NotATime, column};
            (column == TimeColumn ? a.time : a.start) = *time;
        }
        const std::optional<AnswerExercise> exercise = exerciseNamed(field(ExerciseColumn));
        if (!exercise)
            return Failure{Failure::UnknownExercise, ExerciseColumn};
        const std::optional<AnswerMode> mode = modeNamed(field(ModeColumn));
        if (!mode)
            return Failure{Failure::UnknownMode, ModeColumn};
        const QStringView right = field(RightColumn);
        if (right != u"1" && right != u"0")
            return Failure{Failure::NotRightOrWrong, RightColumn};
        std::array<qint64, 4> counts{};
        const std::array<std::pair<Column, qint64>, 4> countColumns{{{NumberColumn, largestInt},
                                                                     {FirstKeyColumn, largestMilliseconds},
                                                                     {EnterColumn, largestMilliseconds},
                                                                     {CorrectionsColumn, largestInt}}};
        for (std::size_t i = 0; i < countColumns.size(); ++i) {
            const std::optional<qint64> count = countOf(field(countColumns[i].first), countColumns[i].second);
            if (!count)
                return Failure{Failure::NotANumber, countColumns[i].first};
            counts[i] = *count;
        }
        a.date = *date;
        a.computer = textOfCsvField(field(ComputerColumn));
        a.pupil = textOfCsvField(field(PupilColumn));
        a.exercise = *exercise;
        a.mode = *mode;
        a.number = int(counts[0]);
        a.problem = textOfCsvField(field(ProblemColumn));
        a.answer = textOfCsvField(field(AnswerColumn));
        a.rightAnswer = textOfCsvField(field(RightAnswerColumn));
        a.right = right == u"1";
        a.firstKeyMs = counts[1];
        a.enterMs = counts[2];
        a.corrections = int(counts[3]);
        return std::nullopt;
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
    Descriptor(Descriptor &&) = delete;
    Descriptor &operator=(Descriptor &&) = delete;

private:
    int m_fd;
};

QString reasonFor(int error)
{
    if (error == ELOOP)
        return QStringLiteral("символические ссылки на файл замыкаются в кольцо");
    return describeFileError(error);
}

// The piece read at a time: large enough that reading costs little beside
// the parsing, small enough to be no memory at all.
constexpr qsizetype pieceSize = qsizetype{1} << 20;

} // namespace

AnswerLogReport readAnswerLogFile(const QString &path, AnswerSink &sink)
{
    AnswerLogReport report;
    const QFileInfo info(path);
    const QString shown = QDir::toNativeSeparators(info.absoluteFilePath());
    const auto failed = [&report, &shown](const char16_t *what, const QString &reason) {
        report.error = QString::fromUtf16(what) + QStringLiteral(" «") + shown + QStringLiteral("»: ")
            + reason + u'.';
        return report;
    };
    const auto cannotOpen = [&](const QString &reason) {
        return failed(u"Не удалось открыть файл ответов", reason);
    };
    const auto cannotRead = [&](const QString &reason) {
        return failed(u"Не удалось прочитать файл ответов", reason);
    };

    const QByteArray native = QFile::encodeName(path);
    // Read-only, never locked; a pipe under the log's name is refused at
    // once rather than waited on.
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT) {
            struct stat link
            {
            };
            if (::lstat(native.constData(), &link) == 0)
                return cannotOpen(QStringLiteral("файл, на который указывает ссылка, не найден"));
            if (QFileInfo(info.absolutePath()).isDir())
                return report;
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
            return cannotRead(reasonFor(error));
        }
        if (got == 0)
            break;
        parser.feed(QByteArrayView(piece.constData(), got));
    }
    return parser.finish();
}

} // namespace zorvan::files
