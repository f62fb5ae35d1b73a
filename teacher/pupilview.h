// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/fluency.h"
#include "records/missedmodel.h"
#include "records/summaries.h"

#include <memory>

#include <QWidget>

class QChartView;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

namespace zorvan::teacher {

// One pupil: marks over time per exercise, average mark and time, the
// facts known by heart, the facts missed most, and the practice sheet of
// those mistakes.
class PupilView final : public QWidget
{
    Q_OBJECT

public:
    explicit PupilView(QWidget *parent = nullptr);

    void setRecords(const QList<records::TestRecord> *records, const QStringList &pupils);
    void setPeriod(const records::Period &period);
    // The answer logs' fluency, for the pupil's «наизусть N из M».
    void setFluency(std::shared_ptr<const records::Fluency> fluency, int thresholdMs);
    void choosePupil(const QString &pupil);

    std::optional<QString> pupil() const;
    Exercise sheetExercise() const;
    const records::PupilSummary &summary() const { return m_summary; }
    QComboBox *pupilBox() const { return m_pupil; }
    QTableView *missedTable() const { return m_missed; }
    QLabel *figures() const { return m_figures; }

Q_SIGNALS:
    void printSheetRequested();
    void sheetPdfRequested();

private:
    void refresh();

    const QList<records::TestRecord> *m_records = nullptr;
    records::Period m_period;
    std::shared_ptr<const records::Fluency> m_fluency;
    int m_thresholdMs = records::defaultFluencyThreshold;
    records::PupilSummary m_summary;
    QComboBox *m_pupil;
    QLabel *m_figures;
    QChartView *m_chart;
    records::MissedProblemsModel *m_missedModel;
    QTableView *m_missed;
    QComboBox *m_sheetExercise;
    QPushButton *m_printSheet;
    QPushButton *m_sheetPdf;
};

} // namespace zorvan::teacher
