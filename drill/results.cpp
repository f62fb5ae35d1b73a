// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/results.h"

#include "files/journalformat.h"

#include <QCoreApplication>

#include <algorithm>

namespace zorvan {

Elapsed elapsedOf(std::chrono::milliseconds duration)
{
    // duration_cast truncates, so 59 999 ms counts as 59 seconds; a fraction of a second is never
    // rounded up.
    const auto whole = std::chrono::duration_cast<std::chrono::seconds>(duration).count();
    // A duration under one second, or a negative one, shows as 0 min 0 s.
    if (whole <= 0)
        return Elapsed{};
    // A test left open for years still gives figures that fit.
    const long long seconds = std::min<long long>(whole, 60LL * 1'000'000);
    // For example, 125 s gives 2 min 5 s. With the cap, minutes stay at most 1 000 000, which fits
    // an int.
    return Elapsed{int(seconds / 60), int(seconds % 60)};
}

QString resultsText(const QString &pupilName, int errorCount, int percentScore, const Elapsed &elapsed,
                    const QString &grade)
{
    // The total number of problems is files::testLength, not a parameter. The multi-argument arg()
    // fills %1 to %7 in one pass, so a pupil name containing "%2" is not substituted again.
    return QCoreApplication::translate("zorvan::Results",
                                       "Для тестируемого  %1 достигнуты следующие результаты.\r\n"
                                       "Из %2 примеров ошибок - %3. Результативность - %4%.\r\n"
                                       "Затрачено времени: %5 мин %6 сек. Оценка %7")
        .arg(pupilName, QString::number(files::testLength), QString::number(errorCount),
             QString::number(percentScore), QString::number(elapsed.minutes),
             QString::number(elapsed.seconds), grade);
}

} // namespace zorvan
