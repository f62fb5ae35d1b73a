// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gui/messageboxes.h"
#include "support/testenvironment.h"

#include <QStringList>

#include <functional>

class QWidget;

namespace zorvan::testing {

// Message boxes recorded instead of shown.
class RecordedBoxes : public MessageBoxes
{
public:
    struct Message
    {
        QString text;
        QString title;
        MessageIcon icon;
        QWidget *parent;
    };

    QList<Message> messages;
    // Runs while a box would be open.
    std::function<void(const Message &)> onMessage;

    // The boxes' texts, in the order they were shown.
    QStringList texts() const;

    void show(QWidget *parent, const QString &text, const QString &title, MessageIcon icon) override;
};

// The scripted outside world of TestEnvironment, with message boxes
// recorded instead of shown.
class TestPlatform final : public TestEnvironment, public RecordedBoxes
{
};

// Keeps the headless platform's notes on what it cannot do (raise a
// window, pass on size hints) out of the test logs.
void quietHeadlessPlatform();

} // namespace zorvan::testing
