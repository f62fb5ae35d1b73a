// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The answer logs of the open folders, read into the fluency of each pupil
// and fact off the interface thread, and read again when one of them
// changes on the disk: the class folders' own and their computer folders'
// alike, and when a log or a computer folder comes. A log that changed is
// read again from its start: the fluency keeps no answers, so it cannot
// take back those of a log that changed.

#include "records/fluency.h"

#include <QFutureWatcher>
#include <QObject>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace zorvan::teacher {

class FileWatch;

class AnswerLibrary : public QObject
{
    Q_OBJECT

public:
    explicit AnswerLibrary(QObject *parent = nullptr);
    ~AnswerLibrary() override;

    // Reads the logs of `folders` (each where its journals are read) for
    // `period`. A request made while a reading runs is read after it, the
    // latest one only.
    void read(const QList<files::Folder> &folders, const records::Period &period);

    // What was read last; empty before the first reading ends.
    std::shared_ptr<const records::Fluency> fluency() const { return m_fluency; }
    // Logs that could not be read and their damaged stretches, one line each.
    QStringList problems() const;
    // How many there are, each damaged stretch counted, listed or not.
    qsizetype problemCount() const;
    // Whether logs are being read; a reading that takes longer than the
    // answer time (a share that stopped answering) is not waited for: the
    // next request is read beside it, and its result is let go.
    bool isReading() const { return (m_reading && !m_late) || m_next.has_value(); }

    // What reads the logs: records::readAnswerLogs(). Tests hand in their own.
    using LogReader =
        std::function<QList<records::AnswerLogRead>(const QList<files::Folder> &, records::Fluency &)>;
    void setLogReader(LogReader reader, std::chrono::milliseconds answerTime);

Q_SIGNALS:
    void fluencyChanged();

private:
    struct Request
    {
        QList<files::Folder> folders;
        records::Period period;
    };
    struct JobResult
    {
        std::shared_ptr<const records::Fluency> fluency;
        QList<records::AnswerLogRead> reads;
    };
    void start();
    void jobFinished(int job, QFutureWatcher<JobResult> *watcher);
    void fileChanged();
    // Watches the logs in `folders` and the folders themselves; with
    // `only`, nothing else.
    void watchLogsIn(const QList<files::Folder> &folders, bool only);

    std::optional<Request> m_next;
    std::optional<Request> m_last;
    int m_job = 0; // the reading that runs, or ran last
    bool m_reading = false;
    bool m_late = false; // it takes longer than the answer time
    std::shared_ptr<const records::Fluency> m_fluency;
    QList<records::AnswerLogRead> m_reads;
    QString m_failure; // why the last reading came to nothing
    LogReader m_reader;
    std::chrono::milliseconds m_answerTime;
    FileWatch *m_watch;
    QStringList m_watched;
};

} // namespace zorvan::teacher
