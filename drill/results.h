#pragma once

#include <QString>

namespace zorvan {

// "5" for no error, "4" for 1 or 2, "3" for 3 to 5, "2" for more.
QString gradeFor(int errorCount);

// The share of right answers out of 30 in percent, rounded down.
int percentFor(int errorCount);

struct Elapsed
{
    int minutes = 0;
    int seconds = 0; // 0..59
};

// The length of a test from two readings of the clock (seconds since
// midnight). A test that runs past midnight counts the day's 86,400 seconds;
// a clock set back during a test gives no time rather than a day.
Elapsed elapsedBetween(float startTime, float now);

// The three lines of the results box "Итоги тестирования".
QString resultsText(const QString &pupilName, int errorCount, int percentScore,
                    const Elapsed &elapsed, const QString &grade);

} // namespace zorvan
