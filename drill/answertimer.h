// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

#include <chrono>

namespace zorvan {

// How long a pupil took over one problem, on the steady clock: to the first
// key that changed the answer box, and to the Enter that scored it; and how
// many characters the pupil removed again on the way. The drill and the
// practice session time their problems with it.
class AnswerTimer
{
public:
    // A problem appeared; the answer box is empty.
    void problemShown(std::chrono::milliseconds now);
    // The pupil changed the answer box; it now holds `length` characters.
    // A shorter text than before is a correction (Backspace, Delete, a cut).
    void edited(std::chrono::milliseconds now, qsizetype length);

    struct Times
    {
        qint64 firstKeyMs = 0; // as long as enterMs when no key came first
        qint64 enterMs = 0;
        int corrections = 0;
    };
    // The times of an Enter at `now`.
    Times answered(std::chrono::milliseconds now) const;

private:
    std::chrono::milliseconds m_shown{0};
    std::chrono::milliseconds m_firstKey{-1}; // negative: no key yet
    int m_corrections = 0;
    qsizetype m_length = 0; // of the answer box's text
};

} // namespace zorvan
