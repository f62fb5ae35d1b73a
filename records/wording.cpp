// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/wording.h"

#include "problems/fact.h"
#include "records/fluency.h"

#include <QCoreApplication>

#include <algorithm>

namespace zorvan::records {

QString shownProblem(Exercise exercise, const QString &journalText)
{
    // Only the multiplication journal's text is reshaped by problems::shownFact(); every other
    // exercise's problem stays as the journal wrote it.
    return exercise == Exercise::Multiplication ? problems::shownFact(journalText) : journalText;
}

QString shownGridFact(Exercise exercise, int row, int column)
{
    return problems::shownFact(records::gridFact(exercise, row, column));
}

QString compactFact(const QString &fact)
{
    // This works on a copy: "7 × 8" becomes "7×8" and the argument stays as it was.
    return QString(fact).remove(u' ');
}

QString gridHeader(Exercise exercise, Qt::Orientation orientation, int value)
{
    // Vertical means a row header and horizontal a column header. Every exercise other than
    // multiplication gets the division forms ": 8" and "= 7".
    if (exercise == Exercise::Multiplication)
        return orientation == Qt::Vertical ? QStringLiteral("%1 ×").arg(value)
                                           : QStringLiteral("× %1").arg(value);
    return orientation == Qt::Vertical ? QStringLiteral(": %1").arg(value)
                                       : QStringLiteral("= %1").arg(value);
}

QString gridLegend(Exercise exercise)
{
    return exercise == Exercise::Multiplication
        ? QCoreApplication::translate(
            "zorvan::records::Texts",
            "Строка — первый множитель, столбец — второй. В клетке: сколько раз ошиблись и "
            "сколько учеников")
        : QCoreApplication::translate(
            "zorvan::records::Texts",
            "Строка — делитель, столбец — частное (56 : 8 = 7 — строка 8, столбец 7). В клетке: "
            "сколько раз ошиблись и сколько учеников");
}

QChar decimalSeparator()
{
    // The separator is the first character of the translation of ",", so the interface's
    // translation decides it.
    return QCoreApplication::translate("zorvan::records::Texts", ",", "the decimal separator").at(0);
}

QString shownPupil(const QString &pupil)
{
    return pupil.isEmpty() ? QCoreApplication::translate("zorvan::records::Texts", "(без имени)") : pupil;
}

QString shownDate(const QDate &date, const QString &written)
{
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : written;
}

QString perTenTests(int misses, int tests)
{
    // The divisor is at least 1, so zero tests does not divide by zero. For example, 5 misses in
    // 20 tests give 10 × 5 / 20 = 2.5, written "2,5".
    return QString::number(10.0 * misses / std::max(tests, 1), 'f', 1).replace(u'.', decimalSeparator());
}

QString averagePerTenTests(int misses, int tests)
{
    // Without tests the phrase is empty, so a figure for zero tests never reaches the text.
    return tests > 0 ? QCoreApplication::translate("zorvan::records::Texts", ", в среднем %1 на 10 тестов")
                           .arg(perTenTests(misses, tests))
                     : QString();
}

QString trendNote()
{
    return QCoreApplication::translate(
        "zorvan::records::Texts",
        "Тенденция: средняя из трёх последних оценок против средней из трёх предыдущих (при "
        "4–5 тестах — вторая половина против первой); разница от 0,5 балла — «лучше» или "
        "«хуже».");
}

} // namespace zorvan::records
