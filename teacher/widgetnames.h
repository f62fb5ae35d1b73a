// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The objectNames of the teacher's window's parts, declared once: the
// window sets them, and tests and the benchmark find the parts by them.

namespace zorvan::teacher::names {

inline constexpr char journalLibrary[] = "journalLibrary";
inline constexpr char answerLibrary[] = "answerLibrary";
inline constexpr char tabs[] = "journalTabs";
inline constexpr char testsView[] = "testsView";
inline constexpr char pupilView[] = "pupilView";
inline constexpr char factsView[] = "factsView";
inline constexpr char classView[] = "classView";
inline constexpr char fluencyView[] = "fluencyView";
inline constexpr char periodBar[] = "periodBar";
inline constexpr char folderList[] = "folderList";
inline constexpr char problemList[] = "problemList";
inline constexpr char status[] = "statusText";
inline constexpr char progress[] = "readingProgress";

} // namespace zorvan::teacher::names
