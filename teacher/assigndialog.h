// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drill/exercise.h"
#include "files/assignment.h"

#include <QDialog>

class QDateEdit;
class QLabel;
class QLineEdit;

namespace zorvan::teacher {

// «Задать для повторения»: the facts the class practises, as the facts
// line of the assignment file writes them ("×6, ×7, 3 × 8"; the cells
// chosen in the grid to begin with), and the last day, a week ahead to
// begin with. OK checks the facts; what is wrong is said under them and the
// dialog stays.
class AssignDialog final : public QDialog
{
    Q_OBJECT

public:
    AssignDialog(Exercise exercise, const QList<files::AssignmentItem> &items, const QDate &today,
                 QWidget *parent = nullptr);

    // What OK gave.
    const files::Assignment &assignment() const { return m_assignment; }

    void accept() override;

private:
    files::Assignment m_assignment;
    QLineEdit *m_facts;
    QDateEdit *m_until;
    QLabel *m_error;
};

} // namespace zorvan::teacher
