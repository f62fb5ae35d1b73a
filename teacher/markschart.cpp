// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/markschart.h"
#include "drill/exercisecaption.h"

#include <QCategoryAxis>
#include <QChart>
#include <QCoreApplication>
#include <QDateTimeAxis>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>
#include <array>
#include <optional>

namespace zorvan::teacher {

namespace {

const std::array<QColor, 3> exerciseColours{QColor(0x15, 0x65, 0xC0), QColor(0x8E, 0x24, 0xAA),
                                            QColor(0xEF, 0x6C, 0x00)};

// The first and last dates of the marks, or nothing when a mark has no date.
std::optional<std::pair<QDate, QDate>> datesOf(const records::PupilSummary &summary)
{
    QDate first;
    QDate last;
    for (const QList<records::MarkPoint> &points : summary.marks) {
        for (const records::MarkPoint &point : points) {
            if (!point.date.isValid())
                return std::nullopt;
            first = first.isValid() ? std::min(first, point.date) : point.date;
            last = last.isValid() ? std::max(last, point.date) : point.date;
        }
    }
    if (!first.isValid())
        return std::nullopt;
    return std::pair{first, last};
}

QAbstractAxis *timeAxis(const std::optional<std::pair<QDate, QDate>> &dates, int mostTests)
{
    if (dates) {
        auto *axis = new QDateTimeAxis;
        axis->setFormat(QStringLiteral("dd.MM.yy"));
        axis->setTitleText(QCoreApplication::translate("zorvan::teacher::Texts", "Дата"));
        // A day on each side, so that the first and the last points are not on the frame.
        axis->setRange(dates->first.addDays(-1).startOfDay(), dates->second.addDays(1).startOfDay());
        axis->setTickCount(std::clamp(int(dates->first.daysTo(dates->second)) + 3, 3, 8));
        return axis;
    }
    auto *axis = new QValueAxis;
    axis->setTitleText(QCoreApplication::translate("zorvan::teacher::Texts", "Тест по порядку"));
    axis->setRange(0.5, std::max(mostTests, 1) + 0.5);
    axis->setTickCount(std::min(std::max(mostTests, 1), 10) + 1);
    axis->setLabelFormat(QStringLiteral("%.0f"));
    return axis;
}

QLineSeries *marksSeries(Exercise exercise, const QList<records::MarkPoint> &points, bool dated)
{
    auto *series = new QLineSeries;
    series->setName(exerciseCaption(exercise));
    series->setPointsVisible(true);
    QPen pen(exerciseColours.at(std::size_t(exercise)));
    pen.setWidthF(2.0);
    series->setPen(pen);
    QDate day;
    int sameDay = 0;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const records::MarkPoint &point = points.at(i);
        if (point.mark == 0)
            continue;
        double x = double(i + 1);
        if (dated) {
            // Tests of one day stand a little apart instead of on top of each other.
            sameDay = point.date == day ? sameDay + 1 : 0;
            day = point.date;
            x = double(point.date.startOfDay().toMSecsSinceEpoch()) + sameDay * 2.0 * 3600.0 * 1000.0;
        }
        series->append(x, point.mark);
    }
    return series;
}

} // namespace

QChart *marksChart(const records::PupilSummary &summary)
{
    auto *chart = new QChart;
    // Qt Charts takes a title for HTML; the name is shown as the pupil typed it.
    chart->setTitle(QCoreApplication::translate("zorvan::teacher::Texts", "Оценки: %1")
                        .arg(summary.pupil.toHtmlEscaped()));
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));

    const auto dates = datesOf(summary);
    int mostTests = 0;
    for (const QList<records::MarkPoint> &points : summary.marks)
        mostTests = std::max(mostTests, int(points.size()));
    QAbstractAxis *xAxis = timeAxis(dates, mostTests);
    chart->addAxis(xAxis, Qt::AlignBottom);

    auto *marks = new QCategoryAxis;
    marks->setTitleText(QCoreApplication::translate("zorvan::teacher::Texts", "Оценка"));
    marks->setRange(1.5, 5.5);
    for (int mark = 2; mark <= 5; ++mark)
        marks->append(QString::number(mark), mark + 0.5);
    marks->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
    chart->addAxis(marks, Qt::AlignLeft);

    for (const Exercise exercise : allExercises) {
        const QList<records::MarkPoint> &points = summary.marks.at(std::size_t(exercise));
        if (points.isEmpty())
            continue;
        QLineSeries *series = marksSeries(exercise, points, dates.has_value());
        chart->addSeries(series);
        series->attachAxis(xAxis);
        series->attachAxis(marks);
    }
    return chart;
}

QImage marksChartImage(const records::PupilSummary &summary, QSize size, int scale)
{
    QGraphicsScene scene;
    QChart *chart = marksChart(summary);
    scene.addItem(chart);
    const QRectF laidOut(QPointF(0, 0), QSizeF(size));
    chart->setGeometry(laidOut);
    chart->setAnimationOptions(QChart::NoAnimation);
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, QRectF(image.rect()), laidOut);
    return image;
}

} // namespace zorvan::teacher
