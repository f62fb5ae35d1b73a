// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/spoken.h"

#include "problems/fact.h"

#include <QCoreApplication>

#include <array>
#include <cstdlib>
#include <optional>

namespace zorvan {

namespace {

// The words are translated as they are spoken, so that another language
// builds its numbers and problems the same way ("seven times eight").
const std::array<const char *, 20> units{
    QT_TRANSLATE_NOOP("zorvan::Spoken", "ноль"),         QT_TRANSLATE_NOOP("zorvan::Spoken", "один"),
    QT_TRANSLATE_NOOP("zorvan::Spoken", "два"),          QT_TRANSLATE_NOOP("zorvan::Spoken", "три"),
    QT_TRANSLATE_NOOP("zorvan::Spoken", "четыре"),       QT_TRANSLATE_NOOP("zorvan::Spoken", "пять"),
    QT_TRANSLATE_NOOP("zorvan::Spoken", "шесть"),        QT_TRANSLATE_NOOP("zorvan::Spoken", "семь"),
    QT_TRANSLATE_NOOP("zorvan::Spoken", "восемь"),       QT_TRANSLATE_NOOP("zorvan::Spoken", "девять"),
    QT_TRANSLATE_NOOP("zorvan::Spoken", "десять"),       QT_TRANSLATE_NOOP("zorvan::Spoken", "одиннадцать"),
    QT_TRANSLATE_NOOP("zorvan::Spoken", "двенадцать"),   QT_TRANSLATE_NOOP("zorvan::Spoken", "тринадцать"),
    QT_TRANSLATE_NOOP("zorvan::Spoken", "четырнадцать"), QT_TRANSLATE_NOOP("zorvan::Spoken", "пятнадцать"),
    QT_TRANSLATE_NOOP("zorvan::Spoken", "шестнадцать"),  QT_TRANSLATE_NOOP("zorvan::Spoken", "семнадцать"),
    QT_TRANSLATE_NOOP("zorvan::Spoken", "восемнадцать"), QT_TRANSLATE_NOOP("zorvan::Spoken", "девятнадцать"),
};
// Entries 0 and 1 are empty because numbers below 20 take their word from units; numberInWords
// indexes this array only for 20 to 99.
const std::array<const char *, 10> tens{
    "",
    "",
    QT_TRANSLATE_NOOP("zorvan::Spoken", "двадцать"),
    QT_TRANSLATE_NOOP("zorvan::Spoken", "тридцать"),
    QT_TRANSLATE_NOOP("zorvan::Spoken", "сорок"),
    QT_TRANSLATE_NOOP("zorvan::Spoken", "пятьдесят"),
    QT_TRANSLATE_NOOP("zorvan::Spoken", "шестьдесят"),
    QT_TRANSLATE_NOOP("zorvan::Spoken", "семьдесят"),
    QT_TRANSLATE_NOOP("zorvan::Spoken", "восемьдесят"),
    QT_TRANSLATE_NOOP("zorvan::Spoken", "девяносто"),
};

// The QT_TRANSLATE_NOOP marks only register the words for extraction; the lookup happens here at
// run time, so the context must stay "zorvan::Spoken".
QString spoken(const char *words)
{
    return QCoreApplication::translate("zorvan::Spoken", words);
}

// A problem writes multiplication as the letter 'x' and division as ':'. Any other character gives
// an empty string.
QString operationInWords(QChar operation)
{
    switch (operation.unicode()) {
    case u'x':
        return spoken(QT_TRANSLATE_NOOP("zorvan::Spoken", "умножить на"));
    case u':':
        return spoken(QT_TRANSLATE_NOOP("zorvan::Spoken", "разделить на"));
    case u'+':
        return spoken(QT_TRANSLATE_NOOP("zorvan::Spoken", "плюс"));
    case u'-':
        return spoken(QT_TRANSLATE_NOOP("zorvan::Spoken", "минус"));
    default:
        return QString();
    }
}

// An answer as a number: "7", "12", "-7".
bool numberOf(const QString &text, int &number)
{
    bool ok = false;
    number = text.toInt(&ok);
    // The length limit keeps "-100" (four characters) but rejects "12345" even though it parses. A
    // rejected or unparsable answer such as "5a" is later spoken as typed.
    return ok && !text.isEmpty() && text.size() <= 4;
}

} // namespace

QString numberInWords(int number)
{
    // Out-of-range numbers come back as their digits: 144 gives "144".
    if (number < -100 || number > 100)
        return QString::number(number);
    // The sign is spoken as its own word and the magnitude is built by recursion: -17 gives "минус
    // семнадцать". Negating is safe because the range is already checked.
    if (number < 0)
        return QCoreApplication::translate("zorvan::Spoken", "минус %1", "a negative number")
            .arg(numberInWords(-number));
    // 100 has a word of its own; tens holds entries 0 to 9 only, so 100 / 10 would be out of
    // range.
    if (number == 100)
        return QCoreApplication::translate("zorvan::Spoken", "сто");
    if (number < 20)
        return spoken(units.at(std::size_t(number)));
    // For 47, tens[4] "сорок" and units[7] "семь" join through "%1 %2" into "сорок семь"; a
    // translation may reorder the two.
    QString ten = spoken(tens.at(std::size_t(number / 10)));
    // Round tens such as 30 speak the tens word alone.
    if (number % 10 == 0)
        return ten;
    return QCoreApplication::translate("zorvan::Spoken", "%1 %2", "tens and units: twenty one")
        .arg(ten, spoken(units.at(std::size_t(number % 10))));
}

QString spokenProblem(const QString &problem)
{
    // A fact, whose first number may carry a sign of its own.
    const std::optional<problems::Fact> fact = problems::readFactNumbers(problems::factOf(problem));
    // Text that does not read as a fact is returned unchanged.
    if (!fact)
        return problem;
    QString words;
    // A problem written with a leading '+', such as "+7 - 4 =", gets "плюс" spoken before its
    // first number.
    if (problem.startsWith(u'+'))
        words = operationInWords(u'+') + u' ';
    words += numberInWords(fact->first);
    // Only the two numbers and the operation are spoken; the "=" of the shown problem is not.
    return words + u' ' + operationInWords(fact->operation) + u' ' + numberInWords(fact->second);
}

QString spokenFact(const QString &problem, const QString &answer)
{
    int number = 0;
    // Only a short whole number is turned into words; any other answer, empty included, is spoken
    // as typed.
    const QString answerWords = numberOf(answer, number) ? numberInWords(number) : answer;
    // The template lets a translation change the order or the dash.
    return QCoreApplication::translate("zorvan::Spoken", "%1 — %2", "a problem and its answer, spoken")
        .arg(spokenProblem(problem), answerWords);
}

} // namespace zorvan
