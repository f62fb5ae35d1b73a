// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/pupilview.h"
#include "drill/exercisecaption.h"

#include "records/fluencymodel.h"

#include "records/practicesheet.h"
#include "records/wording.h"
#include "teacher/markschart.h"
#include "teacher/testsview.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace zorvan::teacher {

PupilView::PupilView(QWidget *parent)
    : QWidget(parent), m_pupil(new QComboBox), m_figures(new QLabel), m_chart(new QChartView),
      m_missedModel(new records::MissedProblemsModel(this)), m_missed(new QTableView),
      m_sheetExercise(new QComboBox),
      m_printSheet(new QPushButton(QCoreApplication::translate("zorvan::teacher::Texts", "&Печать листа…"))),
      m_sheetPdf(new QPushButton(QCoreApplication::translate("zorvan::teacher::Texts", "Лист в PD&F…")))
{
    auto *top = new QHBoxLayout;
    auto *pupilLabel = new QLabel(QCoreApplication::translate("zorvan::teacher::Texts", "&Ученик:"));
    pupilLabel->setBuddy(m_pupil);
    m_pupil->setAccessibleName(QCoreApplication::translate("zorvan::teacher::Texts", "Ученик"));
    m_pupil->setMinimumContentsLength(20);
    top->addWidget(pupilLabel);
    top->addWidget(m_pupil);
    top->addWidget(m_figures, 1);

    m_chart->setRenderHint(QPainter::Antialiasing);
    m_chart->setMinimumHeight(260);
    m_chart->setAccessibleName(QCoreApplication::translate("zorvan::teacher::Texts", "График оценок"));
    m_chart->setFocusPolicy(Qt::NoFocus);

    m_missed->setModel(m_missedModel);
    m_missed->hideColumn(records::MissedProblemsModel::Pupils);
    m_missed->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_missed->verticalHeader()->setVisible(false);
    using Column = records::MissedProblemsModel::Column;
    m_missed->horizontalHeader()->setSectionResizeMode(Column::Problem, QHeaderView::ResizeToContents);
    m_missed->horizontalHeader()->setSectionResizeMode(Column::ExerciseColumn, QHeaderView::Stretch);
    m_missed->horizontalHeader()->setSectionResizeMode(Column::Misses, QHeaderView::ResizeToContents);
    m_missed->verticalHeader()->setDefaultSectionSize(m_missed->fontMetrics().height() + 6);
    m_missed->setAccessibleName(
        QCoreApplication::translate("zorvan::teacher::Texts", "Чаще всего ошибки в примерах"));

    auto *missedBox = new QGroupBox(
        QCoreApplication::translate("zorvan::teacher::Texts", "Чаще всего ошибки в примерах"));
    auto *missedLayout = new QVBoxLayout(missedBox);
    missedLayout->addWidget(m_missed);

    auto *sheetBox = new QGroupBox(
        QCoreApplication::translate("zorvan::teacher::Texts",
                                    "Лист для тренировки: %1 примеров с ответами на обороте")
            .arg(records::practiceSheetSize));
    auto *sheetLayout = new QHBoxLayout(sheetBox);
    auto *sheetLabel = new QLabel(QCoreApplication::translate("zorvan::teacher::Texts", "У&пражнение:"));
    sheetLabel->setBuddy(m_sheetExercise);
    m_sheetExercise->setAccessibleName(
        QCoreApplication::translate("zorvan::teacher::Texts", "Упражнение листа для тренировки"));
    for (const Exercise exercise : allExercises)
        m_sheetExercise->addItem(exerciseCaption(exercise), int(exercise));
    m_printSheet->setAccessibleName(
        QCoreApplication::translate("zorvan::teacher::Texts", "Печать листа для тренировки"));
    m_sheetPdf->setAccessibleName(
        QCoreApplication::translate("zorvan::teacher::Texts", "Сохранить лист для тренировки в PDF"));
    sheetLayout->addWidget(sheetLabel);
    sheetLayout->addWidget(m_sheetExercise);
    sheetLayout->addWidget(m_printSheet);
    sheetLayout->addWidget(m_sheetPdf);
    sheetLayout->addStretch();

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(missedBox, 1);
    auto *right = new QVBoxLayout;
    right->addWidget(sheetBox);
    right->addStretch();
    bottom->addLayout(right, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_chart, 3);
    layout->addLayout(bottom, 2);

    connect(m_pupil, &QComboBox::currentIndexChanged, this, &PupilView::refresh);
    connect(m_printSheet, &QPushButton::clicked, this, &PupilView::printSheetRequested);
    connect(m_sheetPdf, &QPushButton::clicked, this, &PupilView::sheetPdfRequested);
    refresh();
}

void PupilView::setRecords(const QList<records::TestRecord> *records, const QStringList &pupils)
{
    m_records = records;
    fillPupils(m_pupil, pupils, QString());
    refresh();
}

void PupilView::setPeriod(const records::Period &period)
{
    m_period = period;
    refresh();
}

void PupilView::choosePupil(const QString &pupil)
{
    const int index = m_pupil->findData(pupil);
    if (index >= 0)
        m_pupil->setCurrentIndex(index);
}

std::optional<QString> PupilView::pupil() const
{
    return chosenPupil(m_pupil);
}

Exercise PupilView::sheetExercise() const
{
    return Exercise(m_sheetExercise->currentData().toInt());
}

void PupilView::setFluency(std::shared_ptr<const records::Fluency> fluency, int thresholdMs)
{
    m_fluency = std::move(fluency);
    m_thresholdMs = thresholdMs;
    refresh();
}

void PupilView::refresh()
{
    const std::optional<QString> pupil = chosenPupil(m_pupil);
    m_summary = pupil && m_records ? records::pupilSummary(*m_records, *pupil, m_period)
                                   : records::PupilSummary{};
    m_printSheet->setEnabled(pupil.has_value());
    m_sheetPdf->setEnabled(pupil.has_value());
    if (!pupil)
        m_figures->setText(QCoreApplication::translate("zorvan::teacher::Texts",
                                                       "Учеников нет: откройте папку с журналами."));
    else {
        QString figures = QCoreApplication::translate(
                              "zorvan::teacher::Texts",
                              "Тестов: %1.   Средняя оценка: %2.   Среднее время: %3.")
                              .arg(m_summary.tests)
                              .arg(records::averageText(m_summary.averageMark),
                                   m_summary.tests > 0 ? records::durationText(m_summary.averageSeconds)
                                                       : QStringLiteral("—"));
        const QString fluent = m_fluency ? records::pupilFluencyText(*m_fluency, *pupil, m_thresholdMs)
                                         : QString();
        if (!fluent.isEmpty())
            figures += u'\n' + fluent + u'.';
        m_figures->setText(figures);
    }
    QChart *old = m_chart->chart();
    m_chart->setChart(marksChart(m_summary));
    delete old;

    m_missedModel->setProblems(m_summary.mostMissed);
}

} // namespace zorvan::teacher
