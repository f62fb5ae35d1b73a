// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The exercises as the tests speak of them: their names in table rows, and
// what a pupil types for a problem as it is shown.

#include "drill/exercise.h"

#include <QMetaType>
#include <QRegularExpression>
#include <QString>
#include <QTest>

Q_DECLARE_METATYPE(zorvan::Exercise)

namespace zorvan::testing {

// The name of a table row about `exercise`: "multiplication", "division", "sums".
inline const char *rowName(Exercise exercise)
{
    switch (exercise) {
    case Exercise::Multiplication:
        return "multiplication";
    case Exercise::Division:
        return "division";
    case Exercise::Sums:
        break;
    }
    return "sums";
}

// A data column "exercise", with a row for each exercise.
inline void addExerciseRows()
{
    QTest::addColumn<Exercise>("exercise");
    for (const Exercise exercise : allExercises)
        QTest::newRow(rowName(exercise)) << exercise;
}

// What a pupil who knows the tables would type for a problem as shown:
// "7 x 8 =", "56 : 8 =", "7 + 3 =", "+7 - 4 =", "-7 - 4 =".
inline QString rightAnswer(const QString &problem)
{
    static const QRegularExpression form(QStringLiteral(R"(^([+-]?\d+) ([x:+-]) (\d+) =$)"));
    const QRegularExpressionMatch m = form.match(problem);
    if (!m.hasMatch())
        qFatal("not a problem: %s", qPrintable(problem));
    const int a = m.captured(1).toInt();
    const int b = m.captured(3).toInt();
    const QChar op = m.captured(2).at(0);
    const int result = op == u'x' ? a * b : op == u':' ? a / b : op == u'+' ? a + b : a - b;
    return QString::number(result);
}

// A wrong answer to any problem.
inline QString wrongAnswer(const QString &problem)
{
    return QString::number(rightAnswer(problem).toInt() + 1);
}

} // namespace zorvan::testing
