// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The journals of the open folders, read off the interface thread and read
// again by themselves when one of them changes on the disk.

#include "records/records.h"

#include <QFileSystemWatcher>
#include <QFutureWatcher>
#include <QObject>
#include <QSet>

#include <array>
#include <chrono>
#include <functional>
#include <optional>

namespace zorvan::teacher {

class JournalLibrary : public QObject
{
    Q_OBJECT

public:
    explicit JournalLibrary(QObject *parent = nullptr);
    ~JournalLibrary() override;

    // Adds a folder (nothing happens for one already open, under whatever
    // name: through a link, with a slash at the end) and reads it.
    void addFolder(const files::Folder &folder);
    void removeFolder(const QString &shown);
    // Reads every journal again, and watches again what the file watcher
    // lost: a network share does not report its changes, and a folder that
    // went away and came back is not watched any more.
    void reload();
    QList<files::Folder> folders() const;

    // Every record of every open folder, in chronological order.
    const QList<records::TestRecord> &records() const { return m_records; }
    // What went wrong: unreadable folders and journals, damaged stretches.
    QStringList problems() const;
    // How many problems there are, each damaged stretch counted, listed or not.
    qsizetype problemCount() const;
    // Whether a folder is being checked or journals read.
    bool isReading() const;

    // What checking a folder finds: records::folderIdentity() and
    // records::folderError(). The check runs off the interface thread, for a
    // file server that stopped answering can keep it for many seconds; when
    // it takes longer than answerTime the folder is said not to answer until
    // it does. Tests hand in a check of their own.
    struct FolderCheck
    {
        QString identity;
        QString error;
    };
    using FolderChecker = std::function<FolderCheck(const files::Folder &)>;
    void setFolderChecker(FolderChecker checker, std::chrono::milliseconds answerTime);
    static constexpr std::chrono::milliseconds answerTime{4000};

Q_SIGNALS:
    void recordsChanged();
    // A folder added under a second name was found to be one already open,
    // and went again.
    void foldersChanged();
    void readingStarted();
    void readingProgress(int done, int total);
    void readingFinished();

private:
    QList<records::JournalReport> reports() const;
    struct FolderState
    {
        files::Folder folder;
        QString identity; // records::folderIdentity, once checked
        QString error;
        int check = 0;         // which check of it runs, or ran last
        bool checking = false; // a check is running
        std::array<std::optional<records::ExerciseRead>, 3> journals;
        // The folder itself and its computer folders, as last read.
        QList<files::Folder> journalFolders() const;
    };
    using Key = std::pair<QString, int>; // folder as shown, exercise

    struct JobResult
    {
        QList<std::pair<Key, records::ExerciseRead>> read;
        QList<records::TestRecord> merged;
    };

    FolderState *state(const QString &shown);
    void startCheck(FolderState &state);
    void checked(const QString &shown, int check, const FolderCheck &result);
    void request(const QString &shown, Exercise exercise);
    void startJob();
    void jobFinished();
    void watch(const FolderState &state);
    void fileChanged(const QString &path);
    void directoryChanged(const QString &path);

    QList<FolderState> m_folders;
    QList<records::TestRecord> m_records;
    QSet<Key> m_pending;
    bool m_mergeAgain = false;
    bool m_reading = false;
    QString m_failure; // why the last reading came to nothing, in Russian
    QFutureWatcher<JobResult> m_job;
    FolderChecker m_checker;
    std::chrono::milliseconds m_answerTime = answerTime;
    QFileSystemWatcher m_watcher;
};

} // namespace zorvan::teacher
