// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/journalwindow.h"

#include "gui/messageboxes.h"
#include "gui/pictures.h"
#include "records/assignment.h"
#include "records/csv.h"
#include "records/practicesheet.h"
#include "teacher/answerlibrary.h"
#include "teacher/classdata.h"
#include "teacher/classview.h"
#include "teacher/factsview.h"
#include "teacher/filework.h"
#include "teacher/fluencyview.h"
#include "teacher/journallibrary.h"
#include "teacher/journalview.h"
#include "teacher/periodbar.h"
#include "teacher/pupilview.h"
#include "teacher/reports.h"
#include "teacher/testsview.h"
#include "teacher/texts.h"
#include "teacher/widgetnames.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace zorvan::teacher {

namespace {

QString title()
{
    return Texts::tr("Журнал Zorvan");
}

// Opened afresh at each use, in the native format and per user. The fluency threshold, the window
// geometry and the remembered folders are all read and written through it.
QSettings journalSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope,
                     QString::fromLatin1(journalSettingsOrganization),
                     QString::fromLatin1(journalSettingsApplication));
}

// Read in the constructor by restoreGeometry and written on every close. When the value is absent
// or cannot be restored, the window falls back to a fixed size.
const QString geometryKey = QStringLiteral("window/geometry");
// The shown names of all open folders. They are written on close only when m_remembersFolders is
// set, and read back by rememberedFolders.
const QString foldersKey = QStringLiteral("folders");
// Written each time ClassData reports a new threshold. On start, a stored value that is not one of
// records::fluencyThresholds is ignored.
const QString thresholdKey = QStringLiteral("fluency/threshold");

// The local files and folders a drop brings, as named: which of them are
// folders is a question for the disk, asked off the interface thread.
QStringList droppedPaths(const QMimeData *data)
{
    // Null data, or data without URLs, gives an empty list, and dragEnterEvent takes an empty list
    // as a refusal of the drag.
    QStringList paths;
    if (data == nullptr || !data->hasUrls())
        return paths;
    const QList<QUrl> urls = data->urls();
    // Only local files count. A drop that brings only remote URLs yields nothing and is not
    // accepted.
    for (const QUrl &url : urls) {
        if (url.isLocalFile())
            paths << url.toLocalFile();
    }
    return paths;
}

// The folders dropped `paths` open: folders as they are, a file for the
// folder it is in; and the paths that are neither.
struct DroppedFolders
{
    // Absolute folder paths, each listed once, in the order first met.
    QStringList folders;
    // Dropped paths that do not exist on disk, kept as given. openDropped names every one of them
    // in a single warning.
    QStringList refused;
};

// Asks the disk through QFileInfo, so it runs on fileSystemPool. For example, dropping /a/b/x.txt,
// /a/b/y.txt and a missing /c gives folders [/a/b] and refused [/c].
DroppedFolders sortDropped(const QStringList &paths)
{
    DroppedFolders sorted;
    for (const QString &path : paths) {
        const QFileInfo info(path);
        if (!info.exists()) {
            sorted.refused << path;
            continue;
        }
        // A directory stands for itself. A file stands for the folder it is in, made absolute.
        const QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
        // Duplicates are compared as strings only. The same folder under another spelling, such as
        // through a link, passes here and is left to JournalLibrary::addFolder.
        if (!sorted.folders.contains(folder))
            sorted.folders << folder;
    }
    return sorted;
}

} // namespace

// Every view shares the one ClassData. The library's records and the answer library's fluency flow
// into it through the connections made here. Folders are not opened here: callers use openFolder,
// for instance with startFolders. The closing steps restore the threshold and build the menus.
// They then give ClassData the bar's period and push the library's current records once, so the
// views and problem list start consistent.
JournalWindow::JournalWindow(MessageBoxes &messages, QWidget *parent)
    : QMainWindow(parent), m_messages(messages), m_data(new ClassData(this)),
      m_library(new JournalLibrary(this)), m_answers(new AnswerLibrary(this)), m_period(new PeriodBar),
      m_tabs(new QTabWidget), m_tests(new TestsView(*m_data)), m_pupil(new PupilView(*m_data)),
      m_facts(new FactsView(*m_data)), m_class(new ClassView(*m_data)), m_fluency(new FluencyView(*m_data)),
      m_folderList(new QListWidget), m_removeFolder(new QPushButton), m_problems(new QListWidget),
      m_status(new QLabel), m_progress(new QProgressBar), m_progressDelay(new QTimer(this))
{
    setWindowTitle(title());
    setWindowIcon(windowIconPicture());
    setAcceptDrops(true);

    // Each object gets its name from the names constants, so it can be found by name. The loop
    // below sets each pair.
    const std::pair<QObject *, const char *> named[] = {
        {m_library, names::journalLibrary}, {m_answers, names::answerLibrary}, {m_tabs, names::tabs},
        {m_tests, names::testsView},        {m_pupil, names::pupilView},       {m_facts, names::factsView},
        {m_class, names::classView},        {m_fluency, names::fluencyView},   {m_period, names::periodBar},
        {m_folderList, names::folderList},  {m_problems, names::problemList},  {m_status, names::status},
        {m_progress, names::progress},
    };
    for (const auto &[object, name] : named)
        object->setObjectName(QString::fromLatin1(name));
    // The tabs appear in this order. currentReport casts whichever tab is current to JournalView,
    // so every tab must be added through addView.
    addView(m_tests, Texts::tr("&Тесты"));
    addView(m_pupil, Texts::tr("У&ченик"));
    addView(m_facts, Texts::tr("&Ошибки в примерах"));
    addView(m_class, Texts::tr("&Класс"));
    addView(m_fluency, Texts::tr("&Беглость"));
    m_tabs->setAccessibleName(Texts::tr("Представления журнала"));

    auto *right = new QWidget;
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(m_period);
    rightLayout->addWidget(m_tabs, 1);

    auto *splitter = new QSplitter;
    splitter->addWidget(makeFolderPanel());
    splitter->addWidget(right);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    // Starting widths of the folder panel and the views. The stretch factors give all later
    // resizing to the views.
    splitter->setSizes({260, 940});
    setCentralWidget(splitter);

    m_progress->setFixedWidth(200);
    m_progress->setAccessibleName(Texts::tr("Чтение журналов"));
    m_progress->setFormat(QStringLiteral("%p%"));
    m_progress->hide();
    statusBar()->addWidget(m_status, 1);
    statusBar()->addPermanentWidget(m_progress);
    // A progress bar only when reading takes longer than a moment.
    m_progressDelay->setSingleShot(true);
    // A reading that ends within 300 ms never shows the bar, because readingFinished stops the
    // timer first.
    m_progressDelay->setInterval(300);
    connect(m_progressDelay, &QTimer::timeout, this, [this] {
        // The bar is shown only if the library is still reading when the delay runs out.
        if (m_library->isReading())
            m_progress->show();
    });
    connect(m_library, &JournalLibrary::readingStarted, this, [this] {
        // A further readingStarted neither restarts a running delay nor touches a visible bar, so
        // repeated starts cannot keep postponing the bar.
        if (!m_progressDelay->isActive() && !m_progress->isVisible())
            m_progressDelay->start();
        m_status->setText(Texts::tr("Чтение журналов…"));
    });
    connect(m_library, &JournalLibrary::readingProgress, this, [this](int done, int total) {
        // The range is set again with every report, so the bar follows whatever total the library
        // sends at each step.
        m_progress->setRange(0, total);
        m_progress->setValue(done);
    });
    connect(m_library, &JournalLibrary::readingFinished, this, [this] {
        // Stopping the timer keeps a delay started by this reading from showing the bar after it
        // ended.
        m_progressDelay->stop();
        m_progress->hide();
    });
    connect(m_library, &JournalLibrary::recordsChanged, this, &JournalWindow::recordsChanged);
    connect(m_answers, &AnswerLibrary::fluencyChanged, this, [this] {
        // The answer library's fluency goes into ClassData, and the problem list is rebuilt
        // because the answer problems are part of it.
        m_data->setFluency(m_answers->fluency());
        showProblems();
    });
    connect(m_data, &ClassData::thresholdChanged, this,
            [this] { journalSettings().setValue(thresholdKey, m_data->threshold()); });
    connect(m_fluency, &FluencyView::assignRequested, this, &JournalWindow::saveAssignment);
    connect(m_library, &JournalLibrary::foldersChanged, this, &JournalWindow::updateFolderList);
    // Choosing a period sets it in ClassData, and ClassData's periodChanged in turn has the
    // answers read again for the answering folders.
    connect(m_period, &PeriodBar::periodChanged, this, [this] { m_data->setPeriod(m_period->period()); });
    // The answers of the period chosen.
    connect(m_data, &ClassData::periodChanged, this,
            [this] { m_answers->read(m_library->answeringFolders(), m_data->period()); });
    connect(m_class, &ClassView::pupilActivated, this, [this](const QString &pupil) {
        // Activating a pupil in the class view chooses that pupil in the pupil view and then
        // brings that tab forward.
        m_pupil->choosePupil(pupil);
        m_tabs->setCurrentWidget(m_pupil);
    });
    // The practice sheet is built anew at each request, from the pupil and exercise chosen at that
    // moment.
    connect(m_pupil, &PupilView::printSheetRequested, this, [this] { printReport(practiceSheet()); });
    connect(m_pupil, &PupilView::sheetPdfRequested, this,
            [this] { askPdf(practiceSheet(), Texts::tr("Лист для тренировки.pdf")); });

    const QSettings settings = journalSettings();
    // A missing value falls back to records::defaultFluencyThreshold. A value outside
    // fluencyThresholds is dropped, leaving ClassData's threshold untouched.
    const int threshold = settings.value(thresholdKey, records::defaultFluencyThreshold).toInt();
    if (std::find(records::fluencyThresholds.cbegin(), records::fluencyThresholds.cend(), threshold)
        != records::fluencyThresholds.cend())
        m_data->setThreshold(threshold);

    makeMenus();
    // The period is set before recordsChanged, so the first read of the answers asks for the
    // period the bar shows.
    m_data->setPeriod(m_period->period());
    recordsChanged();

    // On a first start there is no stored geometry, restoreGeometry fails, and the window takes
    // 1200×760.
    if (!restoreGeometry(settings.value(geometryKey).toByteArray()))
        resize(1200, 760);
}

JournalWindow::~JournalWindow() = default;

// Every tab is a view, which adds what it shows to the report printed from it.
void JournalWindow::addView(JournalView *view, const QString &title)
{
    m_tabs->addTab(view, title);
}

QWidget *JournalWindow::makeFolderPanel()
{
    // Builds the left column: the folder list with its add and remove buttons, and the problem
    // list below it, which gets twice the list's stretch.
    auto *panel = new QWidget;
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *foldersLabel = new QLabel(Texts::tr("&Папки с журналами:"));
    foldersLabel->setBuddy(m_folderList);
    m_folderList->setAccessibleName(Texts::tr("Папки с журналами"));
    m_folderList->setToolTip(Texts::tr("Папки можно перетащить сюда из файлового менеджера."));
    m_folderList->setTextElideMode(Qt::ElideMiddle);
    m_folderList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *add = new QPushButton(Texts::tr("&Добавить папку…"));
    add->setAccessibleName(Texts::tr("Добавить папку"));
    m_removeFolder->setText(Texts::tr("&Убрать папку"));
    m_removeFolder->setAccessibleName(Texts::tr("Убрать выбранную папку"));
    connect(add, &QPushButton::clicked, this, &JournalWindow::chooseFolder);
    connect(m_removeFolder, &QPushButton::clicked, this, &JournalWindow::removeChosenFolder);
    auto *deleteKey = new QShortcut(QKeySequence::Delete, m_folderList);
    // As a widget shortcut, Delete removes a folder only while the folder list has focus, not
    // while typing elsewhere in the window.
    deleteKey->setContext(Qt::WidgetShortcut);
    connect(deleteKey, &QShortcut::activated, this, &JournalWindow::removeChosenFolder);
    connect(m_folderList, &QListWidget::currentRowChanged, this,
            [this](int row) { m_removeFolder->setEnabled(row >= 0); });
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(m_removeFolder);

    auto *problemsLabel = new QLabel(Texts::tr("&Замечания о журналах:"));
    problemsLabel->setBuddy(m_problems);
    m_problems->setAccessibleName(Texts::tr("Замечания о журналах"));
    m_problems->setWordWrap(true);

    layout->addWidget(foldersLabel);
    layout->addWidget(m_folderList, 1);
    layout->addLayout(buttons);
    layout->addWidget(problemsLabel);
    layout->addWidget(m_problems, 2);
    panel->setMinimumWidth(220);
    return panel;
}

void JournalWindow::makeMenus()
{
    QMenu *file = menuBar()->addMenu(Texts::tr("&Файл"));
    QAction *open = file->addAction(Texts::tr("&Открыть папку…"), this, &JournalWindow::chooseFolder);
    open->setShortcut(QKeySequence::Open);
    // The watcher hears nothing from a network share: the teacher asks.
    QAction *reload = file->addAction(Texts::tr("О&бновить"), m_library, &JournalLibrary::reload);
    reload->setShortcut(QKeySequence(Qt::Key_F5));
    reload->setStatusTip(Texts::tr("Прочитать все журналы заново"));
    file->addSeparator();
    QAction *exportTests = file->addAction(Texts::tr("&Экспорт тестов в CSV…"), this,
                                           &JournalWindow::askExportTests);
    exportTests->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    file->addAction(Texts::tr("Экспорт &таблицы класса в CSV…"), this, &JournalWindow::askExportClassTable);
    file->addSeparator();
    // Printing and the PDF use the current tab's report. The whole report further down contains
    // only what the tests view adds.
    QAction *print = file->addAction(Texts::tr("&Печать…"), this, [this] { printReport(currentReport()); });
    print->setShortcut(QKeySequence::Print);
    QAction *pdf = file->addAction(Texts::tr("Сохранить в P&DF…"), this,
                                   [this] { askPdf(currentReport(), Texts::tr("Журнал Zorvan.pdf")); });
    pdf->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    file->addAction(Texts::tr("Весь &отчёт в PDF…"), this,
                    [this] { askPdf(wholeReport(), Texts::tr("Журнал Zorvan — отчёт.pdf")); });
    file->addSeparator();
    QAction *quit = file->addAction(Texts::tr("В&ыход"), this, &QWidget::close);
    quit->setShortcut(QKeySequence::Quit);

    QMenu *help = menuBar()->addMenu(Texts::tr("&Справка"));
    help->addAction(Texts::tr("&О программе"), this, [this] {
        // ZORVAN_VERSION must be defined at build time as a string literal for QStringLiteral to
        // accept it.
        m_messages.show(this,
                        Texts::tr("Журнал Zorvan %1\n\nПросмотр журналов тестов программы Zorvan: результаты "
                                  "по ученикам и по классу, ошибки в примерах, печать и экспорт. Журналы "
                                  "только читаются и никогда не изменяются.")
                            .arg(QStringLiteral(ZORVAN_VERSION)),
                        Texts::tr("О программе"), MessageIcon::Information);
    });
}

void JournalWindow::openFolder(const files::Folder &folder)
{
    // The list is refreshed at once. If the library later finds the folder already open under
    // another name, foldersChanged refreshes it again.
    m_library->addFolder(folder);
    updateFolderList();
}

void JournalWindow::removeFolder(const QString &shown)
{
    m_library->removeFolder(shown);
    updateFolderList();
}

QStringList JournalWindow::rememberedFolders()
{
    // Returns an empty list when no folders were ever saved, or when remembering was off at every
    // close.
    return journalSettings().value(foldersKey).toStringList();
}

// The class folder always comes first. Named folders replace the remembered ones rather than
// joining them. For example, with class folder A and remembered [B, C]: no named folders give [A,
// B, C], and named [D] gives [A, D].
QList<files::Folder> JournalWindow::startFolders(const std::optional<files::Folder> &classFolder,
                                                 const QList<files::Folder> &named)
{
    QList<files::Folder> folders;
    if (classFolder)
        folders << *classFolder;
    if (!named.isEmpty())
        return folders + named;
    const QStringList remembered = rememberedFolders();
    for (const QString &folder : remembered)
        folders << files::Folder::at(folder);
    return folders;
}

void JournalWindow::updateFolderList()
{
    // The current row is kept by position, capped at the new last row. For example, row 3 of four
    // becomes row 2 when a folder goes; an empty list gives -1, meaning no current row.
    const int row = m_folderList->currentRow();
    m_folderList->clear();
    const QList<files::Folder> folders = m_library->folders();
    for (const files::Folder &folder : folders) {
        auto *item = new QListWidgetItem(QDir::toNativeSeparators(folder.shown));
        // The item's text uses native separators, but removeFolder needs the library's own shown
        // name, so that name is stored apart.
        item->setData(Qt::UserRole, folder.shown);
        // The path is turned into rich text so that no character in it is read as markup.
        item->setToolTip(Qt::convertFromPlainText(QDir::toNativeSeparators(folder.shown)));
        m_folderList->addItem(item);
    }
    m_folderList->setCurrentRow(std::min(row, m_folderList->count() - 1));
    m_removeFolder->setEnabled(m_folderList->currentRow() >= 0);
    // The window title names the folder only when exactly one is open; otherwise it is the plain
    // title.
    setWindowTitle(folders.size() == 1 ? QStringLiteral("%1 — %2").arg(
                       title(), QDir::toNativeSeparators(folders.first().shown))
                                       : title());
}

void JournalWindow::chooseFolder()
{
    // A cancelled dialog returns an empty string, and nothing opens.
    const QString folder = QFileDialog::getExistingDirectory(this, Texts::tr("Открыть папку с журналами"));
    if (!folder.isEmpty())
        openFolder(files::Folder::at(folder));
}

void JournalWindow::removeChosenFolder()
{
    // With no current row nothing is removed, which also covers Delete pressed on an empty list.
    const QListWidgetItem *item = m_folderList->currentItem();
    if (item != nullptr)
        removeFolder(item->data(Qt::UserRole).toString());
}

void JournalWindow::recordsChanged()
{
    // ClassData gets the records first, so the counts showProblems writes into the status line are
    // already the new ones.
    m_data->setRecords(m_library->records());
    showProblems();
    // A test adds to a journal and a log at once: the logs are read again
    // too, but for a folder that does not answer (its reading would hang).
    m_answers->read(m_library->answeringFolders(), m_data->period());
    readAssignment();
}

// Each call takes a new job number. A reading that comes back after a newer one was started is
// discarded, though its watcher is still deleted. Folders that do not answer are left out, because
// reading them would hang a pool thread.
void JournalWindow::readAssignment()
{
    const QList<files::Folder> folders = m_library->answeringFolders();
    // Assigning is offered only while at least one folder answers, which is the same condition
    // saveAssignment checks.
    m_fluency->setAssignable(!folders.isEmpty());
    const int job = ++m_assignmentReading;
    auto *reading = new QFutureWatcher<records::ClassAssignment>(this);
    connect(reading, &QFutureWatcher<records::ClassAssignment>::finished, this, [this, reading, job] {
        reading->deleteLater();
        if (job != m_assignmentReading)
            return;
        const records::ClassAssignment read = reading->result();
        m_assignmentProblems = read.problems;
        // The first problem, or an empty string when there is none, is handed over with the
        // assignment.
        m_data->setAssignment(read.assignment, read.problems.value(0));
        showProblems();
    });
    reading->setFuture(
        QtConcurrent::run(&fileSystemPool(), [folders] { return records::readClassAssignment(folders); }));
}

// An empty optional clears the assignment, which is why the success message depends on `set`. When
// no folder answers, nothing is saved and nothing is shown.
void JournalWindow::saveAssignment(const std::optional<files::Assignment> &assignment)
{
    const QList<files::Folder> folders = m_library->answeringFolders();
    if (folders.isEmpty())
        return;
    statusBar()->showMessage(Texts::tr("Сохранение задания…"));
    auto *saving = new QFutureWatcher<QStringList>(this);
    connect(saving, &QFutureWatcher<QStringList>::finished, this,
            [this, saving, set = assignment.has_value()] {
                saving->deleteLater();
                const QStringList errors = saving->result();
                // Read again whether or not saving failed, so the view shows what is actually on
                // disk after a partial write.
                readAssignment();
                if (!errors.isEmpty()) {
                    statusBar()->clearMessage();
                    m_messages.show(this, errors.join(u'\n'), title(), MessageIcon::Warning);
                    return;
                }
                statusBar()->showMessage(set ? Texts::tr("Задание сохранено.") : Texts::tr("Задание снято."),
                                         10000);
            });
    saving->setFuture(QtConcurrent::run(&fileSystemPool(), [folders, assignment] {
        return records::saveClassAssignment(folders, assignment);
    }));
}

void JournalWindow::showProblems()
{
    // The library's, the answer logs' and the assignment's problems are listed together, and a
    // placeholder line stands in when there are none.
    const QStringList problems = m_library->problems() + m_answers->problems() + m_assignmentProblems;
    m_problems->clear();
    m_problems->addItems(problems);
    if (problems.isEmpty())
        m_problems->addItem(Texts::tr("Замечаний нет."));
    // The count uses problemCount, which counts every damaged stretch, so it can exceed the number
    // of lines in the list.
    m_status->setText(Texts::tr("Тестов: %1. Учеников: %2. Папок: %3.%4")
                          .arg(m_data->records().size())
                          .arg(m_data->pupils().size())
                          .arg(m_library->folders().size())
                          .arg(problems.isEmpty()
                                   ? QString()
                                   : Texts::tr(" Замечаний о журналах: %1.")
                                         .arg(m_library->problemCount() + m_answers->problemCount()
                                              + m_assignmentProblems.size())));
}

// Includes folders that do not answer. The same list heads every report and is what closeEvent
// remembers.
QStringList JournalWindow::headingFolders() const
{
    QStringList folders;
    const QList<files::Folder> open = m_library->folders();
    for (const files::Folder &folder : open)
        folders << folder.shown;
    return folders;
}

Report JournalWindow::currentReport() const
{
    Report report(headingFolders(), m_data->period());
    // Every tab came through addView, so the cast yields a JournalView.
    qobject_cast<const JournalView *>(m_tabs->currentWidget())->addToReport(report);
    return report;
}

Report JournalWindow::wholeReport() const
{
    Report report(headingFolders(), m_data->period());
    // Only the tests view adds to this report, so it holds the tests whatever tab is current.
    m_tests->addToReport(report);
    return report;
}

Report JournalWindow::practiceSheet() const
{
    Report report(headingFolders(), m_data->period());
    const std::optional<QString> pupil = m_pupil->pupil();
    // With no pupil chosen, the report holds only its heading.
    if (!pupil)
        return report;
    const Exercise exercise = m_pupil->sheetExercise();
    report.addPracticeSheet(*pupil, exercise,
                            records::practiceSheet(m_data->records(), *pupil, exercise, m_data->period(),
                                                   quint32(QDateTime::currentSecsSinceEpoch())));
    return report;
}

void JournalWindow::printReport(const Report &report)
{
    // Prints on A4 at high resolution. A cancelled dialog prints nothing.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(Texts::tr("Печать"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // A paint result of zero is reported to the user as an unavailable printer.
    if (report.paint(printer) == 0)
        m_messages.show(this, Texts::tr("Не удалось напечатать: принтер недоступен."), title(),
                        MessageIcon::Warning);
}

QString JournalWindow::askSavePath(const QString &caption, const QString &suggestedName,
                                   const QString &filter)
{
    // The dialog starts in the first open folder, or in the home folder when none is open; an
    // empty result means it was cancelled.
    const QString folder = m_library->folders().isEmpty() ? QDir::homePath()
                                                          : m_library->folders().first().path;
    return QFileDialog::getSaveFileName(this, caption, QDir(folder).filePath(suggestedName), filter);
}

void JournalWindow::askPdf(const Report &report, const QString &suggestedName)
{
    const QString path = askSavePath(Texts::tr("Сохранить в PDF"), suggestedName,
                                     QStringLiteral("PDF (*.pdf)"));
    if (!path.isEmpty())
        savePdf(report, path);
}

void JournalWindow::savePdf(const Report &report, const QString &path)
{
    // Painted here, from the report the view has just made; checked and
    // written off the interface thread.
    saveInBackground(path, [path, pdf = pdfBytes(report)] { return savePdfBytes(path, pdf); });
}

void JournalWindow::askExportTests()
{
    const QString path = askSavePath(Texts::tr("Экспорт тестов в CSV"), Texts::tr("Тесты.csv"),
                                     QStringLiteral("CSV (*.csv)"));
    if (!path.isEmpty())
        exportTests(path);
}

void JournalWindow::askExportClassTable()
{
    const QString path = askSavePath(Texts::tr("Экспорт таблицы класса в CSV"),
                                     Texts::tr("Таблица класса.csv"), QStringLiteral("CSV (*.csv)"));
    if (!path.isEmpty())
        exportClassTable(path);
}

void JournalWindow::exportTests(const QString &path)
{
    // Exports only the records the tests view's filter currently shows. The CSV is built here and
    // only written on the pool.
    saveInBackground(path, [path, csv = records::testsCsv(m_tests->filter().shownRecords())] {
        return saveFile(path, csv);
    });
}

void JournalWindow::exportClassTable(const QString &path)
{
    // The class table rows are taken as the class view holds them now, before the write is queued.
    saveInBackground(path, [path, csv = records::classCsv(m_class->rows())] { return saveFile(path, csv); });
}

// `save` returns an empty string on success and an error text otherwise. Success leaves a
// ten-second status message, and an error replaces the status with a warning box.
void JournalWindow::saveInBackground(const QString &path, std::function<QString()> save)
{
    // QFileInfo makes the path whole without asking the disk.
    const QString shown = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    statusBar()->showMessage(Texts::tr("Сохранение файла «%1»…").arg(shown));
    auto *saving = new QFutureWatcher<QString>(this);
    connect(saving, &QFutureWatcher<QString>::finished, this, [this, saving, shown] {
        saving->deleteLater();
        const QString error = saving->result();
        if (error.isEmpty()) {
            statusBar()->showMessage(Texts::tr("Файл «%1» сохранён.").arg(shown), 10000);
            return;
        }
        statusBar()->clearMessage();
        m_messages.show(this, error, title(), MessageIcon::Warning);
    });
    // Runs on fileSystemPool, so a target on a share that stopped answering holds up only a pool
    // thread.
    saving->setFuture(QtConcurrent::run(&fileSystemPool(), std::move(save)));
}

void JournalWindow::closeEvent(QCloseEvent *event)
{
    QSettings settings = journalSettings();
    // Geometry is saved on every close; the folders only when m_remembersFolders is set.
    settings.setValue(geometryKey, saveGeometry());
    if (m_remembersFolders)
        settings.setValue(foldersKey, headingFolders());
    QMainWindow::closeEvent(event);
}

void JournalWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // Existence is not checked here: any local path is enough to accept the drag, and the disk is
    // asked only on drop.
    if (!droppedPaths(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void JournalWindow::dropEvent(QDropEvent *event)
{
    const QStringList paths = droppedPaths(event->mimeData());
    if (paths.isEmpty())
        return;
    // The drop is accepted before the disk is asked, since sorting the paths happens later on the
    // pool.
    event->acceptProposedAction();
    openDropped(paths);
}

void JournalWindow::openDropped(const QStringList &paths)
{
    // A folder on a share that stopped answering opens when it answers.
    auto *sorting = new QFutureWatcher<DroppedFolders>(this);
    // Once the pool answers, each existing folder opens in order, and every missing path is listed
    // in one warning.
    connect(sorting, &QFutureWatcher<DroppedFolders>::finished, this, [this, sorting] {
        sorting->deleteLater();
        const DroppedFolders dropped = sorting->result();
        for (const QString &folder : dropped.folders)
            openFolder(files::Folder::at(folder));
        QStringList refused;
        for (const QString &path : dropped.refused)
            refused << Texts::tr("Не удалось открыть «%1»: такой папки или файла нет.")
                           .arg(QDir::toNativeSeparators(path));
        if (!refused.isEmpty())
            m_messages.show(this, refused.join(u'\n'), title(), MessageIcon::Warning);
    });
    sorting->setFuture(QtConcurrent::run(&fileSystemPool(), [paths] { return sortDropped(paths); }));
}

} // namespace zorvan::teacher
