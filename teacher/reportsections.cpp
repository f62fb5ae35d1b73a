// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The report's sections: what each page says, as HTML.

#include "teacher/reports.h"

#include "drill/exercisecaption.h"
#include "records/assignment.h"
#include "records/records.h"
#include "records/wording.h"
#include "teacher/assignmentwords.h"
#include "teacher/markcolours.h"
#include "teacher/markschart.h"
#include "teacher/texts.h"

#include <QDir>

namespace zorvan::teacher {

namespace {

// Every pupil name, exercise caption and problem text put into these pages passes through here, so
// a name holding < or & stays text and does not break the table markup.
QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// A mark of zero stands for no mark and gets a plain dash with no colour; any other mark is shown
// bold in the background and text colours that markColours gives for it.
QString markCell(int mark)
{
    if (mark == 0)
        return QStringLiteral("<td align=\"center\">—</td>");
    const MarkColours colours = markColours(mark);
    // The first arg() fills %1 and %2 with the colours as names like #rrggbb, and the second fills
    // %3 with the mark; the number needs its own call because the two-string overload takes only
    // strings.
    return QStringLiteral("<td align=\"center\" bgcolor=\"%1\"><font color=\"%2\"><b>%3</b></font></td>")
        .arg(colours.background.name(), colours.text.name())
        .arg(mark);
}

// The opening tag of every bordered table on these pages; each builder appends its rows to it and
// must close it with </table>. The practice sheet builds its own borderless table instead.
const QString tableStart = QStringLiteral(
    "<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"4\" "
    "style=\"border-collapse: collapse; border-color: #888888;\">");

// One row per problem, in the order given: the problem as shown for its exercise, that exercise's
// caption and how many times it was missed. It serves the pupil page and the problems that lie
// outside a facts grid.
QString missedTable(const QList<records::MissedProblem> &problems)
{
    QString html = tableStart
        + Texts::tr("<tr bgcolor=\"#eeeeee\"><th>Пример</th><th>Упражнение</th><th>Ошибок</th></tr>");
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
    // The corner cell shows × for multiplication and : for every other exercise.
    const bool multiplication = grid.exercise == Exercise::Multiplication;
    html += QStringLiteral("<p>%1.</p>").arg(records::gridLegend(grid.exercise));
    html += tableStart
        + QStringLiteral("<tr bgcolor=\"#eeeeee\"><th>%1</th>")
              .arg(multiplication ? QStringLiteral("×") : QStringLiteral(":"));
    // Headings run from firstColumn up to firstColumn + columns - 1; for example firstColumn 2 and
    // columns 9 give headings 2 to 10. The rows below follow the same rule.
    for (int column = grid.firstColumn; column < grid.firstColumn + grid.columns; ++column)
        html += QStringLiteral("<th>%1</th>").arg(column);
    html += QStringLiteral("</tr>");
    // Found once for the whole grid, so that missColours shades each cell against the busiest cell
    // rather than against a fixed count.
    const int most = grid.mostInACell();
    for (int row = grid.firstRow; row < grid.firstRow + grid.rows; ++row) {
        html += QStringLiteral("<tr><th bgcolor=\"#eeeeee\">%1</th>").arg(row);
        for (int column = grid.firstColumn; column < grid.firstColumn + grid.columns; ++column) {
            const records::Misses &cell = grid.cell(row, column);
            const MarkColours colours = missColours(cell.count, most);
            const QString problem = records::compactFact(records::shownGridFact(grid.exercise, row, column));
            // Without logs, a cell with no misses shows only the fact, and a missed one shows its
            // count under it.
            QString misses = cell.count > 0 ? QStringLiteral("<br><b>%1</b>").arg(cell.count) : QString();
            // With logs the count is replaced in every cell, zero-miss cells included, by misses
            // out of answers, e.g. "2 из 15". The answers are asked for with the same `pupil` the
            // grid was made for.
            if (answers) {
                misses = Texts::tr("<br><b>%1</b> из %2")
                             .arg(cell.count)
                             .arg(answers->testAnswers(grid.exercise,
                                                       records::gridFact(grid.exercise, row, column), pupil));
            }
            // The number of distinct pupils who missed the fact is added only where there are
            // misses.
            if (cell.count > 0)
                misses += Texts::tr(" (%1 уч.)").arg(cell.pupils());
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
    // One row per problem: its text, the misses, how many pupils made them and each of those
    // pupils with their own count, e.g. "Name (3)".
    QString table = tableStart
        + Texts::tr("<tr bgcolor=\"#eeeeee\"><th>Пример</th><th>Ошибок</th><th>Учеников</th>"
                    "<th>Кто ошибся</th></tr>");
    for (const records::MissedProblem &problem : problems) {
        QStringList who;
        for (auto it = problem.misses.byPupil.cbegin(); it != problem.misses.byPupil.cend(); ++it)
            who << QStringLiteral("%1 (%2)").arg(escaped(records::shownPupil(it.key()))).arg(it.value());
        // Unlike missedTable, the problem text is printed as it stands and not through
        // shownProblem.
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
    // The colours come from the status role and from whether the fact has any answers, both read
    // from the same index; fluencyList passes the index of the row's first column.
    const MarkColours colours = statusColours(
        records::FactStatus(index.data(records::FluencyModel::StatusRole).toInt()),
        index.data(records::FluencyModel::AnswersRole).toInt() > 0);
    return QStringLiteral("<td align=\"center\" bgcolor=\"%1\"><font color=\"%2\">%3</font></td>")
        .arg(colours.background.name(), colours.text.name(), text);
}

// The grid of a table's fluency, with its row and column headings.
QString fluencyGrid(const records::FluencyModel &model)
{
    // An empty corner cell, then the model's horizontal headers as the column headings.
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
            // A cell's text may span several lines. It is escaped first and only then are the
            // newlines turned into <br>; done the other way round, the tags themselves would be
            // escaped and printed as text.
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
    // Three entries across each row.
    constexpr int across = 3;
    // Rounds up, so that no fact is dropped: 10 facts give 4 rows.
    const int rows = (model.rowCount() + across - 1) / across;
    QString html = tableStart;
    for (int row = 0; row < rows; ++row) {
        html += QStringLiteral("<tr>");
        for (int column = 0; column < across; ++column) {
            // Entries run down each column first. With 4 rows, row 1 of column 2 shows entry 2*4+1
            // = 9, and the cells for 10 and 11 are left empty.
            const int at = column * rows + row;
            if (at >= model.rowCount()) {
                html += QStringLiteral("<td></td>");
                continue;
            }
            QStringList figures;
            // Columns 1 and 2 of the model give the figures after the fact; empty ones are
            // skipped, so no stray comma is left behind.
            for (const int part : {1, 2}) {
                const QString text = model.index(at, part).data().toString();
                if (!text.isEmpty())
                    figures << text;
            }
            html += fluencyCell(model.index(at, 0),
                                QStringLiteral("<b>%1</b> %2")
                                    .arg(escaped(model.index(at, 0).data().toString()),
                                         escaped(figures.join(QStringLiteral(", ")))));
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

} // namespace

// The folders are only kept for heading(); the period is used both in the heading and as the range
// of every table built for the whole class.
Report::Report(QStringList folders, records::Period period) : m_folders(std::move(folders)), m_period(period)
{
}

// Folders are shown with the platform's separators and joined by "; ", or as a dash when there are
// none; the label is plural only when there is more than one folder.
QString Report::heading() const
{
    QStringList shown;
    for (const QString &folder : m_folders)
        shown << QDir::toNativeSeparators(folder);
    const QString folders = shown.isEmpty() ? QStringLiteral("—") : shown.join(QStringLiteral("; "));
    return Texts::tr("%1: %2. Период: %3")
        .arg(m_folders.size() > 1 ? Texts::tr("Папки класса") : Texts::tr("Папка класса"), folders,
             m_period.text());
}

// The header takes two rows: the tests heading spans three sub-columns, and each pupil row adds
// one cell for each value in row.tests.
void Report::addClassTable(const QList<records::ClassRow> &rows)
{
    QString html =
        Texts::tr("<h2>Таблица класса</h2>") + tableStart
        + Texts::tr(
            "<tr bgcolor=\"#eeeeee\"><th rowspan=\"2\" width=\"22%\">Ученик</th><th colspan=\"3\">Тестов</th>"
            "<th rowspan=\"2\">Последняя<br>оценка</th><th rowspan=\"2\">Средняя<br>оценка</th>"
            "<th rowspan=\"2\">Тенденция</th><th rowspan=\"2\">Последний<br>тест</th></tr>"
            "<tr bgcolor=\"#eeeeee\"><th>умнож.</th><th>деление</th><th>слож.<br>и выч.</th></tr>");
    for (const records::ClassRow &row : rows) {
        html += QStringLiteral("<tr><td>%1</td>").arg(escaped(records::shownPupil(row.pupil)));
        for (const int tests : row.tests)
            html += QStringLiteral("<td align=\"center\">%1</td>").arg(tests);
        html += markCell(row.lastMark);
        html += QStringLiteral("<td align=\"center\">%1</td><td align=\"center\">%2</td><td>%3</td></tr>")
                    .arg(records::averageText(row.averageMark), records::trendText(row.trend),
                         escaped(records::shownDate(row.lastDate, row.lastDateText)));
    }
    html += QStringLiteral("</table>");
    // The empty table with its header is still printed, followed by a note that the period has no
    // tests.
    if (rows.isEmpty())
        html += Texts::tr("<p>За этот период тестов нет.</p>");
    html += QStringLiteral("<p><small>%1</small></p>").arg(records::trendNote());
    // A section with no images, since the class table draws no chart.
    m_sections.append({html, {}});
}

void Report::addPupilPage(const records::PupilSummary &summary, const QString &fluency)
{
    // The chart URL is taken from the index this section will get, e.g. "chart:4" for the fifth
    // section, so that each pupil page in a report names its own image.
    const QUrl chart(QStringLiteral("chart:%1").arg(m_sections.size()));
    QString html = Texts::tr("<h2>Ученик: %1</h2>").arg(escaped(records::shownPupil(summary.pupil)));
    html += Texts::tr("<p>Тестов: %1. Средняя оценка: %2. Среднее время: %3.</p>")
                .arg(summary.tests)
                .arg(records::averageText(summary.averageMark),
                     summary.tests > 0 ? records::durationText(summary.averageSeconds) : QStringLiteral("—"));
    if (!fluency.isEmpty())
        html += QStringLiteral("<p>%1.</p>").arg(escaped(fluency));
    html += QStringLiteral("<p><img src=\"%1\" width=\"640\" height=\"320\"></p>").arg(chart.toString());
    html += Texts::tr("<h3>Чаще всего ошибки в примерах</h3>");
    if (summary.mostMissed.isEmpty())
        html += Texts::tr("<p>Ошибок нет.</p>");
    else
        html += missedTable(summary.mostMissed);
    // The lambda keeps its own copy of `summary`, so the chart is drawn only at paint time and
    // from that copy; 640×320 matches the width and height of the img tag.
    m_sections.append({html, {{chart, [summary] { return marksChartImage(summary, QSize(640, 320), 3); }}}});
}

void Report::addFactsGrid(const records::FactsGrid &grid, const std::optional<QString> &pupil,
                          const records::Fluency *answers)
{
    // The heading names the pupil, or the whole class when `pupil` is empty.
    const QString who = pupil ? Texts::tr("ученик %1").arg(escaped(records::shownPupil(*pupil)))
                              : Texts::tr("весь класс");
    QString html = Texts::tr("<h2>Ошибки в примерах: %1</h2><p>%2. Тестов: %3, ошибок в них: %4")
                       .arg(escaped(exerciseCaption(grid.exercise)), who)
                       .arg(grid.tests)
                       .arg(grid.misses);
    // The line on counting misses out of answers appears only when logs are given and there is a
    // grid to show them in; otherwise the average per ten tests is appended instead.
    if (answers && grid.rows > 0)
        html += Texts::tr("; в клетке — ошибки из числа ответов на пример в тестах (по журналу ответов)");
    else
        html += records::averagePerTenTests(grid.misses, grid.tests);
    html += QStringLiteral(".</p>");
    // Three cases. With a grid, the problems outside it follow under their own heading. Without a
    // grid and with none listed, a note says there are no errors. Without a grid but with problems
    // listed, the first 35 are printed.
    if (grid.rows > 0) {
        html += gridTable(grid, answers, pupil);
        if (!grid.listed.isEmpty())
            html += Texts::tr("<h3>Примеры вне таблицы</h3>") + missedTable(grid.listed);
    } else if (grid.listed.isEmpty()) {
        html += Texts::tr("<p>Ошибок нет.</p>");
    } else {
        // On paper, the problems missed most; the window lists them all.
        constexpr qsizetype printed = 35;
        // With 50 listed, the note says 35 of 50 and mid(0, 35) takes the first 35; with 20 listed
        // there is no note, and mid returns all 20.
        if (grid.listed.size() > printed)
            html += Texts::tr("<p>Здесь %1 примеров, в которых ошибались чаще всего, из %2.</p>")
                        .arg(printed)
                        .arg(grid.listed.size());
        html += problemsTable(grid.listed.mid(0, printed));
    }
    m_sections.append({html, {}});
}

void Report::addPracticeSheet(const QString &pupil, Exercise exercise,
                              const QList<records::PracticeProblem> &sheet)
{
    // The same title heads both pages, the problems and their answers.
    const QString title = QStringLiteral("%1 — %2").arg(escaped(exerciseCaption(exercise)),
                                                        escaped(records::shownPupil(pupil)));
    // Called twice; the only difference is whether each problem is followed by its bold answer or
    // by a blank line to write the answer on.
    const auto page = [&](bool answers) {
        QString html = Texts::tr("<h2>Лист для тренировки: %1%2</h2>")
                           .arg(title, answers ? Texts::tr(" (ответы)") : QString());
        html += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"14\">");
        // The same down-the-columns layout as fluencyList: 7 problems give 3 rows, with 1–3 down
        // the first column, 4–6 down the second and 7 alone in the third, beside two empty cells.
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
                // The number is i + 1 on both pages, so each answer carries the number of its
                // problem.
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
    // The problems are added before the answers, and as separate sections each starts on a new
    // page.
    m_sections.append({page(false), {}});
    m_sections.append({page(true), {}});
}

void Report::addFluencyPage(const records::FluencyModel &model, const records::Fluency *fluency)
{
    const QString who = model.pupil()
        ? Texts::tr("ученик %1").arg(escaped(records::shownPupil(*model.pupil())))
        : Texts::tr("весь класс");
    QString html = Texts::tr("<h2>Беглость: %1</h2><p>%2. Наизусть — быстрее %3 с")
                       .arg(escaped(exerciseCaption(model.exercise())), who)
                       .arg(model.threshold() / 1000);
    const std::optional<files::Assignment> &assignment = model.assignment();
    // The assignment counts only when it is for the exercise this page shows.
    const bool assigned = assignment && assignment->exercise == model.exercise();
    // For a single pupil, the pupil's fluency line and, when the logs are given and the exercise
    // is assigned, the pupil's progress on the assignment.
    if (model.pupil()) {
        html += QStringLiteral(", %1").arg(model.fluentText());
        if (assigned && fluency != nullptr)
            html += QStringLiteral("; %1").arg(
                pupilAssigned(*fluency, *model.pupil(), *assignment, model.threshold()));
    }
    html += QStringLiteral(".</p>");
    if (assigned) {
        html += QStringLiteral("<p>%1</p>").arg(escaped(assignmentLine(*assignment)));
        // For the whole class, one line per pupil from assignedByPupil, one under the other.
        if (fluency != nullptr && !model.pupil()) {
            QStringList pupils;
            for (const QString &line : assignedByPupil(*fluency, *assignment, model.threshold()))
                pupils << escaped(line);
            html += QStringLiteral("<p>%1</p>").arg(pupils.join(QStringLiteral("<br>")));
        }
    }
    html += QStringLiteral("<p><small>%1</small></p>").arg(escaped(model.legend()));
    html += model.isGrid() ? fluencyGrid(model) : fluencyList(model);
    // The note follows the empty table or list when the model has no rows.
    if (model.rowCount() == 0)
        html += Texts::tr("<p>Ответов нет.</p>");
    m_sections.append({html, {}});
}

void Report::addWholeClass(const QList<records::TestRecord> &records,
                           const std::shared_ptr<const records::Fluency> &fluency, int thresholdMs,
                           const std::optional<files::Assignment> &assignment)
{
    // Order of the whole report: the class table, one facts grid per exercise, one fluency page
    // per exercise when the logs hold any answers, then one page per pupil in the class table's
    // order.
    const QList<records::ClassRow> rows = records::classTable(records, m_period);
    addClassTable(rows);
    for (const Exercise exercise : allExercises) {
        const records::Selection selection{exercise, std::nullopt, m_period};
        // The logs are passed to each grid only where logsCover says they cover that selection's
        // tests; otherwise the grid shows plain miss counts.
        addFactsGrid(records::factsGrid(records, exercise, selection), std::nullopt,
                     fluency && records::logsCover(*fluency, records, selection) ? fluency.get() : nullptr);
    }
    // Decided once: it controls both the fluency pages and each pupil's fluency line.
    const bool answered = fluency && fluency->answers() > 0;
    if (answered) {
        // One model serves all the fluency pages: logs, threshold and assignment are set once, and
        // only the exercise changes before each page.
        records::FluencyModel model;
        model.setFluency(fluency);
        model.setThreshold(thresholdMs);
        model.setAssignment(assignment);
        for (const Exercise exercise : allExercises) {
            model.setExercise(exercise);
            addFluencyPage(model, fluency.get());
        }
    }
    // Pupil pages are made for exactly the pupils in the class table, each summarised over the
    // same period.
    for (const records::ClassRow &row : rows)
        addPupilPage(records::pupilSummary(records, row.pupil, m_period),
                     answered ? records::pupilFluencyText(*fluency, row.pupil, thresholdMs) : QString());
}

} // namespace zorvan::teacher
