// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The voice through Qt TextToSpeech: speech-dispatcher on Linux.

#include "gui/speakerworker.h"

#include <QTextToSpeech>

#include <algorithm>

namespace zorvan {

struct SpeakerWorker::Engine
{
    QTextToSpeech *speech; // a child of the worker
};

SpeakerWorker::SpeakerWorker(const ReadingAloud &settings)
    : m_settings(settings), m_language(QLocale(settings.language).language())
{
}

SpeakerWorker::~SpeakerWorker() = default;

void SpeakerWorker::openEngine()
{
    // Qt's own choice among no engines at all would only complain on the
    // terminal.
    if (m_settings.engine.isEmpty() && QTextToSpeech::availableEngines().isEmpty()) {
        noEngine();
        return;
    }
    auto *speech = new QTextToSpeech(m_settings.engine, m_settings.engineParameters, this);
    // Qt keeps the engine's own reason to itself, on the terminal.
    if (speech->state() == QTextToSpeech::Error) {
        engineDidNotStart();
        return;
    }
    const QList<QLocale> locales = speech->availableLocales();
    const auto voice = std::find_if(locales.cbegin(), locales.cend(), [this](const QLocale &locale) {
        return locale.language() == m_language;
    });
    if (voice == locales.cend()) {
        noVoice();
        return;
    }
    speech->setLocale(*voice);
    connect(speech, &QTextToSpeech::errorOccurred, this,
            [this](QTextToSpeech::ErrorReason, const QString &why) { engineFailed(why); });
    m_engine = std::make_unique<Engine>(Engine{speech});
}

void SpeakerWorker::speak(const QString &words)
{
    m_engine->speech->stop();
    m_engine->speech->say(words);
    if (m_engine->speech->state() == QTextToSpeech::Error)
        engineFailed(m_engine->speech->errorString());
}

void SpeakerWorker::silence()
{
    m_engine->speech->stop();
}

} // namespace zorvan
