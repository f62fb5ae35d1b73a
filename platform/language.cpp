// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/language.h"

#include "platform/classfolder.h"

#include <QCoreApplication>
#include <QLocale>

namespace zorvan {

namespace {

// "en" for "en", "en-GB" or "en_US"; empty for a language the programs do not speak.
QString spokenLanguage(const QString &name)
{
    // The name is trimmed, cut at the first '-' and then the first '_', and lowercased. For
    // example, " en_US " gives "en" and "RU-ru" gives "ru".
    QString language = name.trimmed().section(u'-', 0, 0).section(u'_', 0, 0).toLower();
    for (const char *known : {russian, english}) {
        if (language == QLatin1String(known))
            return language;
    }
    return {};
}

} // namespace

LanguageChoice chooseLanguage(const QString &setting, const QStringList &uiLanguages)
{
    // An unusable setting falls back to the interface languages and reports why.
    if (!setting.isEmpty()) {
        const QString language = spokenLanguage(setting);
        if (!language.isEmpty())
            return LanguageChoice{language, {}};
        // The empty setting takes the loop below, so this recursion is only one level deep.
        LanguageChoice choice = chooseLanguage(QString(), uiLanguages);
        choice.problem = QCoreApplication::translate("zorvan::Language",
                                                     "язык «%1» (настройка Language) не подходит: "
                                                     "нужно ru или en")
                             .arg(setting);
        return choice;
    }
    for (const QString &name : uiLanguages) {
        const QString language = spokenLanguage(name);
        if (!language.isEmpty())
            return LanguageChoice{language, {}};
    }
    // When no interface language is ru or en, the struct's default of Russian is used, with no
    // problem.
    return LanguageChoice{};
}

LanguageChoice usersLanguage()
{
    // QLocale() is the default locale, which is the system's unless the application has set
    // another.
    return chooseLanguage(sharedSetting(languageKey), QLocale().uiLanguages());
}

} // namespace zorvan
