// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The statistics journal's record, as the pupils' program writes it
// (journal.cpp) and the teacher's program reads it back
// (journalgrammar.cpp): its words, its layout and the rules its figures
// follow, said here once for both.
//
//   <date>   <pupil>. Ошибок - <errors>. Результативность - <percent>%
//   Допущены ошибки в примерах <problem>, <problem>, ...     (only with errors)
//   Затрачено времени: <minutes>  мин <seconds>  сек. Оценка <grade>
//   ---------------------------------------
//
// Every line ends in CR LF, and the text is Windows-1251. The errors, the
// percentage, the minutes and the seconds are in signed-blank form: a blank
// in front of a number that is not negative, "-" in front of a negative
// one; the minutes and the seconds have one more blank after them. The
// heading of the error line is the singular one for one error, and each
// problem is shortened as its exercise shortens it. The percentage and the
// grade follow from the errors by percentFor() and gradeFor().

#include <QChar>
#include <QString>
#include <QStringView>

namespace zorvan::files {

// The problems of a test, and so the most errors a record can hold.
inline constexpr int testLength = 30;

inline constexpr QStringView dateGap = u"   "; // between the date and the pupil
inline constexpr QStringView errorsLabel = u". Ошибок - ";
inline constexpr QStringView percentLabel = u". Результативность - ";
inline constexpr QStringView percentSign = u"%";
inline constexpr QStringView singularHeading = u"Допущена ошибка в примере ";
inline constexpr QStringView pluralHeading = u"Допущены ошибки в примерах ";
inline constexpr QStringView problemSeparator = u", ";
inline constexpr QStringView timeLabel = u"Затрачено времени: ";
inline constexpr QStringView minutesLabel = u" мин ";
inline constexpr QStringView secondsLabel = u" сек. Оценка ";
// The rule that ends a record: 39 hyphens.
inline constexpr QChar ruleCharacter = u'-';
inline constexpr qsizetype ruleLength = 39;
inline constexpr QStringView lineEnd = u"\r\n";

// The heading of the error line: singularHeading for one error,
// pluralHeading for more.
QStringView errorHeading(int errors);

// The share of right answers in percent, rounded down.
int percentFor(int errors);

// "5" for no error, "4" for 1 or 2, "3" for 3 to 5, "2" for more.
QString gradeFor(int errors);

} // namespace zorvan::files
