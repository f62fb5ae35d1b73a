// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The jobs a library sends to the file system, as both libraries run them:
// each on the file-system threads (teacher/filework.h) under a number of
// its own, said to be late once it has taken longer than the answer time
// (a share that stopped answering holds it), and its result taken back on
// the interface thread, where running out of memory is said rather than
// thrown.

#include "teacher/filework.h"

#include <QFutureWatcher>
#include <QObject>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <chrono>
#include <functional>
#include <optional>

namespace zorvan::teacher {

class JobRunner : public QObject
{
    Q_OBJECT

public:
    // How long a job may take before its folder is said not to answer.
    static constexpr std::chrono::milliseconds answerTime{4000};

    // `outOfMemory`: what failure() says when a job's result could not be
    // made for want of memory.
    explicit JobRunner(QString outOfMemory, QObject *parent = nullptr);

    void setAnswerTime(std::chrono::milliseconds time) { m_answerTime = time; }

    // Runs `work` (a function of no arguments, or of a QPromise<Result>
    // whose progress `progress` hears) and returns the job's number, which
    // no other job of this runner has. Back on this thread, `finished` gets
    // the number and the future to take its result from (resultOf());
    // `late` gets the number once the answer time has gone by, whether or
    // not the job has come back.
    template<typename Result, typename Work>
    int run(Work work, std::function<void(int, const QFuture<Result> &)> finished,
            std::function<void(int)> late, std::function<void(int, int)> progress = {})
    {
        const int job = ++m_lastJob;
        auto *watcher = new QFutureWatcher<Result>(this);
        if (progress) {
            connect(watcher, &QFutureWatcher<Result>::progressValueChanged, this,
                    [progress = std::move(progress), job](int done) { progress(job, done); });
        }
        connect(watcher, &QFutureWatcher<Result>::finished, this,
                [watcher, job, finished = std::move(finished)] {
                    watcher->deleteLater();
                    finished(job, watcher->future());
                });
        watcher->setFuture(QtConcurrent::run(&fileSystemPool(), std::move(work)));
        QTimer::singleShot(m_answerTime, this, [late = std::move(late), job] { late(job); });
        return job;
    }

    // The result of a job that is back; nothing when it ran out of memory,
    // which failure() then says until the next result is taken.
    template<typename Result>
    std::optional<Result> resultOf(const QFuture<Result> &future)
    {
        try {
            std::optional<Result> result(future.result());
            m_failure.clear();
            return result;
        } catch (const std::exception &) {
            m_failure = m_outOfMemory;
            return std::nullopt;
        }
    }

    // Why the last result taken came to nothing, or empty.
    const QString &failure() const { return m_failure; }
    // The failure as a line of the window's notes, and how many it makes.
    QStringList failureLines() const;
    qsizetype failureCount() const { return m_failure.isEmpty() ? 0 : 1; }

private:
    QString m_outOfMemory;
    QString m_failure;
    int m_lastJob = 0;
    std::chrono::milliseconds m_answerTime = answerTime;
};

} // namespace zorvan::teacher
