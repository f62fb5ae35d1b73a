// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The pupils' program in a process of its own, started as `zorvan` starts
// it, for the tests of how a session may end:
//
//   pupil_session FOLDER COUNT END
//       opens «Таблица умножения» over the class folder FOLDER, trains on
//       the table of 2 and answers COUNT problems, prints "scored", and
//       then, by END:
//         wait    runs on, until a signal or its last window ends it
//         menu    opens «Таблица деления» from the menu, then runs on
//         exit    calls exit(1), as Qt does when the X server goes
//         test    takes a test of the first pupil of the list, with the
//                 real message boxes (to look at them under X)

#include "drill/drillstate.h"
#include "gui/mainwindow.h"
#include "gui/messageboxes.h"
#include "gui/startup.h"
#include "platform/environment.h"
#include "platform/sessionend.h"
#include "support/drive.h"
#include "support/testplatform.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

using namespace zorvan;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4)
        return 2;
    prepareApplication();
    quitWhenSessionEnds();
    const QString &end = arguments.at(3);
    testing::RecordedBoxes recorded;
    SystemMessageBoxes shown;
    MessageBoxes &messages = end == u"test" ? static_cast<MessageBoxes &>(shown) : recorded;
    const files::Folder folder = files::Folder::at(arguments.at(1));
    SystemEnvironment environment(folder, folder);
    DrillState state;
    MainWindow main(state, environment, messages);
    main.show();
    main.openExercise(Exercise::Multiplication);
    ExerciseWindow *window = main.exerciseWindow(Exercise::Multiplication);
    testing::click(testing::trainingButton(window, 0));
    for (int i = 0; i < arguments.at(2).toInt(); ++i)
        testing::answer(window, testing::rightAnswer(testing::shownProblem(window)));
    if (end == u"menu")
        main.openExercise(Exercise::Division);
    std::printf("scored\n");
    std::fflush(stdout);
    if (end == u"exit")
        std::exit(1);
    if (end == u"test") {
        testing::startTest(window);
        for (int i = 0; i < 30; ++i)
            testing::answer(window, testing::rightAnswer(testing::shownProblem(window)));
    }
    return QApplication::exec();
}
