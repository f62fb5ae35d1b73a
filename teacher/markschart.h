// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/summaries.h"

#include <QColor>
#include <QDate>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QWidget>

class QPainter;

namespace zorvan::teacher {

// One exercise's line: its name in the legend, its colour, and its points,
// x on the time axis and y the mark.
struct MarksLine
{
    QString name;
    QColor colour;
    QList<QPointF> points;
};

// A pupil's marks over time, one line an exercise, drawn the same on the
// screen and on paper. The x axis gives the dates when every test has one
// (x counts days from the first date; tests of one day stand a little
// apart instead of on top of each other), otherwise the tests' order (x is
// the test's number); the y axis the marks 2 to 5.
class MarksChart
{
public:
    MarksChart() = default;
    explicit MarksChart(const records::PupilSummary &summary);

    const QString &title() const { return m_title; }
    // «Дата» or «Тест по порядку».
    const QString &timeTitle() const { return m_timeTitle; }
    // The first date, x = 0; invalid when x is the tests' order.
    QDate firstDate() const { return m_firstDate; }
    double timeFrom() const { return m_timeFrom; }
    double timeTo() const { return m_timeTo; }
    // An exercise with tests has a line, in the exercises' order.
    const QList<MarksLine> &lines() const { return m_lines; }

    // Title, axes, lines and legend within `area`, sized in pixels of a 96-dot
    // layout; text in Liberation Sans (Arial on Windows).
    void paint(QPainter &painter, const QRectF &area) const;
    // Where paint() puts the centre of a line's point within `area`.
    QPointF placeOf(QPointF point, const QRectF &area) const;

private:
    struct Layout;
    Layout layout(const QRectF &area) const;
    QPointF placeIn(QPointF point, const QRectF &plot) const;

    QString m_title;
    QString m_timeTitle;
    QDate m_firstDate;
    double m_timeFrom = 0.5;
    double m_timeTo = 1.5;
    QList<MarksLine> m_lines;
};

// The chart on the pupil's page. It takes no focus: there is nothing in it
// to choose.
class MarksChartView final : public QWidget
{
    Q_OBJECT

public:
    explicit MarksChartView(QWidget *parent = nullptr);

    void setChart(MarksChart chart);
    const MarksChart &chart() const { return m_chart; }

    QSize sizeHint() const override { return {640, 320}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    MarksChart m_chart;
};

// The chart laid out at `size` and drawn into an image `scale` times as
// large, for paper.
QImage marksChartImage(const records::PupilSummary &summary, QSize size, int scale);

} // namespace zorvan::teacher
