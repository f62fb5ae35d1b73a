// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace zorvan::teacher {

class Report;

// A tab of the teacher's window. It shows what it observes of the class's
// data (teacher/classdata.h), and puts it on paper: printed or saved as a
// PDF from its tab, the report holds what the view adds to it.
class JournalView : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    virtual void addToReport(Report &report) const = 0;
};

} // namespace zorvan::teacher
