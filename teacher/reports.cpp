// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/reports.h"
#include "drill/exercisecaption.h"

#include "files/journal.h"
#include "files/journalnames.h"
#include "records/records.h"
#include "records/wording.h"
#include "teacher/markcolours.h"
#include "teacher/markschart.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

#include <memory>
#include <numeric>
#include <sys/stat.h>
#include <vector>

namespace zorvan::teacher {

namespace {

// Every pupil name, caption and problem text goes through here before entering report HTML, so
// characters such as < and & print as text.
QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// A mark of 0 means no mark and prints as a dash; any other mark gets its bold number on the
// background and text colours from markColours().
QString markCell(int mark)
{
    if (mark == 0)
        return QStringLiteral("<td align=\"center\">—</td>");
    const MarkColours colours = markColours(mark);
    return QStringLiteral("<td align=\"center\" bgcolor=\"%1\"><font color=\"%2\"><b>%3</b></font></td>")
        .arg(colours.background.name(), colours.text.name())
        .arg(mark);
}

// The opening shared by all bordered report tables: full width, collapsed grey borders; the
// practice sheet uses its own borderless table instead.
const QString tableStart = QStringLiteral(
    "<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"4\" "
    "style=\"border-collapse: collapse; border-color: #888888;\">");

// One row per problem, in the order given: the problem as shown, its exercise caption, and how
// many times it was missed.
QString missedTable(const QList<records::MissedProblem> &problems)
{
    QString html = tableStart
        + QCoreApplication::translate(
                       "zorvan::teacher::Texts",
                       "<tr bgcolor=\"#eeeeee\"><th>Пример</th><th>Упражнение</th><th>Ошибок</th></tr>");
    for (const records::MissedProblem &problem : problems) {
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td align=\"center\">%3</td></tr>")
                    .arg(escaped(records::shownProblem(problem.exercise, problem.text)),
                         escaped(exerciseCaption(problem.exercise)))
                    .arg(problem.misses.count);
    }
    return html + QStringLiteral("</table>");
}

// The grid of a table, its cells coloured by how often each fact was missed;
// with `answers`, each also out of the answers to it in tests (where the
// logs cover the tests, records::logsCover).
QString gridTable(const records::FactsGrid &grid, const records::Fluency *answers,
                  const std::optional<QString> &pupil)
{
    QString html;
    // The corner heading shows × for multiplication and : for the other grids.
    const bool multiplication = grid.exercise == Exercise::Multiplication;
    html += QStringLiteral("<p>%1.</p>").arg(records::gridLegend(grid.exercise));
    html += tableStart
        + QStringLiteral("<tr bgcolor=\"#eeeeee\"><th>%1</th>")
              .arg(multiplication ? QStringLiteral("×") : QStringLiteral(":"));
    // Column headings run from firstColumn for `columns` columns; for example firstColumn 2 and
    // columns 8 give headings 2 to 9.
    for (int column = grid.firstColumn; column < grid.firstColumn + grid.columns; ++column)
        html += QStringLiteral("<th>%1</th>").arg(column);
    html += QStringLiteral("</tr>");
    // The largest count in any cell is the top of the colour scale, so colours are relative to
    // this grid's worst cell.
    const int most = grid.mostInACell();
    for (int row = grid.firstRow; row < grid.firstRow + grid.rows; ++row) {
        html += QStringLiteral("<tr><th bgcolor=\"#eeeeee\">%1</th>").arg(row);
        for (int column = grid.firstColumn; column < grid.firstColumn + grid.columns; ++column) {
            const records::Misses &cell = grid.cell(row, column);
            const MarkColours colours = missColours(cell.count, most);
            const QString problem = records::compactFact(records::shownGridFact(grid.exercise, row, column));
            // Without answers a cell shows its count only when it was missed at least once.
            QString misses = cell.count > 0 ? QStringLiteral("<br><b>%1</b>").arg(cell.count) : QString();
            // With answers the count is always shown, as "N из M", where M is the answers to that
            // fact in tests for the given pupil, or for no pupil when none is given.
            if (answers) {
                misses = QCoreApplication::translate("zorvan::teacher::Texts", "<br><b>%1</b> из %2")
                             .arg(cell.count)
                             .arg(answers->testAnswers(grid.exercise,
                                                       records::gridFact(grid.exercise, row, column), pupil));
            }
            // How many pupils missed a fact is added only when someone missed it.
            if (cell.count > 0)
                misses +=
                    QCoreApplication::translate("zorvan::teacher::Texts", " (%1 уч.)").arg(cell.pupils());
            html += QStringLiteral("<td align=\"center\" bgcolor=\"%1\"><font color=\"%2\">%3%4</font></td>")
                        .arg(colours.background.name(), colours.text.name(), problem, misses);
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

// The problems of the sums, most missed first, with who missed them.
QString problemsTable(const QList<records::MissedProblem> &problems)
{
    // One row per problem, in the order given, with its misses, how many pupils missed it and who.
    QString table = tableStart
        + QCoreApplication::translate(
                        "zorvan::teacher::Texts",
                        "<tr bgcolor=\"#eeeeee\"><th>Пример</th><th>Ошибок</th><th>Учеников</th>"
                        "<th>Кто ошибся</th></tr>");
    for (const records::MissedProblem &problem : problems) {
        QStringList who;
        // byPupil is walked by key and value, so pupils are listed as "name (misses)" in the
        // container's own key order.
        for (auto it = problem.misses.byPupil.cbegin(); it != problem.misses.byPupil.cend(); ++it)
            who << QStringLiteral("%1 (%2)").arg(escaped(records::shownPupil(it.key()))).arg(it.value());
        table += QStringLiteral("<tr><td>%1</td><td align=\"center\">%2</td><td align=\"center\">%3</td>"
                                "<td>%4</td></tr>")
                     .arg(escaped(problem.text))
                     .arg(problem.misses.count)
                     .arg(problem.misses.pupils())
                     .arg(who.join(QStringLiteral(", ")));
    }
    return table + QStringLiteral("</table>");
}

// A fluency cell on paper: its text in the colours of its status.
QString fluencyCell(const QModelIndex &index, const QString &text)
{
    // The cell's colours come from its status role and from whether it has any answers at all
    // (AnswersRole above 0).
    const MarkColours colours = statusColours(
        records::FactStatus(index.data(records::FluencyModel::StatusRole).toInt()),
        index.data(records::FluencyModel::AnswersRole).toInt() > 0);
    return QStringLiteral("<td align=\"center\" bgcolor=\"%1\"><font color=\"%2\">%3</font></td>")
        .arg(colours.background.name(), colours.text.name(), text);
}

// The grid of a table's fluency, with its row and column headings.
QString fluencyGrid(const records::FluencyModel &model)
{
    // The first heading cell is left empty, above the row headings.
    QString html = tableStart + QStringLiteral("<tr bgcolor=\"#eeeeee\"><th></th>");
    for (int column = 0; column < model.columnCount(); ++column)
        html +=
            QStringLiteral("<th>%1</th>").arg(escaped(model.headerData(column, Qt::Horizontal).toString()));
    html += QStringLiteral("</tr>");
    for (int row = 0; row < model.rowCount(); ++row) {
        html += QStringLiteral("<tr><th bgcolor=\"#eeeeee\">%1</th>")
                    .arg(escaped(model.headerData(row, Qt::Vertical).toString()));
        for (int column = 0; column < model.columnCount(); ++column) {
            const QModelIndex index = model.index(row, column);
            // The text is escaped first and only then are line breaks turned into <br>, so those
            // tags stay markup.
            html += fluencyCell(index,
                                escaped(index.data().toString()).replace(u'\n', QStringLiteral("<br>")));
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

// The sums' fluency, three to a row, down the columns, so that a long list
// takes a third of the pages: the sum, then its median and status.
QString fluencyList(const records::FluencyModel &model)
{
    constexpr int across = 3;
    // Rows are rounded up so every sum fits; with 10 sums there are 4 rows, and at = column × rows
    // + row puts sums 0–3 in the first column, 4–7 in the second and 8–9 in the third, with the
    // last cell empty.
    const int rows = (model.rowCount() + across - 1) / across;
    QString html = tableStart;
    for (int row = 0; row < rows; ++row) {
        html += QStringLiteral("<tr>");
        for (int column = 0; column < across; ++column) {
            const int at = column * rows + row;
            if (at >= model.rowCount()) {
                html += QStringLiteral("<td></td>");
                continue;
            }
            QStringList figures;
            // Columns 1 and 2 of a row are joined by a comma, and an empty one is left out rather
            // than leaving a stray comma.
            for (const int part : {1, 2}) {
                const QString text = model.index(at, part).data().toString();
                if (!text.isEmpty())
                    figures << text;
            }
            // The colours come from column 0's index, the sum itself.
            html += fluencyCell(model.index(at, 0),
                                QStringLiteral("<b>%1</b> %2")
                                    .arg(escaped(model.index(at, 0).data().toString()),
                                         escaped(figures.join(QStringLiteral(", ")))));
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

// One section's document at the given body size; with `drawImages` false its
// pictures are blank stand-ins of no size, which lay out the same, since
// every <img> gives its width and height.
std::unique_ptr<QTextDocument> laidOut(const ReportSection &section, const QFont &font, QSizeF size,
                                       bool drawImages)
{
    // Margins are zero because paint() draws the heading and page margins itself around the body.
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(font);
    document->setDocumentMargin(0);
    for (const auto &[url, draw] : section.images) {
        QImage blank(1, 1, QImage::Format_RGB32);
        blank.fill(Qt::white);
        // draw() runs only in the painting pass, so each chart image is drawn once per paint() and
        // not while pages are counted.
        document->addResource(QTextDocument::ImageResource, url, drawImages ? draw() : blank);
    }
    document->setHtml(section.html);
    // The page size decides where pageCount() breaks the document; paint() passes the body height
    // less the heading band.
    document->setPageSize(size);
    return document;
}

} // namespace

// The folders and period are kept for heading() and for the class-wide selections of
// addWholeClass().
Report::Report(QStringList folders, records::Period period) : m_folders(std::move(folders)), m_period(period)
{
}

// Folders are shown with native separators and joined by "; ", or as a dash when there are none;
// the label is plural only for more than one folder.
QString Report::heading() const
{
    QStringList shown;
    for (const QString &folder : m_folders)
        shown << QDir::toNativeSeparators(folder);
    const QString folders = shown.isEmpty() ? QStringLiteral("—") : shown.join(QStringLiteral("; "));
    return QCoreApplication::translate("zorvan::teacher::Texts", "%1: %2. Период: %3")
        .arg(m_folders.size() > 1 ? QCoreApplication::translate("zorvan::teacher::Texts", "Папки класса")
                                  : QCoreApplication::translate("zorvan::teacher::Texts", "Папка класса"),
             folders, m_period.text());
}

// The heading spans two rows so that the tests column splits into three sub-columns, one per kind
// of exercise.
void Report::addClassTable(const QList<records::ClassRow> &rows)
{
    QString html =
        QCoreApplication::translate("zorvan::teacher::Texts", "<h2>Таблица класса</h2>") + tableStart
        + QCoreApplication::translate(
            "zorvan::teacher::Texts",
            "<tr bgcolor=\"#eeeeee\"><th rowspan=\"2\" width=\"22%\">Ученик</th><th colspan=\"3\">Тестов</th>"
            "<th rowspan=\"2\">Последняя<br>оценка</th><th rowspan=\"2\">Средняя<br>оценка</th>"
            "<th rowspan=\"2\">Тенденция</th><th rowspan=\"2\">Последний<br>тест</th></tr>"
            "<tr bgcolor=\"#eeeeee\"><th>умнож.</th><th>деление</th><th>слож.<br>и выч.</th></tr>");
    for (const records::ClassRow &row : rows) {
        html += QStringLiteral("<tr><td>%1</td>").arg(escaped(records::shownPupil(row.pupil)));
        // Each entry of row.tests gets its own cell, in order, under those sub-headings.
        for (const int tests : row.tests)
            html += QStringLiteral("<td align=\"center\">%1</td>").arg(tests);
        html += markCell(row.lastMark);
        html += QStringLiteral("<td align=\"center\">%1</td><td align=\"center\">%2</td><td>%3</td></tr>")
                    .arg(records::averageText(row.averageMark), records::trendText(row.trend),
                         escaped(records::shownDate(row.lastDate, row.lastDateText)));
    }
    html += QStringLiteral("</table>");
    // The empty-period note comes after the table, which then has only its heading rows.
    if (rows.isEmpty())
        html += QCoreApplication::translate("zorvan::teacher::Texts", "<p>За этот период тестов нет.</p>");
    html += QStringLiteral("<p><small>%1</small></p>").arg(records::trendNote());
    m_sections.append({html, {}});
}

void Report::addPupilPage(const records::PupilSummary &summary, const QString &fluency)
{
    // The chart URL is numbered by the section this page will become, so two pupils' charts never
    // share a resource; with two sections already added it is "chart:2".
    const QUrl chart(QStringLiteral("chart:%1").arg(m_sections.size()));
    QString html = QCoreApplication::translate("zorvan::teacher::Texts", "<h2>Ученик: %1</h2>")
                       .arg(escaped(records::shownPupil(summary.pupil)));
    html += QCoreApplication::translate("zorvan::teacher::Texts",
                                        "<p>Тестов: %1. Средняя оценка: %2. Среднее время: %3.</p>")
                .arg(summary.tests)
                .arg(records::averageText(summary.averageMark),
                     summary.tests > 0 ? records::durationText(summary.averageSeconds) : QStringLiteral("—"));
    if (!fluency.isEmpty())
        html += QStringLiteral("<p>%1.</p>").arg(escaped(fluency));
    html += QStringLiteral("<p><img src=\"%1\" width=\"640\" height=\"320\"></p>").arg(chart.toString());
    html += QCoreApplication::translate("zorvan::teacher::Texts", "<h3>Чаще всего ошибки в примерах</h3>");
    if (summary.mostMissed.isEmpty())
        html += QCoreApplication::translate("zorvan::teacher::Texts", "<p>Ошибок нет.</p>");
    else
        html += missedTable(summary.mostMissed);
    // The summary is captured by value, so the chart can still be drawn when paint() runs after
    // the caller's summary is gone; it is drawn at 640×320, the size the <img> declares.
    m_sections.append({html, {{chart, [summary] { return marksChartImage(summary, QSize(640, 320), 3); }}}});
}

void Report::addFactsGrid(const records::FactsGrid &grid, const std::optional<QString> &pupil,
                          const records::Fluency *answers)
{
    const QString who = pupil ? QCoreApplication::translate("zorvan::teacher::Texts", "ученик %1")
                                    .arg(escaped(records::shownPupil(*pupil)))
                              : QCoreApplication::translate("zorvan::teacher::Texts", "весь класс");
    QString html = QCoreApplication::translate(
                       "zorvan::teacher::Texts",
                       "<h2>Ошибки в примерах: %1</h2><p>%2. Тестов: %3, ошибок в них: %4")
                       .arg(escaped(exerciseCaption(grid.exercise)), who)
                       .arg(grid.tests)
                       .arg(grid.misses);
    // With answer logs and a grid, the note explains the "из" in each cell; otherwise it gives the
    // average misses per ten tests.
    if (answers && grid.rows > 0)
        html += QCoreApplication::translate(
            "zorvan::teacher::Texts",
            "; в клетке — ошибки из числа ответов на пример в тестах (по журналу ответов)");
    else
        html += records::averagePerTenTests(grid.misses, grid.tests);
    html += QStringLiteral(".</p>");
    // Three cases: a grid, with any problems outside it listed below; no grid and nothing listed,
    // meaning no misses; or no grid and a list, printed as the problems table.
    if (grid.rows > 0) {
        html += gridTable(grid, answers, pupil);
        if (!grid.listed.isEmpty())
            html += QCoreApplication::translate("zorvan::teacher::Texts", "<h3>Примеры вне таблицы</h3>")
                + missedTable(grid.listed);
    } else if (grid.listed.isEmpty()) {
        html += QCoreApplication::translate("zorvan::teacher::Texts", "<p>Ошибок нет.</p>");
    } else {
        // On paper, the problems missed most; the window lists them all.
        constexpr qsizetype printed = 35;
        // Only the first 35 problems are printed; with 50 listed the note reads 35 of 50, and with
        // 35 or fewer no note is added and mid() takes them all.
        if (grid.listed.size() > printed)
            html += QCoreApplication::translate(
                        "zorvan::teacher::Texts",
                        "<p>Здесь %1 примеров, в которых ошибались чаще всего, из %2.</p>")
                        .arg(printed)
                        .arg(grid.listed.size());
        html += problemsTable(grid.listed.mid(0, printed));
    }
    m_sections.append({html, {}});
}

// Makes two sections, questions then answers; paint() starts each section on a new page, so the
// answers fall on a page of their own.
void Report::addPracticeSheet(const QString &pupil, Exercise exercise,
                              const QList<records::PracticeProblem> &sheet)
{
    const QString title = QStringLiteral("%1 — %2").arg(escaped(exerciseCaption(exercise)),
                                                        escaped(records::shownPupil(pupil)));
    const auto page = [&](bool answers) {
        QString html = QCoreApplication::translate("zorvan::teacher::Texts",
                                                   "<h2>Лист для тренировки: %1%2</h2>")
                           .arg(title,
                                answers ? QCoreApplication::translate("zorvan::teacher::Texts", " (ответы)")
                                        : QString());
        html += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"14\">");
        // Problems are numbered down the columns; with 20 problems rows is 7, so the first column
        // holds 1–7 and the last cell (i = 20) is left empty.
        const qsizetype rows = (sheet.size() + 2) / 3;
        for (qsizetype row = 0; row < rows; ++row) {
            html += QStringLiteral("<tr>");
            for (qsizetype column = 0; column < 3; ++column) {
                const qsizetype i = column * rows + row;
                if (i >= sheet.size()) {
                    html += QStringLiteral("<td></td>");
                    continue;
                }
                const records::PracticeProblem &problem = sheet.at(i);
                // The question page leaves a blank line after each problem, and the answer page
                // puts the answer there in bold.
                html += QStringLiteral("<td width=\"33%\"><font size=\"+3\">%1)&nbsp;%2&nbsp;%3</font></td>")
                            .arg(i + 1)
                            .arg(escaped(problem.text),
                                 answers ? QStringLiteral("<b>%1</b>").arg(escaped(problem.answer))
                                         : QStringLiteral("______"));
            }
            html += QStringLiteral("</tr>");
        }
        return html + QStringLiteral("</table>");
    };
    m_sections.append({page(false), {}});
    m_sections.append({page(true), {}});
}

void Report::addFluencyPage(const records::FluencyModel &model)
{
    const QString who = model.pupil() ? QCoreApplication::translate("zorvan::teacher::Texts", "ученик %1")
                                            .arg(escaped(records::shownPupil(*model.pupil())))
                                      : QCoreApplication::translate("zorvan::teacher::Texts", "весь класс");
    QString html = QCoreApplication::translate("zorvan::teacher::Texts",
                                               "<h2>Беглость: %1</h2><p>%2. Наизусть — быстрее %3 с")
                       .arg(escaped(exerciseCaption(model.exercise())), who)
                       .arg(model.threshold() / 1000);
    // The "known by heart" count is added only for a single pupil.
    if (model.pupil())
        html += QStringLiteral(", %1").arg(model.fluentText());
    html += QStringLiteral(".</p><p><small>%1</small></p>").arg(escaped(model.legend()));
    // Tables are printed as a grid, and other exercises as the three-across list.
    html += model.isGrid() ? fluencyGrid(model) : fluencyList(model);
    if (model.rowCount() == 0)
        html += QCoreApplication::translate("zorvan::teacher::Texts", "<p>Ответов нет.</p>");
    m_sections.append({html, {}});
}

// Sections follow in this order: the class table, a facts grid per exercise, a fluency page per
// exercise when any answers were logged, then one page per pupil of the class table.
void Report::addWholeClass(const QList<records::TestRecord> &records,
                           const std::shared_ptr<const records::Fluency> &fluency, int thresholdMs)
{
    addClassTable(records::classTable(records, m_period));
    for (const Exercise exercise : allExercises) {
        const records::Selection selection{exercise, std::nullopt, m_period};
        // Answers are passed to the grid only where the logs cover the selection's tests;
        // otherwise the grid shows counts alone.
        addFactsGrid(records::factsGrid(records, exercise, selection), std::nullopt,
                     fluency && records::logsCover(*fluency, records, selection) ? fluency.get() : nullptr);
    }
    // With no logged answers, both the fluency pages and the pupils' fluency lines are left out.
    const bool answered = fluency && fluency->answers() > 0;
    if (answered) {
        // One model is reused for every exercise; addFluencyPage() turns it into HTML at once, so
        // switching the exercise afterwards does not change a page already added.
        records::FluencyModel model;
        model.setFluency(fluency);
        model.setThreshold(thresholdMs);
        for (const Exercise exercise : allExercises) {
            model.setExercise(exercise);
            addFluencyPage(model);
        }
    }
    // Pupil pages follow the rows of the class table, so they come in its order and only for its
    // pupils.
    const QList<records::ClassRow> rows = records::classTable(records, m_period);
    for (const records::ClassRow &row : rows)
        addPupilPage(records::pupilSummary(records, row.pupil, m_period),
                     answered ? records::pupilFluencyText(*fluency, row.pupil, thresholdMs) : QString());
}

// Paints every section onto A4 portrait pages, each with the heading and "Стр. N из M", and
// returns the pages painted, or 0 when the painter cannot start on the device.
int Report::paint(QPagedPaintDevice &printer) const
{
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(15, 12, 15, 12), QPageLayout::Millimeter);
    QPainter painter;
    if (!painter.begin(&printer))
        return 0;
    const int resolution = printer.logicalDpiX();
    const QRect page = printer.pageLayout().paintRectPixels(resolution);
    // At the PDF's 1200 dots an inch the scale is 12.5.
    const double scale = resolution / 96.0; // the documents are laid out at 96 dots an inch
    // The body is the printable area in 96-dot units; 180 mm of width between 15 mm margins is
    // about 680 of them.
    const QSizeF body(page.width() / scale, page.height() / scale);
    // Sizes in pixels of the 96-dot layout, the same on every printer: 10
    // and 8 points.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(13);
    QFont headingFont = font;
    headingFont.setPixelSize(11);
    const double headingHeight = 36; // at 96 dots an inch
    // The text area is the body less the 36-unit heading band at the top of each page.
    const QSizeF textSize(body.width(), body.height() - headingHeight);

    // Pages are counted first, for "Стр. N из M"; then each section is laid
    // out again with its pictures, painted, and let go.
    std::vector<int> pages;
    // The first pass lays out without pictures just to count pages; each section gets at least 1
    // page, so an empty one still prints its heading.
    for (const ReportSection &section : m_sections)
        pages.push_back(std::max(1, laidOut(section, font, textSize, false)->pageCount()));
    const int totalPages = std::accumulate(pages.begin(), pages.end(), 0);

    int pageNumber = 0;
    for (qsizetype s = 0; s < m_sections.size(); ++s) {
        const std::unique_ptr<QTextDocument> document = laidOut(m_sections.at(s), font, textSize, true);
        for (int i = 0; i < pages.at(std::size_t(s)); ++i) {
            // The device already holds a first page, so a new page is started before every page
            // but the first.
            if (pageNumber > 0)
                printer.newPage();
            ++pageNumber;
            painter.save();
            painter.scale(scale, scale);
            painter.setFont(headingFont);
            painter.setPen(Qt::black);
            const double numberWidth = 90;
            painter.drawText(QRectF(0, 0, body.width() - numberWidth, headingHeight - 8),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                             QCoreApplication::translate("zorvan::teacher::Texts", "Журнал Zorvan. ")
                                 + heading());
            painter.drawText(QRectF(body.width() - numberWidth, 0, numberWidth, headingHeight - 8),
                             Qt::AlignRight | Qt::AlignTop,
                             QCoreApplication::translate("zorvan::teacher::Texts", "Стр. %1 из %2")
                                 .arg(pageNumber)
                                 .arg(totalPages));
            painter.drawLine(QPointF(0, headingHeight - 6), QPointF(body.width(), headingHeight - 6));
            // Page i shows the document's slice from i × text height down, moved up to sit under
            // the heading; with a text height of 1000, the second page shows 1000–2000.
            painter.translate(0, headingHeight - i * textSize.height());
            QAbstractTextDocumentLayout::PaintContext context;
            context.clip = QRectF(0, i * textSize.height(), textSize.width(), textSize.height());
            painter.setClipRect(context.clip);
            document->documentLayout()->draw(&painter, context);
            // Restoring undoes the scale, translation and clip, so the next page starts from the
            // device's own coordinates.
            painter.restore();
        }
    }
    painter.end();
    return pageNumber;
}

namespace {

// The name of the file a write to `path` would change, links followed.
QString writtenName(const QFileInfo &file)
{
    // The canonical path follows links but is empty for a file that does not exist; then a link's
    // target name, or the name itself, is used.
    const QString canonical = file.canonicalFilePath();
    if (!canonical.isEmpty())
        return QFileInfo(canonical).fileName();
    return file.isSymLink() ? QFileInfo(file.symLinkTarget()).fileName() : file.fileName();
}

// A file name as a case-insensitive file server (SMB) compares it: composed
// the same way and case-folded, so that "статистикату.txt" is the journal.
QString comparableName(const QString &name)
{
    // Names are composed (NFC) and case-folded before comparing, so a name a file server would
    // match in another case or composition still counts as the journal.
    return name.normalized(QString::NormalizationForm_C).toCaseFolded();
}

QString journalReason()
{
    return QCoreApplication::translate("zorvan::teacher::Texts",
                                       "это журнал учеников, программа его только читает");
}

// Why `name` must not be written over: the pupils' journals and their
// locks are theirs alone.
QString journalObstacle(const QString &name)
{
    const QString compared = comparableName(name);
    // The name is refused when it matches any journal name or the lock file name of any journal.
    for (const char16_t *journal : files::journalNames) {
        const QString journalName = QString::fromUtf16(journal);
        if (compared == comparableName(journalName))
            return journalReason();
        if (compared == comparableName(files::journalLockFileName(journalName)))
            return QCoreApplication::translate("zorvan::teacher::Texts",
                                               "это файл блокировки журнала учеников, его нельзя заменять");
    }
    return {};
}

// Whether the file at `path` (links followed) is a journal under another
// name: the same device and inode as a journal of its folder or of a
// computer folder there (a hard link, or a name a file server matches
// however it is written).
bool isAJournal(const QString &path, const files::Folder &folder)
{
    // stat() follows links; when it fails, for example because no file is there, the path is taken
    // as no journal.
    struct stat target = {};
    if (::stat(QFile::encodeName(path).constData(), &target) != 0)
        return false;
    const QList<files::Folder> folders = journalFolders(folder);
    for (const files::Folder &journalFolder : folders) {
        for (const char16_t *journal : files::journalNames) {
            struct stat known = {};
            const QByteArray journalPath = QFile::encodeName(
                journalFolder.filePath(QString::fromUtf16(journal)));
            // Two paths are the same file when device and inode agree, which catches hard links
            // and differently written names alike.
            if (::stat(journalPath.constData(), &known) == 0 && known.st_dev == target.st_dev
                && known.st_ino == target.st_ino)
                return true;
        }
    }
    return false;
}

// Why a file cannot be written at `path`, as far as can be told
// beforehand; empty when nothing stands in the way.
QString obstacleTo(const QString &path)
{
    // The checks run from the folder to the file: the folder must exist and be a folder, the name
    // must not be a folder, a journal or its lock, and only then are links and permissions looked
    // at.
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (!folder.exists())
        return QCoreApplication::translate("zorvan::teacher::Texts", "папка не найдена");
    if (!folder.isDir())
        return QCoreApplication::translate("zorvan::teacher::Texts", "«%1» — это не папка")
            .arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
    if (file.isDir())
        return QCoreApplication::translate("zorvan::teacher::Texts",
                                           "под этим именем находится папка, а не файл");
    // The name checked is the one a write would change, so a link whose target is a journal is
    // refused by name.
    if (QString journal = journalObstacle(writtenName(file)); !journal.isEmpty())
        return journal;
    // The identity check needs an existing file, since stat() has nothing to compare otherwise.
    if (file.exists() && isAJournal(path, files::Folder::at(folder.absoluteFilePath())))
        return journalReason();
    // Existence follows links, so a link to nothing reports as not existing and is refused here
    // with its target shown.
    if (file.isSymLink() && !file.exists())
        return QCoreApplication::translate("zorvan::teacher::Texts",
                                           "это символическая ссылка на «%1», а такого файла нет")
            .arg(QDir::toNativeSeparators(file.symLinkTarget()));
    // A new file needs a writable folder; an existing one must itself be writable too.
    if (!folder.isWritable() || (file.exists() && !file.isWritable()))
        return QCoreApplication::translate("zorvan::teacher::Texts", "нет прав на запись");
    return {};
}

QString writingFailed()
{
    return QCoreApplication::translate("zorvan::teacher::Texts",
                                       "запись не удалась (диск полон или недоступен)");
}

QString cannotSave(const QString &path, const QString &reason)
{
    // The path is shown absolute and with native separators, whatever form the caller gave.
    return QCoreApplication::translate("zorvan::teacher::Texts", "Не удалось сохранить файл «%1»: %2.")
        .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()), reason);
}

} // namespace

QString saveFile(const QString &path, const QByteArray &bytes)
{
    // The bytes are captured by reference, which holds because the writer runs inside saveFile()
    // before it returns.
    return saveFile(path, [&bytes](const PieceWriter &write) { return write(bytes); });
}

QString saveFile(const QString &path, const std::function<bool(const PieceWriter &)> &contents)
{
    // Obstacles are checked before QSaveFile opens anything, so a refused path is never touched.
    const QString obstacle = obstacleTo(path);
    if (!obstacle.isEmpty())
        return cannotSave(path, obstacle);
    // QSaveFile writes aside and replaces the target only on commit(), so a failed write leaves
    // any file already there as it was.
    QSaveFile file(path);
    const auto write = [&file](QByteArrayView piece) {
        // A piece counts as written only when all its bytes were written.
        return file.write(piece.data(), piece.size()) == piece.size();
    };
    // The && chain stops at the first failure: contents are not produced if opening fails, and
    // commit() runs only when every piece was written; an uncommitted QSaveFile is discarded.
    if (file.open(QIODevice::WriteOnly) && contents(write) && file.commit())
        return {};
    return cannotSave(path, writingFailed());
}

QByteArray pdfBytes(const Report &report)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // At 1200 dots an inch, paint() scales its 96-dot layout by 12.5.
    writer.setResolution(1200);
    writer.setCreator(QCoreApplication::translate("zorvan::teacher::Texts", "Журнал Zorvan"));
    writer.setTitle(QCoreApplication::translate("zorvan::teacher::Texts", "Журнал Zorvan"));
    // The painter is done with the pages, and the file written, once paint() returns.
    if (report.paint(writer) == 0)
        return {};
    return buffer.data();
}

QString savePdfBytes(const QString &path, const QByteArray &pdf)
{
    // An empty PDF is reported as a failed write without calling saveFile().
    return pdf.isEmpty() ? cannotSave(path, writingFailed()) : saveFile(path, pdf);
}

QString writePdf(const Report &report, const QString &path)
{
    // Checking the path before painting spares painting a whole report for a file that cannot be
    // saved; saveFile() checks again when it writes.
    const QString obstacle = obstacleTo(path);
    if (!obstacle.isEmpty())
        return cannotSave(path, obstacle);
    // Painted whole before the file is written: a PDF that was there stays
    // whole until the new one is.
    return savePdfBytes(path, pdfBytes(report));
}

} // namespace zorvan::teacher
