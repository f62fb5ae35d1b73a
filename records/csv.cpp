// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/csv.h"
#include "drill/exercisecaption.h"

#include "files/csvfield.h"
#include "files/textlines.h"
#include "records/wording.h"

#include <QCoreApplication>
#include <QHash>

#include <array>
#include <charconv>
#include <cstddef>

namespace zorvan::records {

using files::csvTextField;

namespace {

const QString separator = QStringLiteral(";");
const QString lineEnd = QStringLiteral("\r\n");

QString dateField(const QDate &date, const QString &dateText)
{
    // A date read is written as it is; one as the journal wrote it is text.
    return date.isValid() ? shownDate(date, dateText) : csvTextField(dateText);
}

// The errors, the percentage and the time taken of a test's row, each
// followed by ";": most of a row, so made without a text in between. The
// time is h:mm:ss, which a spreadsheet reads as a duration. A negative
// count of minutes (a test across midnight in older copies of the pupils'
// program) is no duration; it goes out as the journal wrote it.
void appendFigures(QByteArray &bytes, const TestRecord &record)
{
    std::array<char, 64> figures{};
    char *at = figures.data();
    char *const end = figures.data() + figures.size();
    const auto number = [&](int value) { at = std::to_chars(at, end, value).ptr; };
    const auto put = [&](char c) {
        if (at != end)
            *at++ = c;
    };
    const auto twoDigits = [&](int value) {
        put(char('0' + value / 10));
        put(char('0' + value % 10));
    };
    number(record.errors);
    put(';');
    number(record.percent);
    put(';');
    if (record.minutes < 0) {
        bytes.append(figures.data(), at - figures.data());
        bytes +=
            csvTextField(QStringLiteral("%1 мин %2 сек").arg(record.minutes).arg(record.seconds)).toUtf8()
            + ';';
        return;
    }
    number(record.minutes / 60);
    put(':');
    twoDigits(record.minutes % 60);
    put(':');
    twoDigits(record.seconds);
    put(';');
    bytes.append(figures.data(), at - figures.data());
}

// The UTF-8 of the text fields of a column whose texts repeat, each
// followed by `after`, made once for each text (up to a few thousand; past
// them, each time). A class's records share one copy of each name, grade
// and folder (the journal reader gives them so), so a text is known by
// where it is held, without being read again.
class RepeatedTexts
{
public:
    explicit RepeatedTexts(QByteArrayView after) : m_after(after.toByteArray()) { }

    QByteArray field(const QString &text)
    {
        if (const auto known = m_fields.constFind(text.constData()); known != m_fields.cend())
            return *known;
        QByteArray field = csvTextField(text).toUtf8() + m_after;
        if (m_fields.size() < kept) {
            m_fields.insert(text.constData(), field);
            m_held.append(text); // so that where it is held stays its own
        }
        return field;
    }

private:
    static constexpr qsizetype kept = 4096;
    QByteArray m_after;
    QHash<const QChar *, QByteArray> m_fields;
    QStringList m_held;
};

QByteArray withByteOrderMark(const QString &text)
{
    return files::utf8Mark.toByteArray() + text.toUtf8();
}

// The column names in the interface's language.
QString testsHeader()
{
    return QCoreApplication::translate(
        "zorvan::records::Csv",
        "Дата;Ученик;Упражнение;Ошибок;Результативность, %;Время;Оценка;Ошибки в примерах;Папка\r\n");
}

} // namespace

QString wrongProblemsText(const TestRecord &record)
{
    QStringList texts;
    texts.reserve(record.wrong.size());
    for (const files::WrongProblem &problem : record.wrong)
        texts << problem.text;
    return texts.join(QStringLiteral(", "));
}

QByteArray testsCsv(const QList<const TestRecord *> &tests)
{
    QByteArray bytes;
    writeTestsCsv(tests, [&bytes](QByteArrayView piece) {
        bytes += piece;
        return true;
    });
    return bytes;
}

bool writeTestsCsv(const QList<const TestRecord *> &tests, const std::function<bool(QByteArrayView)> &write)
{
    // Made as UTF-8 field by field, never as text. The fields a class
    // repeats (its days, pupils, grades, folders) are made once each.
    constexpr qsizetype pieceSize = qsizetype{1024} * 1024;
    QByteArray bytes = withByteOrderMark(testsHeader());
    bytes.reserve(pieceSize + 4096);
    RepeatedTexts inside(";");
    RepeatedTexts last("\r\n");
    QDate lastDate;
    QByteArray lastDateField;
    std::array<QByteArray, allExercises.size()> captions;
    for (const Exercise exercise : allExercises)
        captions.at(std::size_t(exercise)) = csvTextField(exerciseCaption(exercise)).toUtf8() + ';';
    for (const TestRecord *test : tests) {
        const TestRecord &record = *test;
        if (!record.date.isValid()) {
            bytes += dateField(record.date, record.dateText).toUtf8() + ';';
        } else {
            // Tests of one day follow one another.
            if (record.date != lastDate) {
                lastDate = record.date;
                lastDateField = dateField(record.date, record.dateText).toUtf8() + ';';
            }
            bytes += lastDateField;
        }
        bytes += inside.field(record.pupil);
        bytes += captions.at(std::size_t(record.exercise));
        appendFigures(bytes, record);
        bytes += inside.field(record.grade);
        if (!record.wrong.isEmpty())
            bytes += csvTextField(wrongProblemsText(record)).toUtf8();
        bytes += ';';
        bytes += last.field(record.folder);
        if (bytes.size() >= pieceSize) {
            if (!write(bytes))
                return false;
            bytes.resize(0);
        }
    }
    return write(bytes);
}

QByteArray testsCsv(const QList<TestRecord> &tests)
{
    QList<const TestRecord *> pointers;
    pointers.reserve(tests.size());
    for (const TestRecord &record : tests)
        pointers.append(&record);
    return testsCsv(pointers);
}

QByteArray classCsv(const QList<ClassRow> &rows)
{
    QString text = QCoreApplication::translate("zorvan::records::Csv", "Ученик");
    for (const Exercise exercise : allExercises) {
        text += separator
            + csvTextField(QCoreApplication::translate("zorvan::records::Csv", "Тестов: %1")
                               .arg(exerciseCaption(exercise)));
    }
    text += QCoreApplication::translate("zorvan::records::Csv",
                                        ";Последняя оценка;Средняя оценка;Тенденция;Последний тест\r\n");
    for (const ClassRow &row : rows) {
        QStringList fields{csvTextField(row.pupil)};
        for (const int tests : row.tests)
            fields << QString::number(tests);
        fields << (row.lastMark > 0 ? QString::number(row.lastMark) : QString())
               << (row.averageMark > 0 ? averageText(row.averageMark) : QString()) << trendText(row.trend)
               << dateField(row.lastDate, row.lastDateText);
        text += fields.join(separator) + lineEnd;
    }
    return withByteOrderMark(text);
}

QByteArray factsCsv(const QList<PupilFact> &facts)
{
    QString text = QCoreApplication::translate(
        "zorvan::records::Csv", "Ученик;Упражнение;Пример;Ответов;Верно;Медиана до Enter, мс;Статус\r\n");
    for (const PupilFact &fact : facts) {
        const QStringList fields{
            csvTextField(fact.pupil),
            csvTextField(exerciseCaption(fact.exercise)),
            csvTextField(fact.fact),
            QString::number(fact.totals.answers),
            QString::number(fact.totals.right),
            fact.totals.medianMs ? QString::number(*fact.totals.medianMs) : QString(),
            csvTextField(statusText(fact.status)),
        };
        text += fields.join(separator) + lineEnd;
    }
    return withByteOrderMark(text);
}

} // namespace zorvan::records
