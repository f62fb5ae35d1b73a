// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/readaloud.h"

#include "drill/spoken.h"
#include "gui/speaker.h"
#include "platform/console.h"

#include <QShortcut>
#include <QWidget>

#include <cstdio>

namespace zorvan {

ReadAloud::ReadAloud(QWidget *window, ReadingAloud &settings)
    : QObject(window), m_window(window), m_settings(settings)
{
    // The shortcut belongs to the window, so F2 acts on this window's reading only; each window
    // with a ReadAloud has its own.
    auto *shortcut = new QShortcut(QKeySequence(key), window);
    connect(shortcut, &QShortcut::activated, this, &ReadAloud::toggle);
    // The description and tooltip are set before any problem appears, so the key is announced from
    // the start.
    showState();
}

ReadAloud::~ReadAloud() = default;

void ReadAloud::problemShown(const QString &problem)
{
    // Kept so that toggling on can say what is already on show, and so that a repeated correction
    // is recognised.
    m_onShow = spokenProblem(problem);
    say(m_onShow);
}

void ReadAloud::correctionShown(const QString &problem, const QString &answer)
{
    // The window shows the correction again as it stands: said once.
    const QString words = spokenFact(problem, answer);
    if (words == m_onShow)
        return;
    m_onShow = words;
    say(m_onShow);
}

void ReadAloud::toggle()
{
    m_settings.on = !m_settings.on;
    showState();
    // Turned on, this says the problem or correction on show; turned off, say() stops the speaker
    // instead.
    say(m_onShow);
}

void ReadAloud::say(const QString &words)
{
    // The failure lives in the shared settings, so after one window's speaker fails, every window
    // stays silent, without even a stop.
    if (!m_settings.failure.isEmpty())
        return;
    if (!m_settings.on || words.isEmpty()) {
        // No speaker is made just to stop it.
        if (m_speaker)
            m_speaker->stop();
        return;
    }
    if (!m_speaker) {
        m_speaker = std::make_unique<Speaker>(m_settings);
        connect(m_speaker.get(), &Speaker::failed, this, &ReadAloud::fail);
    }
    m_speaker->say(words);
}

void ReadAloud::fail(const QString &why)
{
    // Said once a run: no window of the run tries again.
    if (!m_settings.failure.isEmpty())
        return;
    // Stored in the settings shared by every window, which is what makes the failure once a run.
    m_settings.failure = why;
    printText(stderr, tr("zorvan: примеры не читаются вслух: %1.\n").arg(why));
    showState();
}

void ReadAloud::showState()
{
    const QString keyName = QKeySequence(key).toString(QKeySequence::NativeText);
    QString state;
    if (!m_settings.failure.isEmpty())
        state = tr("Примеры не читаются вслух: %1.").arg(m_settings.failure);
    else if (m_settings.on)
        state = tr("Примеры читаются вслух; %1 выключает чтение.").arg(keyName);
    else
        state = tr("%1 включает чтение примеров вслух.").arg(keyName);
    m_window->setAccessibleDescription(state);
    m_window->setToolTip(state);
}

} // namespace zorvan
