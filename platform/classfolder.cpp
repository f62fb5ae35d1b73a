// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/classfolder.h"

#include "files/journalnames.h"
#include "platform/programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

namespace zorvan {

namespace {

// Windows' file names are one in either case.
#ifdef Q_OS_WIN
constexpr Qt::CaseSensitivity pathCase = Qt::CaseInsensitive;
#else
// Used when canonical paths are compared with the system's folders of programs.
constexpr Qt::CaseSensitivity pathCase = Qt::CaseSensitive;
#endif

// A folder named on the command line or in the settings: it must be there.
ClassFolderChoice namedFolder(const QString &path, const QString &whereNamed)
{
    // isDir() follows links. absoluteFilePath() turns a relative command-line path into a full
    // one, resolved against the current folder.
    const QFileInfo info(path);
    if (info.isDir())
        return ClassFolderChoice{files::Folder::at(info.absoluteFilePath()), {}};
    // Tells a path that exists but is no folder apart from one that is missing.
    const QString reason = info.exists()
        ? QCoreApplication::translate("zorvan::ClassFolder", "это не папка")
        : QCoreApplication::translate("zorvan::ClassFolder", "папка не найдена");
    // With no folder and a problem set, the caller stops here and does not look for the records
    // anywhere else.
    return ClassFolderChoice{
        std::nullopt,
        QCoreApplication::translate("zorvan::ClassFolder", "Папка класса «%1» (%2) недоступна: %3.")
            .arg(QDir::toNativeSeparators(path), whereNamed, reason)};
}

// A journal in `folder` that this program may append to, as its own user.
// A class list alone does not do: a read-only folder that holds one (an
// installed copy with a sample list beside it) would take every result and
// save none.
bool holdsJournalToAppendTo(const files::Folder &folder)
{
    // True as soon as one of the journal names is a regular file this user may append to; false
    // when none is.
    return std::any_of(files::journalNames.begin(), files::journalNames.end(),
                       [&folder](const char16_t *journal) {
                           const QString path = folder.filePath(QString::fromUtf16(journal));
                           return QFileInfo(path).isFile() && mayAppendTo(path);
                       });
}

bool isSystemProgramFolder(const files::Folder &folder, const QStringList &systemFolders)
{
    // Compared where they lead: /bin is /usr/bin on a merged system. A
    // folder inside one counts too: C:\Program Files\Zorvan.
    const QString canonical = QFileInfo(folder.path).canonicalFilePath();
    // A folder that does not exist has no canonical path and never counts as a system folder.
    if (canonical.isEmpty())
        return false;
    return std::any_of(systemFolders.begin(), systemFolders.end(), [&canonical](const QString &system) {
        const QString systemCanonical = QFileInfo(system).canonicalFilePath();
        // A system folder missing on this computer is skipped.
        if (systemCanonical.isEmpty())
            return false;
        // The trailing slash keeps /usr/binx from passing as inside /usr/bin, while
        // /usr/bin/zorvan does pass. A root such as "/" already ends in one, so it is not doubled.
        const QString inside = systemCanonical.endsWith(u'/') ? systemCanonical : systemCanonical + u'/';
        return QString::compare(canonical, systemCanonical, pathCase) == 0
            || canonical.startsWith(inside, pathCase);
    });
}

} // namespace

// The sources are tried in order, and the first one that is given decides, even when it leads to
// an error.
ClassFolderChoice chooseClassFolder(const ClassFolderSources &sources)
{
    if (!sources.commandLine.isEmpty())
        return namedFolder(sources.commandLine,
                           QCoreApplication::translate("zorvan::ClassFolder", "параметр --folder"));
    // Checked before the text, because a value that is no text also leaves the setting empty.
    if (sources.settingIsNoFolder) {
        return ClassFolderChoice{
            std::nullopt,
            QCoreApplication::translate(
                "zorvan::ClassFolder",
                "Папка класса (настройка ClassFolder) недоступна: в настройке не имя папки.")};
    }
    if (!sources.setting.isEmpty()) {
        // A setting is read by programs started from anywhere: a relative
        // name would lead each of them somewhere else.
        if (QDir::isRelativePath(sources.setting)) {
            // Refused outright: the setting is never read against the current folder.
            return ClassFolderChoice{std::nullopt,
                                     QCoreApplication::translate(
                                         "zorvan::ClassFolder",
                                         "Папка класса «%1» (настройка ClassFolder) недоступна: в настройке "
                                         "нужен полный путь к папке, например /srv/school/class-2a.")
                                         .arg(QDir::toNativeSeparators(sources.setting))};
        }
        return namedFolder(sources.setting,
                           QCoreApplication::translate("zorvan::ClassFolder", "настройка ClassFolder"));
    }
    // A program folder is skipped when it lies inside a system folder, or when it neither may be
    // written in nor holds a journal to append to.
    if (sources.programFolder && !isSystemProgramFolder(*sources.programFolder, sources.systemProgramFolders)
        && (mayWriteIn(*sources.programFolder) || holdsJournalToAppendTo(*sources.programFolder)))
        return ClassFolderChoice{sources.programFolder, {}};
    // mkpath() also succeeds when the folder is already there. An empty name fails with an empty
    // name in the message.
    if (sources.userDataFolder.isEmpty() || !QDir().mkpath(sources.userDataFolder)) {
        return ClassFolderChoice{
            std::nullopt,
            QCoreApplication::translate("zorvan::ClassFolder",
                                        "Не удалось создать папку для списка класса и журналов «%1».")
                .arg(QDir::toNativeSeparators(sources.userDataFolder))};
    }
    return ClassFolderChoice{files::Folder::at(sources.userDataFolder), {}};
}

// An unset value gives an empty text rather than nothing, so callers can tell "not set" from "set
// to no text". For example, a b read as the list ["a", "b"] comes back as "a,b".
std::optional<QString> settingText(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType: // not set
        return QString();
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return value.toString();
    case QMetaType::QStringList:
        return value.toStringList().join(u',');
    default:
        return std::nullopt;
    }
}

QString sharedSetting(const char *key)
{
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                             QString::fromLatin1(settingsOrganization),
                             QString::fromLatin1(settingsApplication));
    const QVariant value = settings.value(QString::fromLatin1(key));
    // A value that is no text comes back as its type's name, such as "QRect".
    return settingText(value).value_or(QString::fromLatin1(value.typeName()));
}

ClassFolderSources classFolderSources(const QString &commandLine)
{
    ClassFolderSources sources;
    sources.commandLine = commandLine;
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                             QString::fromLatin1(settingsOrganization),
                             QString::fromLatin1(settingsApplication));
    const std::optional<QString> setting = settingText(settings.value(QString::fromLatin1(classFolderKey)));
    sources.setting = setting.value_or(QString());
    // The flag is what separates a non-text value from an unset one, since both leave the setting
    // empty.
    sources.settingIsNoFolder = !setting;
    sources.programFolder = programFolder();
    sources.userDataFolder = userDataFolder();
    sources.systemProgramFolders = systemProgramFolders();
    return sources;
}

} // namespace zorvan
