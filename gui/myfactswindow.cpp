// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/myfactswindow.h"
#include "drill/exercisecaption.h"

#include "drill/controlnames.h"
#include "gui/layoutunits.h"
#include "gui/pictures.h"
#include "gui/statuscolours.h"
#include "platform/environment.h"
#include "records/practice.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QTableView>
#include <QThreadPool>
#include <QVBoxLayout>

namespace zorvan {

// The count, reading note, grid and legend are made without a parent; the layout built below
// places them in this window, which then owns them.
MyFactsWindow::MyFactsWindow(Environment &environment, const QString &pupil, Exercise exercise,
                             QWidget *parent)
    : QWidget(parent, Qt::Window), m_pupil(pupil), m_exercise(exercise),
      m_model(new records::MyFactsModel(this)), m_count(new QLabel),
      m_reading(new QLabel(tr("Читаю твои ответы…"))), m_grid(new QTableView),
      m_legend(new QLabel(records::MyFactsModel::legend()))
{
    setObjectName(QString::fromLatin1(names::myFactsWindow));
    setWindowTitle(tr("Мои примеры: %1").arg(pupil));
    setWindowIcon(windowIconPicture());
    setFixedSize(windowSize);
    setFont(layoutFont(QStringLiteral("MS Sans Serif"), 9.75));

    auto *heading = new QLabel(exerciseCaption(exercise));
    heading->setFont(layoutFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    m_count->setObjectName(QString::fromLatin1(names::myFactsCount));
    // The reading note fills the space the grid will take, until showFacts swaps the two.
    m_reading->setAlignment(Qt::AlignCenter);

    auto *colouring = new StatusColouring(this);
    colouring->setSourceModel(m_model);
    m_grid->setModel(colouring);
    m_grid->setObjectName(QString::fromLatin1(names::myFactsGrid));
    m_grid->setAccessibleName(tr("Мои примеры"));
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The grid stays hidden until the facts arrive, and reading() tests exactly this, so the
    // grid's visibility is the window's only record of the reading state.
    m_grid->setVisible(false);

    m_legend->setObjectName(QString::fromLatin1(names::myFactsLegend));
    m_legend->setWordWrap(true);

    auto *top = new QHBoxLayout;
    top->addWidget(heading);
    top->addStretch();
    top->addWidget(m_count);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_reading, 1);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_legend);

    // Read away from the interface: a folder on a stalled file server takes
    // its time, and the window answers meanwhile. The guard is made, looked
    // at and dropped in the interface thread alone.
    auto guard = std::make_shared<QPointer<MyFactsWindow>>(this);
    // The folders, pupil and exercise are captured by value, so the worker uses nothing of the
    // window itself.
    QThreadPool::globalInstance()->start([guard, classFolder = environment.classFolder(),
                                          own = environment.journalFolder(), pupil, exercise] {
        records::PracticeRead read = records::readPracticeHistory(records::historyFolders(classFolder, own),
                                                                  pupil, exercise);
        auto fluency = std::make_shared<const records::Fluency>(std::move(read.fluency));
        // A queued call on the application object runs the lambda in the interface thread's event
        // loop. That is the thread the window and its guard belong to.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, fluency = std::move(fluency), problems = read.problems] {
                if (!guard->isNull())
                    (*guard)->showFacts(fluency, problems);
            },
            Qt::QueuedConnection);
    });
}

bool MyFactsWindow::reading() const
{
    // isVisibleTo(this) asks about the grid's own hidden flag relative to this window, so the
    // answer holds even before the window itself is on screen.
    return !m_grid->isVisibleTo(this);
}

void MyFactsWindow::showFacts(std::shared_ptr<const records::Fluency> fluency, const QStringList &problems)
{
    m_model->setFluency(std::move(fluency), m_pupil, m_exercise);
    m_count->setText(m_model->fluentText());
    m_count->setAccessibleName(m_model->fluentText());
    // Sums have no multiplication-style table, so their rows keep a fixed height and have no row
    // header. The other exercises stretch their rows to fill the grid.
    const bool grid = m_exercise != Exercise::Sums;
    m_grid->verticalHeader()->setSectionResizeMode(grid ? QHeaderView::Stretch : QHeaderView::Fixed);
    m_grid->verticalHeader()->setVisible(grid);
    m_reading->setVisible(false);
    m_grid->setVisible(true);
    // A failed read still shows whatever facts were read; it only adds a note under the legend.
    if (!problems.isEmpty())
        m_legend->setText(records::MyFactsModel::legend() + u'\n'
                          + tr("Не всё из прошлых ответов удалось прочитать."));
}

} // namespace zorvan
