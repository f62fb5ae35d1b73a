// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "problems/fact.h"

#include <array>

namespace zorvan::files {

// The three exercises (problems/fact.h), each with a journal of its own.
// The drill describes them (drill/exercise.h); the journals and the
// teacher's records name them by this.
using problems::allExercises;
using problems::Exercise;

// The three statistics journals, one an exercise.
inline constexpr char16_t multiplicationJournalName[] = u"СтатистикаТУ.txt";
inline constexpr char16_t divisionJournalName[] = u"СтатистикаТД.txt";
inline constexpr char16_t sumsJournalName[] = u"СтатистикаСВ.txt";

// In the order of Exercise.
inline constexpr std::array<const char16_t *, 3> journalNames{multiplicationJournalName, divisionJournalName,
                                                              sumsJournalName};

// The teacher's assignment, in the class folder (files/assignment.h).
inline constexpr char16_t assignmentName[] = u"Задание.txt";

} // namespace zorvan::files
