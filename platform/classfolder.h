// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "files/folder.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace zorvan {

// Where a choice of class folder could come from, in the order they count.
struct ClassFolderSources
{
    QString commandLine;                        // --folder DIR
    QString setting;                            // the ClassFolder setting
    bool settingIsNoFolder = false;             // it is set, but to no text at all
    std::optional<files::Folder> programFolder; // the folder that holds the program
    QString userDataFolder;                     // the user's own data folder
    // The system's folders of programs (/usr/bin and the like, C:\Program
    // Files and the like): a program installed in one, or in a folder inside
    // one, is never a class folder, not even for root or an administrator,
    // who may write there.
    QStringList systemProgramFolders;
};

struct ClassFolderChoice
{
    std::optional<files::Folder> folder;
    // Why there is none: which folder was asked for, and what is wrong with it.
    QString problem;
};

// The folder both programs keep the class list and the journals in:
//  1. a folder given on the command line;
//  2. the ClassFolder setting (an administrator may set it for every user
//     of a computer, say to a folder on the school's file server);
//  3. the program's own folder, where a journal may be written there: the
//     folder may be written to, or it holds a journal this user may append
//     to (a copy on a USB stick or in a shared folder), unless it is in one
//     of the system's folders of programs;
//  4. otherwise the user's data folder, made when it is missing.
// A folder asked for by 1 or 2 that does not exist is an error, never a
// reason to keep the records somewhere else.
ClassFolderChoice chooseClassFolder(const ClassFolderSources &sources);

// The sources of this run: `commandLine` as given, the setting as the
// user's or the system's configuration has it, the program's folder, the
// user's data folder, and the system's folders of programs.
ClassFolderSources classFolderSources(const QString &commandLine);

// The settings both programs share: ~/.config/Zorvan/Zorvan.conf, and for
// every user of a computer /etc/xdg/Zorvan/Zorvan.conf; on Windows the
// registry's HKEY_CURRENT_USER\Software\Zorvan\Zorvan, and for every user
// HKEY_LOCAL_MACHINE\Software\Zorvan\Zorvan (where the installer writes
// the class folder chosen as it installs).
inline constexpr char settingsOrganization[] = "Zorvan";
inline constexpr char settingsApplication[] = "Zorvan";
inline constexpr char classFolderKey[] = "ClassFolder";

// A setting's value as text. QSettings reads a value with a comma outside
// quotes as a list: it is joined back with commas (the blanks beside them are
// lost, so a folder whose name has ", " must be written in quotes). Nothing
// for a value that is no text at all (Qt's own "@Rect(...)" and the like);
// an empty text when it is not set.
std::optional<QString> settingText(const QVariant &value);

// The setting `key` of both programs as the user's or the system's
// configuration has it, as text; a value that is no text at all as the name
// of its kind. Empty when it is not set.
QString sharedSetting(const char *key);

} // namespace zorvan
