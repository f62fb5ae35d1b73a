// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The grade, the percentage, the time and the results text of a test.

#include "drill/results.h"
#include "files/journalformat.h"

#include <QTest>

using namespace zorvan;

class ResultsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void gradeAndPercent_data();
    void gradeAndPercent();
    void elapsed_data();
    void elapsed();
    void secondsAreAlwaysBelowSixty();
    void resultsText_data();
    void resultsText();
};

void ResultsTest::gradeAndPercent_data()
{
    QTest::addColumn<int>("errors");
    QTest::addColumn<QString>("grade");
    QTest::addColumn<int>("percent");
    // Entry i is the expected percentage for i errors, so the table covers 0 to 30 errors and row
    // i reads index i; for example, 3 errors expects 90.
    const int percents[31] = {100, 96, 93, 90, 86, 83, 80, 76, 73, 70, 66, 63, 60, 56, 53, 50,
                              46,  43, 40, 36, 33, 30, 26, 23, 20, 16, 13, 10, 6,  3,  0};
    // Character i is the expected grade for i errors, so 3 errors expects the fourth character,
    // '3'. The string has 31 characters plus its terminator, so indices 0 to 30 are all in range.
    const char grades[] = "5443332222222222222222222222222";
    for (int errors = 0; errors <= 30; ++errors)
        QTest::addRow("%d errors", errors) << errors << QString(QChar(grades[errors])) << percents[errors];
}

void ResultsTest::gradeAndPercent()
{
    QFETCH(int, errors);
    // The grade is compared as a one-character QString, so gradeFor must return a QString.
    QTEST(files::gradeFor(errors), "grade");
    QTEST(files::percentFor(errors), "percent");
}

void ResultsTest::elapsed_data()
{
    QTest::addColumn<int>("milliseconds");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("seconds");
    QTest::newRow("125.7 s") << 125'700 << 2 << 5;
    QTest::newRow("59.9 s") << 59'900 << 0 << 59;
    // The fraction of a second is dropped, not rounded: 59,999 ms still gives 59 seconds and 0
    // minutes.
    QTest::newRow("59.999 s") << 59'999 << 0 << 59;
    QTest::newRow("exactly 60 s") << 60'000 << 1 << 0;
    QTest::newRow("42.9 s") << 42'900 << 0 << 42;
    QTest::newRow("247.4 s") << 247'400 << 4 << 7;
    QTest::newRow("no time at all") << 0 << 0 << 0;
    QTest::newRow("ten hours") << 36'000'000 << 600 << 0;
    // Minutes are not wrapped into hours. 32,820,000 ms is 32,820 s, which is exactly 547 minutes.
    QTest::newRow("over 546 minutes") << 32'820'000 << 547 << 0;
    QTest::newRow("three days") << 259'200'000 << 4320 << 0;
}

void ResultsTest::elapsed()
{
    QFETCH(int, milliseconds);
    const Elapsed e = elapsedOf(std::chrono::milliseconds(milliseconds));
    QTEST(e.minutes, "minutes");
    QTEST(e.seconds, "seconds");
}

void ResultsTest::secondsAreAlwaysBelowSixty()
{
    // Just below, at and just above each whole minute of a long test.
    for (int minute = 1; minute < 1440; ++minute) {
        // This covers minutes 1 to 1439, so the largest value, 86,340,001 ms, still fits in an
        // int.
        for (const int ms : {60'000 * minute - 1, 60'000 * minute, 60'000 * minute + 1}) {
            const Elapsed e = elapsedOf(std::chrono::milliseconds(ms));
            QVERIFY(e.seconds >= 0 && e.seconds <= 59);
            // Integer division by 1000 truncates, so this checks that minutes and seconds together
            // give back the whole seconds with the fraction dropped.
            QCOMPARE(e.minutes * 60 + e.seconds, ms / 1000);
        }
    }
}

void ResultsTest::resultsText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("errors");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("grade");
    QTest::addColumn<QString>("text");
    // The expected text has two spaces after "тестируемого" and ends lines with "\r\n".
    // resultsText only formats its inputs, since percent and grade are passed in, not derived from
    // errors.
    QTest::newRow("worked example") << "Маша" << 3 << 4 << 7 << 90 << "3"
                                    << "Для тестируемого  Маша достигнуты следующие результаты.\r\n"
                                       "Из 30 примеров ошибок - 3. Результативность - 90%.\r\n"
                                       "Затрачено времени: 4 мин 7 сек. Оценка 3";
    QTest::newRow("no errors") << "Коля" << 0 << 0 << 42 << 100 << "5"
                               << "Для тестируемого  Коля достигнуты следующие результаты.\r\n"
                                  "Из 30 примеров ошибок - 0. Результативность - 100%.\r\n"
                                  "Затрачено времени: 0 мин 42 сек. Оценка 5";
    // An empty name leaves three spaces in a row. 600 minutes shows that large minute counts are
    // printed unchanged.
    QTest::newRow("empty name") << "" << 30 << 600 << 0 << 0 << "2"
                                << "Для тестируемого   достигнуты следующие результаты.\r\n"
                                   "Из 30 примеров ошибок - 30. Результативность - 0%.\r\n"
                                   "Затрачено времени: 600 мин 0 сек. Оценка 2";
}

void ResultsTest::resultsText()
{
    QFETCH(QString, name);
    QFETCH(int, errors);
    QFETCH(int, minutes);
    QFETCH(int, seconds);
    QFETCH(int, percent);
    QFETCH(QString, grade);
    QTEST(zorvan::resultsText(name, errors, percent, Elapsed{minutes, seconds}, grade), "text");
}

// The tests need no QApplication, so the appless main runs them without creating one.
QTEST_APPLESS_MAIN(ResultsTest)
#include "tst_results.moc"
