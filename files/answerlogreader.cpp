// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/answerlogreader.h"

#include "files/cp1251.h"
#include "files/linesplitter.h"

#include <QFileInfo>

#include <algorithm>
#include <optional>
#include <utility>

namespace zorvan::files {

namespace {

bool isBlank(QByteArrayView line)
{
    return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t'; });
}

} // namespace

struct AnswerLogParser::State
{
    explicit State(TakeAnswer takeAnswer) : take(std::move(takeAnswer)) { }

    void readLines();
    bool read(const CsvRecord &record);
    std::optional<AnswerFault> answerIn(const CsvRecord &record);

    TakeAnswer take;
    LineSplitter lines{answerLogLongestLine};
    CsvRecords records{answerLogLongestLine, [this](const CsvRecord &record) { return read(record); }};
    AnswerFields fields;
    DamagedStretches damage{answerLogDamageKept};
    AnswerLogReport report;
    const QByteArray header = QString::fromUtf16(answerLogHeader).toUtf8();
    const QByteArray headerInWindows1251 = toWindows1251(QString::fromUtf16(answerLogHeader));
};

void AnswerLogParser::State::readLines()
{
    while (const std::optional<SplitLine> line = lines.next())
        records.line(*line);
}

// What a record of the log is. An empty line or one of blanks holds
// nothing and is passed over. The header (in UTF-8, or in Windows-1251 when
// a spreadsheet saved the log again) stands at the start, and again
// wherever a log was begun twice; its beginning alone is what an append cut
// short left, and the next append either completed the line or began on a
// line of its own after it. Either is no damage, and nothing of an answer
// is lost there. Anything else is an answer, or damage: it joins the
// damaged stretch (a record that spans lines with its first line only: the
// others are read again), and the reading goes on at the next line. A
// whole answer or header closes the stretch.
bool AnswerLogParser::State::read(const CsvRecord &record)
{
    const QByteArrayView bytes = record.bytes;
    std::optional<AnswerFault> fault;
    if (record.tooLong || record.unclosed) {
        fault = AnswerFault{record.tooLong ? AnswerFault::LongLine : AnswerFault::UnclosedQuote};
    } else if (isBlank(bytes)) {
        return true;
    } else if (header.startsWith(bytes) || headerInWindows1251.startsWith(bytes)) {
        report.header = report.header
            || (record.firstLine == 1 && (bytes == header || bytes == headerInWindows1251));
        damage.close();
        return true;
    } else {
        fault = answerIn(record);
    }
    if (fault) {
        damage.add(record.firstLine, [&fault] { return describeAnswerFault(*fault); });
        return false;
    }
    damage.close();
    return true;
}

// Passes the record on as an answer, or says why it is none. A first line
// that does not even begin like an answer is a header of some other kind.
std::optional<AnswerFault> AnswerLogParser::State::answerIn(const CsvRecord &record)
{
    AnswerView answer;
    const std::optional<AnswerFault> fault = fields.read(record, answer);
    if (!fault) {
        ++report.answers;
        take(answer);
        return std::nullopt;
    }
    const QByteArrayView bytes = record.bytes;
    const bool beginsLikeAnAnswer = !bytes.isEmpty() && bytes.front() >= '0' && bytes.front() <= '9';
    if (fault->kind != AnswerFault::NulBytes && record.firstLine == 1 && !beginsLikeAnAnswer)
        return AnswerFault{AnswerFault::OtherHeader};
    return fault;
}

AnswerLogParser::AnswerLogParser(TakeAnswer take) : m_state(std::make_unique<State>(std::move(take))) { }

AnswerLogParser::~AnswerLogParser() = default;

void AnswerLogParser::feed(QByteArrayView bytes)
{
    m_state->lines.add(bytes);
    m_state->readLines();
}

AnswerLogReport AnswerLogParser::finish()
{
    State &s = *m_state;
    s.lines.end();
    s.readLines();
    s.records.end();
    s.damage.close();
    s.report.lines = s.lines.lines();
    s.report.damage = s.damage.take();
    s.report.damageStretches = s.damage.count();
    return std::exchange(s.report, {});
}

AnswerLogReport parseAnswerLog(QByteArrayView bytes, const TakeAnswer &take)
{
    AnswerLogParser parser(take);
    parser.feed(bytes);
    return parser.finish();
}

AnswerLogReport readAnswerLogFile(const QString &path, const TakeAnswer &take)
{
    const QString shown = QFileInfo(path).absoluteFilePath();
    const FileToRead file(path);
    if (file.missing())
        return {};
    if (!file.isOpen()) {
        AnswerLogReport report;
        report.error = fileMessage(FileStep::Open, answerLogFile, shown, file.reason());
        return report;
    }
    // Read piece by piece as it is parsed: a log is never held whole.
    AnswerLogParser parser(take);
    const QString error = readRegularFile(file.file(), answerLogFile, shown,
                                          [&parser](QByteArrayView piece) { parser.feed(piece); });
    AnswerLogReport report = parser.finish();
    report.error = error;
    return report;
}

} // namespace zorvan::files
