// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/csv.h"

#include "files/csvfield.h"
#include "records/wording.h"

#include <QCoreApplication>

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

// Time taken as h:mm:ss, which a spreadsheet reads as a duration. A
// negative count of minutes (a test across midnight in older copies of the
// pupils' program) is no duration; it goes out as the journal wrote it.
QString timeField(const TestRecord &record)
{
    const int minutes = record.minutes;
    const int seconds = record.seconds;
    if (minutes < 0)
        return csvTextField(QStringLiteral("%1 мин %2 сек").arg(minutes).arg(seconds));
    return QStringLiteral("%1:%2:%3")
        .arg(minutes / 60)
        .arg(minutes % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'));
}

QByteArray withByteOrderMark(const QString &text)
{
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

QString testRow(const TestRecord &record)
{
    const QStringList fields{
        dateField(record.date, record.dateText),
        csvTextField(record.pupil),
        csvTextField(definition(record.exercise).caption),
        QString::number(record.errors),
        QString::number(record.percent),
        timeField(record),
        csvTextField(record.grade),
        csvTextField(wrongProblemsText(record)),
        csvTextField(record.folder),
    };
    return fields.join(separator) + lineEnd;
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
    // Made as UTF-8 row by row, so that a million rows are not held twice,
    // as text and as bytes.
    QByteArray bytes = withByteOrderMark(testsHeader());
    for (const TestRecord *record : tests)
        bytes += testRow(*record).toUtf8();
    return bytes;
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
                               .arg(definition(exercise).caption));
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
            csvTextField(definition(fact.exercise).caption),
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
