// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/drillstate.h"
#include "gui/mainwindow.h"
#include "gui/messageboxes.h"
#include "gui/startup.h"
#include "platform/environment.h"
#include "platform/programfolder.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    zorvan::prepareApplication();
    zorvan::SystemMessageBoxes messages;

    const std::optional<zorvan::files::Folder> folder = zorvan::programFolder();
    if (!folder) {
        // Without its own folder the program would not know where the class
        // list and the journals are, and writes nowhere else.
        messages.show(nullptr,
                      QStringLiteral("Не удалось определить папку, в которой находится программа. "
                                     "Список учащихся и журналы хранятся в ней, поэтому программа "
                                     "не может работать."),
                      QStringLiteral("Zorvan"), zorvan::MessageIcon::Warning);
        return 1;
    }

    zorvan::SystemEnvironment environment(*folder);
    zorvan::DrillState state;
    zorvan::MainWindow window(state, environment, messages);
    window.show();
    return QApplication::exec();
}
