// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/facts.h"
#include "records/factsgridmodel.h"
#include "records/fluency.h"
#include "records/missedmodel.h"

#include "teacher/journalview.h"

class QComboBox;
class QLabel;
class QListWidget;
class QStackedWidget;
class QTableView;

namespace zorvan::teacher {

class ClassData;

// The facts missed, for the class or one pupil over the period: a grid
// for the two tables, coloured by how often each fact was missed, and a
// list of problems for the sums. Choosing a cell lists who missed it.
// Where the answer logs cover the tests shown, each cell gives its errors
// per answers in tests rather than per 10 tests (records::logsCover). On
// paper: the grid or the list as shown.
class FactsView final : public JournalView
{
    Q_OBJECT

public:
    explicit FactsView(const ClassData &data, QWidget *parent = nullptr);

    void chooseExercise(Exercise exercise);
    void addToReport(Report &report) const override;

    Exercise exercise() const;
    std::optional<QString> pupil() const;
    const records::FactsGrid &grid() const { return m_grid; }
    // Whether the cells give errors per answers.
    bool perAnswers() const { return m_perAnswers; }
    QTableView *gridTable() const { return m_table; }
    QTableView *problemList() const { return m_list; }
    QListWidget *whoMissed() const { return m_who; }
    QComboBox *pupilBox() const { return m_pupil; }

private:
    void refresh();
    void showList();
    void showGrid();
    void showWho(const records::Misses &misses, const QString &what);
    void cellChosen(int row, int column);
    void listRowChosen(int row);

    const ClassData &m_data;
    bool m_perAnswers = false;
    records::FactsGrid m_grid;
    QComboBox *m_exercise;
    QComboBox *m_pupil;
    QLabel *m_summary;
    QLabel *m_legend;
    QStackedWidget *m_stack;
    records::FactsGridModel *m_gridModel;
    QTableView *m_table;
    records::MissedProblemsModel *m_listModel;
    QTableView *m_list;
    QLabel *m_whoTitle;
    QListWidget *m_who;
};

} // namespace zorvan::teacher
