// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

namespace zorvan {

// The languages the programs speak: Russian, in which their texts are
// written, and the translations in translations/zorvan_*.ts.
inline constexpr char russian[] = "ru";
inline constexpr char english[] = "en";
inline constexpr char languageKey[] = "Language";

struct LanguageChoice
{
    QString language = QString::fromLatin1(russian);
    QString problem; // when the setting names no language the programs speak
};

// The Language setting ("ru", "en") first; without it the first of the
// user's interface languages (QLocale::uiLanguages(), "en-GB", "ru") that
// the programs speak; else Russian, also for the C locale.
LanguageChoice chooseLanguage(const QString &setting, const QStringList &uiLanguages);

// chooseLanguage() for this user: their Language setting in Zorvan.conf and
// their locale's interface languages, as both programs start.
LanguageChoice usersLanguage();

} // namespace zorvan
