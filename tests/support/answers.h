// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Answers as the answer log holds them, for the tests that write a log or
// read one back.

#include "files/answerlog.h"
#include "files/answerlogreader.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

#include <utility>

namespace zorvan::testing {

// `pupil`'s answer to `problem` (as shown: "7 x 8 =") on `date`: in a test
// (in training when there is no pupil) begun at 10:00 on «класс-1», the
// first problem, answered at 10:00 plus `second` seconds, right or not,
// Enter after `enterMs`. Its exercise is the one the problem's sign says.
// The typed and the right answer are left empty: a test that reads them
// says them.
inline files::Answer loggedAnswer(const QDate &date, const QString &pupil, const QString &problem, bool right,
                                  qint64 enterMs, int second = 0)
{
    files::Answer a;
    a.date = date;
    a.time = QTime(10, 0).addSecs(second);
    a.computer = QStringLiteral("класс-1");
    a.pupil = pupil;
    a.exercise = problem.contains(u'x') ? files::Exercise::Multiplication
        : problem.contains(u':')        ? files::Exercise::Division
                                        : files::Exercise::Sums;
    a.mode = pupil.isEmpty() ? files::AnswerMode::Training : files::AnswerMode::Test;
    a.start = QTime(10, 0);
    a.number = 1;
    a.problem = problem;
    a.right = right;
    a.enterMs = enterMs;
    return a;
}

// Keeps every answer a log gives, and the lines each came from.
struct CollectedAnswers
{
    files::TakeAnswer taker()
    {
        return [this](const files::AnswerView &answer) {
            answers << answer.toAnswer();
            lines << std::pair{answer.firstLine, answer.lastLine};
        };
    }

    QList<files::Answer> answers;
    QList<std::pair<int, int>> lines;
};

} // namespace zorvan::testing
