// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/speech.h"

#include <QObject>
#include <QString>

#include <memory>

class QWidget;

namespace zorvan {

class Speaker;

// Reads an exercise or practice window's problems aloud while reading
// aloud is on: a new problem as it appears, and after a wrong answer the
// right fact as the correction shows it («семь умножить на восемь —
// пятьдесят шесть»); always in words, never the signs. A new problem cuts
// off what is being said. The window's key turns reading aloud on and off
// for the rest of the run; the window's accessible description and tooltip
// say whether it is on, or why it cannot be.
class ReadAloud final : public QObject
{
    Q_OBJECT

public:
    // The key that turns reading aloud on and off.
    static constexpr Qt::Key key = Qt::Key_F2;

    // Lives as long as `window`, whose child it becomes; `settings` lives
    // longer.
    ReadAloud(QWidget *window, ReadingAloud &settings);
    ~ReadAloud() override;

    // A new problem is on show; none: `problem` is empty.
    void problemShown(const QString &problem);
    // The correction shows `problem` with its right answer.
    void correctionShown(const QString &problem, const QString &answer);

private:
    void toggle();
    void say(const QString &words);
    void fail(const QString &why);
    void showState();

    QWidget *m_window;
    ReadingAloud &m_settings;
    std::unique_ptr<Speaker> m_speaker; // made with the first words said
    QString m_onShow;                   // what is on show, in words
};

} // namespace zorvan
