// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/journaldate.h"

#include <QHash>
#include <QList>
#include <QLocale>
#include <QString>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace zorvan::files {

namespace {

struct MonthNames
{
    QHash<QString, int> exact;             // name -> month, 0 when two months share it
    QList<std::pair<QString, int>> sorted; // for looking up shortened names
};

// Every spelling `locale` has for `month`: full and short, as a date has it
// and standing alone.
QList<QString> monthSpellings(const QLocale &locale, int month)
{
    QList<QString> spellings;
    for (const QLocale::FormatType format : {QLocale::LongFormat, QLocale::ShortFormat})
        spellings << locale.monthName(month, format) << locale.standaloneMonthName(month, format);
    return spellings;
}

// Files a spelling of `month` under its lower-case letters, without dots.
// A spelling two months share names neither of them.
void addMonthName(QHash<QString, int> &exact, QString name, int month)
{
    name = name.toLower().remove(u'.');
    if (name.isEmpty() || !std::all_of(name.begin(), name.end(), [](QChar c) { return c.isLetter(); }))
        return;
    const auto found = exact.constFind(name);
    if (found == exact.cend())
        exact.insert(name, month);
    else if (*found != month)
        exact.insert(name, 0);
}

// Month names, full and short, in every grammatical form Qt knows, in the
// languages whose long dates the Windows-1251 code page can hold, and in
// the Western ones a school computer may be set to.
MonthNames buildMonthNames()
{
    MonthNames built;
    const std::array locales{
        QLocale(QLocale::Russian, QLocale::Russia),
        QLocale(QLocale::Ukrainian, QLocale::Ukraine),
        QLocale(QLocale::Belarusian, QLocale::Belarus),
        QLocale(QLocale::Bulgarian, QLocale::Bulgaria),
        QLocale(QLocale::Serbian, QLocale::CyrillicScript, QLocale::Serbia),
        QLocale(QLocale::English, QLocale::UnitedStates),
        QLocale(QLocale::English, QLocale::UnitedKingdom),
        QLocale(QLocale::German, QLocale::Germany),
        QLocale(QLocale::French, QLocale::France),
    };
    for (const QLocale &locale : locales) {
        for (int month = 1; month <= 12; ++month) {
            for (const QString &name : monthSpellings(locale, month))
                addMonthName(built.exact, name, month);
        }
    }
    for (auto it = built.exact.cbegin(); it != built.exact.cend(); ++it)
        built.sorted.append({it.key(), it.value()});
    std::sort(built.sorted.begin(), built.sorted.end());
    return built;
}

const MonthNames &monthNames()
{
    static const MonthNames names = buildMonthNames();
    return names;
}

// The month a word names: a month name in any of its forms, or the start
// (three letters at least) of names that all mean one month ("сент",
// "Sept"). 0 for any other word: weekdays, "г.", "года", "of".
int monthOf(QStringView word)
{
    const MonthNames &names = monthNames();
    const QString lower = word.toString().toLower();
    const auto exact = names.exact.constFind(lower);
    if (exact != names.exact.cend())
        return *exact;
    if (lower.size() < 3)
        return 0;
    auto it = std::lower_bound(
        names.sorted.cbegin(), names.sorted.cend(), lower,
        [](const std::pair<QString, int> &entry, const QString &key) { return entry.first < key; });
    int month = 0;
    for (; it != names.sorted.cend() && it->first.startsWith(lower); ++it) {
        if (month != 0 && it->second != month)
            return 0;
        month = it->second;
    }
    return month;
}

struct DateNumber
{
    int value = 0;
    int digits = 0;
    QChar separatorBefore; // the first mark between it and the number before it
};

QDate dateFromNumbers(int year, int month, int day)
{
    const QDate date(year, month, day);
    return date.isValid() ? date : QDate();
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isYear(const DateNumber &number)
{
    return number.digits == 4;
}

bool isShort(const DateNumber &number)
{
    return number.digits <= 2;
}

// The numbers and the month name of a date's text, left to right.
struct DateParts
{
    std::array<DateNumber, 3> numbers;
    int numberCount = 0;
    int month = 0; // 0 when no word names a month
};

// Reads the digits from `at` on into `number` and moves past them; false
// for more than four.
bool readDateNumber(QStringView text, qsizetype &at, DateNumber &number)
{
    while (at < text.size() && isDigit(text.at(at))) {
        if (++number.digits > 4)
            return false;
        number.value = number.value * 10 + (text.at(at).unicode() - u'0');
        ++at;
    }
    return true;
}

// The month the word from `at` on names, 0 for none; moves past the word.
int readDateWord(QStringView text, qsizetype &at)
{
    const qsizetype start = at;
    while (at < text.size() && text.at(at).isLetter())
        ++at;
    return monthOf(text.sliced(start, at - start));
}

// Picks out a date's numbers, the first mark in front of each, and its
// month name; nothing when it holds more than three numbers, a number of
// more than four digits, or the names of two different months.
std::optional<DateParts> readDateParts(QStringView text)
{
    DateParts parts;
    QChar separator;
    qsizetype at = 0;
    while (at < text.size()) {
        const QChar c = text.at(at);
        if (isDigit(c)) {
            DateNumber number;
            number.separatorBefore = separator;
            if (!readDateNumber(text, at, number) || parts.numberCount == int(parts.numbers.size()))
                return std::nullopt;
            parts.numbers[std::size_t(parts.numberCount++)] = number;
            separator = QChar();
        } else if (c.isLetter()) {
            const int named = readDateWord(text, at);
            if (named != 0 && parts.month != 0 && parts.month != named)
                return std::nullopt;
            if (named != 0)
                parts.month = named;
        } else {
            if (separator.isNull() && !c.isSpace())
                separator = c;
            ++at;
        }
    }
    return parts;
}

// A day and a year with a month name: the day first or the year first.
QDate dateWithMonthName(const DateNumber &first, const DateNumber &second, int month)
{
    if (isYear(first) && isShort(second))
        return dateFromNumbers(first.value, month, second.value);
    if (isShort(first) && isYear(second))
        return dateFromNumbers(second.value, month, first.value);
    return {};
}

// Three numbers: the year first, then the month and the day; or the year
// last, with the day first, unless slashes stand between them, when the
// number above 12 is the day.
QDate dateFromThreeNumbers(const DateNumber &first, const DateNumber &second, const DateNumber &third)
{
    if (isYear(first) && isShort(second) && isShort(third))
        return dateFromNumbers(first.value, second.value, third.value);
    if (!isShort(first) || !isShort(second) || !isYear(third))
        return {};
    if (second.separatorBefore == u'/') {
        if (first.value > 12 && second.value <= 12)
            return dateFromNumbers(third.value, second.value, first.value);
        if (second.value > 12 && first.value <= 12)
            return dateFromNumbers(third.value, first.value, second.value);
        return {};
    }
    return dateFromNumbers(third.value, second.value, first.value);
}

} // namespace

// A date is read from its numbers and month names, whatever stands between
// them: a weekday, "г.", commas, dots. With a month name there must be two
// numbers, a day (one or two digits) and a year (four); without one, three:
// year first (ISO "2008-03-12"), or year last with the day first
// ("12.03.2008"). Slashes put the month first in some countries and second
// in others, so "03/12/2008" is no date the reader knows, while
// "3/25/2008" and "25/3/2008" are.
QDate parseJournalDate(QStringView text)
{
    const std::optional<DateParts> parts = readDateParts(text);
    if (!parts)
        return {};
    const std::array<DateNumber, 3> &numbers = parts->numbers;
    if (parts->month != 0) {
        if (parts->numberCount != 2)
            return {};
        return dateWithMonthName(numbers[0], numbers[1], parts->month);
    }
    if (parts->numberCount != 3)
        return {};
    return dateFromThreeNumbers(numbers[0], numbers[1], numbers[2]);
}

} // namespace zorvan::files
