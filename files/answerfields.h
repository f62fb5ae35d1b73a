// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One record of the answer log read as an answer: its fifteen fields
// (files/answerlog.h says what each holds) checked and decoded, or what
// makes it none.

#include "files/answerlog.h"
#include "files/csvrecords.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QStringView>
#include <QTime>

#include <array>
#include <optional>

namespace zorvan::files {

// One answer as the reader passes it on. The texts point into the reader's
// buffers: they are valid during the call only.
struct AnswerView
{
    QDate date;
    QTime time;
    QStringView computer;
    QStringView pupil;
    Exercise exercise = Exercise::Multiplication;
    AnswerMode mode = AnswerMode::Training;
    QTime start;
    int number = 0;
    QStringView problem;
    QStringView answer;
    QStringView rightAnswer;
    bool right = false;
    qint64 firstKeyMs = 0;
    qint64 enterMs = 0;
    int corrections = 0;
    int firstLine = 0; // 1-based; a quoted line end makes an answer span lines
    int lastLine = 0;

    Answer toAnswer() const;
};

// Why a record is no answer.
struct AnswerFault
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

// What was wrong, as a damaged stretch names it.
QString describeAnswerFault(AnswerFault fault);

// Reads records as answers. Dates, times, numbers and the names of
// exercises and modes are read as the bytes they are; only the five text
// fields are decoded: as UTF-8 where all of them are valid UTF-8, else all
// as Windows-1251 (a log saved again by a spreadsheet on a Russian
// Windows).
class AnswerFields
{
public:
    AnswerFields();

    // The answer `record` holds, into `answer` (its texts valid until the
    // next read), or why it holds none.
    std::optional<AnswerFault> read(const CsvRecord &record, AnswerView &answer);

private:
    // The exercise or mode names as a line holds them: in UTF-8, or in
    // Windows-1251.
    template<std::size_t count>
    struct NamesAsBytes
    {
        explicit NamesAsBytes(const std::array<const char16_t *, count> &names);
        std::optional<std::size_t> find(QByteArrayView field) const;

        std::array<QByteArray, count> utf8;
        std::array<QByteArray, count> windows1251;
    };

    std::optional<AnswerFault> readFields(AnswerView &answer);
    std::optional<QDate> dateIn(QByteArrayView field);
    void readTexts(AnswerView &answer);

    CsvFields m_splitter;
    std::array<QByteArrayView, answerLogColumns> m_fields;
    QString m_text;                        // the text fields, decoded
    std::array<char, 10> m_lastDateText{}; // "dd.MM.yyyy" of the last date read, and what it gave
    std::optional<QDate> m_lastDate;
    const NamesAsBytes<3> m_exercises;
    const NamesAsBytes<3> m_modes;
};

} // namespace zorvan::files
