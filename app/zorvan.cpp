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
#include "platform/console.h"
#include "platform/environment.h"
#include "platform/language.h"
#include "platform/scale.h"
#include "platform/sessionend.h"
#include "platform/speech.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QScreen>

#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

namespace {

// What the program was asked for, and what it tells the terminal before any
// window: the command line and the settings, read.
struct Start
{
    QString folder;
    bool practice = false;
    zorvan::ScaleChoice scale;
    bool scaleOptionGiven = false;
    zorvan::ComputerFoldersChoice computerFolders;
    zorvan::SpeechSetting speech;
    QString out;               // for stdout
    QString err;               // for stderr
    std::optional<int> status; // when the program is done already (help, version, a mistake)
};

QString helpText()
{
    return QCoreApplication::translate(
        "zorvan::CommandLine",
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
}

Start readStart(const QStringList &arguments)
{
    Start start;
    QCommandLineParser parser;
    const QCommandLineOption folderOption(QStringLiteral("folder"), QString(), QStringLiteral("ПАПКА"));
    const QCommandLineOption scaleOption(QStringLiteral("scale"), QString(), QStringLiteral("ЧИСЛО"));
    const QCommandLineOption practiceOption(QStringLiteral("practice"));
    const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption versionOption(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOptions({folderOption, scaleOption, practiceOption, helpOption, versionOption});
    QString problem = zorvan::commandLineMistake(
        parser, arguments,
        {{&folderOption, QCoreApplication::translate("zorvan::CommandLine", "папку")},
         {&scaleOption, QCoreApplication::translate("zorvan::CommandLine", "число")}});
    if (problem.isEmpty() && !parser.positionalArguments().isEmpty()) {
        problem = QCoreApplication::translate("zorvan::CommandLine", "лишний параметр «%1»")
                      .arg(parser.positionalArguments().first());
    }
    if (!problem.isEmpty()) {
        start.err = QCoreApplication::translate("zorvan::CommandLine",
                                                "zorvan: %1.\nСправка: zorvan --help\n")
                        .arg(problem);
        start.status = 2;
        return start;
    }
    if (parser.isSet(helpOption)) {
        start.out = helpText();
        start.status = 0;
        return start;
    }
    if (parser.isSet(versionOption)) {
        start.out = QStringLiteral("Zorvan %1\n").arg(QStringLiteral(ZORVAN_VERSION));
        start.status = 0;
        return start;
    }
    start.folder = parser.value(folderOption);
    start.practice = parser.isSet(practiceOption);
    start.scaleOptionGiven = parser.isSet(scaleOption);
    start.scale = zorvan::chooseScale(parser.value(scaleOption), zorvan::scaleSetting());
    if (!start.scale.problem.isEmpty()) {
        start.err += QStringLiteral("zorvan: %1.\n").arg(start.scale.problem);
        // A wrong option is the user's to mend now; a wrong setting should not
        // keep a class from working, so it only costs the larger scale.
        if (start.scaleOptionGiven)
            start.status = 2;
    }
    // Like a wrong Scale setting, a wrong ComputerFolders setting is only
    // reported: the program then decides by the file system.
    start.computerFolders = zorvan::parseComputerFolders(zorvan::sharedSetting(zorvan::computerFoldersKey));
    if (!start.computerFolders.problem.isEmpty())
        start.err += QStringLiteral("zorvan: %1.\n").arg(start.computerFolders.problem);
    start.speech = zorvan::parseSpeech(zorvan::sharedSetting(zorvan::speechKey));
    if (!start.speech.problem.isEmpty())
        start.err += QStringLiteral("zorvan: %1.\n").arg(start.speech.problem);
    return start;
}

} // namespace

int main(int argc, char *argv[])
{
    // The command line is read before any window exists, so that --help and
    // --version work where there is no screen at all.
    zorvan::useStartingConsole();
    const QStringList arguments = zorvan::programArguments(argc, argv);
    const zorvan::LanguageChoice language = zorvan::usersLanguage();
    Start start = readStart(arguments);
    if (!start.out.isEmpty() || !start.err.isEmpty() || !language.problem.isEmpty()) {
        // Translations need an application object: the terminal's texts get
        // one of their own, and are read again with it.
        const QCoreApplication terminal(argc, argv);
        zorvan::installTranslations(language.language);
        start = readStart(arguments);
        if (!language.problem.isEmpty())
            zorvan::printText(stderr, QStringLiteral("zorvan: %1.\n").arg(language.problem));
        zorvan::printText(stdout, start.out);
        zorvan::printText(stderr, start.err);
    }
    if (start.status)
        return *start.status;
    const zorvan::ScaleChoice &scale = start.scale;
    zorvan::applyScale(scale.scale);

    // The application takes Qt's own options out of the command line; a
    // second one, made for a smaller scale, is given the line as it was.
    std::vector<char *> unparsed(argv, argv + argc + 1);
    int unparsedCount = argc;
    auto app = std::make_unique<QApplication>(argc, argv);
    zorvan::installTranslations(language.language);
    if (scale.scale > 1.0) {
        // Windows larger than the screen would stand off its top: the
        // largest scale that fits is taken instead, and told.
        const double fitting = zorvan::scaleThatFitsTheScreen(scale.scale);
        if (fitting < scale.scale) {
            const QSize screen = QGuiApplication::primaryScreen()->size() * scale.scale;
            zorvan::printText(
                stderr,
                QCoreApplication::translate("zorvan::CommandLine",
                                            "zorvan: в масштабе %1 окна не помещаются на экране "
                                            "%2 × %3; взят наибольший масштаб, при котором "
                                            "помещаются: %4.\n")
                    .arg(QString::number(scale.scale), QString::number(screen.width()),
                         QString::number(screen.height()), QString::number(fitting)));
            app.reset();
            zorvan::applyScale(fitting);
            app = std::make_unique<QApplication>(unparsedCount, unparsed.data());
            zorvan::installTranslations(language.language);
        }
    }
    zorvan::prepareApplication();
    // A logout or a shutdown ends the program as closing it would, so that
    // every answer scored is in the log.
    zorvan::quitWhenSessionEnds();
    zorvan::SystemMessageBoxes messages;

    const zorvan::ClassFolderChoice folder = zorvan::chooseClassFolder(
        zorvan::classFolderSources(start.folder));
    if (!folder.folder) {
        // Without its folder the program would not know where the class list
        // and the journals are, and it keeps them nowhere else.
        messages.show(nullptr, folder.problem, QStringLiteral("Zorvan"), zorvan::MessageIcon::Warning);
        return 1;
    }

    zorvan::SystemEnvironment environment(
        *folder.folder, zorvan::journalFolderOfThisComputer(*folder.folder, start.computerFolders.value));
    environment.readingAloud.on = start.speech.on;
    environment.readingAloud.language = language.language;
    if (start.practice) {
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
