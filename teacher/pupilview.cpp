// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/pupilview.h"

#include "drill/exercisecaption.h"
#include "records/fluencymodel.h"
#include "records/practicesheet.h"
#include "records/wording.h"
#include "teacher/classdata.h"
#include "teacher/markschart.h"
#include "teacher/reports.h"
#include "teacher/testsview.h"
#include "teacher/texts.h"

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

// Builds the whole view, wires it to the class data, then fills the pupil box and calls refresh(),
// so the figures, chart and missed table hold the first pupil's data before any signal arrives.
PupilView::PupilView(const ClassData &data, QWidget *parent)
    : JournalView(parent), m_data(data), m_pupil(new QComboBox), m_figures(new QLabel),
      m_chart(new MarksChartView), m_missedModel(new records::MissedProblemsModel(this)),
      m_missed(new QTableView), m_sheetExercise(new QComboBox),
      m_printSheet(new QPushButton(Texts::tr("&Печать листа…"))),
      m_sheetPdf(new QPushButton(Texts::tr("Лист в PD&F…")))
{
    // The top row holds the labelled pupil box and the figures label, which takes all the spare
    // width (stretch 1).
    auto *top = new QHBoxLayout;
    auto *pupilLabel = new QLabel(Texts::tr("&Ученик:"));
    // The buddy ties the label's &-shortcut to the pupil box, so the underlined letter focuses the
    // box.
    pupilLabel->setBuddy(m_pupil);
    m_pupil->setAccessibleName(Texts::tr("Ученик"));
    m_pupil->setMinimumContentsLength(20);
    top->addWidget(pupilLabel);
    top->addWidget(m_pupil);
    top->addWidget(m_figures, 1);

    m_chart->setMinimumHeight(260);

    m_missed->setModel(m_missedModel);
    // The missed table shows one pupil's summary only, so the model's column of pupils would say
    // nothing new and is hidden.
    m_missed->hideColumn(records::MissedProblemsModel::Pupils);
    m_missed->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_missed->verticalHeader()->setVisible(false);
    using Column = records::MissedProblemsModel::Column;
    m_missed->horizontalHeader()->setSectionResizeMode(Column::Problem, QHeaderView::ResizeToContents);
    m_missed->horizontalHeader()->setSectionResizeMode(Column::ExerciseColumn, QHeaderView::Stretch);
    m_missed->horizontalHeader()->setSectionResizeMode(Column::Misses, QHeaderView::ResizeToContents);
    // Row height follows the font plus 6 pixels of padding rather than the style's default, so
    // rows grow with a larger font.
    m_missed->verticalHeader()->setDefaultSectionSize(m_missed->fontMetrics().height() + 6);
    m_missed->setAccessibleName(Texts::tr("Чаще всего ошибки в примерах"));

    auto *missedBox = new QGroupBox(Texts::tr("Чаще всего ошибки в примерах"));
    auto *missedLayout = new QVBoxLayout(missedBox);
    missedLayout->addWidget(m_missed);

    auto *sheetBox = new QGroupBox(
        Texts::tr("Лист для тренировки: %1 примеров с ответами на обороте").arg(records::practiceSheetSize));
    auto *sheetLayout = new QHBoxLayout(sheetBox);
    auto *sheetLabel = new QLabel(Texts::tr("У&пражнение:"));
    sheetLabel->setBuddy(m_sheetExercise);
    m_sheetExercise->setAccessibleName(Texts::tr("Упражнение листа для тренировки"));
    // Each item carries its exercise as an int in its data, and sheetExercise() casts that back,
    // so the item order does not matter.
    for (const Exercise exercise : allExercises)
        m_sheetExercise->addItem(exerciseCaption(exercise), int(exercise));
    m_printSheet->setAccessibleName(Texts::tr("Печать листа для тренировки"));
    m_sheetPdf->setAccessibleName(Texts::tr("Сохранить лист для тренировки в PDF"));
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
    // The missed table and the sheet column share the bottom row equally; the stretch in the right
    // column keeps the sheet box at its top.
    bottom->addLayout(right, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    // The chart gets three parts of the spare height and the bottom row two.
    layout->addWidget(m_chart, 3);
    layout->addLayout(bottom, 2);

    // Every change of the current pupil, whether by the user or by choosePupil(), rebuilds the
    // summary.
    connect(m_pupil, &QComboBox::currentIndexChanged, this, &PupilView::refresh);
    // The buttons only signal; whoever listens reads pupil() and sheetExercise() to make the
    // sheet.
    connect(m_printSheet, &QPushButton::clicked, this, &PupilView::printSheetRequested);
    connect(m_sheetPdf, &QPushButton::clicked, this, &PupilView::sheetPdfRequested);
    // A new list of pupils keeps the one chosen, without a word from the box.
    connect(&m_data, &ClassData::recordsChanged, this, [this] {
        // Because the box stays silent here, refresh() is called by hand so the new records reach
        // the figures.
        fillPupils(m_pupil, m_data.pupils(), QString());
        refresh();
    });
    // These changes leave the list of pupils alone and only need the summary and figures rebuilt.
    for (const auto changed :
         {&ClassData::periodChanged, &ClassData::fluencyChanged, &ClassData::thresholdChanged})
        connect(&m_data, changed, this, &PupilView::refresh);
    fillPupils(m_pupil, m_data.pupils(), QString());
    refresh();
}

void PupilView::choosePupil(const QString &pupil)
{
    // The pupil is matched against each item's data, not its shown text; a pupil not in the box
    // leaves the current choice as it was.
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

void PupilView::addToReport(Report &report) const
{
    // The page is made from the summary cached by the last refresh(), so it matches what the
    // window shows.
    report.addPupilPage(m_summary);
}

void PupilView::refresh()
{
    const std::optional<QString> pupil = chosenPupil(m_pupil);
    // Without a pupil the summary is default-constructed, so the chart and missed table are
    // emptied too.
    m_summary = pupil ? records::pupilSummary(m_data.records(), *pupil, m_data.period())
                      : records::PupilSummary{};
    // The practice sheet belongs to one pupil, so both sheet buttons are off when none is chosen.
    m_printSheet->setEnabled(pupil.has_value());
    m_sheetPdf->setEnabled(pupil.has_value());
    if (!pupil)
        m_figures->setText(Texts::tr("Учеников нет: откройте папку с журналами."));
    else {
        // With no tests there is no time to average, so a dash stands in; for example tests 0
        // shows "—" whatever averageSeconds holds.
        QString figures = Texts::tr("Тестов: %1.   Средняя оценка: %2.   Среднее время: %3.")
                              .arg(m_summary.tests)
                              .arg(records::averageText(m_summary.averageMark),
                                   m_summary.tests > 0 ? records::durationText(m_summary.averageSeconds)
                                                       : QStringLiteral("—"));
        // The fluency line is added only when answer logs are loaded and give text for this pupil;
        // it goes on a second line ending in a full stop.
        const QString fluent = m_data.fluency()
            ? records::pupilFluencyText(*m_data.fluency(), *pupil, m_data.threshold())
            : QString();
        if (!fluent.isEmpty())
            figures += u'\n' + fluent + u'.';
        m_figures->setText(figures);
    }
    m_chart->setChart(MarksChart(m_summary));

    // The table lists the summary's most-missed problems in the order the summary holds them.
    m_missedModel->setProblems(m_summary.mostMissed);
}

} // namespace zorvan::teacher
