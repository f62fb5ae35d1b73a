// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/testsmodel.h"
#include "teacher/journalview.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;

namespace zorvan::teacher {

class ClassData;

// Filters above the table of tests: pupil, exercise and a text to find;
// the period is the class data's. On paper: the whole report.
class TestsView final : public JournalView
{
    Q_OBJECT

public:
    explicit TestsView(const ClassData &data, QWidget *parent = nullptr);

    void addToReport(Report &report) const override;

    QTableView *table() const { return m_table; }
    QComboBox *pupilFilter() const { return m_pupil; }
    QComboBox *exerciseFilter() const { return m_exercise; }
    QLineEdit *textFilter() const { return m_text; }
    const records::TestsFilter &filter() const { return *m_filter; }

private:
    void showRecords();
    void pupilChosen();
    void exerciseChosen();
    void updateCount();

    const ClassData &m_data;
    records::TestsModel *m_model;
    records::TestsFilter *m_filter;
    QComboBox *m_pupil;
    QComboBox *m_exercise;
    QLineEdit *m_text;
    QLabel *m_count;
    QTableView *m_table;
};

// A combo box of pupils, "all" first; keeps its choice while the list changes.
void fillPupils(QComboBox *box, const QStringList &pupils, const QString &allText);
// The pupil a box of fillPupils() has chosen; nothing for "all".
std::optional<QString> chosenPupil(const QComboBox *box);

} // namespace zorvan::teacher
