// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/fluencyview.h"
#include "drill/exercisecaption.h"

#include "gui/statuscolours.h"
#include "records/assignment.h"
#include "teacher/assigndialog.h"
#include "teacher/testsview.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace zorvan::teacher {

namespace {

// The frame around an assigned fact's cell: a colour none of the statuses
// has, over the status's own.
const QColor assignmentFrame(0x15, 0x65, 0xC0);

class AssignedFrame final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The default painting comes first, so the frame lies over the status colour; only cells whose
    // AssignedRole is true get the frame.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        if (!index.data(records::FluencyModel::AssignedRole).toBool())
            return;
        // Saving and restoring keeps the pen and brush changes from reaching whatever the view
        // paints next.
        painter->save();
        QPen pen(assignmentFrame, 3);
        // A miter join keeps the frame's corners square instead of bevelled.
        pen.setJoinStyle(Qt::MiterJoin);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        // The rectangle is pulled in by half the 3-pixel pen on each side, so the whole stroke
        // falls inside the cell: for a cell from 0 to 40 the path runs from 1.5 to 38.5 and the
        // stroke covers 0 to 40 without reaching the neighbours.
        painter->drawRect(QRectF(option.rect).adjusted(1.5, 1.5, -1.5, -1.5));
        painter->restore();
    }
};

} // namespace

// Builds the widgets and fills the three combo boxes before connecting them, so filling them calls
// no refresh; the last refresh then hands the first choices to the model.
FluencyView::FluencyView(QWidget *parent)
    : QWidget(parent), m_model(new records::FluencyModel(this)), m_exercise(new QComboBox),
      m_pupil(new QComboBox), m_threshold(new QComboBox), m_summary(new QLabel), m_legend(new QLabel),
      m_table(new QTableView), m_whoTitle(new QLabel), m_who(new QListWidget), m_assignment(new QLabel),
      m_assign(new QPushButton), m_unassign(new QPushButton), m_assignedTitle(new QLabel),
      m_assigned(new QListWidget)
{
    auto *top = new QHBoxLayout;
    auto *exerciseLabel = new QLabel(QCoreApplication::translate("zorvan::teacher::Texts", "&Упражнение:"));
    exerciseLabel->setBuddy(m_exercise);
    m_exercise->setObjectName(QStringLiteral("fluencyExercise"));
    m_exercise->setAccessibleName(QCoreApplication::translate("zorvan::teacher::Texts", "Упражнение"));
    // Each exercise's number is kept as item data: refresh reads it back with currentData, and
    // chooseExercise finds it with findData.
    for (const Exercise exercise : allExercises)
        m_exercise->addItem(exerciseCaption(exercise), int(exercise));
    auto *pupilLabel = new QLabel(QCoreApplication::translate("zorvan::teacher::Texts", "У&ченик:"));
    pupilLabel->setBuddy(m_pupil);
    m_pupil->setObjectName(QStringLiteral("fluencyPupil"));
    m_pupil->setAccessibleName(
        QCoreApplication::translate("zorvan::teacher::Texts", "Ученик или весь класс"));
    m_pupil->setMinimumContentsLength(16);
    // Only the whole-class entry is there at first, as no fluency is known yet; setFluency fills
    // the list again with the pupils.
    fillPupils(m_pupil, {}, QCoreApplication::translate("zorvan::teacher::Texts", "весь класс"));
    auto *thresholdLabel = new QLabel(
        QCoreApplication::translate("zorvan::teacher::Texts", "&Наизусть — быстрее:"));
    thresholdLabel->setBuddy(m_threshold);
    m_threshold->setObjectName(QStringLiteral("fluencyThreshold"));
    m_threshold->setAccessibleName(
        QCoreApplication::translate("zorvan::teacher::Texts", "Порог «наизусть», секунд"));
    // The data holds milliseconds and the text whole seconds, by integer division: 3000 shows as
    // "3 с", while 2500 would also show as "2 с".
    for (const int threshold : records::fluencyThresholds)
        m_threshold->addItem(
            QCoreApplication::translate("zorvan::teacher::Texts", "%1 с").arg(threshold / 1000), threshold);
    m_summary->setObjectName(QStringLiteral("fluencySummary"));
    top->addWidget(exerciseLabel);
    top->addWidget(m_exercise);
    top->addWidget(pupilLabel);
    top->addWidget(m_pupil);
    top->addWidget(thresholdLabel);
    top->addWidget(m_threshold);
    top->addWidget(m_summary, 1);

    m_legend->setWordWrap(true);
    // The table sees the model through StatusColouring, so the indexes it reports belong to that
    // proxy; showWho and chosenItems take only their row and column over to m_model.
    auto *colouring = new StatusColouring(this);
    colouring->setSourceModel(m_model);
    m_table->setModel(colouring);
    m_table->setObjectName(QStringLiteral("fluencyGrid"));
    m_table->setAccessibleName(QCoreApplication::translate("zorvan::teacher::Texts", "Сетка беглости"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows, columns and cells for an assignment: the headers, Shift and Ctrl.
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The delegate is parented to the table and goes with it.
    m_table->setItemDelegate(new AssignedFrame(m_table));
    m_table->setWordWrap(true);

    m_assignment->setObjectName(QStringLiteral("fluencyAssignment"));
    m_assignment->setWordWrap(true);
    m_assignment->setTextFormat(Qt::PlainText);
    m_assign->setObjectName(QStringLiteral("fluencyAssign"));
    m_assign->setText(QCoreApplication::translate("zorvan::teacher::Texts", "З&адать для повторения…"));
    m_assign->setAccessibleName(QCoreApplication::translate(
        "zorvan::teacher::Texts", "Задать выбранные примеры классу для повторения"));
    m_unassign->setObjectName(QStringLiteral("fluencyUnassign"));
    m_unassign->setText(QCoreApplication::translate("zorvan::teacher::Texts", "Сн&ять задание"));
    m_unassign->setAccessibleName(QCoreApplication::translate("zorvan::teacher::Texts", "Снять задание"));
    auto *assignmentBar = new QHBoxLayout;
    assignmentBar->addWidget(m_assignment, 1);
    assignmentBar->addWidget(m_assign);
    assignmentBar->addWidget(m_unassign);

    m_assigned->setObjectName(QStringLiteral("fluencyAssigned"));
    m_assigned->setAccessibleName(QCoreApplication::translate(
        "zorvan::teacher::Texts", "Задание: сколько примеров знает наизусть каждый ученик"));
    m_assigned->setWordWrap(true);
    m_assigned->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_assignedTitle->setText(QCoreApplication::translate("zorvan::teacher::Texts", "Задание по уч&еникам:"));
    m_assignedTitle->setBuddy(m_assigned);

    m_who->setObjectName(QStringLiteral("fluencyWho"));
    m_who->setAccessibleName(QCoreApplication::translate("zorvan::teacher::Texts", "Ученики и их ответы"));
    m_who->setWordWrap(true);
    m_who->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_whoTitle->setWordWrap(true);
    m_whoTitle->setTextFormat(Qt::PlainText);
    m_whoTitle->setBuddy(m_who);
    auto *whoLayout = new QVBoxLayout;
    whoLayout->addWidget(m_whoTitle);
    whoLayout->addWidget(m_who, 1);
    whoLayout->addWidget(m_assignedTitle);
    whoLayout->addWidget(m_assigned, 1);

    auto *middle = new QHBoxLayout;
    middle->addWidget(m_table, 3);
    middle->addLayout(whoLayout, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_legend);
    layout->addLayout(assignmentBar);
    layout->addLayout(middle, 1);

    connect(m_exercise, &QComboBox::currentIndexChanged, this, &FluencyView::refresh);
    connect(m_pupil, &QComboBox::currentIndexChanged, this, &FluencyView::refresh);
    // The threshold is announced in milliseconds only after refresh, so this view already shows
    // the new value when others hear of it.
    connect(m_threshold, &QComboBox::currentIndexChanged, this, [this] {
        refresh();
        Q_EMIT thresholdChanged(m_threshold->currentData().toInt());
    });
    // The mouse or the arrow keys.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) {
                // An invalid current index, as when the current cell is cleared, leaves the list
                // as refresh left it.
                if (current.isValid())
                    showWho(current);
            });
    // Clicking the cell that is already current does not change the current index, so only this
    // shows its pupils again after refresh has cleared the list.
    connect(m_table, &QTableView::clicked, this, &FluencyView::showWho);
    connect(m_assign, &QPushButton::clicked, this, &FluencyView::askAssignment);
    // Nothing (nullopt) asks for the assignment to be taken away.
    connect(m_unassign, &QPushButton::clicked, this, [this] { Q_EMIT assignRequested(std::nullopt); });
    refresh();
}

void FluencyView::setFluency(std::shared_ptr<const records::Fluency> fluency)
{
    // The pupils are taken before the move below, which leaves `fluency` empty.
    const QStringList pupils = fluency ? fluency->pupils() : QStringList();
    m_fluency = fluency;
    m_model->setFluency(std::move(fluency));
    {
        // Signals are blocked while the pupil list is refilled, so refresh runs once at the end
        // instead of on each change of index.
        const QSignalBlocker blocker(m_pupil);
        fillPupils(m_pupil, pupils, QCoreApplication::translate("zorvan::teacher::Texts", "весь класс"));
    }
    refresh();
}

// A value that none of the combo's items holds is ignored and the choice stays; a new index runs
// refresh and emits thresholdChanged through the connection.
void FluencyView::setThreshold(int thresholdMs)
{
    const int index = m_threshold->findData(thresholdMs);
    if (index >= 0)
        m_threshold->setCurrentIndex(index);
}

void FluencyView::chooseExercise(Exercise exercise)
{
    // An exercise not in the list gives -1, which leaves the combo with no current item.
    m_exercise->setCurrentIndex(m_exercise->findData(int(exercise)));
}

// Pushes the three choices into the model, then rebuilds everything that depends on them; the list
// of pupils is cleared because the cell it described may be gone.
void FluencyView::refresh()
{
    m_model->setExercise(Exercise(m_exercise->currentData().toInt()));
    m_model->setPupil(chosenPupil(m_pupil));
    m_model->setThreshold(m_threshold->currentData().toInt());

    m_legend->setText(m_model->legend());

    // The summary is shown only for one pupil (an empty pupil means the whole class); the count of
    // assigned facts known by heart is added after "; " when there is also an assignment.
    m_summary->setText(m_model->pupil() ? m_model->fluentText() : QString());
    if (m_model->pupil() && m_fluency && m_model->assignment())
        m_summary->setText(m_summary->text() + QStringLiteral("; ")
                           + records::assignedFluentText(records::assignedFluentCount(
                               *m_fluency, *m_model->pupil(), *m_model->assignment(), m_model->threshold())));
    // In the grid single cells are chosen, and whole rows or columns through the headers; in the
    // list each row is one sum, so whole rows are chosen.
    m_table->setSelectionBehavior(m_model->isGrid() ? QAbstractItemView::SelectItems
                                                    : QAbstractItemView::SelectRows);
    // Called here too, since the per-pupil counts depend on the threshold just set.
    showAssignment();

    const bool grid = m_model->isGrid();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Grid rows stretch to the table's height, like its columns; list rows keep one line of text
    // plus 8 pixels, e.g. 24 pixels for a 16-pixel font, and have no row header.
    m_table->verticalHeader()->setSectionResizeMode(grid ? QHeaderView::Stretch : QHeaderView::Fixed);
    m_table->verticalHeader()->setVisible(grid);
    if (!grid)
        m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 8);
    m_who->clear();
    m_whoTitle->setText(QCoreApplication::translate("zorvan::teacher::Texts",
                                                    "Выберите пример, чтобы увидеть ответы учеников."));
}

void FluencyView::showWho(const QModelIndex &index)
{
    m_who->clear();
    // In the list, every column of a row stands for the same sum, so column 0 is asked.
    const QModelIndex cell = m_model->index(index.row(), m_model->isGrid() ? index.column() : 0);
    // The fact's name is the first line of the cell's text: a text "A\nB" gives "A".
    const QString fact = cell.data().toString().section(u'\n', 0, 0);
    const QList<records::PupilFact> pupils = m_model->pupilsOf(cell);
    // When nobody answered, the title says so and the list stays empty.
    if (pupils.isEmpty()) {
        m_whoTitle->setText(
            QCoreApplication::translate("zorvan::teacher::Texts", "На пример %1 ответов нет.").arg(fact));
        return;
    }
    m_whoTitle->setText(
        QCoreApplication::translate("zorvan::teacher::Texts", "Ответы на пример %1:").arg(fact));
    for (const records::PupilFact &pupil : pupils)
        m_who->addItem(records::pupilFactText(pupil));
}

void FluencyView::setAssignment(const std::optional<files::Assignment> &assignment, const QString &problem)
{
    // The problem is kept for showAssignment, which shows it only when no assignment is in use.
    m_assignmentProblem = problem;
    m_model->setAssignment(assignment);
    // A full refresh rather than showAssignment alone, because the pupil's summary also counts the
    // assignment's facts.
    refresh();
}

void FluencyView::setAssignable(bool assignable)
{
    // Only the buttons depend on this, so showAssignment is enough.
    m_assignable = assignable;
    showAssignment();
}

void FluencyView::showAssignment()
{
    // The label shows the assignment, or else the problem that kept a file from being used, or
    // else how to set one.
    const std::optional<files::Assignment> &assignment = m_model->assignment();
    if (assignment)
        m_assignment->setText(
            QCoreApplication::translate("zorvan::teacher::Texts", "Задание для повторения: %1.")
                .arg(records::assignmentSummary(*assignment)));
    else if (!m_assignmentProblem.isEmpty())
        m_assignment->setText(
            QCoreApplication::translate("zorvan::teacher::Texts", "Задание не используется: %1")
                .arg(m_assignmentProblem));
    else
        m_assignment->setText(QCoreApplication::translate("zorvan::teacher::Texts",
                                                          "Задания для повторения нет. Выберите строки, "
                                                          "столбцы или клетки сетки и задайте их классу."));
    // Assigning needs a folder, whatever is chosen.
    m_assign->setEnabled(m_assignable);
    // A damaged file may be taken away too.
    m_unassign->setEnabled(m_assignable && (assignment || !m_assignmentProblem.isEmpty()));

    // The per-pupil list is rebuilt each time and shown only while there is an assignment; without
    // fluency it stays visible but empty.
    m_assigned->clear();
    m_assignedTitle->setVisible(assignment.has_value());
    m_assigned->setVisible(assignment.has_value());
    if (!assignment || !m_fluency)
        return;
    const QStringList pupils = m_fluency->pupils();
    // Each pupil of the fluency gets one line, "name — count", counted at the model's current
    // threshold.
    for (const QString &pupil : pupils) {
        const records::FluentCount count = records::assignedFluentCount(*m_fluency, pupil, *assignment,
                                                                        m_model->threshold());
        m_assigned->addItem(QStringLiteral("%1 — %2").arg(pupil, records::assignedFluentText(count)));
    }
}

QList<files::AssignmentItem> FluencyView::chosenItems() const
{
    QList<files::AssignmentItem> items;
    const QItemSelectionModel *selection = m_table->selectionModel();
    QModelIndexList chosen = selection->selectedIndexes();
    // Indexes sort by row, then column, so the items come in one order whatever order the cells
    // were clicked in.
    std::sort(chosen.begin(), chosen.end());
    const std::optional<files::TableGrid> grid = files::tableGrid(m_model->exercise());
    // Without a table grid the exercise is a list of sums: each chosen index becomes a Fact item
    // named by the fact text of column 0 in its row, and since row selection yields one index per
    // column, duplicates are dropped; a row of three columns gives one item.
    if (!grid) {
        for (const QModelIndex &index : std::as_const(chosen)) {
            files::AssignmentItem sum{
                files::AssignmentItem::Fact, 0, 0,
                m_model->index(index.row(), 0).data(records::FluencyModel::FactRole).toString()};
            if (!items.contains(sum))
                items.append(sum);
        }
        return items;
    }
    // In the grid, whole rows come first, then whole columns, then single cells; view positions
    // are shifted by the grid's first row and column, so view row 0 with firstRow 2 gives Row 2.
    QList<int> wholeRows;
    QList<int> wholeColumns;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        // With the root index, a row counts only when every cell of it is selected.
        if (selection->isRowSelected(row, {})) {
            wholeRows.append(row);
            items.append({files::AssignmentItem::Row, grid->firstRow + row, 0, {}});
        }
    }
    for (int column = 0; column < m_model->columnCount(); ++column) {
        if (selection->isColumnSelected(column, {})) {
            wholeColumns.append(column);
            items.append({files::AssignmentItem::Column, 0, grid->firstColumn + column, {}});
        }
    }
    for (const QModelIndex &index : std::as_const(chosen)) {
        // A cell inside a chosen whole row or column is already covered and is left out, as is a
        // cell where a chosen row and a chosen column cross.
        if (!wholeRows.contains(index.row()) && !wholeColumns.contains(index.column()))
            items.append({files::AssignmentItem::Fact,
                          grid->firstRow + index.row(),
                          grid->firstColumn + index.column(),
                          {}});
    }
    return items;
}

void FluencyView::askAssignment()
{
    // The dialog opens with what is chosen, or else with the assignment as it is.
    QList<files::AssignmentItem> items = chosenItems();
    const std::optional<files::Assignment> &current = m_model->assignment();
    // The current assignment is offered only when it is for the exercise shown; otherwise the
    // dialog opens with nothing chosen.
    if (items.isEmpty() && current && current->exercise == m_model->exercise())
        items = current->items;
    // The default last day comes from setToday's date, or from the system's date when none was
    // set.
    auto *dialog = new AssignDialog(m_model->exercise(), items,
                                    m_today.isValid() ? m_today : QDate::currentDate(), this);
    // open() returns at once, and the dialog deletes itself once closed; the assignment is read in
    // the accepted handler and sent on as a request, which the window carries out.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this,
            [this, dialog] { Q_EMIT assignRequested(dialog->assignment()); });
    dialog->open();
}

} // namespace zorvan::teacher
