// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/markschart.h"
#include "drill/exercisecaption.h"

#include "teacher/texts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace zorvan::teacher {

namespace {

const std::array<QColor, 3> exerciseColours{QColor(0x15, 0x65, 0xC0), QColor(0x8E, 0x24, 0xAA),
                                            QColor(0xEF, 0x6C, 0x00)};
const QColor textColour(0x21, 0x21, 0x21);
const QColor axisColour(0x75, 0x75, 0x75);
const QColor gridColour(0xE0, 0xE0, 0xE0);

// Marks outside 2 to 5 have no grid line; placeIn() maps the band from 1.5 to 5.5 onto the plot's
// height.
constexpr int lowestMark = 2;
constexpr int highestMark = 5;
// Tests of one day stand this far apart, in days.
constexpr double sameDayStep = 1.0 / 12.0;

// The first and last dates of the marks, or nothing when a mark has no date.
std::optional<std::pair<QDate, QDate>> datesOf(const records::PupilSummary &summary)
{
    // Every point is checked, those with mark 0 too, so one undated test turns the whole chart
    // over to the tests' order.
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
    // No points in any exercise gives no dates either.
    if (!first.isValid())
        return std::nullopt;
    return std::pair{first, last};
}

// A mark of 0 draws no point, but in the tests' order it still uses up its number, since x is i +
// 1. With dates, x counts days from `firstDate`, and a run of points on the same day moves right
// by a twelfth of a day each time: two tests two days after the first date give x = 2 and x =
// 2.083.
QList<QPointF> markPoints(const QList<records::MarkPoint> &points, const QDate &firstDate)
{
    QList<QPointF> shown;
    QDate day;
    int sameDay = 0;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const records::MarkPoint &point = points.at(i);
        if (point.mark == 0)
            continue;
        double x = double(i + 1);
        if (firstDate.isValid()) {
            sameDay = point.date == day ? sameDay + 1 : 0;
            day = point.date;
            x = double(firstDate.daysTo(point.date)) + sameDay * sameDayStep;
        }
        shown.append(QPointF(x, point.mark));
    }
    return shown;
}

// Liberation Sans has Arial's widths, and stands for it where Arial is missing.
QFont chartFont(int pixels, bool bold = false)
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

struct Tick
{
    double x;
    QString label;
};

// The labelled places on the time axis, as many as fit in `width` pixels.
QList<Tick> timeTicks(const MarksChart &chart, const QFontMetricsF &metrics, double width)
{
    // Labels are spaced by the widest label plus 16 pixels, and as many as fit give the step in
    // whole days or tests. For example, with a span of −1 to 30 (31 units), a width of 400 and a
    // room of 66, 6 labels fit and the step is ceil(31 / 6) = 6.
    const bool dated = chart.firstDate().isValid();
    const QString format = QStringLiteral("dd.MM.yy");
    const QString widest = dated ? QStringLiteral("00.00.00") : QString::number(int(chart.timeTo()));
    const double room = metrics.horizontalAdvance(widest) + 16;
    const int fitting = std::max(1, int(width / room));
    const int step = std::max(1, int(std::ceil((chart.timeTo() - chart.timeFrom()) / fitting)));
    QList<Tick> ticks;
    // Counted from the first test, which always has its label.
    const int firstTest = dated ? 0 : 1;
    // This moves back from the first test to the first place at or after timeFrom in steps of
    // `step`, so the labels keep the first test's rhythm: from −1 with a step of 6, the labels
    // fall on 0, 6, 12, 18, 24 and 30.
    const int before = int(std::floor((firstTest - chart.timeFrom()) / step));
    for (int x = firstTest - before * step; x <= chart.timeTo(); x += step) {
        ticks.append({double(x), dated ? chart.firstDate().addDays(x).toString(format) : QString::number(x)});
    }
    return ticks;
}

// A line's mark in the legend: a stroke with its point.
void paintSwatch(QPainter &painter, QPointF left, double length, const QColor &colour)
{
    // A round-capped stroke with a dot ringed in white, matching how paint() draws a line's
    // points.
    painter.setPen(QPen(colour, 2.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(left, left + QPointF(length, 0));
    painter.setPen(QPen(Qt::white, 1.5));
    painter.setBrush(colour);
    painter.drawEllipse(left + QPointF(length / 2, 0), 4.0, 4.0);
    painter.setBrush(Qt::NoBrush);
}

} // namespace

// The time range is chosen here, and the line points come from markPoints() with the same first
// date, so their x values and the axis agree.
MarksChart::MarksChart(const records::PupilSummary &summary)
{
    if (!summary.pupil.isEmpty())
        m_title = Texts::tr("Оценки: %1").arg(summary.pupil);
    const auto dates = datesOf(summary);
    if (dates) {
        m_timeTitle = Texts::tr("Дата");
        m_firstDate = dates->first;
        // A day on each side, so that the first and the last points are not on the frame.
        m_timeFrom = -1;
        // Example: a first date of one month's 1st and a last date of its 30th give a range of −1
        // to 30.
        m_timeTo = double(dates->first.daysTo(dates->second)) + 1;
    } else {
        m_timeTitle = Texts::tr("Тест по порядку");
        qsizetype mostTests = 0;
        for (const QList<records::MarkPoint> &points : summary.marks)
            mostTests = std::max(mostTests, points.size());
        // With 4 tests at most, x runs from the default 0.5 to 4.5, which puts tests 1 to 4 half a
        // step inside the frame; with no tests the range stays 0.5 to 1.5.
        m_timeTo = double(std::max<qsizetype>(mostTests, 1)) + 0.5;
    }
    // summary.marks and the colours are both indexed by the exercise's number, so an exercise
    // keeps its colour whichever others have no tests.
    for (const Exercise exercise : allExercises) {
        const QList<records::MarkPoint> &points = summary.marks.at(std::size_t(exercise));
        if (!points.isEmpty())
            m_lines.append({exerciseCaption(exercise), exerciseColours.at(std::size_t(exercise)),
                            markPoints(points, m_firstDate)});
    }
}

// The chart's parts within its area.
struct MarksChart::Layout
{
    QRectF inner; // within the margin
    QRectF plot;  // the marks' grid
    double line;  // the height of a line of text
    double titleHeight;
    double legendHeight;
    double markLabelWidth;
    // The legend's items, in rows as wide as the chart, and the rows' widths.
    QList<QList<qsizetype>> legendRows;
    QList<double> rowWidths;
};

namespace {

constexpr double swatchLength = 22;
constexpr double swatchGap = 6;
constexpr double legendGap = 24;
constexpr double tickLength = 4;

QFont labelFont()
{
    return chartFont(13);
}

QFont titleFont()
{
    return chartFont(15, true);
}

} // namespace

MarksChart::Layout MarksChart::layout(const QRectF &area) const
{
    Layout parts;
    const QFontMetricsF metrics(labelFont());
    parts.line = metrics.height();
    const double margin = 10;
    parts.inner = area.adjusted(margin, margin, -margin, -margin);
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const double width = swatchLength + swatchGap + metrics.horizontalAdvance(m_lines.at(i).name);
        // Rows fill greedily from the left; the first item always opens a row, even if it is wider
        // than the chart.
        if (parts.legendRows.isEmpty() || parts.rowWidths.last() + legendGap + width > parts.inner.width()) {
            parts.legendRows.append(QList<qsizetype>{i});
            parts.rowWidths.append(width);
        } else {
            parts.legendRows.last().append(i);
            parts.rowWidths.last() += legendGap + width;
        }
    }
    // Each row takes a line of text plus 4, and 6 more goes above the first row; paint() starts
    // the rows from the same 6.
    parts.legendHeight = parts.legendRows.isEmpty() ? 0
                                                    : double(parts.legendRows.size()) * (parts.line + 4) + 6;
    parts.titleHeight = m_title.isEmpty() ? 0 : QFontMetricsF(titleFont()).height() + 8;
    parts.markLabelWidth = metrics.horizontalAdvance(QString::number(highestMark)) + 8;
    // The last label of the time axis stands half outside the grid.
    const double widestTimeLabel = metrics.horizontalAdvance(
        m_firstDate.isValid() ? QStringLiteral("00.00.00") : QString::number(int(m_timeTo)));
    // On the left sits the upward axis title (a line plus 6) and then the mark labels. At the
    // bottom sit the legend, the ticks, and two lines of text for the tick labels and the axis
    // title, plus 6.
    parts.plot = QRectF(QPointF(parts.inner.left() + parts.line + 6 + parts.markLabelWidth,
                                parts.inner.top() + parts.titleHeight + parts.line / 2),
                        QPointF(parts.inner.right() - widestTimeLabel / 2,
                                parts.inner.bottom() - parts.legendHeight - tickLength - 2 * parts.line - 6));
    return parts;
}

QPointF MarksChart::placeOf(QPointF point, const QRectF &area) const
{
    return placeIn(point, layout(area).plot);
}

// Example: mark 2 sits (2 − 1.5) / 4 = 1/8 of the height above the bottom and mark 5 sits 7/8 of
// it. With a range of −1 to 30, x = 0 sits 1/31 of the width from the left.
QPointF MarksChart::placeIn(QPointF point, const QRectF &plot) const
{
    return {plot.left() + (point.x() - m_timeFrom) / (m_timeTo - m_timeFrom) * plot.width(),
            plot.bottom()
                - (point.y() - (lowestMark - 0.5)) / (highestMark - lowestMark + 1) * plot.height()};
}

// Each save() has its restore(), the early return included, so the caller's painter state comes
// back unchanged.
void MarksChart::paint(QPainter &painter, const QRectF &area) const
{
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.fillRect(area, Qt::white);
    const Layout parts = layout(area);
    const QRectF &inner = parts.inner;
    const QRectF &plot = parts.plot;
    const double line = parts.line;
    const QFont font = labelFont();
    const QFontMetricsF metrics(font);

    painter.setPen(textColour);
    if (!m_title.isEmpty()) {
        painter.setFont(titleFont());
        painter.drawText(QRectF(inner.left(), inner.top(), inner.width(), parts.titleHeight),
                         Qt::AlignHCenter | Qt::AlignTop, m_title);
    }
    // In an area too small for a grid, only the background and the title are drawn.
    if (plot.width() < 20 || plot.height() < 20) {
        painter.restore();
        return;
    }
    painter.setFont(font);
    const auto xOf = [&](double x) { return placeIn(QPointF(x, lowestMark), plot).x(); };
    const auto yOf = [&](double mark) { return placeIn(QPointF(m_timeFrom, mark), plot).y(); };

    // The marks: a grid line and a label each.
    for (int mark = lowestMark; mark <= highestMark; ++mark) {
        const double y = yOf(mark);
        painter.setPen(QPen(gridColour, 1.0));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(textColour);
        painter.drawText(
            QRectF(plot.left() - parts.markLabelWidth, y - line / 2, parts.markLabelWidth - 6, line),
            Qt::AlignRight | Qt::AlignVCenter, QString::number(mark));
    }
    // The time: a tick, a label and a faint grid line at each labelled day or test.
    const double labelTop = plot.bottom() + tickLength + 2;
    for (const Tick &tick : timeTicks(*this, metrics, plot.width())) {
        const double x = xOf(tick.x);
        painter.setPen(QPen(gridColour, 1.0));
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        painter.setPen(QPen(axisColour, 1.0));
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + tickLength));
        painter.setPen(textColour);
        // Each label has a box 100 pixels wide centred on its tick, wide enough for a dd.MM.yy
        // date in this font.
        painter.drawText(QRectF(x - 50, labelTop, 100, line), Qt::AlignHCenter | Qt::AlignTop, tick.label);
    }
    painter.setPen(QPen(axisColour, 1.0));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());

    // The axes' titles, the marks' written upwards.
    painter.setPen(textColour);
    painter.drawText(QRectF(plot.left(), labelTop + line + 2, plot.width(), line),
                     Qt::AlignHCenter | Qt::AlignTop, m_timeTitle);
    painter.save();
    // After the rotation, x runs upwards from the plot's vertical centre, so a box from −height/2
    // to +height/2 centres the title along the grid.
    painter.translate(inner.left(), plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-plot.height() / 2, 0, plot.height(), line), Qt::AlignHCenter | Qt::AlignTop,
                     Texts::tr("Оценка"));
    painter.restore();

    // The lines, each point a dot on it.
    painter.save();
    // The clip reaches 6 pixels past the grid, so a dot of radius 4.5 on the frame is drawn whole.
    painter.setClipRect(plot.adjusted(-6, -6, 6, 6));
    for (const MarksLine &marks : m_lines) {
        QPolygonF polyline;
        for (const QPointF &point : marks.points)
            polyline.append(placeIn(point, plot));
        painter.setPen(QPen(marks.colour, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(polyline);
        painter.setPen(QPen(Qt::white, 1.5));
        painter.setBrush(marks.colour);
        for (const QPointF &point : polyline)
            painter.drawEllipse(point, 4.5, 4.5);
        painter.setBrush(Qt::NoBrush);
    }
    painter.restore();

    // The legend, its rows centred under the chart.
    double rowTop = inner.bottom() - parts.legendHeight + 6;
    for (qsizetype row = 0; row < parts.legendRows.size(); ++row) {
        // The row widths come from layout(), measured with the same font, so each row is centred
        // exactly under the chart.
        double left = inner.center().x() - parts.rowWidths.at(row) / 2;
        for (const qsizetype i : parts.legendRows.at(row)) {
            const MarksLine &marks = m_lines.at(i);
            paintSwatch(painter, QPointF(left, rowTop + line / 2), swatchLength, marks.colour);
            left += swatchLength + swatchGap;
            painter.setPen(textColour);
            const double width = metrics.horizontalAdvance(marks.name);
            painter.drawText(QRectF(left, rowTop, width + 1, line), Qt::AlignLeft | Qt::AlignVCenter,
                             marks.name);
            left += width + legendGap;
        }
        rowTop += line + 4;
    }
    painter.restore();
}

MarksChartView::MarksChartView(QWidget *parent) : QWidget(parent)
{
    setAccessibleName(Texts::tr("График оценок"));
    setFocusPolicy(Qt::NoFocus);
    // paint() fills its whole area white, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MarksChartView::setChart(MarksChart chart)
{
    m_chart = std::move(chart);
    update();
}

void MarksChartView::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    m_chart.paint(painter, rect());
}

// The chart is laid out in `size` units and then drawn magnified: 640×320 at scale 3 gives a
// 1920×960 image with the same proportions as on screen.
QImage marksChartImage(const records::PupilSummary &summary, QSize size, int scale)
{
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    MarksChart(summary).paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

} // namespace zorvan::teacher
