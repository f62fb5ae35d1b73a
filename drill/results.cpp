// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/results.h"

#include "files/journalformat.h"

#include <algorithm>

namespace zorvan {

Elapsed elapsedOf(std::chrono::milliseconds duration)
{
    const auto whole = std::chrono::duration_cast<std::chrono::seconds>(duration).count();
    if (whole <= 0)
        return Elapsed{};
    // A test left open for years still gives figures that fit.
    const long long seconds = std::min<long long>(whole, 60LL * 1'000'000);
    return Elapsed{int(seconds / 60), int(seconds % 60)};
}

QString resultsText(const QString &pupilName, int errorCount, int percentScore, const Elapsed &elapsed,
                    const QString &grade)
{
    return QStringLiteral("Для тестируемого  ") + pupilName
        + QStringLiteral(" достигнуты следующие результаты.\r\n")
        + QStringLiteral("Из %1 примеров ошибок - ").arg(files::testLength) + QString::number(errorCount)
        + QStringLiteral(". Результативность - ") + QString::number(percentScore) + QStringLiteral("%.\r\n")
        + QStringLiteral("Затрачено времени: ") + QString::number(elapsed.minutes) + QStringLiteral(" мин ")
        + QString::number(elapsed.seconds) + QStringLiteral(" сек. Оценка ") + grade;
}

} // namespace zorvan
