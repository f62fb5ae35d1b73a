// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/answer.h"

namespace zorvan {

namespace {

// Blanks, tabs and line feeds are dropped even between digits, so "1 2" reads as 12.
bool skipped(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

QString normalizeAnswer(const QString &typed)
{
    bool negative = false;
    bool first = true; // a sign may only come first
    bool pointSeen = false;
    QString whole;    // digits before the point
    QString fraction; // digits after it
    for (const QChar c : typed) {
        if (skipped(c))
            continue;
        // Only the first kept character may be a sign; "+" leaves the number positive, and a later
        // sign ends the number like any other stray character.
        if (first && (c == u'+' || c == u'-')) {
            negative = c == u'-';
        } else if (isDigit(c)) {
            (pointSeen ? fraction : whole).append(c);
        } else if (c == u'.' && !pointSeen) {
            pointSeen = true;
        } else {
            // Anything else ends the number and the rest is ignored: "12abc" gives "12", "1.2.3"
            // gives "1.2".
            break;
        }
        first = false;
    }

    // Leading zeros go here, and trailing zeros of the fraction below: "007.50" becomes "7.5",
    // "3.0" becomes "3".
    qsizetype firstNonZero = 0;
    while (firstNonZero < whole.size() && whole.at(firstNonZero) == u'0')
        ++firstNonZero;
    whole.remove(0, firstNonZero);
    while (!fraction.isEmpty() && fraction.back() == u'0')
        fraction.chop(1);

    if (whole.isEmpty() && fraction.isEmpty())
        return QStringLiteral("0"); // no digit, or zero: "-0" is 0
    // A fraction alone gets a zero before its point: ".5" becomes "0.5".
    QString number = whole.isEmpty() ? QStringLiteral("0") : whole;
    if (!fraction.isEmpty())
        number += u'.' + fraction;
    return negative ? u'-' + number : number;
}

} // namespace zorvan
