// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/factsview.h"

#include "records/wording.h"
#include "teacher/markcolours.h"
#include "teacher/testsview.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zorvan::teacher {

namespace {

// The answers in tests to every fact of a selection's exercise.
int answersInTests(const records::Fluency &fluency, const records::Selection &selection)
{
    const Exercise exercise = *selection.exercise;
    int answers = 0;
    for (const QString &fact : fluency.facts(exercise))
        answers += fluency.testAnswers(exercise, fact, selection.pupil);
    return answers;
}

// A grid cell: the fact and how often it was missed, by how many pupils,
// of how many `answers` in tests where the logs tell, coloured by how
// often against the `most` of any cell.
QTableWidgetItem *gridItem(const QString &problem, const records::Misses &cell, int most, int tests,
                           std::optional<int> answers)
{
    QString text = problem;
    QString tip;
    if (answers) {
        text += cell.count > 0
            ? QStringLiteral("\n%1 из %2 · %3 уч.").arg(cell.count).arg(*answers).arg(cell.pupils())
            : QStringLiteral("\n0 из %1").arg(*answers);
        tip = QStringLiteral("%1: ошибок %2 из %3 ответов в тестах, учеников %4")
                  .arg(problem)
                  .arg(cell.count)
                  .arg(*answers)
                  .arg(cell.pupils());
    } else {
        if (cell.count > 0)
            text += QStringLiteral("\n%1 р. · %2 уч.").arg(cell.count).arg(cell.pupils());
        tip = QStringLiteral("%1: ошибок %2, учеников %3, на 10 тестов %4")
                  .arg(problem)
                  .arg(cell.count)
                  .arg(cell.pupils())
                  .arg(records::perTenTests(cell.count, tests));
    }
    auto *item = new QTableWidgetItem(text);
    const MarkColours colours = missColours(cell.count, most);
    item->setBackground(colours.background);
    item->setForeground(cell.count > 0 ? colours.text : QColor(0x9E, 0x9E, 0x9E));
    item->setTextAlignment(Qt::AlignCenter);
    item->setToolTip(tip);
    return item;
}

} // namespace

FactsView::FactsView(QWidget *parent)
    : QWidget(parent), m_exercise(new QComboBox), m_pupil(new QComboBox), m_summary(new QLabel),
      m_legend(new QLabel), m_stack(new QStackedWidget), m_table(new QTableWidget),
      m_listModel(new records::MissedProblemsModel(this)), m_list(new QTableView), m_whoTitle(new QLabel),
      m_who(new QListWidget)
{
    auto *top = new QHBoxLayout;
    auto *exerciseLabel = new QLabel(QStringLiteral("&Упражнение:"));
    exerciseLabel->setBuddy(m_exercise);
    m_exercise->setAccessibleName(QStringLiteral("Упражнение"));
    for (const Exercise exercise : allExercises)
        m_exercise->addItem(definition(exercise).caption, int(exercise));
    auto *pupilLabel = new QLabel(QStringLiteral("У&ченик:"));
    pupilLabel->setBuddy(m_pupil);
    m_pupil->setAccessibleName(QStringLiteral("Ученик или весь класс"));
    m_pupil->setMinimumContentsLength(16);
    fillPupils(m_pupil, {}, QStringLiteral("весь класс"));
    top->addWidget(exerciseLabel);
    top->addWidget(m_exercise);
    top->addWidget(pupilLabel);
    top->addWidget(m_pupil);
    top->addWidget(m_summary, 1);

    m_legend->setWordWrap(true);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setAccessibleName(QStringLiteral("Сетка ошибок"));
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->setWordWrap(true);
    m_list->setModel(m_listModel);
    m_list->hideColumn(records::MissedProblemsModel::ExerciseColumn);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->verticalHeader()->setVisible(false);
    m_list->verticalHeader()->setDefaultSectionSize(m_list->fontMetrics().height() + 8);
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->setAccessibleName(QStringLiteral("Примеры с ошибками"));
    m_stack->addWidget(m_table);
    m_stack->addWidget(m_list);

    m_who->setAccessibleName(QStringLiteral("Кто ошибся"));
    m_whoTitle->setWordWrap(true);
    m_whoTitle->setTextFormat(Qt::PlainText); // it shows problems as the journals give them
    m_whoTitle->setBuddy(m_who);
    auto *whoLayout = new QVBoxLayout;
    whoLayout->addWidget(m_whoTitle);
    whoLayout->addWidget(m_who);

    auto *middle = new QHBoxLayout;
    middle->addWidget(m_stack, 3);
    middle->addLayout(whoLayout, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_legend);
    layout->addLayout(middle, 1);

    connect(m_exercise, &QComboBox::currentIndexChanged, this, &FactsView::refresh);
    connect(m_pupil, &QComboBox::currentIndexChanged, this, &FactsView::refresh);
    connect(m_table, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        if (row >= 0 && column >= 0)
            cellChosen(row, column);
    });
    connect(m_table, &QTableWidget::cellClicked, this, &FactsView::cellChosen);
    connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                if (current.isValid())
                    listRowChosen(current.row());
            });
    refresh();
}

void FactsView::setRecords(const QList<records::TestRecord> *records, const QStringList &pupils)
{
    m_records = records;
    fillPupils(m_pupil, pupils, QStringLiteral("весь класс"));
    refresh();
}

void FactsView::setPeriod(const records::Period &period)
{
    m_period = period;
    refresh();
}

void FactsView::setFluency(std::shared_ptr<const records::Fluency> fluency)
{
    m_fluency = std::move(fluency);
    refresh();
}

void FactsView::chooseExercise(Exercise exercise)
{
    m_exercise->setCurrentIndex(m_exercise->findData(int(exercise)));
}

Exercise FactsView::exercise() const
{
    return Exercise(m_exercise->currentData().toInt());
}

std::optional<QString> FactsView::pupil() const
{
    return chosenPupil(m_pupil);
}

void FactsView::refresh()
{
    const Exercise exercise = this->exercise();
    static const QList<records::TestRecord> none;
    const records::Selection selection{exercise, chosenPupil(m_pupil), m_period};
    m_grid = records::factsGrid(m_records ? *m_records : none, exercise, selection);
    m_perAnswers = m_fluency && records::logsCover(*m_fluency, m_records ? *m_records : none, selection);
    QString summary = QStringLiteral("Тестов: %1, ошибок в них: %2").arg(m_grid.tests).arg(m_grid.misses);
    if (m_perAnswers)
        summary +=
            QStringLiteral(" из %1 ответов (по журналу ответов)").arg(answersInTests(*m_fluency, selection));
    else
        summary += records::averagePerTenTests(m_grid.misses, m_grid.tests);
    m_summary->setText(summary + u'.');
    m_who->clear();
    m_whoTitle->setText(QStringLiteral("Выберите клетку или пример, чтобы увидеть, кто ошибся."));

    const QSignalBlocker tableBlocker(m_table);
    const QSignalBlocker listBlocker(m_list->selectionModel());
    if (m_grid.rows == 0)
        showList();
    else
        showGrid();
}

void FactsView::showList()
{
    m_legend->setText(
        QStringLiteral("Примеры, в которых ошибались, — чаще всего первыми. Журналы хранят только "
                       "ошибки, а не все заданные примеры."));
    m_stack->setCurrentWidget(m_list);
    m_listModel->setProblems(m_grid.listed);
}

void FactsView::showGrid()
{
    const Exercise exercise = m_grid.exercise;
    const bool multiplication = exercise == Exercise::Multiplication;
    m_legend->setText(records::gridLegend(exercise) + QStringLiteral("; чем темнее, тем чаще."));
    if (m_perAnswers)
        m_legend->setText(
            m_legend->text()
            + QStringLiteral(" Журнал ответов начат не позже первого теста, поэтому ошибки даны из "
                             "числа ответов на пример в тестах."));
    m_stack->setCurrentWidget(m_table);
    m_table->clear();
    m_table->setRowCount(m_grid.rows);
    m_table->setColumnCount(m_grid.columns);
    QStringList rowLabels;
    QStringList columnLabels;
    for (int row = 0; row < m_grid.rows; ++row)
        rowLabels << (multiplication ? QStringLiteral("%1 ×").arg(m_grid.firstRow + row)
                                     : QStringLiteral(": %1").arg(m_grid.firstRow + row));
    for (int column = 0; column < m_grid.columns; ++column)
        columnLabels << (multiplication ? QStringLiteral("× %1").arg(m_grid.firstColumn + column)
                                        : QStringLiteral("= %1").arg(m_grid.firstColumn + column));
    m_table->setVerticalHeaderLabels(rowLabels);
    m_table->setHorizontalHeaderLabels(columnLabels);
    const int most = m_grid.mostInACell();
    for (int row = 0; row < m_grid.rows; ++row) {
        for (int column = 0; column < m_grid.columns; ++column) {
            const int rowValue = m_grid.firstRow + row;
            const int columnValue = m_grid.firstColumn + column;
            const records::Misses &cell = m_grid.cell(rowValue, columnValue);
            const QString problem = records::shownGridFact(exercise, rowValue, columnValue);
            const std::optional<int> answers = m_perAnswers
                ? std::optional<int>(m_fluency->testAnswers(
                    exercise, records::gridFact(exercise, rowValue, columnValue), chosenPupil(m_pupil)))
                : std::nullopt;
            QTableWidgetItem *item = gridItem(problem, cell, most, m_grid.tests, answers);
            m_table->setItem(row, column, item);
        }
    }
}

void FactsView::showWho(const records::Misses &misses, const QString &what)
{
    m_who->clear();
    if (misses.count == 0) {
        m_whoTitle->setText(QStringLiteral("В примере %1 никто не ошибся.").arg(what));
        return;
    }
    m_whoTitle->setText(QStringLiteral("Кто ошибся в примере %1 (%2 р.):").arg(what).arg(misses.count));
    QList<std::pair<QString, int>> who(misses.byPupil.keyValueBegin(), misses.byPupil.keyValueEnd());
    std::stable_sort(who.begin(), who.end(),
                     [](const auto &a, const auto &b) { return a.second > b.second; });
    for (const auto &[pupil, times] : who)
        m_who->addItem(QStringLiteral("%1 — %2 р.").arg(records::shownPupil(pupil)).arg(times));
}

void FactsView::cellChosen(int row, int column)
{
    if (m_grid.rows == 0 || row >= m_grid.rows || column >= m_grid.columns)
        return;
    const int rowValue = m_grid.firstRow + row;
    const int columnValue = m_grid.firstColumn + column;
    showWho(m_grid.cell(rowValue, columnValue),
            records::shownGridFact(m_grid.exercise, rowValue, columnValue));
}

void FactsView::listRowChosen(int row)
{
    if (row >= m_grid.listed.size())
        return;
    const records::MissedProblem &problem = m_grid.listed.at(row);
    showWho(problem.misses, problem.text);
}

} // namespace zorvan::teacher
