// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/summaries.h"

#include "records/wording.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>

#include <cmath>
#include <numeric>

namespace zorvan::records {

namespace {

// This is the plain mean of values[from, from + count). Callers pass a positive count: trendOf()
// passes at least 2, and classTable() passes only non-empty lists.
double averageOf(const QList<int> &values, qsizetype from, qsizetype count)
{
    double sum = 0;
    for (qsizetype i = from; i < from + count; ++i)
        sum += values.at(i);
    return sum / double(count);
}

} // namespace

Trend trendOf(const QList<int> &marks)
{
    const qsizetype n = marks.size();
    if (n < 4)
        return Trend::None;
    // The method compares the mean of the last k marks with the k marks before them. With 5 marks,
    // k is 2, so marks 3–4 are set against 1–2. With 8 marks or more, k is 3.
    const qsizetype k = std::min<qsizetype>(3, n / 2);
    const double later = averageOf(marks, n - k, k);
    const double earlier = averageOf(marks, n - 2 * k, k);
    const double change = later - earlier;
    // A change of half a mark or more in either direction is a trend. For example, [3, 3, 3, 4, 4,
    // 4] gives 4 − 3 = 1, which is Better.
    if (change >= 0.5)
        return Trend::Better;
    if (change <= -0.5)
        return Trend::Worse;
    return Trend::Same;
}

QString trendText(Trend trend)
{
    switch (trend) {
    case Trend::Better:
        return QCoreApplication::translate("zorvan::records::Texts", "лучше");
    case Trend::Same:
        return QCoreApplication::translate("zorvan::records::Texts", "так же");
    case Trend::Worse:
        return QCoreApplication::translate("zorvan::records::Texts", "хуже");
    case Trend::None:
        break;
    }
    // Trend::None, which means fewer than four marks, is shown as a dash.
    return QStringLiteral("—");
}

PupilSummary pupilSummary(const QList<TestRecord> &records, const QString &pupil, const Period &period)
{
    PupilSummary summary;
    summary.pupil = pupil;
    // Not setting an exercise means every exercise's records count.
    const Selection selection{std::nullopt, pupil, period};
    double marks = 0;
    int marked = 0;
    double seconds = 0;
    int timed = 0;
    for (const TestRecord &record : records) {
        if (!selection.contains(record))
            continue;
        ++summary.tests;
        const int mark = markOf(record);
        // Records without a mark still count as tests, but they are left out of the mark average.
        if (mark > 0) {
            marks += mark;
            ++marked;
        }
        // Older copies of the program left negative minutes for a test
        // across midnight: its time is not known.
        if (record.minutes >= 0) {
            seconds += secondsOf(record);
            ++timed;
        }
        // Each exercise keeps its own series of points. A point stores the raw mark, including 0,
        // and the seconds as computed.
        summary.marks.at(std::size_t(record.exercise))
            .append(MarkPoint{record.sortDate, mark, secondsOf(record)});
    }
    if (marked > 0)
        summary.averageMark = marks / marked;
    if (timed > 0)
        summary.averageSeconds = seconds / timed;
    summary.mostMissed = mostMissed(records, selection, 10);
    return summary;
}

QList<ClassRow> classTable(const QList<TestRecord> &records, const Period &period)
{
    struct Collected
    {
        ClassRow row;
        QList<int> marks;
    };
    QHash<QString, Collected> byPupil;
    for (const TestRecord &record : records) {
        // Only the period filters here, with no exercise or pupil. Each pupil's marks therefore
        // come from all exercises together.
        if (!period.contains(record))
            continue;
        Collected &collected = byPupil[record.pupil];
        collected.row.pupil = record.pupil;
        ++collected.row.tests.at(std::size_t(record.exercise));
        const int mark = markOf(record);
        if (mark > 0)
            collected.marks.append(mark);
        // Records come in chronological order: the last one seen is the last test.
        collected.row.lastMark = mark;
        collected.row.lastDate = record.date;
        collected.row.lastDateText = record.dateText;
    }
    QList<ClassRow> rows;
    // Rows follow the collated pupil order. Pupils with no test in the period have no entry and
    // get no row.
    const QStringList pupils = pupilsOf(records);
    for (const QString &pupil : pupils) {
        const auto found = byPupil.find(pupil);
        if (found == byPupil.end())
            continue;
        Collected &collected = *found;
        if (!collected.marks.isEmpty())
            collected.row.averageMark = averageOf(collected.marks, 0, collected.marks.size());
        // The trend uses the pupil's marks in the period, in record order, ignoring unmarked
        // tests.
        collected.row.trend = trendOf(collected.marks);
        rows.append(collected.row);
    }
    return rows;
}

QString averageText(double average)
{
    // A value of zero or below is shown as a dash. Otherwise, for example, 4.333 prints as "4.3"
    // with the decimal point swapped for decimalSeparator().
    if (average <= 0)
        return QStringLiteral("—");
    return QString::number(average, 'f', 1).replace(u'.', decimalSeparator());
}

QString durationText(double seconds)
{
    if (seconds < 0)
        return QStringLiteral("—");
    // The seconds are rounded to the nearest whole second. For example, 125.6 becomes 126, which
    // prints as "2 мин 06 сек" with the seconds padded to two digits.
    const long long whole = std::llround(seconds);
    return QCoreApplication::translate("zorvan::records::Texts", "%1 мин %2 сек")
        .arg(whole / 60)
        .arg(whole % 60, 2, 10, QLatin1Char('0'));
}

} // namespace zorvan::records
