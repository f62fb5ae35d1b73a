// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QVariantMap>

#include <chrono>

namespace zorvan {

// Reading the problems aloud: the Speech setting, "on" or "off" (the
// default), for every user of a computer or for one.
inline constexpr char speechKey[] = "Speech";

struct SpeechSetting
{
    bool on = false;
    QString problem; // when the setting is neither on nor off; then off
};

SpeechSetting parseSpeech(const QString &setting);

// Reading aloud as it stands in this run: on or off (from the setting, then
// the key in the windows), the voice's language, and the Qt TextToSpeech
// engine that speaks. Once the engine has failed, why, and nothing more
// is said in the run.
struct ReadingAloud
{
    bool on = false;
    // The program's language ("ru", "en"): the voice must speak it.
    QString language = QStringLiteral("ru");
    // Empty: Qt's own choice, speech-dispatcher on Linux.
    QString engine;
    QVariantMap engineParameters;
    // An engine that takes longer than this to start (speech-dispatcher
    // lists every voice it has), or then to answer a request, is taken for
    // hung.
    std::chrono::milliseconds startPatience{30000};
    std::chrono::milliseconds patience{5000};
    QString failure;
};

} // namespace zorvan
