// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/journallibrary.h"

#include "teacher/filework.h"

#include <QCoreApplication>
#include <QDir>
#include <QPromise>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace zorvan::teacher {

namespace {

QString notAnswering(const files::Folder &folder)
{
    return QCoreApplication::translate("zorvan::teacher::Texts", "Папка «%1» не отвечает.")
        .arg(QDir::toNativeSeparators(folder.shown));
}

} // namespace

JournalLibrary::JournalLibrary(QObject *parent)
    : QObject(parent), m_checker([](const files::Folder &folder) {
          return FolderCheck{folderIdentity(folder), folderError(folder)};
      }),
      m_reader([](const files::Folder &folder, Exercise exercise, records::ReadBudget *budget) {
          return records::readExercise(folder, exercise, budget);
      }),
      m_watch(new FileWatch(this))
{
    connect(&m_merge, &QFutureWatcher<QList<records::TestRecord>>::finished, this,
            &JournalLibrary::mergeFinished);
    connect(m_watch, &FileWatch::fileChanged, this, &JournalLibrary::fileChanged);
    connect(m_watch, &FileWatch::directoryChanged, this, &JournalLibrary::directoryChanged);
}

JournalLibrary::~JournalLibrary()
{
    // The checks and reads may hang on a share that stopped answering: they
    // hold only copies, and their results go nowhere once the library has
    // gone. Merging touches no file and is let finish.
    m_merge.waitForFinished();
}

bool JournalLibrary::isReading() const
{
    return m_merging || m_mergeAgain
        || std::any_of(m_folders.cbegin(), m_folders.cend(), [](const FolderState &state) {
               return !state.late && (state.checking || state.reading || !state.pending.isEmpty());
           });
}

QList<files::Folder> JournalLibrary::folders() const
{
    QList<files::Folder> folders;
    for (const FolderState &state : m_folders)
        folders.append(state.folder);
    return folders;
}

QList<files::Folder> JournalLibrary::answeringFolders() const
{
    QList<files::Folder> folders;
    for (const FolderState &state : m_folders) {
        if (!state.late)
            folders.append(state.folder);
    }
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

QStringList JournalLibrary::FolderState::watchable() const
{
    // Every journal that could be there: the watcher leaves out what is not
    // (it is asked on a thread of its own, having stat()ed nothing here).
    QStringList paths;
    const QList<files::Folder> folders = journalFolders();
    for (const files::Folder &inside : folders) {
        paths << inside.path;
        for (const Exercise exercise : allExercises)
            paths << inside.filePath(definition(exercise).journalFileName);
    }
    return paths;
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

void JournalLibrary::setJournalReader(JournalReader reader)
{
    m_reader = std::move(reader);
}

void JournalLibrary::addFolder(const files::Folder &folder)
{
    // The same folder under another name is found once it is checked.
    if (state(folder.shown) != nullptr)
        return;
    FolderState added;
    added.folder = folder;
    m_folders.append(std::move(added));
    startCheck(m_folders.last());
}

void JournalLibrary::startCheck(FolderState &state)
{
    // Job numbers run over the library, not the folder: a folder removed and
    // added again takes no late result of its first time for its own.
    const int check = ++m_lastJob;
    state.check = check;
    state.checking = true;
    state.late = false;
    const QString shown = state.folder.shown;
    auto *watcher = new QFutureWatcher<FolderCheck>(this);
    connect(watcher, &QFutureWatcher<FolderCheck>::finished, this, [this, watcher, shown, check] {
        watcher->deleteLater();
        checked(shown, check, watcher->result());
    });
    watcher->setFuture(QtConcurrent::run(
        &fileSystemPool(), [checker = m_checker, folder = state.folder] { return checker(folder); }));
    QTimer::singleShot(m_answerTime, this, [this, shown, check] { tooLate(shown, check); });
}

void JournalLibrary::tooLate(const QString &shown, int job)
{
    FolderState *late = state(shown);
    if (late == nullptr || !((late->checking && late->check == job) || (late->reading && late->read == job)))
        return;
    late->late = true;
    Q_EMIT recordsChanged();
    finishedReading();
}

void JournalLibrary::checked(const QString &shown, int check, const FolderCheck &result)
{
    FolderState *checkedState = state(shown);
    if (checkedState == nullptr || checkedState->check != check)
        return; // removed, or checked again since
    checkedState->checking = false;
    checkedState->late = false;
    if (checkedState->checkAgain) {
        startNext(*checkedState);
        return; // what it found may be out of date already
    }
    const bool twice = std::any_of(m_folders.cbegin(), m_folders.cend(), [&](const FolderState &known) {
        return known.folder.shown != shown && known.identity == result.identity;
    });
    if (twice) {
        removeFolder(shown);
        Q_EMIT foldersChanged();
        finishedReading();
        return;
    }
    checkedState->identity = result.identity;
    checkedState->error = result.error;
    if (!result.error.isEmpty()) {
        // Gone (a share unmounted): its records go until it is back.
        checkedState->journals = {};
        checkedState->pending.clear();
        Q_EMIT recordsChanged();
        startMerge();
        return;
    }
    // It answered just now: the journals it holds are watched (a folder that
    // went and came back is no longer) and read anew.
    m_watch->watch(checkedState->watchable());
    for (const Exercise exercise : allExercises)
        checkedState->pending.insert(int(exercise));
    Q_EMIT recordsChanged();
    startReads();
}

void JournalLibrary::removeFolder(const QString &shown)
{
    for (qsizetype i = 0; i < m_folders.size(); ++i) {
        if (m_folders.at(i).folder.shown != shown)
            continue;
        m_watch->unwatch(m_folders.at(i).watchable());
        m_folders.removeAt(i);
        startMerge();
        return;
    }
}

void JournalLibrary::reload()
{
    for (FolderState &state : m_folders) {
        // A folder whose job has not come back yet is checked once it has: a
        // share that stopped answering would hold a thread for every press
        // of F5, and in the end keep the folders that answer waiting.
        if (state.checking || state.reading)
            state.checkAgain = true;
        else
            startCheck(state);
    }
}

void JournalLibrary::startNext(FolderState &state)
{
    if (state.checkAgain) {
        state.checkAgain = false;
        startCheck(state);
    } else {
        startReads();
    }
}

QStringList JournalLibrary::problems() const
{
    QStringList lines;
    if (!m_failure.isEmpty())
        lines << m_failure;
    for (const FolderState &state : m_folders) {
        if (state.late)
            lines << notAnswering(state.folder);
        else if (!state.error.isEmpty())
            lines << state.error;
    }
    return lines + records::problemLines(reports(), records::stretchesListed);
}

qsizetype JournalLibrary::problemCount() const
{
    qsizetype count = m_failure.isEmpty() ? 0 : 1;
    for (const FolderState &state : m_folders)
        count += state.late || !state.error.isEmpty() ? 1 : 0;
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

void JournalLibrary::fileChanged(const QString &path)
{
    for (FolderState &state : m_folders) {
        const QList<files::Folder> folders = state.journalFolders();
        for (const files::Folder &folder : folders) {
            for (const Exercise exercise : allExercises) {
                if (folder.filePath(definition(exercise).journalFileName) == path) {
                    // A journal replaced or removed drops out of the watch; it is
                    // watched again if it is there.
                    m_watch->watch({path});
                    request(state, exercise);
                }
            }
        }
    }
}

void JournalLibrary::directoryChanged(const QString &path)
{
    for (FolderState &state : m_folders) {
        const QList<files::Folder> folders = state.journalFolders();
        if (std::none_of(folders.cbegin(), folders.cend(),
                         [&path](const files::Folder &folder) { return folder.path == path; }))
            continue;
        // A journal or a computer folder that came or went, which only a look
        // at the disk tells: a job reads the class's journals again, with its
        // folders as they are now. Folders change seldom; journals are
        // appended to, which changes no folder.
        m_watch->watch(state.watchable());
        for (const Exercise exercise : allExercises)
            request(state, exercise);
    }
}

void JournalLibrary::request(FolderState &state, Exercise exercise)
{
    state.pending.insert(int(exercise));
    startReads();
}

void JournalLibrary::startReads()
{
    for (FolderState &state : m_folders) {
        // A folder being checked or read is read again when that job is
        // done, even one that does not answer: it is the folder's own.
        if (!state.pending.isEmpty() && !state.checking && !state.reading)
            startRead(state);
    }
    finishedReading();
}

void JournalLibrary::startRead(FolderState &state)
{
    QList<Exercise> exercises;
    for (const Exercise exercise : allExercises) {
        if (state.pending.contains(int(exercise)))
            exercises << exercise;
    }
    state.pending.clear();
    const int job = ++m_lastJob;
    state.read = job;
    state.reading = true;
    state.late = false;

    // The journals kept count against the one budget of all the window
    // holds. Reads of other folders running meanwhile draw on it each alone:
    // together they may go beyond it by what they are reading at the time.
    records::ReadBudget budget;
    for (const FolderState &kept : std::as_const(m_folders)) {
        for (const Exercise exercise : allExercises) {
            const auto &journal = kept.journals.at(std::size_t(exercise));
            if (journal && !(&kept == &state && exercises.contains(exercise)))
                budget.left -= journal->bytes;
        }
    }

    startedReading(int(exercises.size()));
    const QString shown = state.folder.shown;
    auto *watcher = new QFutureWatcher<FolderJob>(this);
    auto reported = std::make_shared<int>(0);
    connect(watcher, &QFutureWatcher<FolderJob>::progressValueChanged, this,
            [this, reported, shown, job](int done) {
                const FolderState *current = this->state(shown);
                if (current == nullptr || current->read != job || done <= *reported)
                    return;
                m_done += done - *reported;
                *reported = done;
                Q_EMIT readingProgress(m_done, m_steps);
            });
    connect(watcher, &QFutureWatcher<FolderJob>::finished, this,
            [this, watcher, shown, job] { readFinished(shown, job, watcher); });
    watcher->setFuture(QtConcurrent::run(
        &fileSystemPool(),
        [reader = m_reader, folder = state.folder, exercises, budget](QPromise<FolderJob> &promise) mutable {
            promise.setProgressRange(0, int(exercises.size()));
            FolderJob result;
            for (const Exercise exercise : std::as_const(exercises)) {
                result.read.append({exercise, reader(folder, exercise, &budget)});
                promise.setProgressValue(int(result.read.size()));
            }
            promise.addResult(std::move(result));
        }));
    QTimer::singleShot(m_answerTime, this, [this, shown, job] { tooLate(shown, job); });
}

void JournalLibrary::readFinished(const QString &shown, int job, QFutureWatcher<FolderJob> *watcher)
{
    watcher->deleteLater();
    FolderState *folder = state(shown);
    if (folder == nullptr || folder->read != job || !folder->reading) {
        // Removed since (and perhaps opened again): what it read is not the
        // folder's any more.
        finishedReading();
        return;
    }
    folder->reading = false;
    folder->late = false;
    FolderJob result;
    try {
        result = watcher->result();
    } catch (const std::exception &) {
        // Out of memory while the journals were read: what was shown stays,
        // and the window says why nothing new came.
        m_failure = QCoreApplication::translate("zorvan::teacher::Texts",
                                                "Не удалось прочитать журналы: не хватило памяти.");
        Q_EMIT recordsChanged();
        startNext(*folder);
        return;
    }
    for (auto &[exercise, read] : result.read) {
        const qsizetype known = folder->journalFolders().size();
        const bool readBefore = folder->journals.at(std::size_t(exercise)).has_value();
        folder->journals.at(std::size_t(exercise)) = std::move(read);
        if (folder->journalFolders().size() != known) {
            // A computer folder seen for the first time is watched from now
            // on; one that came while the class was open may have had its
            // first journal written before the watch began, so the class's
            // journals are read once more.
            m_watch->watch(folder->watchable());
            if (readBefore) {
                for (const Exercise each : allExercises)
                    folder->pending.insert(int(each));
            }
        }
    }
    startMerge();
    startNext(*folder);
}

void JournalLibrary::startMerge()
{
    if (m_merging) {
        m_mergeAgain = true; // once this merge is done
        return;
    }
    m_mergeAgain = false;
    QList<QList<records::TestRecord>> parts;
    for (const FolderState &state : std::as_const(m_folders)) {
        for (const auto &journal : state.journals) {
            if (journal)
                parts.append(journal->records);
        }
    }
    m_merging = true;
    startedReading(1);
    // Merging touches no file; it runs off the interface thread for the
    // time a million records take.
    m_merge.setFuture(QtConcurrent::run(
        [parts = std::move(parts)]() mutable { return records::mergeRecords(std::move(parts)); }));
}

void JournalLibrary::mergeFinished()
{
    m_merging = false;
    try {
        m_records = m_merge.result();
        m_failure.clear();
    } catch (const std::exception &) {
        // Out of memory while the records were put together: what was
        // shown stays, and the window says why nothing new came.
        m_failure = QCoreApplication::translate("zorvan::teacher::Texts",
                                                "Не удалось прочитать журналы: не хватило памяти.");
    }
    ++m_done;
    if (m_mergeAgain)
        startMerge();
    Q_EMIT readingProgress(m_done, m_steps);
    Q_EMIT recordsChanged();
    finishedReading();
}

void JournalLibrary::startedReading(int steps)
{
    if (!m_readingShown) {
        m_readingShown = true;
        m_steps = 0;
        m_done = 0;
        Q_EMIT readingStarted();
    }
    m_steps += steps;
    Q_EMIT readingProgress(m_done, m_steps);
}

void JournalLibrary::finishedReading()
{
    if (m_readingShown && !isReading()) {
        m_readingShown = false;
        Q_EMIT readingFinished();
    }
}

} // namespace zorvan::teacher
