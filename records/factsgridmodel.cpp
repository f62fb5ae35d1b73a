// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/factsgridmodel.h"

#include "records/wording.h"

#include <QCoreApplication>

namespace zorvan::records {

// Computes m_most once per grid for MostRole. With logs, it fills m_answers with one count per
// cell, row by row in the layout of grid.cells, from testAnswers for the fact at that cell's
// header values (for the pupil, or the class). Without logs m_answers stays empty, and text and
// toolTip fall back to misses alone.
void FactsGridModel::setGrid(FactsGrid grid, const Fluency *answers, const std::optional<QString> &pupil)
{
    beginResetModel();
    m_grid = std::move(grid);
    m_most = m_grid.mostInACell();
    m_answers.clear();
    if (answers != nullptr) {
        for (int row = 0; row < m_grid.rows; ++row) {
            for (int column = 0; column < m_grid.columns; ++column) {
                m_answers << answers->testAnswers(
                    m_grid.exercise,
                    records::gridFact(m_grid.exercise, m_grid.firstRow + row, m_grid.firstColumn + column),
                    pupil);
            }
        }
    }
    endResetModel();
}

int FactsGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_grid.rows;
}

int FactsGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_grid.columns;
}

QString FactsGridModel::fact(const QModelIndex &index) const
{
    // Model indexes start at 0; adding firstRow and firstColumn turns them into the header values
    // that shownGridFact and cell() take.
    return shownGridFact(m_grid.exercise, m_grid.firstRow + index.row(), m_grid.firstColumn + index.column());
}

const Misses &FactsGridModel::misses(const QModelIndex &index) const
{
    return m_grid.cell(m_grid.firstRow + index.row(), m_grid.firstColumn + index.column());
}

QString FactsGridModel::text(const QModelIndex &index) const
{
    const Misses &cell = misses(index);
    QString text = fact(index);
    if (!m_answers.isEmpty()) {
        // With logs, a cell reads, for example, "3 из 40 · 2 уч.": 3 misses among 40 answers in
        // tests, by 2 pupils. A fact never missed shows "0 из 40".
        const int answers = m_answers.at(index.row() * m_grid.columns + index.column());
        return text
            + (cell.count > 0
                   ? QCoreApplication::translate("zorvan::records::Texts", "\n%1 из %2 · %3 уч.")
                         .arg(cell.count)
                         .arg(answers)
                         .arg(cell.pupils())
                   : QCoreApplication::translate("zorvan::records::Texts", "\n0 из %1").arg(answers));
    }
    // Without logs, only a cell with misses gets a second line: how many times, and by how many
    // pupils.
    if (cell.count > 0)
        text += QCoreApplication::translate("zorvan::records::Texts", "\n%1 р. · %2 уч.")
                    .arg(cell.count)
                    .arg(cell.pupils());
    return text;
}

QString FactsGridModel::toolTip(const QModelIndex &index) const
{
    const Misses &cell = misses(index);
    if (!m_answers.isEmpty()) {
        return QCoreApplication::translate("zorvan::records::Texts",
                                           "%1: ошибок %2 из %3 ответов в тестах, учеников %4")
            .arg(fact(index))
            .arg(cell.count)
            .arg(m_answers.at(index.row() * m_grid.columns + index.column()))
            .arg(cell.pupils());
    }
    // Without logs, the tooltip relates the misses to the grid's count of tests through
    // perTenTests.
    return QCoreApplication::translate("zorvan::records::Texts",
                                       "%1: ошибок %2, учеников %3, на 10 тестов %4")
        .arg(fact(index))
        .arg(cell.count)
        .arg(cell.pupils())
        .arg(perTenTests(cell.count, m_grid.tests));
}

QVariant FactsGridModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // MissesRole and MostRole let a delegate shade a cell by its misses against the grid's most.
    // For example, 3 misses against a most of 6.
    switch (role) {
    case Qt::DisplayRole:
        return text(index);
    case Qt::ToolTipRole:
        return toolTip(index);
    case Qt::TextAlignmentRole:
        return QVariant(Qt::AlignCenter);
    case MissesRole:
        return misses(index).count;
    case MostRole:
        return m_most;
    default:
        return {};
    }
}

QVariant FactsGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // Adds the section to the first row or first column to get the header value. gridHeader then
    // words it for the exercise and orientation.
    return gridHeader(m_grid.exercise, orientation,
                      (orientation == Qt::Vertical ? m_grid.firstRow : m_grid.firstColumn) + section);
}

} // namespace zorvan::records
