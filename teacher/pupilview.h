// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/fluency.h"
#include "records/missedmodel.h"
#include "records/summaries.h"

#include "teacher/journalview.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

namespace zorvan::teacher {

class ClassData;
class MarksChartView;

// One pupil: marks over time per exercise, average mark and time, the
// facts known by heart, the facts missed most, and the practice sheet of
// those mistakes, with the pupil's «наизусть N из M» from the answer logs.
// On paper: the pupil's page.
class PupilView final : public JournalView
{
    Q_OBJECT

public:
    explicit PupilView(const ClassData &data, QWidget *parent = nullptr);

    void choosePupil(const QString &pupil);
    void addToReport(Report &report) const override;

    std::optional<QString> pupil() const;
    Exercise sheetExercise() const;
    const records::PupilSummary &summary() const { return m_summary; }
    QComboBox *pupilBox() const { return m_pupil; }
    QTableView *missedTable() const { return m_missed; }
    QLabel *figures() const { return m_figures; }
    MarksChartView *marksChart() const { return m_chart; }

Q_SIGNALS:
    void printSheetRequested();
    void sheetPdfRequested();

private:
    void refresh();

    const ClassData &m_data;
    records::PupilSummary m_summary;
    QComboBox *m_pupil;
    QLabel *m_figures;
    MarksChartView *m_chart;
    records::MissedProblemsModel *m_missedModel;
    QTableView *m_missed;
    QComboBox *m_sheetExercise;
    QPushButton *m_printSheet;
    QPushButton *m_sheetPdf;
};

} // namespace zorvan::teacher
