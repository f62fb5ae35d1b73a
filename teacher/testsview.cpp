// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/testsview.h"
#include "drill/exercisecaption.h"

#include "records/wording.h"
#include "teacher/markcolours.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace zorvan::teacher {

void fillPupils(QComboBox *box, const QStringList &pupils, const QString &allText)
{
    // An empty box has nothing chosen yet, so there is no choice to carry over into the refilled
    // list.
    const std::optional<QString> chosen = box->count() > 0 ? chosenPupil(box) : std::nullopt;
    // Signals stay blocked while the box is cleared and refilled, so pupilChosen does not fire for
    // each passing index; callers such as setRecords apply the pupil filter themselves afterwards.
    const QSignalBlocker blocker(box);
    box->clear();
    // The "all" item carries no data, which is how chosenPupil tells it apart from a real pupil.
    if (!allText.isEmpty())
        box->addItem(allText);
    for (const QString &pupil : pupils)
        box->addItem(records::shownPupil(pupil), pupil);
    const int found = chosen ? box->findData(*chosen) : -1;
    // If the chosen pupil is no longer in the new list, findData gives -1 and the box falls back
    // to index 0, which is the "all" item when allText is given.
    box->setCurrentIndex(found >= 0 ? found : 0);
}

std::optional<QString> chosenPupil(const QComboBox *box)
{
    // Both the data-less "all" item and a box with no current item give an invalid QVariant, so
    // both yield no pupil.
    const QVariant data = box->currentData();
    if (!data.isValid())
        return std::nullopt;
    return data.toString();
}

TestsView::TestsView(QWidget *parent)
    : QWidget(parent), m_model(new records::TestsModel(this)), m_filter(new records::TestsFilter(this)),
      m_pupil(new QComboBox), m_exercise(new QComboBox), m_text(new QLineEdit), m_count(new QLabel),
      m_table(new QTableView)
{
    // Rows flow from the model through this filter, then through the mark colouring, to the table.
    m_filter->setSourceModel(m_model);

    auto *filters = new QHBoxLayout;
    auto *pupilLabel = new QLabel(QCoreApplication::translate("zorvan::teacher::Texts", "&Ученик:"));
    pupilLabel->setBuddy(m_pupil);
    m_pupil->setAccessibleName(QCoreApplication::translate("zorvan::teacher::Texts", "Ученик"));
    m_pupil->setMinimumContentsLength(16);
    // Until setRecords supplies pupils, the box holds only the "all" item.
    fillPupils(m_pupil, {}, QCoreApplication::translate("zorvan::teacher::Texts", "все ученики"));
    auto *exerciseLabel = new QLabel(QCoreApplication::translate("zorvan::teacher::Texts", "&Упражнение:"));
    exerciseLabel->setBuddy(m_exercise);
    m_exercise->setAccessibleName(QCoreApplication::translate("zorvan::teacher::Texts", "Упражнение"));
    // This first item has no data, so exerciseChosen turns it into no exercise filter.
    m_exercise->addItem(QCoreApplication::translate("zorvan::teacher::Texts", "все упражнения"));
    for (const Exercise exercise : allExercises)
        m_exercise->addItem(exerciseCaption(exercise), int(exercise));
    auto *textLabel = new QLabel(QCoreApplication::translate("zorvan::teacher::Texts", "&Найти:"));
    textLabel->setBuddy(m_text);
    m_text->setAccessibleName(QCoreApplication::translate("zorvan::teacher::Texts", "Найти в таблице"));
    m_text->setPlaceholderText(
        QCoreApplication::translate("zorvan::teacher::Texts", "имя, пример, дата, папка"));
    m_text->setClearButtonEnabled(true);
    filters->addWidget(pupilLabel);
    filters->addWidget(m_pupil);
    filters->addWidget(exerciseLabel);
    filters->addWidget(m_exercise);
    filters->addWidget(textLabel);
    filters->addWidget(m_text, 1);
    filters->addWidget(m_count);

    // The colouring model wraps the filter and is given the Mark column and MarkRole, so the table
    // shows only rows the filter lets through.
    auto *coloured = new MarkColouring(records::TestsModel::Mark, records::TestsModel::MarkRole, this);
    coloured->setSourceModel(m_filter);
    m_table->setModel(coloured);
    m_table->setSortingEnabled(true);
    m_table->sortByColumn(records::TestsModel::Date, Qt::AscendingOrder);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setAlternatingRowColors(true);
    m_table->setWordWrap(false);
    m_table->setAccessibleName(QCoreApplication::translate("zorvan::teacher::Texts", "Таблица тестов"));
    m_table->verticalHeader()->setVisible(false);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 8);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_table->horizontalHeader()->setStretchLastSection(true);
    // There is one starting width per column; the last column also stretches to fill the remaining
    // space.
    const std::array<int, records::TestsModel::ColumnCount> widths{90, 160, 170, 65, 80, 60, 65, 260, 200};
    for (int column = 0; column < records::TestsModel::ColumnCount; ++column)
        m_table->setColumnWidth(column, widths.at(std::size_t(column)));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(m_table);

    // The signals are connected only after the boxes are filled, so building the view triggers
    // none of these slots.
    connect(m_pupil, &QComboBox::currentIndexChanged, this, &TestsView::pupilChosen);
    connect(m_exercise, &QComboBox::currentIndexChanged, this, &TestsView::exerciseChosen);
    connect(m_text, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_filter->setText(text);
        updateCount();
    });
    // With no records loaded yet, the count starts at 0 of 0.
    updateCount();
}

void TestsView::setRecords(const QList<records::TestRecord> &records, const QStringList &pupils)
{
    fillPupils(m_pupil, pupils, QCoreApplication::translate("zorvan::teacher::Texts", "все ученики"));
    // The filter has to be set here because fillPupils blocked the box's signal, so pupilChosen
    // did not run.
    m_filter->setPupil(chosenPupil(m_pupil));
    m_model->setRecords(records);
    updateCount();
}

void TestsView::setPeriod(const records::Period &period)
{
    m_filter->setPeriod(period);
    updateCount();
}

void TestsView::pupilChosen()
{
    m_filter->setPupil(chosenPupil(m_pupil));
    updateCount();
}

void TestsView::exerciseChosen()
{
    const QVariant data = m_exercise->currentData();
    // An item without data ("all exercises") clears the exercise filter.
    m_filter->setExercise(data.isValid() ? std::optional<Exercise>(Exercise(data.toInt())) : std::nullopt);
    updateCount();
}

void TestsView::updateCount()
{
    // The first number is the rows that pass every filter, the second is all loaded records, for
    // example 12 out of 300.
    m_count->setText(QCoreApplication::translate("zorvan::teacher::Texts", "Тестов: %1 из %2")
                         .arg(m_filter->rowCount())
                         .arg(m_model->rowCount()));
}

} // namespace zorvan::teacher
