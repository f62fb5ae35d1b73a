// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drill/answertimer.h"
#include "files/answerlog.h"
#include "files/journal.h"
#include "platform/computerfolder.h"

#include <QDateTime>
#include <QList>
#include <QMutex>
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

// The answer log's writer for one run of the program: the answers of all
// its windows go through it to «Ответы.csv», in the folder this computer's
// journals go to. Each answer is handed to the disk as it is scored: the
// appends run one after another in a thread of their own, so that no Enter
// waits for the disk, and answers scored while an append is still running
// go together in the next one. The appends asked for are done before the
// writer is gone, and before the process ends, even by exit() (Qt's way out
// when the X server goes). A failed append changes nothing else: it is
// reported once a run, through failed(), as is another computer seen
// writing into this computer's folder.
class AnswerLogWriter final : public QObject
{
    Q_OBJECT

public:
    explicit AnswerLogWriter(Environment &environment,
                             std::chrono::milliseconds lockWait = files::journalLockWait);
    // Waits for every append to finish.
    ~AnswerLogWriter() override;

    AnswerLogWriter(const AnswerLogWriter &) = delete;
    AnswerLogWriter &operator=(const AnswerLogWriter &) = delete;

    // A training or practice answer, on its way to the log.
    void keep(const files::Answer &answer);
    // A test's answers, appended together in one write.
    void save(const QList<files::Answer> &answers);

    // Waits until every append asked for so far is done.
    void waitForAppends();

Q_SIGNALS:
    // The first failure of the run, or the first time another computer was
    // seen writing into this computer's folder: the warning, and
    // its reason alone (for another computer, the warning again); from the
    // appends' thread.
    void failed(const QString &warning, const QString &reason);

private:
    // Answers that go to the log in one append, all or none.
    struct Batch
    {
        QList<files::Answer> answers;
        bool open = false; // answers scored one by one, which later ones may join
    };

    void queue(const QList<files::Answer> &answers, bool open);
    void appendNext(const files::Folder &classFolder, const files::Folder &folder, const BootStamp &boot,
                    const QDateTime &now);

    Environment &m_environment;
    std::chrono::milliseconds m_lockWait;
    QMutex m_queueMutex;
    QList<Batch> m_queue; // handed over, not yet taken by the appends' thread
    QThreadPool m_appends;
    std::atomic<bool> m_failureReported = false;
    std::atomic<bool> m_sharingReported = false;
};

} // namespace zorvan
