// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/myfactsmodel.h"

#include <QCoreApplication>

namespace zorvan::records {

// The FluencyModel is created as a Qt child of the proxy, so the proxy owns it and deletes it
// along with itself.
MyFactsModel::MyFactsModel(QObject *parent) : QSortFilterProxyModel(parent), m_fluency(new FluencyModel(this))
{
    // Every role that data() below does not reshape passes straight through to this source,
    // colours included.
    setSourceModel(m_fluency);
}

void MyFactsModel::setFluency(std::shared_ptr<const Fluency> fluency, const QString &pupil, Exercise exercise)
{
    m_fluency->setFluency(std::move(fluency));
    m_fluency->setExercise(exercise);
    // A pupil is always set, so the source never shows the class. The threshold is pinned to the
    // default whatever the teacher's view uses.
    m_fluency->setPupil(pupil);
    m_fluency->setThreshold(defaultFluencyThreshold);
    // The sums' list has a column of times, which the pupil does not see.
    invalidateColumnsFilter();
}

QString MyFactsModel::fluentText() const
{
    const QString count = m_fluency->fluentText(); // "наизусть 12 из 64"
    // Only the first letter is raised, so "наизусть 12 из 64" becomes "Наизусть 12 из 64". An
    // empty text stays empty instead of reaching at(0).
    return count.isEmpty() ? count : count.at(0).toUpper() + count.mid(1);
}

QString MyFactsModel::statusWords(FactStatus status)
{
    // A fact with no status has not come up for the pupil, so it gets its own words rather than
    // statusText()'s.
    if (status == FactStatus::None)
        return QCoreApplication::translate("zorvan::records::Texts", "ещё не было");
    return statusText(status);
}

QString MyFactsModel::legend()
{
    return QCoreApplication::translate(
        "zorvan::records::Texts",
        "Зелёный — наизусть: ты отвечаешь верно и быстро. Жёлтый — не наизусть: верно, но пока "
        "не быстро. Красный — ошибается: в последний раз ответ был неверный. Серый — этого "
        "примера у тебя ещё не было.");
}

QVariant MyFactsModel::data(const QModelIndex &index, int role) const
{
    const QModelIndex source = mapToSource(index);
    if (!source.isValid())
        return {};
    const bool grid = m_fluency->isGrid();
    // In the grid every cell is its own fact. In the sums' list the fact sits in FactColumn, so
    // the row's other columns borrow it from there.
    const QModelIndex fact = grid ? source : source.siblingAtColumn(FluencyModel::FactColumn);
    const auto status = FactStatus(source.data(FluencyModel::StatusRole).toInt());
    switch (role) {
    case Qt::DisplayRole:
        // The fact alone: no times for a pupil.
        if (grid || source.column() == FluencyModel::FactColumn)
            return fact.data().toString().section(u'\n', 0, 0);
        // The remaining columns of the sums' list show the status in words in place of a figure.
        return statusWords(status);
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        // This holds in every column, so a status column of the sums' list is also announced
        // together with its fact.
        return QStringLiteral("%1: %2").arg(fact.data().toString().section(u'\n', 0, 0), statusWords(status));
    default:
        return source.data(role);
    }
}

bool MyFactsModel::filterAcceptsColumn(int sourceColumn, const QModelIndex &sourceParent) const
{
    Q_UNUSED(sourceParent);
    // The answer depends on the exercise shown, which is why setFluency() has to invalidate the
    // column filter after changing it.
    return m_fluency->isGrid() || sourceColumn != FluencyModel::MedianColumn;
}

} // namespace zorvan::records
