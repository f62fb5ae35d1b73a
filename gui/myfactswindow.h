// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drill/exercise.h"
#include "files/folder.h"
#include "records/myfactsmodel.h"

#include <QWidget>

class QLabel;
class QTableView;

namespace zorvan {

class Environment;

// «Мои примеры»: a pupil's own grid of one exercise (records/myfactsmodel.h),
// in the colours of the teacher's «Беглость», with a legend in a pupil's
// words. It reads the answer logs and journals of every computer's folder
// away from the interface, and changes nothing.
class MyFactsWindow final : public QWidget
{
    Q_OBJECT

public:
    MyFactsWindow(Environment &environment, const QString &pupil, Exercise exercise,
                  QWidget *parent = nullptr);

    static constexpr QSize windowSize{430, 380};

    const records::MyFactsModel &model() const { return *m_model; }
    // Whether the answers are still being read.
    bool reading() const;

private:
    void showFacts(std::shared_ptr<const records::Fluency> fluency, const QStringList &problems);

    QString m_pupil;
    Exercise m_exercise;
    records::MyFactsModel *m_model;
    QLabel *m_count;
    QLabel *m_reading;
    QTableView *m_grid;
    QLabel *m_legend;
};

} // namespace zorvan
