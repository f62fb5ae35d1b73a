// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/classview.h"

#include "records/fluencymodel.h"
#include "records/wording.h"
#include "teacher/markcolours.h"
#include "teacher/testsview.h"

#include <QHeaderView>
#include <QLabel>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <new>

namespace zorvan::teacher {

namespace {

constexpr int sortRole = Qt::UserRole + 1;
constexpr int pupilRole = Qt::UserRole + 2;

QStandardItem *cell(const QString &text, const QVariant &sortKey, Qt::Alignment alignment = Qt::AlignCenter)
{
    auto *item = new QStandardItem(text);
    item->setData(sortKey, sortRole);
    item->setTextAlignment(alignment);
    item->setEditable(false);
    return item;
}

// Worse before same before better; no trend first.
int trendOrder(records::Trend trend)
{
    switch (trend) {
    case records::Trend::Worse:
        return 1;
    case records::Trend::Same:
        return 2;
    case records::Trend::Better:
        return 3;
    case records::Trend::None:
        break;
    }
    return 0;
}

} // namespace

ClassView::ClassView(QWidget *parent)
    : QWidget(parent), m_model(new QStandardItemModel(this)), m_sorted(new QSortFilterProxyModel(this)),
      m_table(new QTableView)
{
    m_sorted->setSourceModel(m_model);
    m_sorted->setSortRole(sortRole);
    m_table->setModel(m_sorted);
    m_table->setSortingEnabled(true);
    m_table->sortByColumn(0, Qt::AscendingOrder);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setAlternatingRowColors(true);
    m_table->verticalHeader()->setVisible(false);
    m_table->setAccessibleName(QStringLiteral("Таблица класса"));

    auto *note = new QLabel(
        records::trendNote()
        + QStringLiteral(" Enter или двойной щелчок по строке открывает страницу ученика."));
    note->setWordWrap(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addWidget(note);

    const auto activate = [this](const QModelIndex &index) {
        Q_EMIT pupilActivated(index.siblingAtColumn(0).data(pupilRole).toString());
    };
    connect(m_table, &QTableView::activated, this, activate);
    refresh();
}

void ClassView::setRecords(const QList<records::TestRecord> *records)
{
    m_records = records;
    refresh();
}

void ClassView::setPeriod(const records::Period &period)
{
    m_period = period;
    refresh();
}

void ClassView::setFluency(std::shared_ptr<const records::Fluency> fluency, int thresholdMs)
{
    m_fluency = std::move(fluency);
    m_thresholdMs = thresholdMs;
    refresh();
}

void ClassView::refresh()
{
    QString failure;
    try {
        m_rows = m_records ? records::classTable(*m_records, m_period) : QList<records::ClassRow>{};
    } catch (const std::bad_alloc &) {
        // The table cannot be made from so many records: the window stays,
        // and says why the table is empty.
        m_rows.clear();
        failure = QStringLiteral("Не хватило памяти, чтобы составить таблицу класса.");
    }
    m_model->clear();
    const QStringList headers{QStringLiteral("Ученик"),
                              QStringLiteral("Тестов:\nумножение"),
                              QStringLiteral("Тестов:\nделение"),
                              QStringLiteral("Тестов: сложение\nи вычитание"),
                              QStringLiteral("Последняя\nоценка"),
                              QStringLiteral("Средняя\nоценка"),
                              QStringLiteral("Тенденция"),
                              QStringLiteral("Последний\nтест"),
                              QStringLiteral("Наизусть:\nумножение"),
                              QStringLiteral("Наизусть:\nделение"),
                              QStringLiteral("Наизусть:\nсложение")};
    m_model->setHorizontalHeaderLabels(headers);
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        const records::ClassRow &row = m_rows.at(i);
        QList<QStandardItem *> items;
        QStandardItem *name = cell(records::shownPupil(row.pupil), i, Qt::AlignLeft | Qt::AlignVCenter);
        name->setData(row.pupil, pupilRole);
        items << name;
        for (const int tests : row.tests)
            items << cell(QString::number(tests), tests);
        QStandardItem *last = cell(row.lastMark > 0 ? QString::number(row.lastMark) : QStringLiteral("—"),
                                   row.lastMark);
        const MarkColours colours = markColours(row.lastMark);
        if (colours.background.isValid()) {
            last->setBackground(colours.background);
            last->setForeground(colours.text);
        }
        items << last << cell(records::averageText(row.averageMark), row.averageMark)
              << cell(records::trendText(row.trend), trendOrder(row.trend))
              << cell(records::shownDate(row.lastDate, row.lastDateText),
                      row.lastDate.isValid() ? row.lastDate.toJulianDay() : -1);
        for (const Exercise exercise : allExercises) {
            const QString fluent = m_fluency
                ? records::fluentCountShort(*m_fluency, row.pupil, exercise, m_thresholdMs)
                : QString();
            items << cell(
                fluent.isEmpty() ? QStringLiteral("—") : fluent,
                fluent.isEmpty() ? -1 : m_fluency->fluentCount(row.pupil, exercise, m_thresholdMs).fluent);
        }
        m_model->appendRow(items);
    }
    if (!failure.isEmpty())
        m_model->appendRow(cell(failure, QString(), Qt::AlignLeft | Qt::AlignVCenter));
    // The names as wide as they need, the figures sharing the rest.
    QHeaderView *header = m_table->horizontalHeader();
    header->setMinimumSectionSize(60);
    header->setSectionResizeMode(QHeaderView::Stretch);
    header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
}

} // namespace zorvan::teacher
