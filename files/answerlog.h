// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The answer log, «Ответы.csv»: every answer the pupils' program scores,
// timed, one line each, beside the journals. A table for a Russian
// spreadsheet: UTF-8, ';' between the fields, CR LF line ends, text fields
// quoted and guarded against formulas as files/csvfield.h says. The append
// that creates the file starts it with a byte-order mark and the header
// line; every other append adds answer lines only.
//
// The columns, in this order (the header names them):
//   Дата                  dd.MM.yyyy, the day of the answer
//   Время                 hh:mm:ss, local time of the Enter that scored it
//   Компьютер             the computer's host name
//   Ученик                the pupil as the journal writes the name; empty in training
//   Упражнение            «Таблица умножения», «Таблица деления» or «Сложение и вычитание»
//   Режим                 «тренировка», «тест» or «повторение»
//   Начало                hh:mm:ss, when the test or training run began
//   Номер                 1..30 in a test, from 1 on in a training run
//   Пример                the problem as shown: "7 x 8 ="
//   Ответ                 as typed
//   Верный ответ
//   Верно                 1 or 0, as the program scored it
//   До первой клавиши, мс from the problem appearing to the first key that changed the answer box
//   До Enter, мс          from the problem appearing to the Enter that scored it
//   Исправления           how many characters Backspace or Delete removed
//
// The file is data: its name, header and words are never translated.

#include "files/folder.h"
#include "files/journal.h"
#include "files/journalnames.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

#include <array>

namespace zorvan::files {

inline constexpr char16_t answerLogName[] = u"Ответы.csv";

inline constexpr char16_t answerLogHeader[] =
    u"Дата;Время;Компьютер;Ученик;Упражнение;Режим;Начало;Номер;Пример;Ответ;Верный ответ;Верно;"
    u"До первой клавиши, мс;До Enter, мс;Исправления";

inline constexpr int answerLogColumns = 15;

// The longest line the log may hold, in bytes: an answer line stays far
// below it (the writer cuts a typed answer that would not), and a longer
// line is damage, never decoded.
inline constexpr qsizetype answerLogLongestLine = 4096;

// The exercises as the log names them, in the order of Exercise.
inline constexpr std::array<const char16_t *, 3> answerExerciseNames{u"Таблица умножения", u"Таблица деления",
                                                                     u"Сложение и вычитание"};

enum class AnswerMode : quint8 { Training, Test, Review };
inline constexpr std::array<const char16_t *, 3> answerModeNames{u"тренировка", u"тест", u"повторение"};

QString exerciseName(Exercise exercise);
QString modeName(AnswerMode mode);

// One scored answer: the fifteen columns.
struct Answer
{
    QDate date;
    QTime time; // to the second
    QString computer;
    QString pupil; // empty in training
    Exercise exercise = Exercise::Multiplication;
    AnswerMode mode = AnswerMode::Training;
    QTime start; // to the second
    int number = 0;
    QString problem; // as shown: "7 x 8 =", "+7 - 4 ="
    QString answer;  // as typed
    QString rightAnswer;
    bool right = false;
    qint64 firstKeyMs = 0;
    qint64 enterMs = 0;
    int corrections = 0;

    bool operator==(const Answer &) const = default;
};

// The bytes one append adds: the answers, a line each, after the
// byte-order mark and the header when the append creates the file. A NUL in
// a text, which the file cannot hold, is written as "?".
enum class LogStart { Creating, Appending };
QByteArray answerLogBytes(const QList<Answer> &answers, LogStart start);

// Appends `answers` to the log in `journalFolder`, made first inside
// `classFolder` when it is a computer's folder that is missing, as a
// journal record is: one locked write, whole or not at all. A log found new
// or empty gets the byte-order mark and the header first.
AppendResult saveAnswers(const Folder &classFolder, const Folder &journalFolder, const QList<Answer> &answers,
                         std::chrono::milliseconds lockWait = journalLockWait);

// The most characters of a typed answer the log keeps: far more than any
// answer box takes, so that a line stays short whatever it is handed.
inline constexpr qsizetype longestLoggedAnswer = 100;

// The formats of the date and time columns.
inline constexpr char16_t answerDateFormat[] = u"dd.MM.yyyy";
inline constexpr char16_t answerTimeFormat[] = u"hh:mm:ss";

} // namespace zorvan::files
