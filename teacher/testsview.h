// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/testsmodel.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;

namespace zorvan::teacher {

// Filters above the table of tests: pupil, exercise and a text to find;
// the period comes from the window.
class TestsView final : public QWidget
{
    Q_OBJECT

public:
    explicit TestsView(QWidget *parent = nullptr);

    void setRecords(const QList<records::TestRecord> &records, const QStringList &pupils);
    void setPeriod(const records::Period &period);

    QTableView *table() const { return m_table; }
    QComboBox *pupilFilter() const { return m_pupil; }
    QComboBox *exerciseFilter() const { return m_exercise; }
    QLineEdit *textFilter() const { return m_text; }
    const records::TestsFilter &filter() const { return *m_filter; }

private:
    void pupilChosen();
    void exerciseChosen();
    void updateCount();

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
