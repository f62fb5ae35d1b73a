// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// «Мои примеры»: one pupil's own grid of one exercise. It is the grid the
// teacher's «Беглость» shows for that pupil (FluencyModel, the same cells
// and statuses, at the default threshold), put in a pupil's words: a cell
// shows its fact, a screen reader says the fact and its status
// ("7 × 8: наизусть"), the sums' list has no times, and the legend is one a
// seven-year-old can read.

#include "records/fluencymodel.h"

#include <QSortFilterProxyModel>

#include <memory>

namespace zorvan::records {

class MyFactsModel final : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    // FluencyModel's roles: StatusRole, FactRole, AnswersRole.
    explicit MyFactsModel(QObject *parent = nullptr);

    void setFluency(std::shared_ptr<const Fluency> fluency, const QString &pupil, Exercise exercise);

    const FluencyModel &fluencyModel() const { return *m_fluency; }
    // "Наизусть: 12 из 64".
    QString fluentText() const;
    // What the colours mean, in a pupil's words.
    static QString legend();
    // The status as a pupil reads it: «наизусть», «не наизусть»,
    // «ошибается», or that the fact has not come up yet.
    static QString statusWords(FactStatus status);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

protected:
    bool filterAcceptsColumn(int sourceColumn, const QModelIndex &sourceParent) const override;

private:
    FluencyModel *m_fluency;
};

} // namespace zorvan::records
