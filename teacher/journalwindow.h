// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window of "Журнал Zorvan": the open folders and what went wrong in
// them on the left, the period above, and the five views in tabs.

#include "files/assignment.h"
#include "files/folder.h"
#include "records/records.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <optional>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTimer;

namespace zorvan {
class MessageBoxes;
}

namespace zorvan::teacher {

class AnswerLibrary;
class ClassData;
class ClassView;
class FactsView;
class FluencyView;
class JournalLibrary;
class JournalView;
class PeriodBar;
class PupilView;
class Report;
class TestsView;

// Where the program keeps its own settings (window size, last folders),
// apart from the class-folder setting both programs share.
inline constexpr char journalSettingsOrganization[] = "Zorvan";
inline constexpr char journalSettingsApplication[] = "zorvan-journal";

class JournalWindow final : public QMainWindow
{
    Q_OBJECT

public:
    enum Tab { TestsTab, PupilTab, FactsTab, ClassTab, FluencyTab };

    explicit JournalWindow(MessageBoxes &messages, QWidget *parent = nullptr);
    ~JournalWindow() override;

    void openFolder(const files::Folder &folder);
    void removeFolder(const QString &shown);
    // The folders the window had open when it was last closed.
    static QStringList rememberedFolders();
    // The folders to open at start: the class folder if there is one, then
    // the folders named on the command line or, without them, every folder
    // remembered, found or not (a share that is not mounted yet comes back
    // with F5).
    static QList<files::Folder> startFolders(const std::optional<files::Folder> &classFolder,
                                             const QList<files::Folder> &named);
    // Whether closing keeps the open folders for the next time: not when
    // they were named on the command line for this time only.
    void setRemembersFolders(bool remembers) { m_remembersFolders = remembers; }

    // What the menu commands do once a file is chosen. The file is checked
    // and written off the interface thread while the status bar says so; it
    // then says the file was saved, or a message box why not.
    void exportTests(const QString &path);
    void exportClassTable(const QString &path);
    void savePdf(const Report &report, const QString &path);
    // The printout of the tab on show: the class table, the pupil's page,
    // the facts grid; from the tests tab, the whole report.
    Report currentReport() const;
    Report wholeReport() const;
    Report practiceSheet() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    QWidget *makeFolderPanel();
    void makeMenus();
    void addView(JournalView *view, const QString &title);
    void recordsChanged();
    // The assignment of the open folders, read off the interface thread.
    void readAssignment();
    void saveAssignment(const std::optional<files::Assignment> &assignment);
    void showProblems();
    void updateFolderList();
    void chooseFolder();
    void removeChosenFolder();
    void askExportTests();
    void askExportClassTable();
    void printReport(const Report &report);
    void askPdf(const Report &report, const QString &suggestedName);
    QString askSavePath(const QString &caption, const QString &suggestedName, const QString &filter);
    void saveInBackground(const QString &path, std::function<QString()> save);
    void openDropped(const QStringList &paths);
    QStringList headingFolders() const;

    MessageBoxes &m_messages;
    bool m_remembersFolders = true;
    ClassData *m_data;
    JournalLibrary *m_library;
    AnswerLibrary *m_answers;
    PeriodBar *m_period;
    QTabWidget *m_tabs;
    TestsView *m_tests;
    PupilView *m_pupil;
    FactsView *m_facts;
    ClassView *m_class;
    FluencyView *m_fluency;
    QListWidget *m_folderList;
    QPushButton *m_removeFolder;
    QListWidget *m_problems;
    QLabel *m_status;
    QProgressBar *m_progress;
    QTimer *m_progressDelay;
    int m_assignmentReading = 0; // the latest reading asked for
    QStringList m_assignmentProblems;
};

} // namespace zorvan::teacher
