// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/fluencymodel.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QListWidget;
class QTableView;

namespace zorvan::teacher {

// «Беглость»: which facts are known by heart, from the answer logs, for the
// class or one pupil over the period: the grid of a table or the list of
// sums, each fact coloured by its status and showing the median time to
// Enter. Choosing a cell lists the pupils who answered it. The threshold
// is chosen above the grid.
class FluencyView final : public QWidget
{
    Q_OBJECT

public:
    explicit FluencyView(QWidget *parent = nullptr);

    void setFluency(std::shared_ptr<const records::Fluency> fluency);
    void setThreshold(int thresholdMs);
    void chooseExercise(Exercise exercise);

    const records::FluencyModel &model() const { return *m_model; }

Q_SIGNALS:
    void thresholdChanged(int thresholdMs);

private:
    void refresh();
    void showWho(const QModelIndex &index);

    records::FluencyModel *m_model;
    QComboBox *m_exercise;
    QComboBox *m_pupil;
    QComboBox *m_threshold;
    QLabel *m_summary;
    QLabel *m_legend;
    QTableView *m_table;
    QLabel *m_whoTitle;
    QListWidget *m_who;
};

} // namespace zorvan::teacher
