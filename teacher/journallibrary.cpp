// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/journallibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace zorvan::teacher {

JournalLibrary::JournalLibrary(QObject *parent)
    : QObject(parent), m_checker([](const files::Folder &folder) {
          return FolderCheck{records::folderIdentity(folder), records::folderError(folder)};
      }),
      m_watcher(this)
{
    connect(&m_job, &QFutureWatcher<JobResult>::finished, this, &JournalLibrary::jobFinished);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &JournalLibrary::fileChanged);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &JournalLibrary::directoryChanged);
}

JournalLibrary::~JournalLibrary()
{
    // The reading job holds only copies; it is let finish before the library goes.
    m_job.waitForFinished();
}

bool JournalLibrary::isReading() const
{
    return m_reading || !m_pending.isEmpty()
        || std::any_of(m_folders.cbegin(), m_folders.cend(),
                       [](const FolderState &state) { return state.checking; });
}

QList<files::Folder> JournalLibrary::folders() const
{
    QList<files::Folder> folders;
    for (const FolderState &state : m_folders)
        folders.append(state.folder);
    return folders;
}

QList<files::Folder> JournalLibrary::FolderState::journalFolders() const
{
    QList<files::Folder> found{folder};
    for (const auto &journal : journals) {
        if (!journal)
            continue;
        for (const files::Folder &inside : journal->folders) {
            if (!found.contains(inside))
                found << inside;
        }
    }
    return found;
}

JournalLibrary::FolderState *JournalLibrary::state(const QString &shown)
{
    for (FolderState &state : m_folders) {
        if (state.folder.shown == shown)
            return &state;
    }
    return nullptr;
}

void JournalLibrary::setFolderChecker(FolderChecker checker, std::chrono::milliseconds answerTime)
{
    m_checker = std::move(checker);
    m_answerTime = answerTime;
}

void JournalLibrary::addFolder(const files::Folder &folder)
{
    // The same folder under another name is found once it is checked.
    if (state(folder.shown) != nullptr)
        return;
    m_folders.append(FolderState{folder, {}, {}, 0, false, {}});
    startCheck(m_folders.last());
}

void JournalLibrary::startCheck(FolderState &state)
{
    const int check = ++state.check;
    state.checking = true;
    const QString shown = state.folder.shown;
    auto *watcher = new QFutureWatcher<FolderCheck>(this);
    connect(watcher, &QFutureWatcher<FolderCheck>::finished, this, [this, watcher, shown, check] {
        watcher->deleteLater();
        checked(shown, check, watcher->result());
    });
    watcher->setFuture(
        QtConcurrent::run([checker = m_checker, folder = state.folder] { return checker(folder); }));
    QTimer::singleShot(m_answerTime, this, [this, shown, check] {
        FolderState *late = this->state(shown);
        if (late == nullptr || late->check != check || !late->checking)
            return;
        late->error = QCoreApplication::translate("zorvan::teacher::Texts", "Папка «%1» не отвечает.")
                          .arg(QDir::toNativeSeparators(shown));
        Q_EMIT recordsChanged();
    });
}

void JournalLibrary::checked(const QString &shown, int check, const FolderCheck &result)
{
    FolderState *checkedState = state(shown);
    if (checkedState == nullptr || checkedState->check != check)
        return; // removed, or checked again since
    checkedState->checking = false;
    const bool twice = std::any_of(m_folders.cbegin(), m_folders.cend(), [&](const FolderState &known) {
        return known.folder.shown != shown && known.identity == result.identity;
    });
    if (twice) {
        removeFolder(shown);
        Q_EMIT foldersChanged();
        return;
    }
    checkedState->identity = result.identity;
    checkedState->error = result.error;
    if (!result.error.isEmpty()) {
        // Gone (a share unmounted): its records go until it is back.
        checkedState->journals = {};
        m_mergeAgain = true;
        Q_EMIT recordsChanged();
        startJob();
        return;
    }
    // A folder that went and came back is no longer watched.
    watch(*checkedState);
    for (const Exercise exercise : allExercises)
        m_pending.insert({shown, int(exercise)});
    Q_EMIT recordsChanged();
    startJob();
}

void JournalLibrary::removeFolder(const QString &shown)
{
    for (qsizetype i = 0; i < m_folders.size(); ++i) {
        if (m_folders.at(i).folder.shown != shown)
            continue;
        const QList<files::Folder> folders = m_folders.at(i).journalFolders();
        m_folders.removeAt(i);
        QStringList watched;
        for (const files::Folder &folder : folders) {
            watched << folder.path;
            for (const Exercise exercise : allExercises)
                watched << folder.filePath(definition(exercise).journalFileName);
        }
        for (const Exercise exercise : allExercises)
            m_pending.remove({shown, int(exercise)});
        const QStringList watching = m_watcher.files() + m_watcher.directories();
        watched.removeIf([&watching](const QString &path) { return !watching.contains(path); });
        if (!watched.isEmpty())
            m_watcher.removePaths(watched);
        m_mergeAgain = true;
        startJob();
        return;
    }
}

void JournalLibrary::reload()
{
    for (FolderState &state : m_folders)
        startCheck(state);
}

QStringList JournalLibrary::problems() const
{
    QStringList lines;
    if (!m_failure.isEmpty())
        lines << m_failure;
    for (const FolderState &state : m_folders) {
        if (!state.error.isEmpty())
            lines << state.error;
    }
    return lines + records::problemLines(reports(), records::stretchesListed);
}

qsizetype JournalLibrary::problemCount() const
{
    qsizetype count = m_failure.isEmpty() ? 0 : 1;
    for (const FolderState &state : m_folders)
        count += state.error.isEmpty() ? 0 : 1;
    return count + records::problemCount(reports());
}

QList<records::JournalReport> JournalLibrary::reports() const
{
    QList<records::JournalReport> reports;
    for (const FolderState &state : m_folders) {
        for (const auto &journal : state.journals) {
            if (journal)
                reports.append(journal->reports);
        }
    }
    return reports;
}

void JournalLibrary::watch(const FolderState &state)
{
    const QList<files::Folder> folders = state.journalFolders();
    for (const files::Folder &folder : folders) {
        if (!m_watcher.directories().contains(folder.path))
            m_watcher.addPath(folder.path);
        for (const Exercise exercise : allExercises) {
            const QString path = folder.filePath(definition(exercise).journalFileName);
            if (QFileInfo::exists(path) && !m_watcher.files().contains(path))
                m_watcher.addPath(path);
        }
    }
}

void JournalLibrary::fileChanged(const QString &path)
{
    for (FolderState &state : m_folders) {
        const QList<files::Folder> folders = state.journalFolders();
        for (const files::Folder &folder : folders) {
            for (const Exercise exercise : allExercises) {
                if (folder.filePath(definition(exercise).journalFileName) == path) {
                    // A journal replaced or removed drops out of the watch; it is
                    // watched again if it is there.
                    watch(state);
                    request(state.folder.shown, exercise);
                }
            }
        }
    }
}

void JournalLibrary::directoryChanged(const QString &path)
{
    for (FolderState &state : m_folders) {
        const QList<files::Folder> folders = state.journalFolders();
        const auto changed = std::find_if(
            folders.cbegin(), folders.cend(),
            [&path](const files::Folder &folder) { return folder.path == path; });
        if (changed == folders.cend())
            continue;
        // A computer folder that appeared or disappeared: every journal of
        // the class is read again, with the folders as they are now.
        const bool newFolders = changed == folders.cbegin()
            && records::journalFolders(state.folder) != folders;
        // A journal that appeared or disappeared.
        for (const Exercise exercise : allExercises) {
            const QString journal = changed->filePath(definition(exercise).journalFileName);
            const bool exists = QFileInfo::exists(journal);
            const auto &known = state.journals.at(std::size_t(exercise));
            const bool hadRecords = known
                && (!known->records.isEmpty()
                    || std::any_of(
                        known->reports.cbegin(), known->reports.cend(),
                        [](const records::JournalReport &report) { return !report.damage.isEmpty(); }));
            if (newFolders || exists != m_watcher.files().contains(journal) || (!exists && hadRecords))
                request(state.folder.shown, exercise);
        }
        watch(state);
    }
}

void JournalLibrary::request(const QString &shown, Exercise exercise)
{
    m_pending.insert({shown, int(exercise)});
    startJob();
}

void JournalLibrary::startJob()
{
    if (m_reading)
        return; // the next job starts when this one is done
    if (m_pending.isEmpty() && !m_mergeAgain)
        return;

    // What to read, and the journals that stay as they are.
    QList<std::pair<Key, files::Folder>> toRead;
    QList<QList<records::TestRecord>> unchanged;
    // The journals kept count against the one budget of all the window holds.
    records::ReadBudget budget;
    for (const FolderState &state : std::as_const(m_folders)) {
        for (const Exercise exercise : allExercises) {
            const Key key{state.folder.shown, int(exercise)};
            if (m_pending.contains(key)) {
                toRead.append({key, state.folder});
            } else if (const auto &journal = state.journals.at(std::size_t(exercise))) {
                unchanged.append(journal->records);
                budget.left -= journal->bytes;
            }
        }
    }
    m_pending.clear();
    m_mergeAgain = false;

    m_reading = true;
    Q_EMIT readingStarted();
    const int steps = int(toRead.size()) + 1;
    Q_EMIT readingProgress(0, steps);
    // The job reports each journal read through the event loop: the library
    // waits for the job before it goes, so it is there to receive them.
    QPointer<JournalLibrary> library(this);
    m_job.setFuture(QtConcurrent::run([toRead, unchanged, steps, library, budget]() mutable {
        JobResult result;
        QList<QList<records::TestRecord>> parts = unchanged;
        int done = 0;
        const auto progress = [&done, steps, &library] {
            ++done;
            QMetaObject::invokeMethod(
                library.data(),
                [library, done, steps] {
                    if (library)
                        Q_EMIT library->readingProgress(done, steps);
                },
                Qt::QueuedConnection);
        };
        for (const auto &[key, folder] : toRead) {
            records::ExerciseRead read = records::readExercise(folder, Exercise(key.second), &budget);
            parts.append(read.records);
            result.read.append({key, std::move(read)});
            progress();
        }
        result.merged = records::mergeRecords(std::move(parts));
        return result;
    }));
}

void JournalLibrary::jobFinished()
{
    m_reading = false;
    JobResult result;
    try {
        result = m_job.result();
        m_failure.clear();
    } catch (const std::exception &) {
        // Out of memory while the records were put together: what was
        // shown stays, and the window says why nothing new came.
        m_failure = QCoreApplication::translate("zorvan::teacher::Texts",
                                                "Не удалось прочитать журналы: не хватило памяти.");
        Q_EMIT recordsChanged();
        startJob();
        if (!m_reading)
            Q_EMIT readingFinished();
        return;
    }
    bool stale = false;
    for (auto &[key, read] : result.read) {
        FolderState *folder = state(key.first);
        if (folder == nullptr) {
            // Removed while it was being read: its records must go again.
            stale = true;
            continue;
        }
        const qsizetype known = folder->journalFolders().size();
        const bool readBefore = folder->journals.at(std::size_t(key.second)).has_value();
        folder->journals.at(std::size_t(key.second)) = std::move(read);
        if (folder->journalFolders().size() != known) {
            // A computer folder seen for the first time is watched from now
            // on; one that came while the class was open may have had its
            // first journal written before the watch began, so the class's
            // journals are read once more.
            watch(*folder);
            if (readBefore) {
                for (const Exercise exercise : allExercises)
                    m_pending.insert({key.first, int(exercise)});
            }
        }
    }
    m_records = std::move(result.merged);
    if (stale)
        m_mergeAgain = true;
    Q_EMIT recordsChanged();
    startJob();
    if (!m_reading)
        Q_EMIT readingFinished();
}

} // namespace zorvan::teacher
