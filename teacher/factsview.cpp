// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/factsview.h"
#include "drill/exercisecaption.h"

#include "records/factsgridmodel.h"
#include "records/wording.h"
#include "teacher/markcolours.h"
#include "teacher/testsview.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace zorvan::teacher {

namespace {

// The answers in tests to every fact of a selection's exercise.
int answersInTests(const records::Fluency &fluency, const records::Selection &selection)
{
    // Precondition: the selection carries an exercise; refresh always builds it with one.
    const Exercise exercise = *selection.exercise;
    int answers = 0;
    // Adds up, over every fact of the exercise, the answers given in tests by selection.pupil;
    // facts with 3, 0 and 5 answers give 8.
    for (const QString &fact : fluency.facts(exercise))
        answers += fluency.testAnswers(exercise, fact, selection.pupil);
    return answers;
}

// A cell in the colours of how often its fact was missed, against the
// most of any cell; a fact nobody missed in grey on white.
class MissColouring final : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        // Only background and foreground are changed; every other role passes through unchanged.
        if (role != Qt::BackgroundRole && role != Qt::ForegroundRole)
            return QIdentityProxyModel::data(index, role);
        const int misses = index.data(records::FactsGridModel::MissesRole).toInt();
        // The colour scales this cell's misses against MostRole, the most of any cell, so the
        // worst cell is the darkest.
        const MarkColours colours = missColours(misses,
                                                index.data(records::FactsGridModel::MostRole).toInt());
        if (role == Qt::BackgroundRole)
            return colours.background;
        // A cell with no misses keeps the background missColours gives for zero but gets grey
        // text.
        return misses > 0 ? colours.text : QColor(0x9E, 0x9E, 0x9E);
    }
};

} // namespace

FactsView::FactsView(QWidget *parent)
    : QWidget(parent), m_exercise(new QComboBox), m_pupil(new QComboBox), m_summary(new QLabel),
      m_legend(new QLabel), m_stack(new QStackedWidget), m_gridModel(new records::FactsGridModel(this)),
      m_table(new QTableView), m_listModel(new records::MissedProblemsModel(this)), m_list(new QTableView),
      m_whoTitle(new QLabel), m_who(new QListWidget)
{
    auto *top = new QHBoxLayout;
    auto *exerciseLabel = new QLabel(QCoreApplication::translate("zorvan::teacher::Texts", "&Упражнение:"));
    exerciseLabel->setBuddy(m_exercise);
    m_exercise->setAccessibleName(QCoreApplication::translate("zorvan::teacher::Texts", "Упражнение"));
    // Each item's data is the exercise as an int; exercise() and chooseExercise both depend on it.
    for (const Exercise exercise : allExercises)
        m_exercise->addItem(exerciseCaption(exercise), int(exercise));
    auto *pupilLabel = new QLabel(QCoreApplication::translate("zorvan::teacher::Texts", "У&ченик:"));
    pupilLabel->setBuddy(m_pupil);
    m_pupil->setAccessibleName(
        QCoreApplication::translate("zorvan::teacher::Texts", "Ученик или весь класс"));
    m_pupil->setMinimumContentsLength(16);
    // Starts with only the whole-class entry; setRecords refills it with the pupils.
    fillPupils(m_pupil, {}, QCoreApplication::translate("zorvan::teacher::Texts", "весь класс"));
    top->addWidget(exerciseLabel);
    top->addWidget(m_exercise);
    top->addWidget(pupilLabel);
    top->addWidget(m_pupil);
    top->addWidget(m_summary, 1);

    m_legend->setWordWrap(true);
    // Only the grid goes through MissColouring; the problem list is shown uncoloured.
    auto *coloured = new MissColouring(this);
    coloured->setSourceModel(m_gridModel);
    m_table->setModel(coloured);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setAccessibleName(QCoreApplication::translate("zorvan::teacher::Texts", "Сетка ошибок"));
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->setWordWrap(true);
    m_list->setModel(m_listModel);
    // The exercise column is hidden because the exercise is already chosen above.
    m_list->hideColumn(records::MissedProblemsModel::ExerciseColumn);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->verticalHeader()->setVisible(false);
    // Rows are one text line high plus 8 pixels of room.
    m_list->verticalHeader()->setDefaultSectionSize(m_list->fontMetrics().height() + 8);
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->setAccessibleName(QCoreApplication::translate("zorvan::teacher::Texts", "Примеры с ошибками"));
    // The stack holds both views; refresh decides which one is current.
    m_stack->addWidget(m_table);
    m_stack->addWidget(m_list);

    m_who->setAccessibleName(QCoreApplication::translate("zorvan::teacher::Texts", "Кто ошибся"));
    m_whoTitle->setWordWrap(true);
    m_whoTitle->setTextFormat(Qt::PlainText); // it shows problems as the journals give them
    m_whoTitle->setBuddy(m_who);
    auto *whoLayout = new QVBoxLayout;
    whoLayout->addWidget(m_whoTitle);
    whoLayout->addWidget(m_who);

    auto *middle = new QHBoxLayout;
    // The grid or list takes three parts of the width, the who-missed panel one.
    middle->addWidget(m_stack, 3);
    middle->addLayout(whoLayout, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_legend);
    layout->addLayout(middle, 1);

    // Changing exercise or pupil rebuilds everything through refresh.
    connect(m_exercise, &QComboBox::currentIndexChanged, this, &FactsView::refresh);
    connect(m_pupil, &QComboBox::currentIndexChanged, this, &FactsView::refresh);
    const auto chosen = [this](const QModelIndex &index) {
        // Invalid indexes, such as when the current cell is cleared, are ignored.
        if (index.isValid())
            cellChosen(index.row(), index.column());
    };
    connect(m_table->selectionModel(), &QItemSelectionModel::currentChanged, this, chosen);
    // clicked is connected as well as currentChanged, because clicking the cell that is already
    // current does not change the current cell, yet should show its pupils again.
    connect(m_table, &QTableView::clicked, this, chosen);
    connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                if (current.isValid())
                    listRowChosen(current.row());
            });
    // The first refresh runs with no records, showing an empty grid or list.
    refresh();
}

void FactsView::setRecords(const QList<records::TestRecord> *records, const QStringList &pupils)
{
    // Only the pointer is kept: the list must outlive this view, or be replaced here before it
    // goes.
    m_records = records;
    fillPupils(m_pupil, pupils, QCoreApplication::translate("zorvan::teacher::Texts", "весь класс"));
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
    // Every exercise was added in the constructor, so findData finds it; when the index actually
    // changes, currentIndexChanged triggers refresh.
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
    // An empty list stands in until setRecords gives one.
    static const QList<records::TestRecord> none;
    const records::Selection selection{exercise, chosenPupil(m_pupil), m_period};
    m_grid = records::factsGrid(m_records ? *m_records : none, exercise, selection);
    // Errors per answers apply only when a fluency exists and records::logsCover says the logs
    // cover this selection's tests.
    m_perAnswers = m_fluency && records::logsCover(*m_fluency, m_records ? *m_records : none, selection);
    QString summary = QCoreApplication::translate("zorvan::teacher::Texts", "Тестов: %1, ошибок в них: %2")
                          .arg(m_grid.tests)
                          .arg(m_grid.misses);
    // With 4 tests and 6 errors the summary starts «Тестов: 4, ошибок в них: 6»; it then adds
    // either the answer count from the logs or averagePerTenTests.
    if (m_perAnswers)
        summary += QCoreApplication::translate("zorvan::teacher::Texts",
                                               " из %1 ответов (по журналу ответов)")
                       .arg(answersInTests(*m_fluency, selection));
    else
        summary += records::averagePerTenTests(m_grid.misses, m_grid.tests);
    m_summary->setText(summary + u'.');
    // Any earlier choice no longer matches the new grid, so the who-missed panel is reset.
    m_who->clear();
    m_whoTitle->setText(QCoreApplication::translate(
        "zorvan::teacher::Texts", "Выберите клетку или пример, чтобы увидеть, кто ошибся."));

    // The blockers last to the end of refresh, so selection changes caused by swapping the view's
    // data cannot re-fill the panel just cleared.
    const QSignalBlocker tableBlocker(m_table->selectionModel());
    const QSignalBlocker listBlocker(m_list->selectionModel());
    // A grid with no rows means the exercise is shown as a list of problems.
    if (m_grid.rows == 0)
        showList();
    else
        showGrid();
}

void FactsView::showList()
{
    m_legend->setText(QCoreApplication::translate(
        "zorvan::teacher::Texts",
        "Примеры, в которых ошибались, — чаще всего первыми. Журналы хранят только "
        "ошибки, а не все заданные примеры."));
    m_stack->setCurrentWidget(m_list);
    // The list shows m_grid.listed in the order it comes.
    m_listModel->setProblems(m_grid.listed);
}

void FactsView::showGrid()
{
    const Exercise exercise = m_grid.exercise;
    m_legend->setText(records::gridLegend(exercise)
                      + QCoreApplication::translate("zorvan::teacher::Texts", "; чем темнее, тем чаще."));
    // This extra sentence appears only when cells count errors per answers.
    if (m_perAnswers)
        m_legend->setText(m_legend->text()
                          + QCoreApplication::translate(
                              "zorvan::teacher::Texts",
                              " Журнал ответов начат не позже первого теста, поэтому ошибки даны из "
                              "числа ответов на пример в тестах."));
    m_stack->setCurrentWidget(m_table);
    // The fluency goes to the model only in per-answers mode; otherwise it gets null.
    m_gridModel->setGrid(m_grid, m_perAnswers ? m_fluency.get() : nullptr, chosenPupil(m_pupil));
}

void FactsView::showWho(const records::Misses &misses, const QString &what)
{
    m_who->clear();
    // With no misses only the title changes, and the list stays empty.
    if (misses.count == 0) {
        m_whoTitle->setText(
            QCoreApplication::translate("zorvan::teacher::Texts", "В примере %1 никто не ошибся.").arg(what));
        return;
    }
    m_whoTitle->setText(
        QCoreApplication::translate("zorvan::teacher::Texts", "Кто ошибся в примере %1 (%2 р.):")
            .arg(what)
            .arg(misses.count));
    // Copies the pupil counts, then sorts by count, highest first; stable_sort keeps byPupil's
    // order among equal counts.
    QList<std::pair<QString, int>> who(misses.byPupil.keyValueBegin(), misses.byPupil.keyValueEnd());
    std::stable_sort(who.begin(), who.end(),
                     [](const auto &a, const auto &b) { return a.second > b.second; });
    for (const auto &[pupil, times] : who)
        m_who->addItem(QCoreApplication::translate("zorvan::teacher::Texts", "%1 — %2 р.")
                           .arg(records::shownPupil(pupil))
                           .arg(times));
}

void FactsView::cellChosen(int row, int column)
{
    // An empty grid, or a row or column past its size, shows nothing.
    if (m_grid.rows == 0 || row >= m_grid.rows || column >= m_grid.columns)
        return;
    // View positions are offsets from the first fact value: with firstRow 2 and firstColumn 2, the
    // cell at row 0, column 3 is fact (2, 5).
    const int rowValue = m_grid.firstRow + row;
    const int columnValue = m_grid.firstColumn + column;
    showWho(m_grid.cell(rowValue, columnValue),
            records::shownGridFact(m_grid.exercise, rowValue, columnValue));
}

void FactsView::listRowChosen(int row)
{
    // Rows past the listed problems are ignored.
    if (row >= m_grid.listed.size())
        return;
    const records::MissedProblem &problem = m_grid.listed.at(row);
    showWho(problem.misses, problem.text);
}

} // namespace zorvan::teacher
