// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading a typed answer as the number it begins with.

#include "drill/answer.h"

#include <QTest>

using zorvan::normalizeAnswer;

class AnswerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void normalises_data();
    void normalises();
    void keepsEveryDigitOfALongNumber();
};

// Each row pairs typed text with the exact string the answer reduces to, so answers compare as
// text, not as parsed numbers.
void AnswerTest::normalises_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("normalised");

    // Whole numbers, however they are dressed.
    QTest::newRow("8") << "8"
                       << "8";
    QTest::newRow("leading zero") << "08"
                                  << "8";
    QTest::newRow("blanks around") << " 8 "
                                   << "8";
    QTest::newRow("plus sign") << "+8"
                               << "8";
    QTest::newRow("zero fraction") << "8.0"
                                   << "8";
    QTest::newRow("zeros only after the point") << "8.00"
                                                << "8";
    QTest::newRow("point with nothing after it") << "8."
                                                 << "8";
    // Blanks are skipped anywhere inside the number, not only around it.
    QTest::newRow("blank between digits") << "1 2"
                                          << "12";
    QTest::newRow("tab and line feed are skipped") << "1\t2\n3"
                                                   << "123";
    QTest::newRow("text after the number") << "12abc"
                                           << "12";
    QTest::newRow("negative") << "-3"
                              << "-3";
    QTest::newRow("blank after the sign") << "- 3"
                                          << "-3";
    // Only '.' is a decimal point; a comma ends the number like any other character.
    QTest::newRow("comma is no point") << "7,5"
                                       << "7";
    QTest::newRow("zero") << "0"
                          << "0";
    QTest::newRow("many zeros") << "000"
                                << "0";
    // Zero loses its sign, so "-0" matches an answer of 0.
    QTest::newRow("negative zero") << "-0"
                                   << "0";
    QTest::newRow("negative zero fraction") << "-0.000"
                                            << "0";

    // Fractions keep their fraction, so they never match a whole answer.
    QTest::newRow("fraction") << "7.5"
                              << "7.5";
    QTest::newRow("fraction, trailing zero") << "7.50"
                                             << "7.5";
    // A fraction with nothing before the point gets a leading "0".
    QTest::newRow("fraction only") << ".5"
                                   << "0.5";
    QTest::newRow("negative fraction") << "-0.25"
                                       << "-0.25";
    QTest::newRow("second point ends the number") << "1.2.3"
                                                  << "1.2";

    // Nothing that reads as a number is 0.
    QTest::newRow("letters") << "abc"
                             << "0";
    QTest::newRow("letter first") << "x5"
                                  << "0";
    QTest::newRow("a blank") << " "
                             << "0";
    QTest::newRow("sign without digits") << "-"
                                         << "0";
    QTest::newRow("plus without digits") << "+"
                                         << "0";
    QTest::newRow("point alone") << "."
                                 << "0";
    // Only one sign may lead; a second one means there is no number, so the answer reads as 0.
    QTest::newRow("two signs") << "+-3"
                               << "0";
    QTest::newRow("sign after digits ends the number") << "3-4"
                                                       << "3";

    // No exponents, no octal or hexadecimal, no other blanks.
    QTest::newRow("exponent") << "1e1"
                              << "1";
    QTest::newRow("hexadecimal") << "0x10"
                                 << "0";
    QTest::newRow("basic hexadecimal") << "&H10"
                                       << "0";
    // Leading zeros are dropped and the digits are read as decimal, so "010" is ten.
    QTest::newRow("octal-looking") << "010"
                                   << "10";
    // Only blank, tab and line feed are skipped; a carriage return ends the number.
    QTest::newRow("carriage return is not skipped") << "1\r2"
                                                    << "1";
    QTest::newRow("no-break space is not skipped") << QStringLiteral("1\u00A02") << "1";
    // Only the ASCII digits 0 to 9 count, so digits from other scripts give 0.
    QTest::newRow("non-Latin digits are not digits") << QStringLiteral("\u0664\u0665") << "0";
    QTest::newRow("full-width digits are not digits") << QStringLiteral("\uFF18") << "0";
}

void AnswerTest::normalises()
{
    QFETCH(QString, typed);
    // QTEST compares the result against the row's "normalised" column.
    QTEST(normalizeAnswer(typed), "normalised");
}

void AnswerTest::keepsEveryDigitOfALongNumber()
{
    // Longer than any floating-point number can hold: still exact, and
    // still not equal to the short answer it begins like.
    const QString typed = QStringLiteral("000") + QString(40, u'9') + QStringLiteral("1");
    // The 41 significant digits survive and the three leading zeros go, which shows the number is
    // handled as digits rather than as a double.
    QCOMPARE(normalizeAnswer(typed), QString(40, u'9') + QStringLiteral("1"));
    // A fraction of all zeros is dropped even after 30 trailing zeros in the whole part, and those
    // zeros stay.
    QCOMPARE(normalizeAnswer(QStringLiteral("56") + QString(30, u'0') + QStringLiteral(".000")),
             QStringLiteral("56") + QString(30, u'0'));
    // A nonzero digit 31 places after the point keeps the whole fraction, so this is never equal
    // to an answer of 8.
    QCOMPARE(normalizeAnswer(QStringLiteral("8.") + QString(30, u'0') + QStringLiteral("1")),
             QStringLiteral("8.") + QString(30, u'0') + QStringLiteral("1"));
}

QTEST_APPLESS_MAIN(AnswerTest)
#include "tst_answer.moc"
