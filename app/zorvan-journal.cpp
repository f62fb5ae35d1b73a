// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// zorvan-journal, "Журнал Zorvan": the teacher's program. It reads the
// journals the pupils' program writes and never changes them.

#include "gui/messageboxes.h"
#include "gui/startup.h"
#include "platform/classfolder.h"
#include "teacher/commandline.h"
#include "teacher/journalwindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <memory>

namespace {

const QString helpText = QStringLiteral(
    "Использование: zorvan-journal [параметры] [ПАПКА…]\n"
    "Журнал Zorvan: результаты тестов программы Zorvan для учителя. Журналы\n"
    "«СтатистикаТУ.txt», «СтатистикаТД.txt» и «СтатистикаСВ.txt» только читаются.\n"
    "\n"
    "Папки: названные в командной строке; без них — папка класса (как у zorvan)\n"
    "и папки, открытые в прошлый раз.\n"
    "\n"
    "Параметры:\n"
    "  --folder ПАПКА   папка класса; без него: настройка ClassFolder, затем папка\n"
    "                   программы, иначе папка данных пользователя\n"
    "  --csv ФАЙЛ       записать тесты в ФАЙЛ (CSV для таблиц) и выйти, без окна\n"
    "  --pdf ФАЙЛ       записать отчёт (таблица класса, ошибки в примерах, страницы\n"
    "                   учеников) в ФАЙЛ (PDF, A4) и выйти, без окна\n"
    "  --from ДАТА      период с этого дня (ДД.ММ.ГГГГ), для --csv и --pdf\n"
    "  --to ДАТА        период по этот день (ДД.ММ.ГГГГ), для --csv и --pdf\n"
    "  -h, --help       показать эту справку и выйти\n"
    "  -v, --version    показать версию программы и выйти\n"
    "\n"
    "С --csv и --pdf код выхода 1, если папку или журнал не удалось прочитать\n"
    "или файл не удалось записать (файл всё же пишется из того, что прочитано);\n"
    "повреждённые участки журналов называются в stderr, но ошибкой не считаются.\n");

void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toUtf8().constData(), stream);
}

int usageError(const QString &problem)
{
    print(stderr, QStringLiteral("zorvan-journal: %1.\nСправка: zorvan-journal --help\n").arg(problem));
    return 2;
}

bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char *argv[])
{
    // The command line is read before any window exists, so that --help,
    // --version, --csv and --pdf work where there is no screen at all.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    const QCommandLineOption folderOption(QStringLiteral("folder"), QString(), QStringLiteral("ПАПКА"));
    const QCommandLineOption csvOption(QStringLiteral("csv"), QString(), QStringLiteral("ФАЙЛ"));
    const QCommandLineOption pdfOption(QStringLiteral("pdf"), QString(), QStringLiteral("ФАЙЛ"));
    const QCommandLineOption fromOption(QStringLiteral("from"), QString(), QStringLiteral("ДАТА"));
    const QCommandLineOption toOption(QStringLiteral("to"), QString(), QStringLiteral("ДАТА"));
    const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption versionOption(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOptions({folderOption, csvOption, pdfOption, fromOption, toOption, helpOption, versionOption});
    if (!parser.parse(arguments)) {
        return usageError(
            parser.unknownOptionNames().isEmpty()
                ? QStringLiteral("после --folder, --csv, --pdf, --from и --to нужно значение")
                : QStringLiteral("неизвестный параметр «%1»").arg(parser.unknownOptionNames().first()));
    }
    if (parser.isSet(helpOption)) {
        print(stdout, helpText);
        return 0;
    }
    if (parser.isSet(versionOption)) {
        print(stdout, QStringLiteral("Журнал Zorvan %1\n").arg(QStringLiteral(ZORVAN_VERSION)));
        return 0;
    }
    zorvan::records::Period period;
    for (const auto &[option, date] :
         {std::pair{&fromOption, &period.from}, std::pair{&toOption, &period.to}}) {
        if (!parser.isSet(*option))
            continue;
        *date = QDate::fromString(parser.value(*option), QStringLiteral("dd.MM.yyyy"));
        if (!date->isValid())
            return usageError(QStringLiteral("«%1» — не дата вида ДД.ММ.ГГГГ").arg(parser.value(*option)));
    }

    QList<zorvan::files::Folder> folders;
    const QStringList named = parser.positionalArguments();
    for (const QString &folder : named)
        folders << zorvan::files::Folder::at(QFileInfo(folder).absoluteFilePath());
    const bool batch = parser.isSet(csvOption) || parser.isSet(pdfOption);
    if (!batch && (parser.isSet(fromOption) || parser.isSet(toOption)))
        return usageError(QStringLiteral("--from и --to нужны только вместе с --csv или --pdf"));

    if (batch) {
        // A PDF is drawn with the widgets' fonts and charts; without a
        // display they are drawn off the screen.
        std::unique_ptr<QCoreApplication> app;
        if (parser.isSet(pdfOption)) {
            if (!hasDisplay())
                qputenv("QT_QPA_PLATFORM", "offscreen");
            app = std::make_unique<QApplication>(argc, argv);
        } else {
            app = std::make_unique<QCoreApplication>(argc, argv);
        }
        if (folders.isEmpty() || parser.isSet(folderOption)) {
            const zorvan::ClassFolderChoice classFolder = zorvan::chooseClassFolder(
                zorvan::classFolderSources(parser.value(folderOption)));
            if (!classFolder.folder) {
                print(stderr, QStringLiteral("zorvan-journal: %1\n").arg(classFolder.problem));
                return 1;
            }
            folders.prepend(*classFolder.folder);
        }
        return zorvan::teacher::runExport(
            zorvan::teacher::ExportRequest{parser.value(csvOption), parser.value(pdfOption), folders, period},
            stderr);
    }

    QApplication app(argc, argv);
    zorvan::prepareApplication();
    QApplication::setApplicationName(QStringLiteral("zorvan-journal"));
    QApplication::setApplicationDisplayName(QStringLiteral("Журнал Zorvan"));
    zorvan::SystemMessageBoxes messages;
    zorvan::teacher::JournalWindow window(messages);

    if (folders.isEmpty() || parser.isSet(folderOption)) {
        const zorvan::ClassFolderChoice classFolder = zorvan::chooseClassFolder(
            zorvan::classFolderSources(parser.value(folderOption)));
        if (classFolder.folder)
            folders.prepend(*classFolder.folder);
        else
            messages.show(nullptr, classFolder.problem, QStringLiteral("Журнал Zorvan"),
                          zorvan::MessageIcon::Warning);
        if (named.isEmpty()) {
            const QStringList remembered = zorvan::teacher::JournalWindow::rememberedFolders();
            for (const QString &folder : remembered) {
                if (QFileInfo(folder).isDir())
                    folders << zorvan::files::Folder::at(folder);
            }
        }
    }
    for (const zorvan::files::Folder &folder : std::as_const(folders))
        window.openFolder(folder);
    window.show();
    return QApplication::exec();
}
