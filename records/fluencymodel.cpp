// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/fluencymodel.h"
#include "drill/exercisecaption.h"

#include "records/facts.h"

#include <QCoreApplication>

#include <algorithm>

namespace zorvan::records {

namespace {

// The status most pupils have, a tie going to the worse.
FactStatus classStatus(const ClassFact &fact)
{
    // Wrong wins any tie it is in, and NotFluent wins a tie with Fluent. For example, 2 wrong, 2
    // not fluent and 1 fluent give Wrong; all three at 0 give None.
    if (fact.wrong > 0 && fact.wrong >= fact.notFluent && fact.wrong >= fact.fluent)
        return FactStatus::Wrong;
    if (fact.notFluent > 0 && fact.notFluent >= fact.fluent)
        return FactStatus::NotFluent;
    return fact.fluent > 0 ? FactStatus::Fluent : FactStatus::None;
}

} // namespace

QString secondsText(int ms)
{
    // Rounds to tenths of a second, halves up, and treats negative times as 0: 3149 ms gives 31
    // tenths, "3,1 с", while 3150 ms gives "3,2 с".
    const int tenths = (std::max(ms, 0) + 50) / 100;
    return QCoreApplication::translate("zorvan::records::Texts", "%1,%2 с").arg(tenths / 10).arg(tenths % 10);
}

QString pupilFactText(const PupilFact &fact)
{
    // The median is left out for a pupil without a right answer; the answer and right counts
    // always follow.
    QString text = QStringLiteral("%1 — %2").arg(fact.pupil, statusText(fact.status));
    if (fact.totals.medianMs)
        text += QStringLiteral(": %1").arg(secondsText(*fact.totals.medianMs));
    return text
        + QCoreApplication::translate("zorvan::records::Texts", ", ответов %1, верно %2")
              .arg(fact.totals.answers)
              .arg(fact.totals.right);
}

QString fluentCountShort(const Fluency &fluency, const QString &pupil, Exercise exercise, int thresholdMs)
{
    const FluentCount count = fluency.fluentCount(pupil, exercise, thresholdMs);
    // A table's total is the whole grid even for a pupil who never answered, so hasPupil is
    // checked as well; either case gives an empty string.
    if (count.of == 0 || !fluency.hasPupil(pupil))
        return {};
    return QCoreApplication::translate("zorvan::records::Texts", "%1 из %2").arg(count.fluent).arg(count.of);
}

QString pupilFluencyText(const Fluency &fluency, const QString &pupil, int thresholdMs)
{
    if (!fluency.hasPupil(pupil))
        return {};
    QStringList parts;
    // Exercises with nothing to count, such as sums the pupil never answered, are left out; the
    // rest are joined with "; ".
    for (const Exercise exercise : allExercises) {
        const FluentCount count = fluency.fluentCount(pupil, exercise, thresholdMs);
        if (count.of > 0)
            parts << QStringLiteral("%1 — %2").arg(exerciseCaption(exercise), fluentCountText(count));
    }
    return parts.join(QStringLiteral("; "));
}

FluencyModel::FluencyModel(QObject *parent) : QAbstractTableModel(parent)
{
    // The model has a shape from the start, though without a Fluency every cell has no answers.
    // Each setter below rebuilds the whole model.
    rebuild();
}

void FluencyModel::setFluency(std::shared_ptr<const Fluency> fluency)
{
    m_fluency = std::move(fluency);
    rebuild();
}

void FluencyModel::setExercise(Exercise exercise)
{
    m_exercise = exercise;
    rebuild();
}

void FluencyModel::setPupil(const std::optional<QString> &pupil)
{
    m_pupil = pupil;
    rebuild();
}

void FluencyModel::setThreshold(int thresholdMs)
{
    m_thresholdMs = thresholdMs;
    rebuild();
}

void FluencyModel::setAssignment(const std::optional<files::Assignment> &assignment)
{
    m_assignment = assignment;
    rebuild();
}

FluencyModel::Cell FluencyModel::cellOf(const QString &fact, const QString &shown) const
{
    // The cell starts with no answers. It stays that way without a Fluency, or when the chosen
    // pupil never answered the fact.
    Cell cell{fact, shown, FactStatus::None, std::nullopt, 0};
    if (!m_fluency)
        return cell;
    if (m_pupil) {
        if (const std::optional<PupilFact> answers = m_fluency->pupilFact(*m_pupil, m_exercise, fact,
                                                                          m_thresholdMs)) {
            cell.status = answers->status;
            cell.medianMs = answers->totals.medianMs;
            cell.answers = answers->totals.answers;
        }
        return cell;
    }
    // For the class, the colour is the majority status and the totals are every answer, a pupil's
    // or not.
    const ClassFact answers = m_fluency->classFact(m_exercise, fact, m_thresholdMs);
    cell.status = classStatus(answers);
    cell.medianMs = answers.totals.medianMs;
    cell.answers = answers.totals.answers;
    return cell;
}

void FluencyModel::rebuild()
{
    // The reset brackets every change to the cells, so views never read them half built.
    beginResetModel();
    m_cells.clear();
    m_assigned.clear();
    // An assignment marks cells only when it is for the exercise shown.
    if (m_assignment && m_assignment->exercise == m_exercise) {
        const QStringList facts = m_assignment->facts();
        m_assigned = QSet<QString>(facts.cbegin(), facts.cend());
    }
    if (isGrid()) {
        // factsGrid is asked only for the shape; its first row and column are where the grid's
        // numbering starts.
        const FactsGrid shape = factsGrid({}, m_exercise, {});
        m_firstRow = shape.firstRow;
        m_firstColumn = shape.firstColumn;
        m_rows = shape.rows;
        m_columns = shape.columns;
        // Cells are stored row by row, so cell (r, c) is at r × m_columns + c, which cellAt relies
        // on.
        for (int row = m_firstRow; row < m_firstRow + m_rows; ++row) {
            for (int column = m_firstColumn; column < m_firstColumn + m_columns; ++column) {
                const QString fact = gridFact(m_exercise, row, column);
                // The copy is needed because replace works in place. The cell keeps the log's text
                // in fact for lookups and shows × in place of x.
                QString shown = fact;
                m_cells << cellOf(fact, shown.replace(u'x', u'×'));
            }
        }
    } else {
        // The sums answered: by the chosen pupil, or by anybody.
        const QStringList facts = m_fluency ? m_fluency->facts(m_exercise) : QStringList();
        for (const QString &fact : facts) {
            // Facts with no answers here are dropped: with a pupil chosen, sums that only other
            // pupils answered have 0 answers.
            Cell cell = cellOf(fact, fact);
            if (cell.answers > 0)
                m_cells << cell;
        }
        m_rows = int(m_cells.size());
        m_columns = ListColumns;
    }
    endResetModel();
}

const FluencyModel::Cell *FluencyModel::cellAt(const QModelIndex &index) const
{
    // checkIndex rejects indexes that are invalid, belong to another model or fall outside the
    // rows and columns, so the position below stays within m_cells.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return nullptr;
    return &m_cells.at(isGrid() ? index.row() * m_columns + index.column() : index.row());
}

int FluencyModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat, so no index has children.
    return parent.isValid() ? 0 : m_rows;
}

int FluencyModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant FluencyModel::data(const QModelIndex &index, int role) const
{
    const Cell *cell = cellAt(index);
    if (cell == nullptr)
        return {};
    // The median text is empty for a cell without a right answer.
    const QString median = cell->medianMs ? secondsText(*cell->medianMs) : QString();
    switch (role) {
    case Qt::DisplayRole:
        // In the list, the three columns show the fact, the median and the status, picked by
        // column.
        if (!isGrid()) {
            const std::array<QString, ListColumns> texts{cell->shown, median, statusText(cell->status)};
            return texts.at(std::size_t(index.column()));
        }
        // A grid cell shows the fact, with the median on a second line when there is one.
        return median.isEmpty() ? cell->shown : cell->shown + u'\n' + median;
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole: {
        // An unanswered fact reads as having no answers, with a note when it is assigned;
        // otherwise the parts are joined after the fact.
        if (cell->answers == 0 && m_assigned.contains(cell->fact))
            return QCoreApplication::translate("zorvan::records::Texts", "%1: ответов нет, в задании")
                .arg(cell->shown);
        if (cell->answers == 0)
            return QCoreApplication::translate("zorvan::records::Texts", "%1: ответов нет").arg(cell->shown);
        QStringList parts;
        if (cell->status != FactStatus::None)
            parts << statusText(cell->status);
        if (!median.isEmpty())
            parts << QCoreApplication::translate("zorvan::records::Texts", "медиана %1").arg(median);
        parts << QCoreApplication::translate("zorvan::records::Texts", "ответов %1").arg(cell->answers);
        if (m_assigned.contains(cell->fact))
            parts << QCoreApplication::translate("zorvan::records::Texts", "в задании");
        return QStringLiteral("%1: %2").arg(cell->shown, parts.join(QStringLiteral(", ")));
    }
    case AssignedRole:
        return m_assigned.contains(cell->fact);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    case StatusRole:
        return int(cell->status);
    case FactRole:
        return cell->fact;
    case AnswersRole:
        return cell->answers;
    default:
        return {};
    }
}

bool FluencyModel::wholeLineAssigned(int section, Qt::Orientation orientation) const
{
    if (!isGrid() || m_assigned.isEmpty())
        return false;
    // A vertical header section is a row, so the cells along it are checked column by column, and
    // the other way round. The result is true only when every cell of the line is assigned.
    const int cells = orientation == Qt::Vertical ? m_columns : m_rows;
    for (int i = 0; i < cells; ++i) {
        const QModelIndex cell = orientation == Qt::Vertical ? index(section, i) : index(i, section);
        if (!cell.isValid() || !m_assigned.contains(cellAt(cell)->fact))
            return false;
    }
    return true;
}

QVariant FluencyModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // AssignedRole is answered for either orientation, and in list mode too, where it is false.
    if (role == AssignedRole)
        return wholeLineAssigned(section, orientation);
    if (role != Qt::DisplayRole || section < 0)
        return {};
    if (!isGrid()) {
        // In list mode, rows are numbered from 1 and only the three columns have titles.
        if (orientation == Qt::Vertical || section >= ListColumns)
            return orientation == Qt::Vertical ? QVariant(section + 1) : QVariant();
        const std::array<QString, ListColumns> titles{
            QCoreApplication::translate("zorvan::records::Texts", "Пример"),
            QCoreApplication::translate("zorvan::records::Texts", "Медиана до Enter"),
            QCoreApplication::translate("zorvan::records::Texts", "Статус")};
        return titles.at(std::size_t(section));
    }
    // Division rows read ": n" and columns "= n", matching the legend's divisor and quotient;
    // multiplication uses "n ×" and "× n". Numbering starts at m_firstRow and m_firstColumn.
    const bool multiplication = m_exercise == Exercise::Multiplication;
    if (orientation == Qt::Vertical) {
        if (section >= m_rows)
            return {};
        const int value = m_firstRow + section;
        return multiplication ? QStringLiteral("%1 ×").arg(value) : QStringLiteral(": %1").arg(value);
    }
    if (section >= m_columns)
        return {};
    const int value = m_firstColumn + section;
    return multiplication ? QStringLiteral("× %1").arg(value) : QStringLiteral("= %1").arg(value);
}

QList<PupilFact> FluencyModel::pupilsOf(const QModelIndex &index) const
{
    const Cell *cell = cellAt(index);
    QList<PupilFact> pupils;
    if (cell == nullptr || !m_fluency)
        return pupils;
    // With a pupil chosen, only that pupil is asked; otherwise every pupil in name order, skipping
    // those who never answered the fact.
    const QStringList names = m_pupil ? QStringList{*m_pupil} : m_fluency->pupils();
    for (const QString &name : names) {
        if (std::optional<PupilFact> fact = m_fluency->pupilFact(name, m_exercise, cell->fact, m_thresholdMs))
            pupils << *fact;
    }
    return pupils;
}

QString FluencyModel::fluentText() const
{
    // Empty for the class view, where there is no one pupil to count for.
    if (!m_pupil || !m_fluency)
        return {};
    return fluentCountText(m_fluency->fluentCount(*m_pupil, m_exercise, m_thresholdMs));
}

QString FluencyModel::legend() const
{
    // The threshold is shown in whole seconds: 3000 ms gives 3, and any fraction is dropped.
    QString legend = QCoreApplication::translate(
                         "zorvan::records::Texts",
                         "Зелёный — наизусть: из трёх последних ответов хотя бы два верные и не "
                         "дольше %1 с; жёлтый — не наизусть: верно, но не быстро; красный — "
                         "ошибается: последний ответ неверный; серый — ответов нет. В клетке — "
                         "медиана времени до Enter верных ответов.")
                         .arg(m_thresholdMs / 1000);
    // Sentences are added only where they apply: the majority rule for the class, the row and
    // column meaning for division, and the frame when facts are assigned.
    if (!m_pupil)
        legend += QCoreApplication::translate("zorvan::records::Texts",
                                              " Для класса — цвет большинства учеников.");
    if (m_exercise == Exercise::Division)
        legend += QCoreApplication::translate("zorvan::records::Texts",
                                              " Строка — делитель, столбец — частное.");
    if (!m_assigned.isEmpty())
        legend += QCoreApplication::translate("zorvan::records::Texts", " В рамке — задание для повторения.");
    return legend;
}

} // namespace zorvan::records
