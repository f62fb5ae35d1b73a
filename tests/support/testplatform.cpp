// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/testplatform.h"

#include <QtGlobal>

namespace zorvan::testing {

QStringList RecordedBoxes::texts() const
{
    QStringList texts;
    for (const Message &message : messages)
        texts << message.text;
    return texts;
}

// The message is already in messages when onMessage runs, so the hook sees it counted among them.
void RecordedBoxes::show(QWidget *parent, const QString &text, const QString &title, MessageIcon icon)
{
    const Message message{text, title, icon, parent};
    messages << message;
    if (onMessage)
        onMessage(message);
}

namespace {

QtMessageHandler previousHandler = nullptr;

void filterHeadlessNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Only warnings with this prefix are dropped; every other message goes on to the handler that
    // was installed before.
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

void quietHeadlessPlatform()
{
    const QtMessageHandler previous = qInstallMessageHandler(filterHeadlessNotes);
    // A second call gets filterHeadlessNotes back as the previous handler; keeping the earlier one
    // stops the filter from calling itself without end.
    if (previous != filterHeadlessNotes)
        previousHandler = previous;
}

} // namespace zorvan::testing
