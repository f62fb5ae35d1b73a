// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/answerlibrary.h"

#include "files/answerlog.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

namespace zorvan::teacher {

AnswerLibrary::AnswerLibrary(QObject *parent) : QObject(parent), m_watcher(this)
{
    connect(&m_job, &QFutureWatcher<JobResult>::finished, this, &AnswerLibrary::jobFinished);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &AnswerLibrary::fileChanged);
}

AnswerLibrary::~AnswerLibrary()
{
    // The reading job holds only copies; it is let finish before the library goes.
    m_job.waitForFinished();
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
    if (m_reading || !m_next)
        return; // the next reading starts when this one is done
    const Request request = *m_next;
    m_next.reset();
    m_last = request;
    m_reading = true;

    // A log replaced or written anew drops out of the watch; what is there is watched again.
    if (!m_watcher.files().isEmpty())
        m_watcher.removePaths(m_watcher.files());
    for (const files::Folder &folder : request.folders) {
        const QString log = folder.filePath(QString::fromUtf16(files::answerLogName));
        if (QFileInfo::exists(log))
            m_watcher.addPath(log);
    }

    m_job.setFuture(QtConcurrent::run([request] {
        auto fluency = std::make_shared<records::Fluency>(
            records::FluencySelection{std::nullopt, request.period});
        JobResult result;
        result.reads = records::readAnswerLogs(request.folders, *fluency);
        result.fluency = std::move(fluency);
        return result;
    }));
}

void AnswerLibrary::jobFinished()
{
    m_reading = false;
    try {
        JobResult result = m_job.result();
        m_fluency = std::move(result.fluency);
        m_reads = std::move(result.reads);
        m_failure.clear();
    } catch (const std::exception &) {
        // Out of memory while the answers were put together: what was shown
        // stays, and the window says why nothing new came.
        m_failure = QCoreApplication::translate("zorvan::teacher::Texts",
                                                "Не удалось прочитать журналы ответов: не хватило памяти.");
    }
    if (m_next) {
        start();
        return; // what was read is already out of date
    }
    Q_EMIT fluencyChanged();
}

QStringList AnswerLibrary::problems() const
{
    QStringList lines;
    if (!m_failure.isEmpty())
        lines << m_failure;
    return lines + records::answerLogProblems(m_reads, records::stretchesListed);
}

qsizetype AnswerLibrary::problemCount() const
{
    qsizetype count = m_failure.isEmpty() ? 0 : 1;
    for (const records::AnswerLogRead &read : m_reads)
        count += (read.report.error.isEmpty() ? 0 : 1) + read.report.damageStretches;
    return count;
}

} // namespace zorvan::teacher
