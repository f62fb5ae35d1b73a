// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/speech.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

class QThread;

namespace zorvan {

class SpeakerWorker;

// The system's speech engine (gui/speakerworker.h) on a thread of its own,
// so that an engine slow to start or a speech service that hangs never
// holds up a window: say() and stop() return at once. The engine is made on that thread with the
// first words, never before; words that are cut off before the engine
// comes to them are skipped. It fails, once, when it cannot start, has no
// voice for the program's language, reports an error, or leaves a request
// unanswered longer than its patience; after that it says nothing.
class Speaker final : public QObject
{
    Q_OBJECT

public:
    explicit Speaker(const ReadingAloud &settings, QObject *parent = nullptr);
    // Stops speaking; a hung engine is left to its thread, which ends with
    // the program.
    ~Speaker() override;

    // Cuts off what is being said and says `words`.
    void say(const QString &words);
    void stop();

Q_SIGNALS:
    void failed(const QString &why);

private:
    // Hands `request` to the worker on its thread, making both first.
    void send(std::function<void(SpeakerWorker &)> request);
    void answered();
    void fail(const QString &why);

    ReadingAloud m_settings;
    std::unique_ptr<QThread> m_thread;
    SpeakerWorker *m_worker = nullptr; // lives on m_thread
    QTimer m_patience;
    int m_unanswered = 0;
    quint64 m_requests = 0; // numbered, so that the worker skips old ones
    bool m_failed = false;
};

} // namespace zorvan
