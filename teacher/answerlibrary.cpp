// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/answerlibrary.h"

#include "files/answerlog.h"
#include "teacher/filework.h"
#include "teacher/jobrunner.h"
#include "teacher/texts.h"

#include <QCoreApplication>

#include <algorithm>

namespace zorvan::teacher {

AnswerLibrary::AnswerLibrary(QObject *parent)
    : QObject(parent), m_reader([](const QList<files::Folder> &folders, records::Fluency &fluency) {
          return records::readAnswerLogs(folders, fluency);
      }),
      m_jobs(new JobRunner(Texts::tr("Не удалось прочитать журналы ответов: не хватило памяти."), this)),
      m_watch(new FileWatch(this))
{
    connect(m_watch, &FileWatch::fileChanged, this, &AnswerLibrary::fileChanged);
    connect(m_watch, &FileWatch::directoryChanged, this, &AnswerLibrary::fileChanged);
}

// The reading job holds only copies, and may hang on a share that stopped
// answering: the library does not wait for it.
AnswerLibrary::~AnswerLibrary() = default;

void AnswerLibrary::setLogReader(LogReader reader, std::chrono::milliseconds answerTime)
{
    m_reader = std::move(reader);
    m_jobs->setAnswerTime(answerTime);
}

void AnswerLibrary::read(const QList<files::Folder> &folders, const records::Period &period)
{
    m_next = Request{folders, period};
    start();
}

void AnswerLibrary::fileChanged()
{
    if (m_last && !m_next)
        m_next = m_last;
    start();
}

void AnswerLibrary::start()
{
    if ((m_reading && !m_late) || !m_next)
        return; // the next reading starts when this one is done
    const Request request = *m_next;
    m_next.reset();
    m_last = request;
    m_reading = true;
    m_late = false;

    // The class folders are watched at once; their computer folders once
    // the job has found them.
    watchLogsIn(request.folders, false);

    m_job = m_jobs->run<JobResult>(
        [request, reader = m_reader] {
            auto fluency = std::make_shared<records::Fluency>(
                records::FluencySelection{std::nullopt, request.period});
            JobResult result;
            result.reads = reader(request.folders, *fluency);
            result.fluency = std::move(fluency);
            return result;
        },
        [this](int job, const QFuture<JobResult> &result) { jobFinished(job, result); },
        [this](int job) {
            if (m_job != job || !m_reading)
                return;
            m_late = true;
            start(); // what was asked meanwhile
        });
}

void AnswerLibrary::jobFinished(int job, const QFuture<JobResult> &finished)
{
    if (job != m_job)
        return; // a reading not waited for, since overtaken
    m_reading = false;
    m_late = false;
    // Out of memory while the answers were put together: what was shown
    // stays, and the window says why nothing new came.
    bool newlyWatched = false;
    if (std::optional<JobResult> result = m_jobs->resultOf(finished)) {
        QList<files::Folder> read = m_last ? m_last->folders : QList<files::Folder>();
        for (const records::AnswerLogRead &log : std::as_const(result->reads)) {
            if (!log.folder.path.isEmpty() && !read.contains(log.folder))
                read << log.folder;
        }
        newlyWatched = watchLogsIn(read, true);
        m_fluency = std::move(result->fluency);
        m_reads = std::move(result->reads);
    }
    if (m_next) {
        start();
        return; // what was read is already out of date
    }
    Q_EMIT fluencyChanged();
    // A computer folder's log is watched only once a reading has found it:
    // answers written between that reading and the watch would wait for
    // the next change. Read once more, the watch asked for before.
    if (newlyWatched)
        fileChanged();
}

bool AnswerLibrary::watchLogsIn(const QList<files::Folder> &folders, bool only)
{
    // A log replaced or written anew drops out of the watch; what is there
    // is watched again, by the watcher's own thread, which leaves out a log
    // that is not there. A folder is watched for a log or a computer folder
    // that comes.
    QStringList paths;
    for (const files::Folder &folder : folders)
        paths << folder.path << folder.filePath(QString::fromUtf16(files::answerLogName));
    m_watch->watch(paths);
    const bool newcomers = std::any_of(paths.cbegin(), paths.cend(),
                                       [this](const QString &path) { return !m_watched.contains(path); });
    if (only) {
        QStringList gone = m_watched;
        gone.removeIf([&paths](const QString &path) { return paths.contains(path); });
        m_watch->unwatch(gone);
        m_watched = paths;
    } else {
        for (const QString &path : std::as_const(paths)) {
            if (!m_watched.contains(path))
                m_watched << path;
        }
    }
    return newcomers;
}

QStringList AnswerLibrary::problems() const
{
    return m_jobs->failureLines() + records::answerLogProblems(m_reads, records::stretchesListed);
}

qsizetype AnswerLibrary::problemCount() const
{
    qsizetype count = m_jobs->failureCount();
    for (const records::AnswerLogRead &read : m_reads)
        count += (read.report.error.isEmpty() ? 0 : 1) + read.report.damageStretches;
    return count;
}

} // namespace zorvan::teacher
