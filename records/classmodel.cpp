// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/classmodel.h"

#include "records/fluencymodel.h"
#include "records/wording.h"

#include <QCoreApplication>

namespace zorvan::records {

namespace {

// Worse before same before better; no trend first.
int trendOrder(Trend trend)
{
    // Maps a trend to a sort key, so an ascending sort puts rows with no trend first (0), then
    // Worse (1), Same (2) and Better (3). The None case breaks out of the switch and reaches the
    // final return.
    switch (trend) {
    case Trend::Worse:
        return 1;
    case Trend::Same:
        return 2;
    case Trend::Better:
        return 3;
    case Trend::None:
        break;
    }
    return 0;
}

// These are the exercises of the three "by heart" columns, in the order MultiplicationFluent,
// DivisionFluent, SumsFluent. A fluent column's index minus MultiplicationFluent picks its
// exercise here, so this array and the Column enum must stay in step.
constexpr std::array<Exercise, 3> fluentColumns{Exercise::Multiplication, Exercise::Division, Exercise::Sums};

} // namespace

// Replaces the rows, the fluency logs and the threshold together in one model reset, so a view
// never sees new rows paired with the old logs. The shared pointer keeps the logs alive while the
// model uses them. A null pointer leaves every fluent column showing a dash.
void ClassModel::setRows(QList<ClassRow> rows, std::shared_ptr<const Fluency> fluency, int thresholdMs)
{
    beginResetModel();
    m_rows = std::move(rows);
    m_fluency = std::move(fluency);
    m_thresholdMs = thresholdMs;
    endResetModel();
}

int ClassModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ClassModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ClassModel::display(const ClassRow &row, int column) const
{
    switch (column) {
    case Pupil:
        return shownPupil(row.pupil);
    case MultiplicationTests:
    case DivisionTests:
    case SumsTests:
        // The three test columns are consecutive in the enum, so the column minus
        // MultiplicationTests indexes row.tests: 0 for multiplication and 2 for sums.
        return QString::number(row.tests.at(std::size_t(column - MultiplicationTests)));
    case LastMark:
        return row.lastMark > 0 ? QString::number(row.lastMark) : QStringLiteral("—");
    case AverageMark:
        return averageText(row.averageMark);
    case TrendColumn:
        return trendText(row.trend);
    case LastTest:
        return shownDate(row.lastDate, row.lastDateText);
    // Every column past LastTest is treated as a fluent column. For example, DivisionFluent (9)
    // minus MultiplicationFluent (8) gives index 1, which is Division. No logs, or an empty short
    // text, shows as a dash.
    default: {
        const Exercise exercise = fluentColumns.at(std::size_t(column - MultiplicationFluent));
        const QString fluent = m_fluency ? fluentCountShort(*m_fluency, row.pupil, exercise, m_thresholdMs)
                                         : QString();
        return fluent.isEmpty() ? QStringLiteral("—") : fluent;
    }
    }
}

// Gives the SortRole value: numbers rather than the shown texts, so marks, averages and dates sort
// by value and not as strings.
QVariant ClassModel::sortKey(const ClassRow &row, int rowIndex, int column) const
{
    switch (column) {
    case Pupil:
        return rowIndex; // the rows come in the names' order
    case MultiplicationTests:
    case DivisionTests:
    case SumsTests:
        return row.tests.at(std::size_t(column - MultiplicationTests));
    case LastMark:
        return row.lastMark;
    case AverageMark:
        return row.averageMark;
    case TrendColumn:
        return trendOrder(row.trend);
    case LastTest:
        // A row without a valid date sorts as -1, before the Julian day number of any real date.
        return row.lastDate.isValid() ? row.lastDate.toJulianDay() : qint64(-1);
    default: {
        const Exercise exercise = fluentColumns.at(std::size_t(column - MultiplicationFluent));
        // A cell that shows a dash sorts as -1, below a pupil who knows 0 facts. The short text
        // decides both what is shown and whether there is a count, so sorting agrees with what the
        // cell displays.
        if (!m_fluency || fluentCountShort(*m_fluency, row.pupil, exercise, m_thresholdMs).isEmpty())
            return -1;
        return m_fluency->fluentCount(row.pupil, exercise, m_thresholdMs).fluent;
    }
    }
}

QVariant ClassModel::data(const QModelIndex &index, int role) const
{
    // Rejects an index from another model, or one that has a parent, before m_rows is read.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ClassRow &row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return display(row, index.column());
    case Qt::TextAlignmentRole:
        return index.column() == Pupil ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                       : QVariant(Qt::AlignCenter);
    case SortRole:
        return sortKey(row, index.row(), index.column());
    case MarkRole:
        // MarkRole is given only for the LastMark column, so only that cell gets coloured.
        // PupilRole answers on every column of a row.
        return index.column() == LastMark ? QVariant(row.lastMark) : QVariant();
    case PupilRole:
        return row.pupil;
    default:
        return {};
    }
}

QVariant ClassModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The headers are translated once, on the first call, with the translator installed at that
    // moment, and are kept for the rest of the run. They must list exactly ColumnCount texts in
    // the order of the Column enum.
    static const std::array<QString, ColumnCount> headers{
        QCoreApplication::translate("zorvan::records::Texts", "Ученик"),
        QCoreApplication::translate("zorvan::records::Texts", "Тестов:\nумножение"),
        QCoreApplication::translate("zorvan::records::Texts", "Тестов:\nделение"),
        QCoreApplication::translate("zorvan::records::Texts", "Тестов: сложение\nи вычитание"),
        QCoreApplication::translate("zorvan::records::Texts", "Последняя\nоценка"),
        QCoreApplication::translate("zorvan::records::Texts", "Средняя\nоценка"),
        QCoreApplication::translate("zorvan::records::Texts", "Тенденция"),
        QCoreApplication::translate("zorvan::records::Texts", "Последний\nтест"),
        QCoreApplication::translate("zorvan::records::Texts", "Наизусть:\nумножение"),
        QCoreApplication::translate("zorvan::records::Texts", "Наизусть:\nделение"),
        QCoreApplication::translate("zorvan::records::Texts", "Наизусть:\nсложение"),
    };
    // Only horizontal display texts within range are answered here. Vertical headers and other
    // roles go to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return headers.at(std::size_t(section));
}

} // namespace zorvan::records
