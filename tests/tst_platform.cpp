// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The production side of the environment: the journal's date, the
// generator, and the program's folder whatever bytes its name holds.

#include "files/pupillist.h"
#include "platform/classfolder.h"
#include "platform/environment.h"
#include "platform/programfolder.h"
#include "platform/scale.h"
#include "support/fsfaults.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace zorvan;

class PlatformTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void journalDate_data();
    void journalDate();
    void drawsStayBelowOne();
    void reseedingRepeatsTheDraws();
    void programFolderIsWhereTheProgramIs();
    void folderWithANameThatIsNotUnicode();
    void folderThatCannotBeOpened();
    void classFolder_data();
    void classFolder();
    void scale_data();
    void scale();
    void settingsAsWritten_data();
    void settingsAsWritten();
};

void PlatformTest::journalDate_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::newRow("Russian") << QLocale(QLocale::Russian, QLocale::Russia) << "среда, 12 марта 2008 г.";
    QTest::newRow("C locale writes Russian") << QLocale::c() << "12 марта 2008 г.";
    QTest::newRow("the user's own locale")
        << QLocale(QLocale::French, QLocale::France) << "mercredi 12 mars 2008";
    // A long date the journal's code page cannot hold is written in Russian.
    QTest::newRow("German: no \"ä\" in the code page")
        << QLocale(QLocale::German, QLocale::Germany) << "12 марта 2008 г.";
    QTest::newRow("Arabic") << QLocale(QLocale::Arabic, QLocale::Egypt) << "12 марта 2008 г.";
    QTest::newRow("Hebrew") << QLocale(QLocale::Hebrew, QLocale::Israel) << "12 марта 2008 г.";
}

void PlatformTest::journalDate()
{
    QFETCH(QLocale, locale);
    QTEST(zorvan::journalDate(locale, QDate(2008, 3, 12)), "text");
}

void PlatformTest::drawsStayBelowOne()
{
    SystemEnvironment environment(files::Folder::at(QDir::tempPath()));
    environment.seedRandom(36000.25f);
    double sum = 0;
    const int n = 200000;
    for (int i = 0; i < n; ++i) {
        const float r = environment.nextRandom();
        QVERIFY(r >= 0.0f && r < 1.0f);
        sum += r;
    }
    QVERIFY(qAbs(sum / n - 0.5) < 0.01); // uniform, roughly
}

void PlatformTest::reseedingRepeatsTheDraws()
{
    SystemEnvironment environment(files::Folder::at(QDir::tempPath()));
    environment.seedRandom(123.5f);
    const float a = environment.nextRandom();
    const float b = environment.nextRandom();
    environment.seedRandom(123.5f);
    QCOMPARE(environment.nextRandom(), a);
    QCOMPARE(environment.nextRandom(), b);
    environment.seedRandom(123.75f);
    QVERIFY(environment.nextRandom() != a);
}

void PlatformTest::programFolderIsWhereTheProgramIs()
{
    const std::optional<files::Folder> folder = programFolder();
    QVERIFY(folder);
    QCOMPARE(folder->path, QCoreApplication::applicationDirPath());
    QCOMPARE(folder->shown, folder->path);
}

void PlatformTest::folderWithANameThatIsNotUnicode()
{
    // "Папка" in Windows-1251, as a folder unpacked from a Windows archive.
    QTemporaryDir parent;
    const QByteArray native = QFile::encodeName(parent.path()) + "/\xCF\xE0\xEF\xEA\xE0";
    QCOMPARE(::mkdir(native.constData(), 0755), 0);
    QVERIFY(QFile::encodeName(QFile::decodeName(native)) != native); // no QString names it

    const std::optional<files::Folder> folder = folderFromNativePath(native);
    QVERIFY(folder);
    QCOMPARE(folder->shown, parent.path() + QStringLiteral("/Папка"));
    // Files are made and read there, and nowhere else.
    const files::PupilListRead read = files::readPupilList(*folder);
    QVERIFY(read.problem.isEmpty());
    const QByteArray list = native + "/" + QFile::encodeName(QStringLiteral("Список.txt"));
    struct stat info
    {
    };
    QCOMPARE(::stat(list.constData(), &info), 0);
    QCOMPARE(::unlink(list.constData()), 0);
    QCOMPARE(::rmdir(native.constData()), 0); // it held nothing else
    QVERIFY(QDir(parent.path()).isEmpty());
}

void PlatformTest::folderThatCannotBeOpened()
{
    QVERIFY(!folderFromNativePath(QByteArray()));
    QVERIFY(!folderFromNativePath("/no/such/\xCF\xE0\xEF\xEA\xE0"));
}

void PlatformTest::classFolder_data()
{
    QTest::addColumn<QString>("commandLine"); // "given", "missing" or nothing
    QTest::addColumn<QString>("setting");     // "given", "missing", "a file" or nothing
    // "writable", "read-only", "read-only with a list", "unknown", or a
    // writable folder the system keeps programs in: "system", "system with a
    // list", "system through a link" (named by a link to it, as /bin is /usr/bin)
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("chosen"); // "command line", "setting", "program", "user data", or none
    QTest::addColumn<QString>("problem");

    QTest::newRow("--folder first") << "given"
                                    << "given"
                                    << "writable"
                                    << "command line"
                                    << "";
    QTest::newRow("--folder that is not there")
        << "missing"
        << "given"
        << "writable"
        << ""
        << "Папка класса «%1» (параметр --folder) недоступна: папка не найдена.";
    QTest::newRow("then the setting") << ""
                                      << "given"
                                      << "writable"
                                      << "setting"
                                      << "";
    QTest::newRow("a setting that is not there")
        << ""
        << "missing"
        << "writable"
        << ""
        << "Папка класса «%1» (настройка ClassFolder) недоступна: папка не найдена.";
    QTest::newRow("a setting that names a file")
        << ""
        << "a file"
        << "writable"
        << ""
        << "Папка класса «%1» (настройка ClassFolder) недоступна: это не папка.";
    QTest::newRow("then the program's folder") << ""
                                               << ""
                                               << "writable"
                                               << "program"
                                               << "";
    QTest::newRow("a read-only program folder that holds the list") << ""
                                                                    << ""
                                                                    << "read-only with a list"
                                                                    << "program"
                                                                    << "";
    QTest::newRow("a read-only program folder, installed") << ""
                                                           << ""
                                                           << "read-only"
                                                           << "user data"
                                                           << "";
    QTest::newRow("a system folder of programs, as root may write it") << ""
                                                                       << ""
                                                                       << "system"
                                                                       << "user data"
                                                                       << "";
    QTest::newRow("a system folder of programs that holds the list") << ""
                                                                     << ""
                                                                     << "system with a list"
                                                                     << "user data"
                                                                     << "";
    QTest::newRow("a system folder of programs named by a link") << ""
                                                                 << ""
                                                                 << "system through a link"
                                                                 << "user data"
                                                                 << "";
    QTest::newRow("no program folder at all") << ""
                                              << ""
                                              << "unknown"
                                              << "user data"
                                              << "";
}

void PlatformTest::classFolder()
{
    QFETCH(QString, commandLine);
    QFETCH(QString, setting);
    QFETCH(QString, program);
    QTemporaryDir root;
    // Anyone may make the user's data folder in here.
    QVERIFY(QFile::setPermissions(root.path(), QFileDevice::Permissions(0x7777)));
    QDir(root.path()).mkpath(QStringLiteral("given"));
    QDir(root.path()).mkpath(QStringLiteral("program"));
    QVERIFY(testing::writeAll(root.filePath(QStringLiteral("a file")), "not a folder"));
    const QString programPath = root.filePath(QStringLiteral("program"));
    if (program.endsWith(u"with a list"))
        QVERIFY(testing::writeAll(programPath + QStringLiteral("/Список.txt"), "Маша\r\n"));
    if (program.startsWith(u"read-only"))
        QVERIFY(testing::makeReadOnly(programPath));
    else
        QVERIFY(QFile::setPermissions(programPath, QFileDevice::Permissions(0x7777)));

    ClassFolderSources sources;
    sources.commandLine = commandLine.isEmpty() ? QString() : root.filePath(commandLine);
    sources.setting = setting.isEmpty() ? QString() : root.filePath(setting);
    if (program != u"unknown")
        sources.programFolder = files::Folder::at(programPath);
    sources.userDataFolder = root.filePath(QStringLiteral("data/Zorvan"));
    sources.systemProgramFolders = {QStringLiteral("/usr/bin"), QStringLiteral("/usr/local/bin")};
    if (program == u"system through a link") {
        const QString link = root.filePath(QStringLiteral("bin"));
        QVERIFY(QFile::link(programPath, link));
        sources.systemProgramFolders.append(link);
    } else if (program.startsWith(u"system")) {
        sources.systemProgramFolders.append(programPath);
    }
    ClassFolderChoice choice;
    {
        testing::AsOrdinaryUser ordinary;
        choice = chooseClassFolder(sources);
    }
    testing::makeOpen(programPath);

    QFETCH(QString, chosen);
    QFETCH(QString, problem);
    if (chosen.isEmpty()) {
        QVERIFY(!choice.folder);
        const QString asked = commandLine.isEmpty() ? sources.setting : sources.commandLine;
        QCOMPARE(choice.problem, problem.arg(asked));
        return;
    }
    QVERIFY(choice.folder);
    QVERIFY(choice.problem.isEmpty());
    const QString expected = chosen == u"command line" ? sources.commandLine
        : chosen == u"setting"                         ? sources.setting
        : chosen == u"program"                         ? programPath
                                                       : sources.userDataFolder;
    QCOMPARE(choice.folder->path, expected);
    QVERIFY(QFileInfo(choice.folder->path).isDir()); // the user's data folder is made
}

void PlatformTest::scale_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("problem");
    QTest::newRow("neither") << ""
                             << "" << 1.0 << "";
    QTest::newRow("the option") << "2"
                                << "1.5" << 2.0 << "";
    QTest::newRow("the setting") << ""
                                 << "1.5" << 1.5 << "";
    QTest::newRow("a decimal comma") << "1,5"
                                     << "" << 1.5 << "";
    QTest::newRow("blanks around") << " 1.25 "
                                   << "" << 1.25 << "";
    QTest::newRow("the largest") << "4"
                                 << "" << 4.0 << "";
    QTest::newRow("too small")
        << "0.5"
        << "" << 1.0
        << "масштаб «0.5» (параметр --scale) не подходит: нужно число от 1 до 4, например 1.5 или 2";
    QTest::newRow("too large")
        << ""
        << "10" << 1.0
        << "масштаб «10» (настройка Scale) не подходит: нужно число от 1 до 4, например 1.5 или 2";
    QTest::newRow("no number")
        << "большой"
        << "" << 1.0
        << "масштаб «большой» (параметр --scale) не подходит: нужно число от 1 до 4, например 1.5 или 2";
    QTest::newRow("not a number at all")
        << "nan"
        << "" << 1.0
        << "масштаб «nan» (параметр --scale) не подходит: нужно число от 1 до 4, например 1.5 или 2";
}

void PlatformTest::scale()
{
    QFETCH(QString, option);
    QFETCH(QString, setting);
    const ScaleChoice choice = chooseScale(option, setting);
    QTEST(choice.scale, "scale");
    QTEST(choice.problem, "problem");
}

void PlatformTest::settingsAsWritten_data()
{
    QTest::addColumn<QByteArray>("lines");    // of Zorvan.conf, after [General]
    QTest::addColumn<QString>("classFolder"); // "no folder" when it is no text
    QTest::addColumn<QString>("scale");
    QTest::newRow("a comma in the folder")
        << QByteArray("ClassFolder=/srv/school/2а,2б\n") << "/srv/school/2а,2б"
        << "";
    QTest::newRow("a folder in quotes")
        << QByteArray("ClassFolder=\"/srv/school/2а, 2б\"\n") << "/srv/school/2а, 2б"
        << "";
    QTest::newRow("a decimal comma") << QByteArray("Scale=1,5\n") << ""
                                     << "1,5";
    QTest::newRow("no text at all") << QByteArray("ClassFolder=@Rect(1 2 3 4)\nScale=@Size(1 2)\n")
                                    << "no folder"
                                    << "QSize";
}

void PlatformTest::settingsAsWritten()
{
    QFETCH(QByteArray, lines);
    QTemporaryDir home;
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("config/Zorvan")));
    QVERIFY(
        testing::writeAll(home.filePath(QStringLiteral("config/Zorvan/Zorvan.conf")), "[General]\n" + lines));
    // A folder of its own for each row: QSettings keeps what it has read.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       home.filePath(QStringLiteral("config")));
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, home.filePath(QStringLiteral("etc")));

    const ClassFolderSources sources = classFolderSources(QString());
    QFETCH(QString, classFolder);
    if (classFolder == u"no folder") {
        QVERIFY(sources.settingIsNoFolder);
        QCOMPARE(
            chooseClassFolder(sources).problem,
            QStringLiteral("Папка класса (настройка ClassFolder) недоступна: в настройке не имя папки."));
    } else {
        QVERIFY(!sources.settingIsNoFolder);
        QCOMPARE(sources.setting, classFolder);
    }
    QFETCH(QString, scale);
    QCOMPARE(scaleSetting(), scale);
}

QTEST_GUILESS_MAIN(PlatformTest)
#include "tst_platform.moc"
