// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/fluencyview.h"

#include "gui/statuscolours.h"
#include "teacher/testsview.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace zorvan::teacher {

FluencyView::FluencyView(QWidget *parent)
    : QWidget(parent), m_model(new records::FluencyModel(this)), m_exercise(new QComboBox),
      m_pupil(new QComboBox), m_threshold(new QComboBox), m_summary(new QLabel), m_legend(new QLabel),
      m_table(new QTableView), m_whoTitle(new QLabel), m_who(new QListWidget)
{
    auto *top = new QHBoxLayout;
    auto *exerciseLabel = new QLabel(QCoreApplication::translate("zorvan::teacher::Texts", "&Упражнение:"));
    exerciseLabel->setBuddy(m_exercise);
    m_exercise->setObjectName(QStringLiteral("fluencyExercise"));
    m_exercise->setAccessibleName(QCoreApplication::translate("zorvan::teacher::Texts", "Упражнение"));
    for (const Exercise exercise : allExercises)
        m_exercise->addItem(definition(exercise).caption, int(exercise));
    auto *pupilLabel = new QLabel(QCoreApplication::translate("zorvan::teacher::Texts", "У&ченик:"));
    pupilLabel->setBuddy(m_pupil);
    m_pupil->setObjectName(QStringLiteral("fluencyPupil"));
    m_pupil->setAccessibleName(
        QCoreApplication::translate("zorvan::teacher::Texts", "Ученик или весь класс"));
    m_pupil->setMinimumContentsLength(16);
    fillPupils(m_pupil, {}, QCoreApplication::translate("zorvan::teacher::Texts", "весь класс"));
    auto *thresholdLabel = new QLabel(
        QCoreApplication::translate("zorvan::teacher::Texts", "&Наизусть — быстрее:"));
    thresholdLabel->setBuddy(m_threshold);
    m_threshold->setObjectName(QStringLiteral("fluencyThreshold"));
    m_threshold->setAccessibleName(
        QCoreApplication::translate("zorvan::teacher::Texts", "Порог «наизусть», секунд"));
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
    auto *colouring = new StatusColouring(this);
    colouring->setSourceModel(m_model);
    m_table->setModel(colouring);
    m_table->setObjectName(QStringLiteral("fluencyGrid"));
    m_table->setAccessibleName(QCoreApplication::translate("zorvan::teacher::Texts", "Сетка беглости"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setWordWrap(true);

    m_who->setObjectName(QStringLiteral("fluencyWho"));
    m_who->setAccessibleName(QCoreApplication::translate("zorvan::teacher::Texts", "Ученики и их ответы"));
    m_who->setWordWrap(true);
    m_who->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_whoTitle->setWordWrap(true);
    m_whoTitle->setTextFormat(Qt::PlainText);
    m_whoTitle->setBuddy(m_who);
    auto *whoLayout = new QVBoxLayout;
    whoLayout->addWidget(m_whoTitle);
    whoLayout->addWidget(m_who);

    auto *middle = new QHBoxLayout;
    middle->addWidget(m_table, 3);
    middle->addLayout(whoLayout, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_legend);
    layout->addLayout(middle, 1);

    connect(m_exercise, &QComboBox::currentIndexChanged, this, &FluencyView::refresh);
    connect(m_pupil, &QComboBox::currentIndexChanged, this, &FluencyView::refresh);
    connect(m_threshold, &QComboBox::currentIndexChanged, this, [this] {
        refresh();
        Q_EMIT thresholdChanged(m_threshold->currentData().toInt());
    });
    // The mouse or the arrow keys.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) {
                if (current.isValid())
                    showWho(current);
            });
    connect(m_table, &QTableView::clicked, this, &FluencyView::showWho);
    refresh();
}

void FluencyView::setFluency(std::shared_ptr<const records::Fluency> fluency)
{
    const QStringList pupils = fluency ? fluency->pupils() : QStringList();
    m_model->setFluency(std::move(fluency));
    {
        const QSignalBlocker blocker(m_pupil);
        fillPupils(m_pupil, pupils, QCoreApplication::translate("zorvan::teacher::Texts", "весь класс"));
    }
    refresh();
}

void FluencyView::setThreshold(int thresholdMs)
{
    const int index = m_threshold->findData(thresholdMs);
    if (index >= 0)
        m_threshold->setCurrentIndex(index);
}

void FluencyView::chooseExercise(Exercise exercise)
{
    m_exercise->setCurrentIndex(m_exercise->findData(int(exercise)));
}

void FluencyView::refresh()
{
    m_model->setExercise(Exercise(m_exercise->currentData().toInt()));
    m_model->setPupil(chosenPupil(m_pupil));
    m_model->setThreshold(m_threshold->currentData().toInt());

    m_legend->setText(m_model->legend());

    m_summary->setText(m_model->pupil() ? m_model->fluentText() : QString());

    const bool grid = m_model->isGrid();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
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
    const QModelIndex cell = m_model->index(index.row(), m_model->isGrid() ? index.column() : 0);
    const QString fact = cell.data().toString().section(u'\n', 0, 0);
    const QList<records::PupilFact> pupils = m_model->pupilsOf(cell);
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

} // namespace zorvan::teacher
