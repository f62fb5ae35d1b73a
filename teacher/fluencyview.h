// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "files/assignment.h"
#include "records/fluencymodel.h"
#include "teacher/journalview.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableView;

namespace zorvan::teacher {

class ClassData;

// «Беглость»: which facts are known by heart, from the answer logs, for the
// class or one pupil over the period: the grid of a table or the list of
// sums, each fact coloured by its status and showing the median time to
// Enter. Choosing a cell lists the pupils who answered it. The threshold
// is chosen above the grid, for the class data and so for every view. On
// paper: the grid or the list as shown.
//
// The teacher's assignment: rows, columns or cells chosen in the grid (or
// sums in the list) are set for the class with «Задать для повторения…»,
// which asks for the last day; «Снять задание» takes it away. The view
// only asks (assignRequested()); the window writes the file, and the
// assignment read back comes with the class data. Its facts are framed in the
// grid, and a list says how many of them each pupil knows by heart.
class FluencyView final : public JournalView
{
    Q_OBJECT

public:
    explicit FluencyView(ClassData &data, QWidget *parent = nullptr);

    void chooseExercise(Exercise exercise);
    // Whether there is a folder to set an assignment in.
    void setAssignable(bool assignable);
    // The rows, columns and cells chosen, as the assignment names them.
    QList<files::AssignmentItem> chosenItems() const;
    // Today, for the last day's default; the system's date unless set.
    void setToday(const QDate &today) { m_today = today; }

    const records::FluencyModel &model() const { return *m_model; }
    void addToReport(Report &report) const override;

Q_SIGNALS:
    // Set this assignment, or take the assignment away (nothing).
    void assignRequested(const std::optional<files::Assignment> &assignment);

private:
    void showFluency();
    void showThreshold();
    void refresh();
    void showWho(const QModelIndex &index);
    void showAssignment();
    void askAssignment();

    ClassData &m_data;
    records::FluencyModel *m_model;
    QComboBox *m_exercise;
    QComboBox *m_pupil;
    QComboBox *m_threshold;
    QLabel *m_summary;
    QLabel *m_legend;
    QTableView *m_table;
    QLabel *m_whoTitle;
    QListWidget *m_who;
    QLabel *m_assignment;
    QPushButton *m_assign;
    QPushButton *m_unassign;
    QLabel *m_assignedTitle;
    QListWidget *m_assigned;
    bool m_assignable = false;
    QDate m_today;
};

} // namespace zorvan::teacher
