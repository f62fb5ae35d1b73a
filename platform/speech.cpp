// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/speech.h"

#include <QCoreApplication>

namespace zorvan {

// Surrounding blanks and letter case do not matter, so " ON " reads as on; an empty setting is the
// default, off, with no problem.
SpeechSetting parseSpeech(const QString &setting)
{
    const QString value = setting.trimmed().toLower();
    if (value.isEmpty() || value == u"off")
        return SpeechSetting{};
    if (value == u"on")
        return SpeechSetting{true, {}};
    // Any other value reads as off, and the message quotes the setting as it was given, untrimmed.
    return SpeechSetting{
        false,
        QCoreApplication::translate("zorvan::Speech", "настройка Speech «%1» не подходит: нужно on или off")
            .arg(setting)};
}

} // namespace zorvan
