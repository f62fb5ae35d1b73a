// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The journals of the open folders, read off the interface thread and read
// again by themselves when one of them changes on the disk. Nothing here
// waits on the file system: each folder is checked and read by jobs of its
// own (teacher/filework.h), so a folder on a share that stopped answering
// holds up no other, and is said not to answer.

#include "records/records.h"

#include <QFutureWatcher>
#include <QObject>
#include <QSet>

#include <array>
#include <chrono>
#include <functional>
#include <optional>

namespace zorvan::teacher {

class FileWatch;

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
    // The open folders but those said not to answer.
    QList<files::Folder> answeringFolders() const;

    // Every record of every open folder, in chronological order.
    const QList<records::TestRecord> &records() const { return m_records; }
    // What went wrong: unreadable folders and journals, damaged stretches.
    QStringList problems() const;
    // How many problems there are, each damaged stretch counted, listed or not.
    qsizetype problemCount() const;
    // Whether a folder is being checked or journals read, of the folders
    // that answer: one that does not is listed as such instead.
    bool isReading() const;

    // What checking a folder finds: folderIdentity() and
    // folderError(). The check runs off the interface thread, for a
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
    // What reads the journals of one exercise in a class folder:
    // records::readExercise(). A read that takes longer than the answer time
    // says the folder does not answer, as a check does. Tests hand in their own.
    using JournalReader =
        std::function<records::ExerciseRead(const files::Folder &, Exercise, records::ReadBudget *)>;
    void setJournalReader(JournalReader reader);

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
        QString identity; // folderIdentity, once checked
        QString error;    // what its check found wrong
        int check = 0;    // the job that checks it, or checked it last
        int read = 0;     // the job that reads it, or read it last
        // Its one job, which has not come back yet: a folder gets no other
        // until it has, so that one that stopped answering holds a single
        // thread, however often it is asked for.
        bool checking = false;
        bool reading = false;
        bool checkAgain = false; // F5 came while its job was out
        bool late = false;       // its job takes longer than the answer time
        QSet<int> pending;       // the exercises to read
        std::array<std::optional<records::ExerciseRead>, 3> journals;
        // The folder itself and its computer folders, as last read.
        QList<files::Folder> journalFolders() const;
        // The journal folders and the journals in them, to watch.
        QStringList watchable() const;
    };
    // What a read job of one folder brings back.
    struct FolderJob
    {
        QList<std::pair<Exercise, records::ExerciseRead>> read;
    };

    FolderState *state(const QString &shown);
    void startCheck(FolderState &state);
    // Its job is back: what was asked for meanwhile goes out.
    void startNext(FolderState &state);
    void checked(const QString &shown, int check, const FolderCheck &result);
    void request(FolderState &state, Exercise exercise);
    void startReads();
    void startRead(FolderState &state);
    void readFinished(const QString &shown, int job, QFutureWatcher<FolderJob> *watcher);
    void tooLate(const QString &shown, int job);
    void startMerge();
    void mergeFinished();
    void startedReading(int steps);
    void finishedReading();
    void fileChanged(const QString &path);
    void directoryChanged(const QString &path);

    QList<FolderState> m_folders;
    QList<records::TestRecord> m_records;
    int m_lastJob = 0;
    bool m_merging = false;
    bool m_mergeAgain = false;
    bool m_readingShown = false; // readingStarted was signalled, readingFinished not yet
    int m_steps = 0;             // of the reading shown, the journals to read and the merges
    int m_done = 0;
    QString m_failure; // why the last reading came to nothing
    QFutureWatcher<QList<records::TestRecord>> m_merge;
    FolderChecker m_checker;
    JournalReader m_reader;
    std::chrono::milliseconds m_answerTime = answerTime;
    FileWatch *m_watch;
};

} // namespace zorvan::teacher
