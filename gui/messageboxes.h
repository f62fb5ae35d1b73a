// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

namespace zorvan {

enum class MessageIcon { None, Information, Warning };

// The modal message box, the one part of the outside world the windows
// reach for themselves. The program is handed one when it starts; tests
// hand it one that records the boxes instead of showing them.
class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;

    // A modal box with a single OK button; returns when the user closes it.
    virtual void show(QWidget *parent, const QString &text, const QString &title, MessageIcon icon) = 0;
};

// Real boxes on the screen.
class SystemMessageBoxes final : public MessageBoxes
{
public:
    void show(QWidget *parent, const QString &text, const QString &title, MessageIcon icon) override;
};

} // namespace zorvan
