// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/spoken.h"

#include <QStringList>

#include <array>
#include <cstdlib>

namespace zorvan {

namespace {

const std::array<const char16_t *, 20> units{
    u"ноль",       u"один",        u"два",        u"три",          u"четыре",
    u"пять",       u"шесть",       u"семь",       u"восемь",       u"девять",
    u"десять",     u"одиннадцать", u"двенадцать", u"тринадцать",   u"четырнадцать",
    u"пятнадцать", u"шестнадцать", u"семнадцать", u"восемнадцать", u"девятнадцать",
};
const std::array<const char16_t *, 10> tens{
    u"",          u"",           u"двадцать",  u"тридцать",    u"сорок",
    u"пятьдесят", u"шестьдесят", u"семьдесят", u"восемьдесят", u"девяносто",
};

QString operationInWords(QChar operation)
{
    switch (operation.unicode()) {
    case u'x':
        return QStringLiteral("умножить на");
    case u':':
        return QStringLiteral("разделить на");
    case u'+':
        return QStringLiteral("плюс");
    case u'-':
        return QStringLiteral("минус");
    default:
        return QString();
    }
}

// A number as a problem shows it: "7", "12", "+7", "-7".
bool numberOf(const QString &text, int &number)
{
    bool ok = false;
    number = text.toInt(&ok);
    return ok && !text.isEmpty() && text.size() <= 4;
}

} // namespace

QString numberInWords(int number)
{
    if (number < -100 || number > 100)
        return QString::number(number);
    if (number < 0)
        return QStringLiteral("минус ") + numberInWords(-number);
    if (number == 100)
        return QStringLiteral("сто");
    if (number < 20)
        return QString::fromUtf16(units.at(std::size_t(number)));
    const QString ten = QString::fromUtf16(tens.at(std::size_t(number / 10)));
    return number % 10 == 0 ? ten : ten + u' ' + QString::fromUtf16(units.at(std::size_t(number % 10)));
}

QString spokenProblem(const QString &problem)
{
    // "a op b =", where a may carry a sign of its own.
    const QStringList parts = problem.split(u' ');
    int first = 0;
    int second = 0;
    if (parts.size() != 4 || parts.at(3) != u"=" || parts.at(1).size() != 1 || !numberOf(parts.at(0), first)
        || !numberOf(parts.at(2), second) || operationInWords(parts.at(1).at(0)).isEmpty())
        return problem;
    QString spoken;
    if (parts.at(0).startsWith(u'+'))
        spoken = QStringLiteral("плюс ");
    spoken += numberInWords(first);
    return spoken + u' ' + operationInWords(parts.at(1).at(0)) + u' ' + numberInWords(second);
}

} // namespace zorvan
