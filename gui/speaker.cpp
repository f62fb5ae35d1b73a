// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/speaker.h"

#include "gui/speakerworker.h"

#include <QThread>

#include <vector>

namespace zorvan {

namespace {

// The threads of hung engines, kept to the end of the program.
std::vector<QThread *> &abandonedThreads()
{
    // The vector is never freed, so abandoned threads are never destroyed, not even at exit, where
    // destroying a still running QThread would be fatal.
    static auto *threads = new std::vector<QThread *>;
    return *threads;
}

} // namespace

Speaker::Speaker(const ReadingAloud &settings, QObject *parent) : QObject(parent), m_settings(settings)
{
    m_patience.setSingleShot(true);
    connect(&m_patience, &QTimer::timeout, this, [this] { fail(tr("синтезатор речи не отвечает")); });
}

Speaker::~Speaker()
{
    // No thread exists if nothing was ever said.
    if (!m_thread)
        return;
    m_thread->quit();
    // An engine that answers closes at once.
    const bool hung = m_unanswered > 0 && m_failed;
    if (hung || !m_thread->wait(QDeadlineTimer(std::chrono::milliseconds(250))))
        abandonedThreads().push_back(m_thread.release());
}

void Speaker::say(const QString &words)
{
    // The number is taken before sending; the worker speaks only the request whose number equals
    // latest.
    const quint64 number = ++m_requests;
    send([words, number](SpeakerWorker &worker) { worker.say(words, number); });
}

void Speaker::stop()
{
    // Nothing has been said before the engine is made.
    if (m_thread)
        send([number = ++m_requests](SpeakerWorker &worker) { worker.stop(number); });
}

void Speaker::send(std::function<void(SpeakerWorker &)> request)
{
    if (m_failed)
        return;
    if (!m_thread) {
        m_thread = std::make_unique<QThread>();
        m_thread->setObjectName(QStringLiteral("Speaker"));
        m_worker = new SpeakerWorker(m_settings);
        m_worker->moveToThread(m_thread.get());
        connect(m_thread.get(), &QThread::finished, m_worker, &QObject::deleteLater);
        connect(m_worker, &SpeakerWorker::answered, this, &Speaker::answered);
        connect(m_worker, &SpeakerWorker::failed, this, &Speaker::fail);
        m_thread->start();
        QMetaObject::invokeMethod(
            m_worker, [worker = m_worker] { worker->open(); }, Qt::QueuedConnection);
        // Opening the engine counts as one unanswered request, under the longer start patience.
        m_unanswered = 1;
        m_patience.start(m_settings.startPatience);
    }
    // Set here, before the request is queued, so queued older ones see a newer number: say A (1)
    // and say B (2) queued before the worker runs leave latest at 2, and A is skipped, though
    // still answered.
    m_worker->latest = m_requests;
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker, request = std::move(request)] { request(*worker); },
        Qt::QueuedConnection);
    // Only the first outstanding request starts the timer; while the engine is opening, the start
    // patience keeps running.
    if (m_unanswered++ == 0)
        m_patience.start(m_settings.patience);
}

void Speaker::answered()
{
    // Each answer gives the remaining requests a fresh patience.
    if (--m_unanswered == 0)
        m_patience.stop();
    else if (!m_failed)
        m_patience.start(m_settings.patience);
}

void Speaker::fail(const QString &why)
{
    if (m_failed)
        return;
    m_failed = true;
    m_patience.stop();
    // Words already handed to an engine that comes back late are not said.
    if (m_worker)
        m_worker->latest = 0;
    Q_EMIT failed(why);
}

} // namespace zorvan
