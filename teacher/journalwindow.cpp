// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/journalwindow.h"

#include "gui/messageboxes.h"
#include "gui/pictures.h"
#include "records/assignment.h"
#include "records/csv.h"
#include "records/practicesheet.h"
#include "teacher/answerlibrary.h"
#include "teacher/classview.h"
#include "teacher/factsview.h"
#include "teacher/filework.h"
#include "teacher/fluencyview.h"
#include "teacher/journallibrary.h"
#include "teacher/periodbar.h"
#include "teacher/pupilview.h"
#include "teacher/reports.h"
#include "teacher/testsview.h"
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

namespace zorvan::teacher {

namespace {

QString title()
{
    return QCoreApplication::translate("zorvan::teacher::Texts", "Журнал Zorvan");
}

QSettings journalSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope,
                     QString::fromLatin1(journalSettingsOrganization),
                     QString::fromLatin1(journalSettingsApplication));
}

const QString geometryKey = QStringLiteral("window/geometry");
const QString foldersKey = QStringLiteral("folders");
const QString thresholdKey = QStringLiteral("fluency/threshold");

// The local files and folders a drop brings, as named: which of them are
// folders is a question for the disk, asked off the interface thread.
QStringList droppedPaths(const QMimeData *data)
{
    QStringList paths;
    if (data == nullptr || !data->hasUrls())
        return paths;
    const QList<QUrl> urls = data->urls();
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
    QStringList folders;
    QStringList refused;
};

DroppedFolders sortDropped(const QStringList &paths)
{
    DroppedFolders sorted;
    for (const QString &path : paths) {
        const QFileInfo info(path);
        if (!info.exists()) {
            sorted.refused << path;
            continue;
        }
        const QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
        if (!sorted.folders.contains(folder))
            sorted.folders << folder;
    }
    return sorted;
}

} // namespace

JournalWindow::JournalWindow(MessageBoxes &messages, QWidget *parent)
    : QMainWindow(parent), m_messages(messages), m_library(new JournalLibrary(this)),
      m_answers(new AnswerLibrary(this)), m_period(new PeriodBar), m_tabs(new QTabWidget),
      m_tests(new TestsView), m_pupil(new PupilView), m_facts(new FactsView), m_class(new ClassView),
      m_fluency(new FluencyView), m_folderList(new QListWidget), m_removeFolder(new QPushButton),
      m_problems(new QListWidget), m_status(new QLabel), m_progress(new QProgressBar),
      m_progressDelay(new QTimer(this))
{
    setWindowTitle(title());
    setWindowIcon(windowIconPicture());
    setAcceptDrops(true);

    const std::pair<QObject *, const char *> named[] = {
        {m_library, names::journalLibrary}, {m_answers, names::answerLibrary}, {m_tabs, names::tabs},
        {m_tests, names::testsView},        {m_pupil, names::pupilView},       {m_facts, names::factsView},
        {m_class, names::classView},        {m_fluency, names::fluencyView},   {m_period, names::periodBar},
        {m_folderList, names::folderList},  {m_problems, names::problemList},  {m_status, names::status},
        {m_progress, names::progress},
    };
    for (const auto &[object, name] : named)
        object->setObjectName(QString::fromLatin1(name));
    m_tabs->addTab(m_tests, QCoreApplication::translate("zorvan::teacher::Texts", "&Тесты"));
    m_tabs->addTab(m_pupil, QCoreApplication::translate("zorvan::teacher::Texts", "У&ченик"));
    m_tabs->addTab(m_facts, QCoreApplication::translate("zorvan::teacher::Texts", "&Ошибки в примерах"));
    m_tabs->addTab(m_class, QCoreApplication::translate("zorvan::teacher::Texts", "&Класс"));
    m_tabs->addTab(m_fluency, QCoreApplication::translate("zorvan::teacher::Texts", "&Беглость"));
    m_tabs->setAccessibleName(QCoreApplication::translate("zorvan::teacher::Texts", "Представления журнала"));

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
    splitter->setSizes({260, 940});
    setCentralWidget(splitter);

    m_progress->setFixedWidth(200);
    m_progress->setAccessibleName(QCoreApplication::translate("zorvan::teacher::Texts", "Чтение журналов"));
    m_progress->setFormat(QStringLiteral("%p%"));
    m_progress->hide();
    statusBar()->addWidget(m_status, 1);
    statusBar()->addPermanentWidget(m_progress);
    // A progress bar only when reading takes longer than a moment.
    m_progressDelay->setSingleShot(true);
    m_progressDelay->setInterval(300);
    connect(m_progressDelay, &QTimer::timeout, this, [this] {
        if (m_library->isReading())
            m_progress->show();
    });
    connect(m_library, &JournalLibrary::readingStarted, this, [this] {
        if (!m_progressDelay->isActive() && !m_progress->isVisible())
            m_progressDelay->start();
        m_status->setText(QCoreApplication::translate("zorvan::teacher::Texts", "Чтение журналов…"));
    });
    connect(m_library, &JournalLibrary::readingProgress, this, [this](int done, int total) {
        m_progress->setRange(0, total);
        m_progress->setValue(done);
    });
    connect(m_library, &JournalLibrary::readingFinished, this, [this] {
        m_progressDelay->stop();
        m_progress->hide();
    });
    connect(m_library, &JournalLibrary::recordsChanged, this, &JournalWindow::recordsChanged);
    connect(m_answers, &AnswerLibrary::fluencyChanged, this, &JournalWindow::fluencyChanged);
    connect(m_fluency, &FluencyView::thresholdChanged, this, [this](int thresholdMs) {
        journalSettings().setValue(thresholdKey, thresholdMs);
        m_pupil->setFluency(m_answers->fluency(), thresholdMs);
        m_class->setFluency(m_answers->fluency(), thresholdMs);
    });
    connect(m_fluency, &FluencyView::assignRequested, this, &JournalWindow::saveAssignment);
    connect(m_library, &JournalLibrary::foldersChanged, this, &JournalWindow::updateFolderList);
    connect(m_period, &PeriodBar::periodChanged, this, &JournalWindow::periodChanged);
    connect(m_class, &ClassView::pupilActivated, this, [this](const QString &pupil) {
        m_pupil->choosePupil(pupil);
        m_tabs->setCurrentWidget(m_pupil);
    });
    connect(m_pupil, &PupilView::printSheetRequested, this, [this] { printReport(practiceSheet()); });
    connect(m_pupil, &PupilView::sheetPdfRequested, this, [this] {
        askPdf(practiceSheet(),
               QCoreApplication::translate("zorvan::teacher::Texts", "Лист для тренировки.pdf"));
    });

    const QSettings settings = journalSettings();
    m_fluency->setThreshold(settings.value(thresholdKey, records::defaultFluencyThreshold).toInt());

    makeMenus();
    recordsChanged();
    periodChanged();

    if (!restoreGeometry(settings.value(geometryKey).toByteArray()))
        resize(1200, 760);
}

JournalWindow::~JournalWindow() = default;

QWidget *JournalWindow::makeFolderPanel()
{
    auto *panel = new QWidget;
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *foldersLabel = new QLabel(
        QCoreApplication::translate("zorvan::teacher::Texts", "&Папки с журналами:"));
    foldersLabel->setBuddy(m_folderList);
    m_folderList->setAccessibleName(
        QCoreApplication::translate("zorvan::teacher::Texts", "Папки с журналами"));
    m_folderList->setToolTip(QCoreApplication::translate(
        "zorvan::teacher::Texts", "Папки можно перетащить сюда из файлового менеджера."));
    m_folderList->setTextElideMode(Qt::ElideMiddle);
    m_folderList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *add = new QPushButton(QCoreApplication::translate("zorvan::teacher::Texts", "&Добавить папку…"));
    add->setAccessibleName(QCoreApplication::translate("zorvan::teacher::Texts", "Добавить папку"));
    m_removeFolder->setText(QCoreApplication::translate("zorvan::teacher::Texts", "&Убрать папку"));
    m_removeFolder->setAccessibleName(
        QCoreApplication::translate("zorvan::teacher::Texts", "Убрать выбранную папку"));
    connect(add, &QPushButton::clicked, this, &JournalWindow::chooseFolder);
    connect(m_removeFolder, &QPushButton::clicked, this, &JournalWindow::removeChosenFolder);
    auto *deleteKey = new QShortcut(QKeySequence::Delete, m_folderList);
    deleteKey->setContext(Qt::WidgetShortcut);
    connect(deleteKey, &QShortcut::activated, this, &JournalWindow::removeChosenFolder);
    connect(m_folderList, &QListWidget::currentRowChanged, this,
            [this](int row) { m_removeFolder->setEnabled(row >= 0); });
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(m_removeFolder);

    auto *problemsLabel = new QLabel(
        QCoreApplication::translate("zorvan::teacher::Texts", "&Замечания о журналах:"));
    problemsLabel->setBuddy(m_problems);
    m_problems->setAccessibleName(
        QCoreApplication::translate("zorvan::teacher::Texts", "Замечания о журналах"));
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
    QMenu *file = menuBar()->addMenu(QCoreApplication::translate("zorvan::teacher::Texts", "&Файл"));
    QAction *open = file->addAction(QCoreApplication::translate("zorvan::teacher::Texts", "&Открыть папку…"),
                                    this, &JournalWindow::chooseFolder);
    open->setShortcut(QKeySequence::Open);
    // The watcher hears nothing from a network share: the teacher asks.
    QAction *reload = file->addAction(QCoreApplication::translate("zorvan::teacher::Texts", "О&бновить"),
                                      m_library, &JournalLibrary::reload);
    reload->setShortcut(QKeySequence(Qt::Key_F5));
    reload->setStatusTip(
        QCoreApplication::translate("zorvan::teacher::Texts", "Прочитать все журналы заново"));
    file->addSeparator();
    QAction *exportTests = file->addAction(
        QCoreApplication::translate("zorvan::teacher::Texts", "&Экспорт тестов в CSV…"), this,
        &JournalWindow::askExportTests);
    exportTests->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    file->addAction(QCoreApplication::translate("zorvan::teacher::Texts", "Экспорт &таблицы класса в CSV…"),
                    this, &JournalWindow::askExportClassTable);
    file->addSeparator();
    QAction *print = file->addAction(QCoreApplication::translate("zorvan::teacher::Texts", "&Печать…"), this,
                                     [this] { printReport(currentReport()); });
    print->setShortcut(QKeySequence::Print);
    QAction *pdf = file->addAction(
        QCoreApplication::translate("zorvan::teacher::Texts", "Сохранить в P&DF…"), this, [this] {
            askPdf(currentReport(),
                   QCoreApplication::translate("zorvan::teacher::Texts", "Журнал Zorvan.pdf"));
        });
    pdf->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    file->addAction(
        QCoreApplication::translate("zorvan::teacher::Texts", "Весь &отчёт в PDF…"), this, [this] {
            askPdf(wholeReport(),
                   QCoreApplication::translate("zorvan::teacher::Texts", "Журнал Zorvan — отчёт.pdf"));
        });
    file->addSeparator();
    QAction *quit = file->addAction(QCoreApplication::translate("zorvan::teacher::Texts", "В&ыход"), this,
                                    &QWidget::close);
    quit->setShortcut(QKeySequence::Quit);

    QMenu *help = menuBar()->addMenu(QCoreApplication::translate("zorvan::teacher::Texts", "&Справка"));
    help->addAction(QCoreApplication::translate("zorvan::teacher::Texts", "&О программе"), this, [this] {
        m_messages.show(this,
                        QCoreApplication::translate(
                            "zorvan::teacher::Texts",
                            "Журнал Zorvan %1\n\nПросмотр журналов тестов программы Zorvan: результаты "
                            "по ученикам и по классу, ошибки в примерах, печать и экспорт. Журналы "
                            "только читаются и никогда не изменяются.")
                            .arg(QStringLiteral(ZORVAN_VERSION)),
                        QCoreApplication::translate("zorvan::teacher::Texts", "О программе"),
                        MessageIcon::Information);
    });
}

void JournalWindow::openFolder(const files::Folder &folder)
{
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
    return journalSettings().value(foldersKey).toStringList();
}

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
    const int row = m_folderList->currentRow();
    m_folderList->clear();
    const QList<files::Folder> folders = m_library->folders();
    for (const files::Folder &folder : folders) {
        auto *item = new QListWidgetItem(QDir::toNativeSeparators(folder.shown));
        item->setData(Qt::UserRole, folder.shown);
        item->setToolTip(Qt::convertFromPlainText(QDir::toNativeSeparators(folder.shown)));
        m_folderList->addItem(item);
    }
    m_folderList->setCurrentRow(std::min(row, m_folderList->count() - 1));
    m_removeFolder->setEnabled(m_folderList->currentRow() >= 0);
    setWindowTitle(folders.size() == 1 ? QStringLiteral("%1 — %2").arg(
                       title(), QDir::toNativeSeparators(folders.first().shown))
                                       : title());
}

void JournalWindow::chooseFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(
        this, QCoreApplication::translate("zorvan::teacher::Texts", "Открыть папку с журналами"));
    if (!folder.isEmpty())
        openFolder(files::Folder::at(folder));
}

void JournalWindow::removeChosenFolder()
{
    const QListWidgetItem *item = m_folderList->currentItem();
    if (item != nullptr)
        removeFolder(item->data(Qt::UserRole).toString());
}

void JournalWindow::recordsChanged()
{
    const QList<records::TestRecord> &records = m_library->records();
    const QStringList pupils = records::pupilsOf(records);
    m_pupilCount = pupils.size();
    m_tests->setRecords(records, pupils);
    m_pupil->setRecords(&records, pupils);
    m_facts->setRecords(&records, pupils);
    m_class->setRecords(&records);

    showProblems();
    // A test adds to a journal and a log at once: the logs are read again
    // too, but for a folder that does not answer (its reading would hang).
    m_answers->read(m_library->answeringFolders(), m_period->period());
    readAssignment();
}

void JournalWindow::readAssignment()
{
    const QList<files::Folder> folders = m_library->answeringFolders();
    m_fluency->setAssignable(!folders.isEmpty());
    const int job = ++m_assignmentReading;
    auto *reading = new QFutureWatcher<records::ClassAssignment>(this);
    connect(reading, &QFutureWatcher<records::ClassAssignment>::finished, this, [this, reading, job] {
        reading->deleteLater();
        if (job != m_assignmentReading)
            return;
        const records::ClassAssignment read = reading->result();
        m_assignmentProblems = read.problems;
        m_fluency->setAssignment(read.assignment, read.problems.value(0));
        showProblems();
    });
    reading->setFuture(
        QtConcurrent::run(&fileSystemPool(), [folders] { return records::readClassAssignment(folders); }));
}

void JournalWindow::saveAssignment(const std::optional<files::Assignment> &assignment)
{
    const QList<files::Folder> folders = m_library->answeringFolders();
    if (folders.isEmpty())
        return;
    statusBar()->showMessage(QCoreApplication::translate("zorvan::teacher::Texts", "Сохранение задания…"));
    auto *saving = new QFutureWatcher<QStringList>(this);
    connect(saving, &QFutureWatcher<QStringList>::finished, this,
            [this, saving, set = assignment.has_value()] {
                saving->deleteLater();
                const QStringList errors = saving->result();
                readAssignment();
                if (!errors.isEmpty()) {
                    statusBar()->clearMessage();
                    m_messages.show(this, errors.join(u'\n'), title(), MessageIcon::Warning);
                    return;
                }
                statusBar()->showMessage(
                    set ? QCoreApplication::translate("zorvan::teacher::Texts", "Задание сохранено.")
                        : QCoreApplication::translate("zorvan::teacher::Texts", "Задание снято."),
                    10000);
            });
    saving->setFuture(QtConcurrent::run(&fileSystemPool(), [folders, assignment] {
        return records::saveClassAssignment(folders, assignment);
    }));
}

void JournalWindow::fluencyChanged()
{
    m_fluency->setFluency(m_answers->fluency());
    m_facts->setFluency(m_answers->fluency());
    m_pupil->setFluency(m_answers->fluency(), m_fluency->model().threshold());
    m_class->setFluency(m_answers->fluency(), m_fluency->model().threshold());
    showProblems();
}

void JournalWindow::showProblems()
{
    const QList<records::TestRecord> &records = m_library->records();
    const QStringList problems = m_library->problems() + m_answers->problems() + m_assignmentProblems;
    m_problems->clear();
    m_problems->addItems(problems);
    if (problems.isEmpty())
        m_problems->addItem(QCoreApplication::translate("zorvan::teacher::Texts", "Замечаний нет."));
    m_status->setText(
        QCoreApplication::translate("zorvan::teacher::Texts", "Тестов: %1. Учеников: %2. Папок: %3.%4")
            .arg(records.size())
            .arg(m_pupilCount)
            .arg(m_library->folders().size())
            .arg(problems.isEmpty()
                     ? QString()
                     : QCoreApplication::translate("zorvan::teacher::Texts", " Замечаний о журналах: %1.")
                           .arg(m_library->problemCount() + m_answers->problemCount()
                                + m_assignmentProblems.size())));
}

void JournalWindow::periodChanged()
{
    const records::Period period = m_period->period();
    m_tests->setPeriod(period);
    m_pupil->setPeriod(period);
    m_facts->setPeriod(period);
    m_class->setPeriod(period);
    m_answers->read(m_library->answeringFolders(), period);
}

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
    Report report(headingFolders(), m_period->period());
    const QList<records::TestRecord> &records = m_library->records();
    switch (Tab(m_tabs->currentIndex())) {
    case PupilTab:
        report.addPupilPage(m_pupil->summary());
        break;
    case FactsTab:
        report.addFactsGrid(m_facts->grid(), m_facts->pupil(),
                            m_facts->perAnswers() ? m_answers->fluency().get() : nullptr);
        break;
    case ClassTab:
        report.addClassTable(m_class->rows());
        break;
    case FluencyTab:
        report.addFluencyPage(m_fluency->model());
        break;
    case TestsTab:
        report.addWholeClass(records, m_answers->fluency(), m_fluency->model().threshold());
        break;
    }
    return report;
}

Report JournalWindow::wholeReport() const
{
    Report report(headingFolders(), m_period->period());
    report.addWholeClass(m_library->records(), m_answers->fluency(), m_fluency->model().threshold());
    return report;
}

Report JournalWindow::practiceSheet() const
{
    Report report(headingFolders(), m_period->period());
    const std::optional<QString> pupil = m_pupil->pupil();
    if (!pupil)
        return report;
    const Exercise exercise = m_pupil->sheetExercise();
    report.addPracticeSheet(*pupil, exercise,
                            records::practiceSheet(m_library->records(), *pupil, exercise, m_period->period(),
                                                   quint32(QDateTime::currentSecsSinceEpoch())));
    return report;
}

void JournalWindow::printReport(const Report &report)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QCoreApplication::translate("zorvan::teacher::Texts", "Печать"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (report.paint(printer) == 0)
        m_messages.show(this,
                        QCoreApplication::translate("zorvan::teacher::Texts",
                                                    "Не удалось напечатать: принтер недоступен."),
                        title(), MessageIcon::Warning);
}

QString JournalWindow::askSavePath(const QString &caption, const QString &suggestedName,
                                   const QString &filter)
{
    const QString folder = m_library->folders().isEmpty() ? QDir::homePath()
                                                          : m_library->folders().first().path;
    return QFileDialog::getSaveFileName(this, caption, QDir(folder).filePath(suggestedName), filter);
}

void JournalWindow::askPdf(const Report &report, const QString &suggestedName)
{
    const QString path = askSavePath(QCoreApplication::translate("zorvan::teacher::Texts", "Сохранить в PDF"),
                                     suggestedName, QStringLiteral("PDF (*.pdf)"));
    if (!path.isEmpty())
        savePdf(report, path);
}

void JournalWindow::savePdf(const Report &report, const QString &path)
{
    // Painted here, for the charts are drawn by a graphics scene, which
    // belongs to the interface thread; checked and written off it.
    saveInBackground(path, [path, pdf = pdfBytes(report)] { return savePdfBytes(path, pdf); });
}

void JournalWindow::askExportTests()
{
    const QString path = askSavePath(
        QCoreApplication::translate("zorvan::teacher::Texts", "Экспорт тестов в CSV"),
        QCoreApplication::translate("zorvan::teacher::Texts", "Тесты.csv"), QStringLiteral("CSV (*.csv)"));
    if (!path.isEmpty())
        exportTests(path);
}

void JournalWindow::askExportClassTable()
{
    const QString path = askSavePath(
        QCoreApplication::translate("zorvan::teacher::Texts", "Экспорт таблицы класса в CSV"),
        QCoreApplication::translate("zorvan::teacher::Texts", "Таблица класса.csv"),
        QStringLiteral("CSV (*.csv)"));
    if (!path.isEmpty())
        exportClassTable(path);
}

void JournalWindow::exportTests(const QString &path)
{
    saveInBackground(path, [path, csv = records::testsCsv(m_tests->filter().shownRecords())] {
        return saveFile(path, csv);
    });
}

void JournalWindow::exportClassTable(const QString &path)
{
    saveInBackground(path, [path, csv = records::classCsv(m_class->rows())] { return saveFile(path, csv); });
}

void JournalWindow::saveInBackground(const QString &path, std::function<QString()> save)
{
    // QFileInfo makes the path whole without asking the disk.
    const QString shown = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    statusBar()->showMessage(
        QCoreApplication::translate("zorvan::teacher::Texts", "Сохранение файла «%1»…").arg(shown));
    auto *saving = new QFutureWatcher<QString>(this);
    connect(saving, &QFutureWatcher<QString>::finished, this, [this, saving, shown] {
        saving->deleteLater();
        const QString error = saving->result();
        if (error.isEmpty()) {
            statusBar()->showMessage(
                QCoreApplication::translate("zorvan::teacher::Texts", "Файл «%1» сохранён.").arg(shown),
                10000);
            return;
        }
        statusBar()->clearMessage();
        m_messages.show(this, error, title(), MessageIcon::Warning);
    });
    saving->setFuture(QtConcurrent::run(&fileSystemPool(), std::move(save)));
}

void JournalWindow::closeEvent(QCloseEvent *event)
{
    QSettings settings = journalSettings();
    settings.setValue(geometryKey, saveGeometry());
    if (m_remembersFolders)
        settings.setValue(foldersKey, headingFolders());
    QMainWindow::closeEvent(event);
}

void JournalWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (!droppedPaths(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void JournalWindow::dropEvent(QDropEvent *event)
{
    const QStringList paths = droppedPaths(event->mimeData());
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    openDropped(paths);
}

void JournalWindow::openDropped(const QStringList &paths)
{
    // A folder on a share that stopped answering opens when it answers.
    auto *sorting = new QFutureWatcher<DroppedFolders>(this);
    connect(sorting, &QFutureWatcher<DroppedFolders>::finished, this, [this, sorting] {
        sorting->deleteLater();
        const DroppedFolders dropped = sorting->result();
        for (const QString &folder : dropped.folders)
            openFolder(files::Folder::at(folder));
        QStringList refused;
        for (const QString &path : dropped.refused)
            refused << QCoreApplication::translate("zorvan::teacher::Texts",
                                                   "Не удалось открыть «%1»: такой папки или файла нет.")
                           .arg(QDir::toNativeSeparators(path));
        if (!refused.isEmpty())
            m_messages.show(this, refused.join(u'\n'), title(), MessageIcon::Warning);
    });
    sorting->setFuture(QtConcurrent::run(&fileSystemPool(), [paths] { return sortDropped(paths); }));
}

} // namespace zorvan::teacher
