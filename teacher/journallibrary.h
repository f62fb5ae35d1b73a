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
    bool isReading() const { return m_reading || !m_pending.isEmpty(); }

Q_SIGNALS:
    void recordsChanged();
    void readingStarted();
    void readingProgress(int done, int total);
    void readingFinished();

private:
    QList<records::JournalReport> reports() const;
    struct FolderState
    {
        files::Folder folder;
        QString identity; // records::folderIdentity when it was added
        QString error;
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
    QFileSystemWatcher m_watcher;
};

} // namespace zorvan::teacher
