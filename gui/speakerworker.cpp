// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The worker's requests and its reasons for silence, the same whichever
// engine speaks.

#include "gui/speakerworker.h"

namespace zorvan {

void SpeakerWorker::open()
{
    openEngine();
    Q_EMIT answered();
}

void SpeakerWorker::say(const QString &words, quint64 number)
{
    if (m_engine && number == latest)
        speak(words);
    Q_EMIT answered();
}

void SpeakerWorker::stop(quint64 number)
{
    if (m_engine && number == latest)
        silence();
    Q_EMIT answered();
}

void SpeakerWorker::noEngine()
{
    Q_EMIT failed(tr("не установлен синтезатор речи"));
}

void SpeakerWorker::engineDidNotStart()
{
    Q_EMIT failed(tr("синтезатор речи не запустился"));
}

void SpeakerWorker::noVoice()
{
    Q_EMIT failed(tr("нет русского голоса", "a voice for the program's language"));
}

void SpeakerWorker::engineFailed(const QString &why)
{
    Q_EMIT failed(tr("ошибка синтезатора речи (%1)").arg(why));
}

} // namespace zorvan
