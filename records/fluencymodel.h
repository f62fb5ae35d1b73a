// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The fluency of one exercise as a table, for the class or one pupil: for
// the two tables the grid of the facts grid (records/facts.h), a cell a
// fact; for sums a list, a row a sum answered. Each cell gives its fact,
// the median time to Enter of the right answers in seconds and, in
// StatusRole, the status that colours it; a fact not answered has neither.
//
// For one pupil the status is the pupil's (records/fluency.h). For the
// class it is the status most pupils who answered the fact have, a tie
// going to the worse one («ошибается» before «не наизусть» before
// «наизусть»); a fact answered only in training, by nobody named, has
// none. The median is of the class's right answers, training included.

#include "files/assignment.h"
#include "records/fluency.h"

#include <QAbstractTableModel>
#include <QSet>

#include <memory>
#include <optional>

namespace zorvan::records {

// "2,6 с": a time in seconds, rounded to a tenth.
QString secondsText(int ms);

// One pupil's answers to a fact as the list under a chosen cell shows them:
// "Маша — наизусть: 2,6 с, ответов 3, верно 3".
QString pupilFactText(const PupilFact &fact);

// A pupil's «наизусть N из M» in each exercise, as the pupil's page, the
// class table and the report give it: "Таблица умножения — наизусть 12 из
// 64; Таблица деления — наизусть 0 из 72; Сложение и вычитание — наизусть
// 5 из 9". Sums the pupil never answered are left out; the text is empty
// for a pupil the logs do not name.
QString pupilFluencyText(const Fluency &fluency, const QString &pupil, int thresholdMs);
// The same for one exercise: "12 из 64"; empty where pupilFluencyText()
// leaves it out.
QString fluentCountShort(const Fluency &fluency, const QString &pupil, Exercise exercise, int thresholdMs);

class FluencyModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // A FactStatus as an int.
    static constexpr int StatusRole = Qt::UserRole + 1;
    // The fact of the cell as the log has it: "7 x 8", "56 : 8", "+7 - 4".
    static constexpr int FactRole = Qt::UserRole + 2;
    // How many answers the cell's figures come from; 0 for a fact not answered.
    static constexpr int AnswersRole = Qt::UserRole + 3;
    // Whether the cell's fact is in the teacher's assignment (a bool); in
    // a header, whether its whole row or column is.
    static constexpr int AssignedRole = Qt::UserRole + 4;

    explicit FluencyModel(QObject *parent = nullptr);

    // What it shows; nothing before the first reading.
    void setFluency(std::shared_ptr<const Fluency> fluency);
    void setExercise(Exercise exercise);
    void setPupil(const std::optional<QString> &pupil); // nothing: the class
    void setThreshold(int thresholdMs);
    // The teacher's assignment, marked where it is of the exercise shown.
    void setAssignment(const std::optional<files::Assignment> &assignment);

    Exercise exercise() const { return m_exercise; }
    const std::optional<QString> &pupil() const { return m_pupil; }
    const std::optional<files::Assignment> &assignment() const { return m_assignment; }
    int threshold() const { return m_thresholdMs; }
    // Whether it is the grid of a table rather than the list of sums.
    bool isGrid() const { return m_exercise != Exercise::Sums; }
    // The pupils who answered the fact of a cell, with their status and
    // times, in alphabetical order; only the chosen pupil when one is.
    QList<PupilFact> pupilsOf(const QModelIndex &index) const;
    // "наизусть 12 из 64" for the chosen pupil; empty for the class.
    QString fluentText() const;
    // What the colours and the cells mean, as the tab and the report say it
    // (the colours themselves are the marks', teacher/markcolours.h).
    QString legend() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct Cell
    {
        QString fact;  // as the log has it
        QString shown; // as the grid shows it: "7 × 8"
        FactStatus status = FactStatus::None;
        std::optional<int> medianMs;
        int answers = 0;
    };
    void rebuild();
    Cell cellOf(const QString &fact, const QString &shown) const;
    const Cell *cellAt(const QModelIndex &index) const;
    bool wholeLineAssigned(int section, Qt::Orientation orientation) const;

    std::shared_ptr<const Fluency> m_fluency;
    Exercise m_exercise = Exercise::Multiplication;
    std::optional<QString> m_pupil;
    int m_thresholdMs = defaultFluencyThreshold;
    std::optional<files::Assignment> m_assignment;
    QSet<QString> m_assigned; // its facts, when of the exercise shown
    int m_firstRow = 0;
    int m_firstColumn = 0;
    int m_rows = 0;
    int m_columns = 0;
    QList<Cell> m_cells; // row by row
};

} // namespace zorvan::records
