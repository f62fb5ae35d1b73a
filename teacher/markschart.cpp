// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/markschart.h"

#include <QCategoryAxis>
#include <QChart>
#include <QDateTimeAxis>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>
#include <array>

namespace zorvan::teacher {

namespace {

const std::array<QColor, 3> exerciseColours{QColor(0x15, 0x65, 0xC0), QColor(0x8E, 0x24, 0xAA),
                                            QColor(0xEF, 0x6C, 0x00)};

} // namespace

QChart *marksChart(const records::PupilSummary &summary)
{
    auto *chart = new QChart;
    chart->setTitle(QStringLiteral("Оценки: %1").arg(summary.pupil));
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));

    bool allDated = true;
    QDate first;
    QDate last;
    for (const QList<records::MarkPoint> &points : summary.marks) {
        for (const records::MarkPoint &point : points) {
            if (!point.date.isValid()) {
                allDated = false;
                continue;
            }
            first = first.isValid() ? std::min(first, point.date) : point.date;
            last = last.isValid() ? std::max(last, point.date) : point.date;
        }
    }
    allDated = allDated && first.isValid();

    QAbstractAxis *xAxis = nullptr;
    if (allDated) {
        auto *dates = new QDateTimeAxis;
        dates->setFormat(QStringLiteral("dd.MM.yy"));
        dates->setTitleText(QStringLiteral("Дата"));
        // A day on each side, so that the first and the last points are not on the frame.
        dates->setRange(first.addDays(-1).startOfDay(), last.addDays(1).startOfDay());
        dates->setTickCount(std::clamp(int(first.daysTo(last)) + 3, 3, 8));
        xAxis = dates;
    } else {
        auto *order = new QValueAxis;
        order->setTitleText(QStringLiteral("Тест по порядку"));
        order->setLabelFormat(QStringLiteral("%d"));
        xAxis = order;
    }
    chart->addAxis(xAxis, Qt::AlignBottom);

    auto *marks = new QCategoryAxis;
    marks->setTitleText(QStringLiteral("Оценка"));
    marks->setRange(1.5, 5.5);
    for (int mark = 2; mark <= 5; ++mark)
        marks->append(QString::number(mark), mark + 0.5);
    marks->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
    chart->addAxis(marks, Qt::AlignLeft);

    int mostTests = 0;
    for (const Exercise exercise : allExercises) {
        const QList<records::MarkPoint> &points = summary.marks.at(std::size_t(exercise));
        if (points.isEmpty())
            continue;
        auto *series = new QLineSeries;
        series->setName(definition(exercise).caption);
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
            if (allDated) {
                // Tests of one day stand a little apart instead of on top of each other.
                sameDay = point.date == day ? sameDay + 1 : 0;
                day = point.date;
                x = double(point.date.startOfDay().toMSecsSinceEpoch()) + sameDay * 2.0 * 3600.0 * 1000.0;
            }
            series->append(x, point.mark);
        }
        mostTests = std::max(mostTests, int(points.size()));
        chart->addSeries(series);
        series->attachAxis(xAxis);
        series->attachAxis(marks);
    }
    if (!allDated) {
        auto *order = static_cast<QValueAxis *>(xAxis);
        order->setRange(0.5, std::max(mostTests, 1) + 0.5);
        order->setTickCount(std::min(std::max(mostTests, 1), 10) + 1);
        order->setLabelFormat(QStringLiteral("%.0f"));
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
