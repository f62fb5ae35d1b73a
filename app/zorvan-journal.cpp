// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// zorvan-journal, "Журнал Zorvan": the teacher's program. It reads the
// journals the pupils' program writes and never changes them.

#include "gui/messageboxes.h"
#include "gui/startup.h"
#include "platform/classfolder.h"
#include "platform/commandline.h"
#include "platform/console.h"
#include "platform/language.h"
#include "teacher/commandline.h"
#include "teacher/journalwindow.h"
#include "teacher/texts.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <memory>
#include <optional>

namespace {

// The threshold a --threshold value names, in milliseconds: one of the
// thresholds the window offers, in whole seconds; nothing for any other.
std::optional<int> thresholdNamed(const QString &value)
{
    bool number = false;
    const int seconds = value.toInt(&number);
    for (const int threshold : zorvan::records::fluencyThresholds) {
        if (number && seconds * 1000 == threshold)
            return threshold;
    }
    return std::nullopt;
}

// "3, 6 или 10".
QString thresholdChoices()
{
    QStringList seconds;
    for (const int threshold : zorvan::records::fluencyThresholds)
        seconds << QString::number(threshold / 1000);
    const QString last = seconds.takeLast();
    return QCoreApplication::translate("zorvan::JournalCommandLine", "%1 или %2")
        .arg(seconds.join(QStringLiteral(", ")), last);
}

QString helpText()
{
    return QCoreApplication::translate(
        "zorvan::JournalCommandLine",
        "Использование: zorvan-journal [параметры] [ПАПКА…]\n"
        "Журнал Zorvan: результаты тестов программы Zorvan для учителя. Журналы\n"
        "«СтатистикаТУ.txt», «СтатистикаТД.txt», «СтатистикаСВ.txt» и журнал ответов\n"
        "«Ответы.csv» только читаются.\n"
        "\n"
        "Папки: названные в командной строке; без них — папка класса (как у zorvan)\n"
        "и папки, открытые в прошлый раз.\n"
        "\n"
        "Параметры:\n"
        "  --folder ПАПКА   папка класса; без него: настройка ClassFolder, затем папка\n"
        "                   программы, иначе папка данных пользователя\n"
        "  --csv ФАЙЛ       записать тесты в ФАЙЛ (CSV для таблиц) и выйти, без окна\n"
        "  --pdf ФАЙЛ       записать отчёт (таблица класса, ошибки в примерах, беглость,\n"
        "                   страницы учеников) в ФАЙЛ (PDF, A4) и выйти, без окна\n"
        "  --facts-csv ФАЙЛ записать из журналов ответов «Ответы.csv» по строке на\n"
        "                   ученика и пример (ответов, верно, медиана времени до Enter,\n"
        "                   статус) в ФАЙЛ (CSV для таблиц) и выйти, без окна\n"
        "  --threshold СЕК  порог «наизусть» для --facts-csv и --pdf: %1 секунд\n"
        "                   (без него 3)\n"
        "  --from ДАТА      период с этого дня (ДД.ММ.ГГГГ), для --csv, --facts-csv\n"
        "                   и --pdf\n"
        "  --to ДАТА        период по этот день (ДД.ММ.ГГГГ), для --csv, --facts-csv\n"
        "                   и --pdf\n"
        "  -h, --help       показать эту справку и выйти\n"
        "  -v, --version    показать версию программы и выйти\n"
        "\n"
        "С --csv, --facts-csv и --pdf код выхода 1, если папку, журнал или журнал\n"
        "ответов не удалось прочитать или файл не удалось записать (файл всё же\n"
        "пишется из того, что прочитано); повреждённые участки журналов называются\n"
        "в stderr, но ошибкой не считаются.\n");
}

int usageError(const QString &problem)
{
    zorvan::printText(stderr,
                      QCoreApplication::translate("zorvan::JournalCommandLine",
                                                  "zorvan-journal: %1.\nСправка: zorvan-journal --help\n")
                          .arg(problem));
    return 2;
}

// What the command line asks for.
struct Options
{
    QString classFolder; // --folder
    QString csv;
    QString pdf;
    QString factsCsv;
    int thresholdMs = zorvan::records::defaultFluencyThreshold;
    zorvan::records::Period period;
    QList<zorvan::files::Folder> folders; // named on the command line
    bool batch() const { return !csv.isEmpty() || !pdf.isEmpty() || !factsCsv.isEmpty(); }
};

// Reads the command line into `options`; an exit status when the program
// is done already (help, version, a mistake).
std::optional<int> readCommandLine(const QStringList &arguments, Options &options)
{
    QCommandLineParser parser;
    const QCommandLineOption folderOption(QStringLiteral("folder"), QString(), QStringLiteral("ПАПКА"));
    const QCommandLineOption csvOption(QStringLiteral("csv"), QString(), QStringLiteral("ФАЙЛ"));
    const QCommandLineOption pdfOption(QStringLiteral("pdf"), QString(), QStringLiteral("ФАЙЛ"));
    const QCommandLineOption factsCsvOption(QStringLiteral("facts-csv"), QString(), QStringLiteral("ФАЙЛ"));
    const QCommandLineOption thresholdOption(QStringLiteral("threshold"), QString(), QStringLiteral("СЕК"));
    const QCommandLineOption fromOption(QStringLiteral("from"), QString(), QStringLiteral("ДАТА"));
    const QCommandLineOption toOption(QStringLiteral("to"), QString(), QStringLiteral("ДАТА"));
    const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption versionOption(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOptions({folderOption, csvOption, pdfOption, factsCsvOption, thresholdOption, fromOption,
                       toOption, helpOption, versionOption});
    const QList<zorvan::ValueOption> valueOptions{
        {&folderOption, QCoreApplication::translate("zorvan::JournalCommandLine", "папку")},
        {&csvOption, QCoreApplication::translate("zorvan::JournalCommandLine", "файл")},
        {&pdfOption, QCoreApplication::translate("zorvan::JournalCommandLine", "файл")},
        {&factsCsvOption, QCoreApplication::translate("zorvan::JournalCommandLine", "файл")},
        {&thresholdOption, QCoreApplication::translate("zorvan::JournalCommandLine", "число секунд")},
        {&fromOption, QCoreApplication::translate("zorvan::JournalCommandLine", "дату")},
        {&toOption, QCoreApplication::translate("zorvan::JournalCommandLine", "дату")},
    };
    const QString mistake = zorvan::commandLineMistake(parser, arguments, valueOptions);
    if (!mistake.isEmpty())
        return usageError(mistake);
    if (parser.isSet(helpOption)) {
        zorvan::printText(stdout, helpText().arg(thresholdChoices()));
        return 0;
    }
    if (parser.isSet(versionOption)) {
        zorvan::printText(stdout,
                          QCoreApplication::translate("zorvan::JournalCommandLine", "Журнал Zorvan %1\n")
                              .arg(QStringLiteral(ZORVAN_VERSION)));
        return 0;
    }
    options.classFolder = parser.value(folderOption);
    options.csv = parser.value(csvOption);
    options.pdf = parser.value(pdfOption);
    options.factsCsv = parser.value(factsCsvOption);
    if (parser.isSet(thresholdOption)) {
        if (options.factsCsv.isEmpty() && options.pdf.isEmpty())
            return usageError(QCoreApplication::translate(
                "zorvan::JournalCommandLine", "--threshold нужен только вместе с --facts-csv или --pdf"));
        const std::optional<int> threshold = thresholdNamed(parser.value(thresholdOption));
        if (!threshold) {
            return usageError(
                QCoreApplication::translate("zorvan::JournalCommandLine", "«%1» — не порог: можно %2 секунд")
                    .arg(parser.value(thresholdOption), thresholdChoices()));
        }
        options.thresholdMs = *threshold;
    }
    for (const auto &[option, date] :
         {std::pair{&fromOption, &options.period.from}, std::pair{&toOption, &options.period.to}}) {
        if (!parser.isSet(*option))
            continue;
        *date = QDate::fromString(parser.value(*option), QStringLiteral("dd.MM.yyyy"));
        if (!date->isValid())
            return usageError(
                QCoreApplication::translate("zorvan::JournalCommandLine", "«%1» — не дата вида ДД.ММ.ГГГГ")
                    .arg(parser.value(*option)));
    }
    if (options.period.from.isValid() && options.period.to.isValid()
        && options.period.from > options.period.to) {
        return usageError(
            QCoreApplication::translate("zorvan::JournalCommandLine", "дата --from (%1) позже даты --to (%2)")
                .arg(parser.value(fromOption), parser.value(toOption)));
    }
    if (!options.batch() && !options.period.isAll())
        return usageError(
            QCoreApplication::translate("zorvan::JournalCommandLine",
                                        "--from и --to нужны только вместе с --csv, --facts-csv или --pdf"));
    const QStringList named = parser.positionalArguments();
    for (const QString &folder : named)
        options.folders << zorvan::files::Folder::at(QFileInfo(folder).absoluteFilePath());
    return std::nullopt;
}

// The program's application object: a window needs widgets, and so does
// a PDF, which is drawn with the widgets' fonts off the screen;
// a CSV needs neither, nor a display. A PDF is drawn offscreen, so that a
// display that is named but cannot be reached (a closed remote session)
// does not stop it.
std::unique_ptr<QCoreApplication> makeApplication(int &argc, char **argv, const Options &options)
{
    if (options.batch() && options.pdf.isEmpty())
        return std::make_unique<QCoreApplication>(argc, argv);
    if (options.batch())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QApplication>(argc, argv);
}

// Without folders on the command line, or with --folder, the class folder
// comes first, chosen as the pupils' program chooses it; nothing when the
// folders named are all there is to read.
std::optional<zorvan::ClassFolderChoice> classFolderChoice(const Options &options)
{
    if (!options.folders.isEmpty() && options.classFolder.isEmpty())
        return std::nullopt;
    return zorvan::chooseClassFolder(zorvan::classFolderSources(options.classFolder));
}

int runBatch(Options options, const std::optional<zorvan::ClassFolderChoice> &classFolder)
{
    if (classFolder) {
        if (!classFolder->folder) {
            zorvan::printText(stderr, QStringLiteral("zorvan-journal: %1\n").arg(classFolder->problem));
            return 1;
        }
        options.folders.prepend(*classFolder->folder);
    }
    return zorvan::teacher::runExport(zorvan::teacher::ExportRequest{options.csv, options.pdf,
                                                                     options.folders, options.period,
                                                                     options.factsCsv, options.thresholdMs},
                                      stderr);
}

int runWindow(const Options &options, const std::optional<zorvan::ClassFolderChoice> &classFolder)
{
    zorvan::prepareApplication();
    QApplication::setApplicationName(QStringLiteral("zorvan-journal"));
    QApplication::setApplicationDisplayName(zorvan::teacher::Texts::tr("Журнал Zorvan"));
    zorvan::SystemMessageBoxes messages;
    zorvan::teacher::JournalWindow window(messages);

    if (classFolder && !classFolder->folder)
        messages.show(nullptr, classFolder->problem, QApplication::applicationDisplayName(),
                      zorvan::MessageIcon::Warning);
    // Folders named for this time only do not replace the teacher's own.
    window.setRemembersFolders(options.folders.isEmpty());
    const QList<zorvan::files::Folder> folders = zorvan::teacher::JournalWindow::startFolders(
        classFolder ? classFolder->folder : std::nullopt, options.folders);
    for (const zorvan::files::Folder &folder : folders)
        window.openFolder(folder);
    window.show();
    return QApplication::exec();
}

} // namespace

int main(int argc, char *argv[])
{
    // The command line is read before any window exists, so that --help,
    // --version, --csv, --facts-csv and --pdf work where there is no screen at all.
    zorvan::useStartingConsole();
    const QStringList arguments = zorvan::programArguments(argc, argv);
    const zorvan::LanguageChoice language = zorvan::usersLanguage();
    Options options;
    {
        // Translations need an application object: the command line gets
        // one of its own, before the program knows which kind it needs.
        const QCoreApplication terminal(argc, argv);
        zorvan::installTranslations(language.language);
        if (!language.problem.isEmpty())
            zorvan::printText(stderr, QStringLiteral("zorvan-journal: %1.\n").arg(language.problem));
        if (const std::optional<int> status = readCommandLine(arguments, options))
            return *status;
    }
    const std::unique_ptr<QCoreApplication> app = makeApplication(argc, argv, options);
    // The exports' column names and Qt's own dialogs (choosing a folder or
    // a file, printing) are in the program's language too.
    zorvan::installTranslations(language.language);
    const std::optional<zorvan::ClassFolderChoice> classFolder = classFolderChoice(options);
    return options.batch() ? runBatch(options, classFolder) : runWindow(options, classFolder);
}
