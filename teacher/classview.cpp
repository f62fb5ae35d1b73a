// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/classview.h"

#include "records/classmodel.h"
#include "records/wording.h"
#include "teacher/classdata.h"
#include "teacher/markcolours.h"
#include "teacher/reports.h"
#include "teacher/testsview.h"
#include "teacher/texts.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

#include <new>

namespace zorvan::teacher {

ClassView::ClassView(const ClassData &data, QWidget *parent)
    : JournalView(parent), m_data(data), m_model(new records::ClassModel(this)),
      m_sorted(new QSortFilterProxyModel(this)), m_table(new QTableView), m_failure(new QLabel)
{
    // The chain is ClassModel, then MarkColouring (the LastMark column coloured by MarkRole), then
    // the sort proxy, then the table; sorting reads SortRole, so columns sort by value rather than
    // by shown text.
    auto *coloured = new MarkColouring(records::ClassModel::LastMark, records::ClassModel::MarkRole, this);
    coloured->setSourceModel(m_model);
    m_sorted->setSourceModel(coloured);
    m_sorted->setSortRole(records::ClassModel::SortRole);
    m_table->setModel(m_sorted);
    m_table->setSortingEnabled(true);
    // Opens sorted by pupil name, ascending.
    m_table->sortByColumn(records::ClassModel::Pupil, Qt::AscendingOrder);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setAlternatingRowColors(true);
    m_table->verticalHeader()->setVisible(false);
    m_table->setAccessibleName(Texts::tr("Таблица класса"));
    // The names as wide as they need, the figures sharing the rest.
    QHeaderView *header = m_table->horizontalHeader();
    // Every figure column stretches but stays at least 60 pixels; the pupil column takes its
    // contents' width.
    header->setMinimumSectionSize(60);
    header->setSectionResizeMode(QHeaderView::Stretch);
    header->setSectionResizeMode(records::ClassModel::Pupil, QHeaderView::ResizeToContents);

    m_failure->setWordWrap(true);
    // Shown only while refresh fails to build the table.
    m_failure->hide();
    auto *note = new QLabel(records::trendNote()
                            + Texts::tr(" Enter или двойной щелчок по строке открывает страницу ученика."));
    note->setWordWrap(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_failure);
    layout->addWidget(m_table);
    layout->addWidget(note);

    const auto activate = [this](const QModelIndex &index) {
        // The index comes from the sort proxy; PupilRole passes through both proxies, so the name
        // matches the row as sorted.
        Q_EMIT pupilActivated(index.data(records::ClassModel::PupilRole).toString());
    };
    connect(m_table, &QTableView::activated, this, activate);
    // Each of these four changes rebuilds the whole table through refresh.
    for (const auto changed : {&ClassData::recordsChanged, &ClassData::periodChanged,
                               &ClassData::fluencyChanged, &ClassData::thresholdChanged})
        connect(&m_data, changed, this, &ClassView::refresh);
    // Fills the table at once from whatever ClassData already holds.
    refresh();
}

void ClassView::addToReport(Report &report) const
{
    // The report takes the model's rows, not the table's sorted order.
    report.addClassTable(rows());
}

void ClassView::refresh()
{
    QList<records::ClassRow> rows;
    try {
        rows = records::classTable(m_data.records(), m_data.period());
        // A successful build hides any earlier failure message.
        m_failure->hide();
    } catch (const std::bad_alloc &) {
        // The table cannot be made from so many records: the window stays,
        // and says why the table is empty.
        m_failure->setText(Texts::tr("Не хватило памяти, чтобы составить таблицу класса."));
        m_failure->show();
    }
    // Runs even after bad_alloc, with rows empty, so the table clears instead of keeping the
    // previous period's figures.
    m_model->setRows(std::move(rows), m_data.fluency(), m_data.threshold());
}

const QList<records::ClassRow> &ClassView::rows() const
{
    return m_model->rows();
}

} // namespace zorvan::teacher
