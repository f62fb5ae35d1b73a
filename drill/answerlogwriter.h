// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drill/answertimer.h"
#include "files/answerlog.h"
#include "files/journal.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <chrono>

namespace zorvan {

class Environment;

// An answer given now, timed by `timer`: its date, time, computer and
// times filled in, the rest left for the caller.
files::Answer answerNow(Environment &environment, const AnswerTimer &timer);

// A training run's answers go to the log in batches of this many.
inline constexpr int answersPerBatch = 10;

// The answer log's writer for one run of the program: the answers of all
// its windows go through it to «Ответы.csv», in the folder this computer's
// journals go to. The appends run one after another in a thread of their
// own, so that no Enter waits for the disk. A failed append changes nothing
// else: it is reported once a run, through failed(), as is another
// computer seen writing into this computer's folder.
class AnswerLogWriter final : public QObject
{
    Q_OBJECT

public:
    explicit AnswerLogWriter(Environment &environment,
                             std::chrono::milliseconds lockWait = files::journalLockWait);
    // Appends what is kept and waits for every append to finish.
    ~AnswerLogWriter() override;

    AnswerLogWriter(const AnswerLogWriter &) = delete;
    AnswerLogWriter &operator=(const AnswerLogWriter &) = delete;

    // A training or practice answer: kept, and appended with the batch it
    // completes.
    void keep(const files::Answer &answer);
    // Appends what is kept now: on a change of mode, when a window closes.
    void flush();
    // A test's answers, appended at once in one write.
    void save(const QList<files::Answer> &answers);

    // Waits until every append asked for so far is done.
    void waitForAppends();

Q_SIGNALS:
    // The first failure of the run, or the first time another computer was
    // seen writing into this computer's folder, in Russian; from the
    // appends' thread.
    void failed(const QString &warning);

private:
    void append(const QList<files::Answer> &answers);

    Environment &m_environment;
    std::chrono::milliseconds m_lockWait;
    QList<files::Answer> m_kept;
    QThreadPool m_appends;
    std::atomic<bool> m_failureReported = false;
    std::atomic<bool> m_sharingReported = false;
};

} // namespace zorvan
