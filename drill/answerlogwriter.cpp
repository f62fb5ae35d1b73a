// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/answerlogwriter.h"

#include "platform/environment.h"

#include <QCoreApplication>
#include <QDir>

namespace zorvan {

// Reads the timer at the environment's steady time, so it must be called at the Enter while the
// timer still holds the answered problem; Drill builds its answer before nextProblem resets the
// timer.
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

AnswerLogWriter::AnswerLogWriter(Environment &environment, std::chrono::milliseconds lockWait)
    : m_environment(environment), m_lockWait(lockWait)
{
    // One thread: the appends keep the order they were asked for in.
    m_appends.setMaxThreadCount(1);
}

// Kept answers are handed to an append first and then waited for, so no kept answer is lost when
// the writer goes.
AnswerLogWriter::~AnswerLogWriter()
{
    flush();
    waitForAppends();
}

// Training answers gather here until answersPerBatch of them are kept; Drill's mode change and
// window close flush them sooner.
void AnswerLogWriter::keep(const files::Answer &answer)
{
    m_kept << answer;
    if (m_kept.size() >= answersPerBatch)
        flush();
}

void AnswerLogWriter::flush()
{
    if (m_kept.isEmpty())
        return;
    append(m_kept);
    m_kept.clear();
}

void AnswerLogWriter::save(const QList<files::Answer> &answers)
{
    if (!answers.isEmpty())
        append(answers);
}

void AnswerLogWriter::waitForAppends()
{
    m_appends.waitForDone();
}

void AnswerLogWriter::append(const QList<files::Answer> &answers)
{
    // The folders are asked for here, in the thread that owns the
    // environment; the append gets them as values.
    const files::Folder classFolder = m_environment.classFolder();
    const files::Folder folder = m_environment.journalFolder();
    m_appends.start([this, classFolder, folder, answers, lockWait = m_lockWait, boot = m_environment.boot(),
                     now = timeNow(m_environment)] {
        const files::AppendResult result = files::saveAnswers(classFolder, folder, answers, lockWait);
        // The shared-folder warning needs a saved append into a folder other than the class folder
        // that noteWriting flags; exchange lets it fire only once per writer.
        if (result.saved && folder != classFolder && noteWriting(folder, boot, now)
            && !m_sharingReported.exchange(true))
            Q_EMIT failed(sharedFolderWarning(folder));
        // exchange returns the old flag, so only the writer's first failure is reported; later
        // failures, and every success, end here.
        if (result.saved || m_failureReported.exchange(true))
            return;
        const QString path = QDir::toNativeSeparators(
            folder.shownPath(QString::fromUtf16(files::answerLogName)));
        Q_EMIT failed(QCoreApplication::translate("zorvan::AnswerLogWriter",
                                                  "Ответы учеников не записаны в файл «%1»: %2. Результаты "
                                                  "тестов в журналах это не затрагивает.")
                          .arg(path, result.reason));
    });
}

} // namespace zorvan
