// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/records.h"

#include <QWidget>

class QComboBox;
class QDateEdit;
class QTimer;

namespace zorvan::teacher {

// The period every view looks at: all time, the last week or month, the
// school year (from 1 September), or two dates of the teacher's choice.
class PeriodBar final : public QWidget
{
    Q_OBJECT

public:
    enum Choice { AllTime, LastWeek, LastMonth, SchoolYear, Dates };

    explicit PeriodBar(QWidget *parent = nullptr);

    // The period the views show, counted from the day it is (moved on at
    // midnight) or the day setToday() gave.
    records::Period period() const;
    void choose(Choice choice);
    void setDates(const QDate &from, const QDate &to);
    // The day "last week" and the school year count from; today unless set.
    void setToday(const QDate &today);

Q_SIGNALS:
    void periodChanged();

private:
    void update();
    records::Period periodOn(const QDate &today) const;

    QComboBox *m_choice;
    QDateEdit *m_from;
    QDateEdit *m_to;
    QTimer *m_newDay;
    QDate m_today; // invalid: the day it is
    records::Period m_period;
};

} // namespace zorvan::teacher
