// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/answerlogwriter.h"

#include "platform/environment.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdlib>

namespace zorvan {

files::Answer answerNow(Environment &environment, const AnswerTimer &timer)
{
    files::Answer answer;
    answer.date = environment.today();
    answer.time = timeOfDay(environment);
    answer.computer = environment.computerName();
    const AnswerTimer::Times times = timer.answered(environment.steadyTime());
    answer.firstKeyMs = times.firstKeyMs;
    answer.enterMs = times.enterMs;
    answer.corrections = times.corrections;
    return answer;
}

namespace {

// Every writer alive, for the way out by exit(), which runs no destructor
// of a window: the answers already scored are written first.
struct LiveWriters
{
    QMutex mutex;
    QList<AnswerLogWriter *> writers;
};

LiveWriters &liveWriters()
{
    static LiveWriters live;
    return live;
}

void waitForEveryWriter()
{
    LiveWriters &live = liveWriters();
    const QMutexLocker lock(&live.mutex);
    for (AnswerLogWriter *writer : std::as_const(live.writers))
        writer->waitForAppends();
}

} // namespace

AnswerLogWriter::AnswerLogWriter(Environment &environment, std::chrono::milliseconds lockWait)
    : m_environment(environment), m_lockWait(lockWait)
{
    // One thread: the appends keep the order they were asked for in.
    m_appends.setMaxThreadCount(1);
    // Registered after the list it reads is made, so that it runs before
    // the list is gone; and after Qt's own start, so before Qt's end.
    static const bool waitsAtExit = (liveWriters(), std::atexit(waitForEveryWriter) == 0);
    Q_UNUSED(waitsAtExit);
    const QMutexLocker lock(&liveWriters().mutex);
    liveWriters().writers << this;
}

AnswerLogWriter::~AnswerLogWriter()
{
    {
        const QMutexLocker lock(&liveWriters().mutex);
        liveWriters().writers.removeOne(this);
    }
    waitForAppends();
}

void AnswerLogWriter::keep(const files::Answer &answer)
{
    queue({answer}, true);
}

void AnswerLogWriter::save(const QList<files::Answer> &answers)
{
    if (!answers.isEmpty())
        queue(answers, false);
}

void AnswerLogWriter::waitForAppends()
{
    m_appends.waitForDone();
}

void AnswerLogWriter::queue(const QList<files::Answer> &answers, bool open)
{
    {
        // An answer joins the one-by-one answers still waiting for the
        // thread, which is busy with an append before them.
        const QMutexLocker lock(&m_queueMutex);
        if (open && !m_queue.isEmpty() && m_queue.constLast().open) {
            m_queue.last().answers << answers;
            return;
        }
        m_queue << Batch{answers, open};
    }
    // The folders are asked for here, in the thread that owns the
    // environment; the append gets them as values.
    m_appends.start([this, classFolder = m_environment.classFolder(), folder = m_environment.journalFolder(),
                     boot = m_environment.boot(),
                     now = timeNow(m_environment)] { appendNext(classFolder, folder, boot, now); });
}

void AnswerLogWriter::appendNext(const files::Folder &classFolder, const files::Folder &folder,
                                 const BootStamp &boot, const QDateTime &now)
{
    QList<files::Answer> answers;
    {
        const QMutexLocker lock(&m_queueMutex);
        answers = m_queue.takeFirst().answers;
    }
    const files::AppendResult result = files::saveAnswers(classFolder, folder, answers, m_lockWait);
    if (result.saved && folder != classFolder && noteWriting(folder, boot, now)
        && !m_sharingReported.exchange(true)) {
        const QString warning = sharedFolderWarning(folder);
        Q_EMIT failed(warning, warning);
    }
    if (result.saved || m_failureReported.exchange(true))
        return;
    const QString path = QDir::toNativeSeparators(folder.shownPath(QString::fromUtf16(files::answerLogName)));
    Q_EMIT failed(QCoreApplication::translate("zorvan::AnswerLogWriter",
                                              "Ответы учеников не записаны в файл «%1»: %2. Результаты "
                                              "тестов в журналах это не затрагивает.")
                      .arg(path, result.reason),
                  result.reason);
}

} // namespace zorvan
