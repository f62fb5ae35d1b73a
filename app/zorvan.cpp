// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/drillstate.h"
#include "gui/mainwindow.h"
#include "gui/messageboxes.h"
#include "gui/practicewindow.h"
#include "gui/startup.h"
#include "platform/classfolder.h"
#include "platform/commandline.h"
#include "platform/computerfolder.h"
#include "platform/environment.h"
#include "platform/scale.h"

#include <QApplication>
#include <QCommandLineParser>

#include <QScreen>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

const QString helpText = QStringLiteral(
    "Использование: zorvan [параметры]\n"
    "Zorvan: устный счёт для младших школьников: таблица умножения, таблица деления,\n"
    "сложение и вычитание, тренировка и тесты с журналом результатов.\n"
    "\n"
    "Параметры:\n"
    "  --folder ПАПКА   папка класса: список учащихся «Список.txt» и журналы\n"
    "                   результатов; без него: настройка ClassFolder, затем папка\n"
    "                   программы, если в неё можно писать или в ней уже есть\n"
    "                   список или журнал, иначе папка данных пользователя\n"
    "                   (~/.local/share/Zorvan)\n"
    "  --practice       открыть только окно «Повторение»: ученик повторяет примеры,\n"
    "                   в которых ошибался; закрыть окно — закрыть программу\n"
    "  --scale ЧИСЛО    увеличить все окна, надписи и рисунки, например 1.5 или 2\n"
    "                   (для интерактивной доски или проектора); без него:\n"
    "                   настройка Scale, иначе 1\n"
    "  -h, --help       показать эту справку и выйти\n"
    "  -v, --version    показать версию программы и выйти\n");

} // namespace

int main(int argc, char *argv[])
{
    // The command line is read before any window exists, so that --help and
    // --version work where there is no screen at all.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    const QCommandLineOption folderOption(QStringLiteral("folder"), QString(), QStringLiteral("ПАПКА"));
    const QCommandLineOption scaleOption(QStringLiteral("scale"), QString(), QStringLiteral("ЧИСЛО"));
    const QCommandLineOption practiceOption(QStringLiteral("practice"));
    const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption versionOption(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOptions({folderOption, scaleOption, practiceOption, helpOption, versionOption});
    QString problem = zorvan::commandLineMistake(
        parser, arguments,
        {{&folderOption, QStringLiteral("папку")}, {&scaleOption, QStringLiteral("число")}});
    if (problem.isEmpty() && !parser.positionalArguments().isEmpty())
        problem = QStringLiteral("лишний параметр «%1»").arg(parser.positionalArguments().first());
    if (!problem.isEmpty()) {
        zorvan::printText(stderr, QStringLiteral("zorvan: %1.\nСправка: zorvan --help\n").arg(problem));
        return 2;
    }
    if (parser.isSet(helpOption)) {
        zorvan::printText(stdout, helpText);
        return 0;
    }
    if (parser.isSet(versionOption)) {
        zorvan::printText(stdout, QStringLiteral("Zorvan %1\n").arg(QStringLiteral(ZORVAN_VERSION)));
        return 0;
    }
    const zorvan::ScaleChoice scale = zorvan::chooseScale(parser.value(scaleOption), zorvan::scaleSetting());
    if (!scale.problem.isEmpty()) {
        zorvan::printText(stderr, QStringLiteral("zorvan: %1.\n").arg(scale.problem));
        // A wrong option is the user's to mend now; a wrong setting should not
        // keep a class from working, so it only costs the larger scale.
        if (parser.isSet(scaleOption))
            return 2;
    }
    zorvan::applyScale(scale.scale);
    // Like a wrong Scale setting, a wrong ComputerFolders setting is only
    // reported: the program then decides by the file system.
    const zorvan::ComputerFoldersChoice computerFolders = zorvan::parseComputerFolders(
        zorvan::sharedSetting(zorvan::computerFoldersKey));
    if (!computerFolders.problem.isEmpty())
        zorvan::printText(stderr, QStringLiteral("zorvan: %1.\n").arg(computerFolders.problem));

    // The application takes Qt's own options out of the command line; a
    // second one, made for a smaller scale, is given the line as it was.
    std::vector<char *> unparsed(argv, argv + argc + 1);
    int unparsedCount = argc;
    auto app = std::make_unique<QApplication>(argc, argv);
    if (scale.scale > 1.0) {
        // Windows larger than the screen would stand off its top: the
        // largest scale that fits is taken instead, and told.
        const double fitting = zorvan::scaleThatFitsTheScreen(scale.scale);
        if (fitting < scale.scale) {
            const QSize screen = QGuiApplication::primaryScreen()->size() * scale.scale;
            zorvan::printText(stderr,
                              QStringLiteral("zorvan: в масштабе %1 окна не помещаются на экране %2 × %3; "
                                             "взят наибольший масштаб, при котором помещаются: %4.\n")
                                  .arg(QString::number(scale.scale), QString::number(screen.width()),
                                       QString::number(screen.height()), QString::number(fitting)));
            app.reset();
            zorvan::applyScale(fitting);
            app = std::make_unique<QApplication>(unparsedCount, unparsed.data());
        }
    }
    zorvan::prepareApplication();
    zorvan::SystemMessageBoxes messages;

    const zorvan::ClassFolderChoice folder = zorvan::chooseClassFolder(
        zorvan::classFolderSources(parser.value(folderOption)));
    if (!folder.folder) {
        // Without its folder the program would not know where the class list
        // and the journals are, and it keeps them nowhere else.
        messages.show(nullptr, folder.problem, QStringLiteral("Zorvan"), zorvan::MessageIcon::Warning);
        return 1;
    }

    zorvan::SystemEnvironment environment(
        *folder.folder, zorvan::journalFolderOfThisComputer(*folder.folder, computerFolders.value));
    if (parser.isSet(practiceOption)) {
        zorvan::PracticeWindow practice(environment, messages);
        practice.show();
        practice.load();
        return QApplication::exec();
    }
    zorvan::DrillState state;
    zorvan::MainWindow window(state, environment, messages);
    window.show();
    return QApplication::exec();
}
