; SPDX-FileCopyrightText: 2026 Zorvan contributors
; SPDX-License-Identifier: GPL-3.0-or-later
;
; The Windows installer, zorvan-setup-VERSION.exe. scripts/windows.sh makes
; it with makensis from the installed folder:
;   makensis -INPUTCHARSET UTF8 -DVERSION=1.0 -DSOURCE=folder -DICON=zorvan.ico -DOUTPUT=file zorvan.nsi
; It installs for every user of the computer (in Program Files, which pupils
; may not write to), asks for the class folder, or takes it silently:
;   zorvan-setup-1.0.exe /S [/CLASSFOLDER=\\server\share\2а] [/D=C:\Zorvan]
; and writes it as the ClassFolder setting of every user
; (HKLM\Software\Zorvan\Zorvan), where both programs look for it. Without
; one, and without one from an earlier install, it is the class folder in
; the public documents (C:\Users\Public\Documents\Zorvan). The uninstaller
; removes what the installer put in place and never a journal, a log or a
; class folder.

; A 64-bit installer for a 64-bit program.
Target amd64-unicode
!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"
!include "x64.nsh"

!ifndef VERSION
    !error "VERSION is needed: -DVERSION=1.0"
!endif
!ifndef SOURCE
    !error "SOURCE is needed: the folder cmake --install made"
!endif
!ifndef OUTPUT
    !define OUTPUT "zorvan-setup-${VERSION}.exe"
!endif

!define SETTINGS_KEY "Software\Zorvan\Zorvan"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zorvan"

Name "Zorvan ${VERSION}"
OutFile "${OUTPUT}"
InstallDir "$PROGRAMFILES64\Zorvan"
RequestExecutionLevel admin
SetCompressor /SOLID lzma
BrandingText "Zorvan ${VERSION}"

Var ClassFolder

!ifdef ICON
    !define MUI_ICON "${ICON}"
    !define MUI_UNICON "${ICON}"
!endif
!define MUI_ABORTWARNING

!insertmacro MUI_PAGE_DIRECTORY
; The class folder: a second folder page, for the records.
!define MUI_PAGE_HEADER_TEXT "$(ClassFolderHeader)"
!define MUI_PAGE_HEADER_SUBTEXT "$(ClassFolderSubheader)"
!define MUI_DIRECTORYPAGE_TEXT_TOP "$(ClassFolderText)"
!define MUI_DIRECTORYPAGE_TEXT_DESTINATION "$(ClassFolderLabel)"
!define MUI_DIRECTORYPAGE_VARIABLE $ClassFolder
!define MUI_DIRECTORYPAGE_VERIFYONLEAVE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "English"

LangString ClassFolderHeader ${LANG_RUSSIAN} "Папка класса"
LangString ClassFolderHeader ${LANG_ENGLISH} "Class folder"
LangString ClassFolderSubheader ${LANG_RUSSIAN} "Где хранить список класса, журналы и ответы учеников."
LangString ClassFolderSubheader ${LANG_ENGLISH} "Where the class list, the journals and the pupils' answers are kept."
LangString ClassFolderText ${LANG_RUSSIAN} "Все ученики этого компьютера должны иметь право писать в эту папку. Для компьютерного класса выберите общую папку на сервере (\\сервер\папка\2а)."
LangString ClassFolderText ${LANG_ENGLISH} "Every pupil of this computer must be allowed to write in this folder. For a computer lab, choose a shared folder on the server (\\server\share\2a)."
LangString ClassFolderLabel ${LANG_RUSSIAN} "Папка класса"
LangString ClassFolderLabel ${LANG_ENGLISH} "Class folder"
; «Zorvan: повторение», with a dash: Windows allows no colon in a name.
LangString PracticeEntry ${LANG_RUSSIAN} "Zorvan — повторение"
LangString PracticeEntry ${LANG_ENGLISH} "Zorvan — practice"
LangString JournalEntry ${LANG_RUSSIAN} "Журнал Zorvan"
LangString JournalEntry ${LANG_ENGLISH} "Zorvan journal"
LangString NoClassFolder ${LANG_RUSSIAN} "Не удалось создать папку класса $ClassFolder. Выберите другую или создайте её вручную."
LangString NoClassFolder ${LANG_ENGLISH} "The class folder $ClassFolder could not be made. Choose another, or make it by hand."

Function .onInit
    SetShellVarContext all
    SetRegView 64
    ${IfNot} ${RunningX64}
        MessageBox MB_ICONSTOP "Zorvan needs 64-bit Windows." /SD IDOK
        Abort
    ${EndIf}
    ; The folder given on the command line, else the one of an earlier
    ; install, else the public documents' Zorvan.
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/CLASSFOLDER=" $ClassFolder
    ${If} ${Errors}
    ${OrIf} $ClassFolder == ""
        ReadRegStr $ClassFolder HKLM "${SETTINGS_KEY}" "ClassFolder"
    ${EndIf}
    ${If} $ClassFolder == ""
        StrCpy $ClassFolder "$DOCUMENTS\Zorvan"
    ${EndIf}
FunctionEnd

Section "Zorvan"
    SetShellVarContext all
    SetRegView 64
    SetOutPath "$INSTDIR"
    File /r "${SOURCE}\*.*"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    ; The class folder, made when it is missing (a folder on a server that
    ; does not answer now is still written down: the programs say so).
    ClearErrors
    CreateDirectory "$ClassFolder"
    ${If} ${Errors}
        MessageBox MB_ICONEXCLAMATION "$(NoClassFolder)" /SD IDOK
    ${EndIf}
    WriteRegStr HKLM "${SETTINGS_KEY}" "ClassFolder" "$ClassFolder"

    CreateDirectory "$SMPROGRAMS\Zorvan"
    CreateShortcut "$SMPROGRAMS\Zorvan\Zorvan.lnk" "$INSTDIR\zorvan.exe"
    CreateShortcut "$SMPROGRAMS\Zorvan\$(PracticeEntry).lnk" "$INSTDIR\zorvan.exe" "--practice"
    CreateShortcut "$SMPROGRAMS\Zorvan\$(JournalEntry).lnk" "$INSTDIR\zorvan-journal.exe"

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Zorvan"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Zorvan contributors"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\zorvan.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Function un.onInit
    SetShellVarContext all
    SetRegView 64
FunctionEnd

; Only what the installer put there: the class folder, its journals and
; logs, and the settings an administrator made, stay, wherever they are
; (even inside the program's folder, which is then left in place).
Section "Uninstall"
    Delete "$INSTDIR\zorvan.exe"
    Delete "$INSTDIR\zorvan-journal.exe"
    Delete "$INSTDIR\*.dll"
    Delete "$INSTDIR\qt.conf"
    RMDir /r "$INSTDIR\plugins"
    RMDir /r "$INSTDIR\translations"
    RMDir /r "$INSTDIR\fonts"
    RMDir /r "$INSTDIR\licences"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    RMDir /r "$SMPROGRAMS\Zorvan"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
