#include "drill/results.h"

#include <algorithm>
#include <cmath>

namespace zorvan {

QString gradeFor(int errorCount)
{
    if (errorCount == 0)
        return QStringLiteral("5");
    if (errorCount <= 2)
        return QStringLiteral("4");
    if (errorCount <= 5)
        return QStringLiteral("3");
    return QStringLiteral("2");
}

int percentFor(int errorCount)
{
    // (30 - errors) * 100 / 30 in whole numbers: rounded down, never to
    // nearest, and free of floating-point surprises.
    return (30 - errorCount) * 10 / 3;
}

Elapsed elapsedBetween(float startTime, float now)
{
    float seconds = now - startTime;
    // The clock starts again at 0 at midnight, so a test across it reads
    // as a large negative time. A small negative one is a clock set back a
    // little (by the time service, or at the end of summer time): no time.
    if (seconds < -43200.0f)
        seconds += 86400.0f;
    // Whole seconds first, then minutes and seconds from them in 32 bits,
    // so the seconds are always 0..59 and a long test keeps its length.
    const long whole = seconds > 0.0f ? std::min(long(std::floor(seconds)), 86399L) : 0L;
    return Elapsed{int(whole / 60), int(whole % 60)};
}

QString resultsText(const QString &pupilName, int errorCount, int percentScore,
                    const Elapsed &elapsed, const QString &grade)
{
    return QStringLiteral("Для тестируемого  ") + pupilName
           + QStringLiteral(" достигнуты следующие результаты.\r\n")
           + QStringLiteral("Из 30 примеров ошибок - ") + QString::number(errorCount)
           + QStringLiteral(". Результативность - ") + QString::number(percentScore)
           + QStringLiteral("%.\r\n") + QStringLiteral("Затрачено времени: ")
           + QString::number(elapsed.minutes) + QStringLiteral(" мин ")
           + QString::number(elapsed.seconds) + QStringLiteral(" сек. Оценка ") + grade;
}

} // namespace zorvan
