// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/speech.h"

#include <QLocale>
#include <QObject>

#include <atomic>
#include <memory>

namespace zorvan {

// A Speaker's engine side, on the speaker's thread: it makes the system's
// speech engine and hands it the words. Each request is answered once it
// has returned, which is how a hung engine shows. The engine is Qt
// TextToSpeech (speakerworker_qt.cpp), or on Windows the system's own
// speech API, SAPI (speakerworker_windows.cpp).
class SpeakerWorker final : public QObject
{
    Q_OBJECT

public:
    explicit SpeakerWorker(const ReadingAloud &settings);
    ~SpeakerWorker() override;

    // The number of the latest request; an older one is skipped.
    std::atomic<quint64> latest{0};

    // Makes the engine, with a voice of the program's language.
    void open();
    // Cuts off what is being said and says `words`.
    void say(const QString &words, quint64 number);
    void stop(quint64 number);

Q_SIGNALS:
    void answered();
    // Why the engine cannot speak.
    void failed(const QString &why);

private:
    struct Engine;

    // Each system's own: makes m_engine, or says why it cannot.
    void openEngine();
    void speak(const QString &words);
    void silence();

    // Why, in the same words on every system.
    void noEngine();
    void engineDidNotStart();
    void noVoice();
    void engineFailed(const QString &why);

    ReadingAloud m_settings;
    QLocale::Language m_language;
    std::unique_ptr<Engine> m_engine; // once made
};

} // namespace zorvan
