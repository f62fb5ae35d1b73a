// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/speech.h"

#include <QLocale>
#include <QObject>

#include <atomic>

class QTextToSpeech;

namespace zorvan {

// A Speaker's engine side, on the speaker's thread: it makes the Qt
// TextToSpeech engine and hands it the words. Each request is answered once
// it has returned, which is how a hung engine shows.
class SpeakerWorker final : public QObject
{
    Q_OBJECT

public:
    explicit SpeakerWorker(const ReadingAloud &settings);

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
    void openEngine();
    void engineFailed(const QString &why);

    QString m_engine;
    QVariantMap m_parameters;
    QLocale::Language m_language;
    QTextToSpeech *m_speech = nullptr; // a child, once made
};

} // namespace zorvan
