// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/mainwindow.h"

#include "drill/controlnames.h"
#include "drill/exercisecaption.h"
#include "gui/aboutpanel.h"
#include "gui/drillwidgets.h"
#include "gui/exercisewindow.h"
#include "gui/layoutunits.h"
#include "gui/pictures.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QLayout>
#include <QMenuBar>

namespace zorvan {

namespace {

QAction *addCommand(QMenuBar *bar, const char *name, const QString &caption)
{
    QAction *action = bar->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

PictureBox *addPicture(QWidget *parent, const char *name, const QRect &geometry, Picture image)
{
    auto *picture = new PictureBox(std::move(image), parent);
    picture->setObjectName(QString::fromLatin1(name));
    picture->setGeometry(geometry);
    return picture;
}

} // namespace

QString MainWindow::aboutText()
{
    return tr("  Программа для развития вычислительных          навыков младших школьников.\r\n"
              "   ________________________________________\r\n"
              "   Zorvan, версия %1\r\n"
              "   Свободная программа.\r\n"
              "   Об ошибках сообщайте, как сказано\r\n"
              "   в файле README проекта.")
        .arg(QStringLiteral(ZORVAN_VERSION));
}

MainWindow::MainWindow(DrillState &state, Environment &environment, MessageBoxes &messages)
    : QMainWindow(nullptr,
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                      | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
                      | Qt::MSWindowsFixedSizeDialogHint),
      m_state(state), m_environment(environment), m_messages(messages), m_answerLog(environment),
      m_logWarnings(new LogWarnings(m_answerLog, this, m_messages))
{
    setObjectName(QString::fromLatin1(names::mainWindow));
    setWindowTitle(QStringLiteral("Zorvan"));
    setWindowIcon(windowIconPicture());
    // The menu's captions are all in the one face the font resolves to; not
    // gathering fallback faces for other scripts keeps start-up quick.
    QFont menuFont = layoutFont(QStringLiteral("MS Sans Serif"), 8.25);
    menuFont.setStyleStrategy(QFont::NoFontMerging);
    setFont(menuFont);

    QMenuBar *bar = menuBar();
    connect(addCommand(bar, names::multiplicationCommand, exerciseCaption(Exercise::Multiplication)),
            &QAction::triggered, this, [this] { openExercise(Exercise::Multiplication); });
    connect(addCommand(bar, names::divisionCommand, exerciseCaption(Exercise::Division)), &QAction::triggered,
            this, [this] { openExercise(Exercise::Division); });
    connect(addCommand(bar, names::sumsCommand, exerciseCaption(Exercise::Sums)), &QAction::triggered, this,
            [this] { openExercise(Exercise::Sums); });
    connect(addCommand(bar, names::aboutCommand, tr("О программе")), &QAction::triggered, this,
            &MainWindow::toggleAbout);

    // The client area below the menu bar.
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(twips(QRect(QPoint(), clientSizeInTwips)).size());
    setCentralWidget(client);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // A frame without a caption: an etched line around the pictures.
    auto *frame = new QFrame(client);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setObjectName(QString::fromLatin1(names::picturesFrame));
    frame->setGeometry(twips(120, 0, 6375, 3135));
    addPicture(frame, names::boyPicture, twips(120, 240, 2100, 2715), boyPicture())
        ->setAccessibleName(tr("Мальчик пишет цифры карандашом"));
    addPicture(frame, names::titlePicture, twips(2520, 240, 3750, 2760), titlePicture())
        ->setAccessibleName(tr("Учимся считать!"));

    // The About panel lies over the upper part of the title picture and
    // reaches past the frame's right edge, which cuts it off.
    m_aboutPanel = new AboutPanel(aboutText(), frame);
    m_aboutPanel->setObjectName(QString::fromLatin1(names::aboutPanel));
    m_aboutPanel->setGeometry(twips(3240, 0, 3255, 1455));
    m_aboutPanel->setFont(layoutFont(QStringLiteral("Calibri"), 8.25));
    QPalette palette = m_aboutPanel->palette();
    palette.setColor(QPalette::Window, QColor(224, 224, 224));
    palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
    m_aboutPanel->setPalette(palette);
    m_aboutPanel->setAccessibleName(tr("О программе"));
    m_aboutPanel->setAccessibleDescription(
        aboutText().split(QStringLiteral("\r\n")).join(u'\n').simplified());
    m_aboutPanel->hide();
    connect(m_aboutPanel, &AboutPanel::clicked, this, &MainWindow::hideAboutOnClick);
}

MainWindow::~MainWindow()
{
    for (const auto &window : m_exercises)
        delete window.data();
}

ExerciseWindow *MainWindow::exerciseWindow(Exercise exercise) const
{
    return m_exercises.at(std::size_t(exercise)).data();
}

void MainWindow::openExercise(Exercise exercise)
{
    QPointer<ExerciseWindow> &slot = m_exercises.at(std::size_t(exercise));
    const bool fresh = slot.isNull();
    if (fresh) {
        slot = new ExerciseWindow(definition(exercise), m_state, m_environment, m_answerLog, *m_logWarnings,
                                  m_messages);
        connect(slot, &ExerciseWindow::closedByUser, this,
                [this, exercise] { m_exercises.at(std::size_t(exercise)) = nullptr; });
        slot->load(m_listNotices);
    }
    if (slot) { // the window may have gone while its load step showed a message
        if (fresh)
            slot->centreOnScreen(this);
        slot->show();
        slot->raise();
        slot->activateWindow();
    }
    // The chosen window shows before the others go.
    for (const Exercise other : allExercises) {
        if (other != exercise)
            closeExercise(other);
    }
}

void MainWindow::closeExercise(Exercise exercise)
{
    // A running test goes with its window, without a record.
    QPointer<ExerciseWindow> &slot = m_exercises.at(std::size_t(exercise));
    delete slot.data();
    slot = nullptr;
}

void MainWindow::countAboutClick()
{
    // The panel shows while the count is odd; at the top of its range the
    // count steps back instead of overflowing, so it still alternates.
    m_aboutClicks = m_aboutClicks < 32767 ? std::int16_t(m_aboutClicks + 1) : std::int16_t(32766);
}

void MainWindow::toggleAbout()
{
    countAboutClick();
    m_aboutPanel->setVisible(m_aboutClicks % 2 == 1);
}

void MainWindow::hideAboutOnClick()
{
    countAboutClick();
    m_aboutPanel->setAccessibleName(tr("О программе"));
    m_aboutPanel->setAccessibleDescription(
        aboutText().split(QStringLiteral("\r\n")).join(u'\n').simplified());
    m_aboutPanel->hide();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Closing the main window ends the program, every window with it; a
    // running test is dropped without a record.
    for (const Exercise exercise : allExercises)
        closeExercise(exercise);
    event->accept();
    QCoreApplication::quit();
}

} // namespace zorvan
