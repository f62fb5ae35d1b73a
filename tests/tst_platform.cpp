// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The production side of the environment: the journal's date, the
// generator, the program's folder whatever bytes its name holds, the
// settings, and where a computer keeps its journals.

#include "files/cp1251.h"
#include "files/journal.h"
#include "files/journalreader.h"
#include "files/pupillist.h"
#include "platform/classfolder.h"
#include "platform/computerfolder.h"
#include "platform/environment.h"
#include "platform/language.h"
#include "platform/programfolder.h"
#include "platform/scale.h"
#include "platform/speech.h"
#ifndef Q_OS_WIN
#include "support/fsfaults.h"
#endif

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#ifdef Q_OS_WIN
#include <iphlpapi.h>
#include <ntddndis.h>
#include <windows.h>
#include <winsock2.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace zorvan;

// Tests the platform layer against fixed inputs and against the running system: the long date
// written into journals, the seeded random generator, and finding the program's and class's
// folders, even under names that are not Unicode. It also covers the scale, language,
// computer-folder and speech settings, telling network file systems from local ones, and naming a
// computer's own journal folder from its host name, machine ID and network cards. It checks the
// writers' file that tells whether a second computer writes to the same folder. Most slots are
// data-driven: each X_data slot builds a table of rows and X fetches one row at a time. Slots that
// need one system's files, permissions or calls skip themselves on the other with QSKIP, and the
// enum and struct types used as columns are registered as metatypes just above.
Q_DECLARE_METATYPE(zorvan::FileSystemKind)
Q_DECLARE_METATYPE(zorvan::ComputerFolders)
#ifdef Q_OS_WIN
Q_DECLARE_METATYPE(zorvan::DriveKind)
Q_DECLARE_METATYPE(zorvan::NetworkAdapter)
#endif

using Kind = zorvan::NetworkInterface::Kind;
using Interfaces = QList<zorvan::NetworkInterface>;

// QTest runs each private slot in declaration order; for a slot named X, a slot named X_data
// supplies its rows and X is then run once for each row.
class PlatformTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void journalDate_data();
    void journalDate();
    void journalDateIsReadBack_data();
    void journalDateIsReadBack();
    void drawsStayBelowOne();
    void reseedingRepeatsTheDraws();
    void programFolderIsWhereTheProgramIs();
    void folderWithANameThatIsNotUnicode();
    void folderThatCannotBeOpened();
    void classFolder_data();
    void classFolder();
    void scale_data();
    void scale();
    void language_data();
    void language();
    void scaleThatFits_data();
    void scaleThatFits();
    void dataHome_data();
    void dataHome();
    void settingsAsWritten_data();
    void settingsAsWritten();
    void fileSystemKinds_data();
    void fileSystemKinds();
    void windowsFileSystemKinds_data();
    void windowsFileSystemKinds();
    void computerFoldersSetting_data();
    void computerFoldersSetting();
    void speechSetting_data();
    void speechSetting();
    void computerFolderNames_data();
    void computerFolderNames();
    void otherFolderNames_data();
    void otherFolderNames();
    void cardsInTheName_data();
    void cardsInTheName();
    void interfacesAsTheSystemShowsThem();
    void adaptersAsWindowsShowsThem_data();
    void adaptersAsWindowsShowsThem();
    void startOfTheLogon();
    void secondComputerNoticed_data();
    void secondComputerNoticed();
    void journalFolders_data();
    void journalFolders();
    void journalFolderOfThisComputer();
};

// Each row pairs a locale with the long date text expected for one fixed day. The French row keeps
// the user's own wording because it fits the journal's code page, while the C, German, Arabic and
// Hebrew rows fall back to the Russian wording without the weekday.
void PlatformTest::journalDate_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    // The Russian locale's own long format carries the weekday, but the fallback rows below do
    // not, so the fallback is a form of its own and not simply the Russian locale's format.
    QTest::newRow("Russian") << QLocale(QLocale::Russian, QLocale::Russia) << "среда, 12 марта 2008 г.";
    QTest::newRow("C locale writes Russian") << QLocale::c() << "12 марта 2008 г.";
    QTest::newRow("the user's own locale")
        << QLocale(QLocale::French, QLocale::France) << "mercredi 12 mars 2008";
    // A long date the journal's code page cannot hold is written in Russian.
    QTest::newRow("German: no \"ä\" in the code page")
        << QLocale(QLocale::German, QLocale::Germany) << "12 марта 2008 г.";
    // The Arabic and Hebrew alphabets are not in the Windows-1251 code page at all, so these rows
    // fall back just as German does for a single letter.
    QTest::newRow("Arabic") << QLocale(QLocale::Arabic, QLocale::Egypt) << "12 марта 2008 г.";
    QTest::newRow("Hebrew") << QLocale(QLocale::Hebrew, QLocale::Israel) << "12 марта 2008 г.";
}

void PlatformTest::journalDate()
{
    QFETCH(QLocale, locale);
    // QTEST compares with the row's "text" column by name, so that column needs no QFETCH.
    QTEST(zorvan::journalDate(locale, QDate(2008, 3, 12)), "text");
}

// Locale names are kept as text and each row builds its QLocale afresh. The list mixes Latin,
// Cyrillic, Arabic, Chinese and Hebrew scripts, and the C locale.
void PlatformTest::journalDateIsReadBack_data()
{
    QTest::addColumn<QString>("locale");
    for (const char *name : {"en_US", "en_GB", "es_ES", "it_IT", "de_DE", "fr_FR", "pt_BR", "pl_PL", "nl_NL",
                             "tr_TR", "ru_RU", "uk_UA", "be_BY", "kk_KZ", "C", "ar_EG", "zh_CN", "he_IL"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Whatever the locale, the teacher's program reads a record written under it
// back with the day it was written on, in every month.
void PlatformTest::journalDateIsReadBack()
{
    QFETCH(QString, locale);
    // Every month is tried because month names and their grammatical forms differ from month to
    // month. Day 13 cannot be read as a month number, so a day and month swapped while parsing
    // would not pass.
    for (int month = 1; month <= 12; ++month) {
        const QDate date(2026, month, 13);
        files::TestRecord record;
        record.dateText = zorvan::journalDate(QLocale(locale), date);
        record.pupil = QStringLiteral("Маша");
        record.percent = 100;
        record.grade = QStringLiteral("5");
        // The record takes the whole write path: it is formatted as journal text, turned into
        // Windows-1251 bytes, then parsed the way the teacher's program reads it. Date text the
        // code page cannot hold shows up here as damage or as a wrong date.
        const files::JournalContents read = files::parseJournal(
            files::toWindows1251(files::journalRecordText(record)));
        // No damage at all is allowed, not only a correct date, since a record whose date could
        // not be read might surface through damage instead.
        QCOMPARE(read.damage, QList<files::JournalDamage>{});
        QCOMPARE(read.records.size(), 1);
        // The failure message prints the written date text, so the wording of the locale that
        // failed is visible.
        QVERIFY2(read.records.constFirst().date == date, qPrintable(record.dateText));
    }
}

void PlatformTest::drawsStayBelowOne()
{
    SystemEnvironment environment(files::Folder::at(QDir::tempPath()));
    environment.seedRandom(36000.25f);
    double sum = 0;
    // With 200000 uniform draws the standard error of the mean is about 0.289 / 447 ≈ 0.00065, so
    // the 0.01 bound below trips only on a clearly skewed generator.
    const int n = 200000;
    for (int i = 0; i < n; ++i) {
        const float r = environment.nextRandom();
        // Each draw must lie in the half-open range [0, 1): a draw equal to 1 fails here even if
        // the mean looks right.
        QVERIFY(r >= 0.0f && r < 1.0f);
        sum += r;
    }
    QVERIFY(qAbs(sum / n - 0.5) < 0.01); // uniform, roughly
}

// Seeding again with the same value must restart the same sequence. A seed that differs by only a
// quarter must give a different first draw, which shows the fractional part of the seed is used.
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

// The program's folder must equal the folder of the running test binary. That path is ordinary
// Unicode, so the text shown must equal the path itself.
void PlatformTest::programFolderIsWhereTheProgramIs()
{
    const std::optional<files::Folder> folder = programFolder();
    QVERIFY(folder);
    QCOMPARE(folder->path, QCoreApplication::applicationDirPath());
    QCOMPARE(folder->shown, folder->path);
}

// Linux names are bytes, so a folder can exist whose name no QString can hold. The test makes one,
// opens it through folderFromNativePath and checks that reading the pupil list creates its file
// inside that folder and nowhere else.
void PlatformTest::folderWithANameThatIsNotUnicode()
{
#ifdef Q_OS_WIN
    QSKIP("Windows names files in UTF-16: every name is a QString");
#else
    // "Папка" in Windows-1251, as a folder unpacked from a Windows archive.
    QTemporaryDir parent;
    // The name is joined from raw bytes and created with mkdir, because any Qt call would first
    // need a QString for it.
    const QByteArray native = QFile::encodeName(parent.path()) + "/\xCF\xE0\xEF\xEA\xE0";
    QCOMPARE(::mkdir(native.constData(), 0755), 0);
    // The bytes do not survive a decode and re-encode, so code that passed the name through a
    // QString would reach a different folder.
    QVERIFY(QFile::encodeName(QFile::decodeName(native)) != native); // no QString names it

    const std::optional<files::Folder> folder = folderFromNativePath(native);
    QVERIFY(folder);
    // shown is the text for display: the test expects the folder's bytes read in the Windows code
    // page, while the parent keeps the path QTemporaryDir gave.
    QCOMPARE(folder->shown, parent.path() + QStringLiteral("/Папка"));
    // Files are made and read there, and nowhere else.
    const files::PupilListRead read = files::readPupilList(*folder);
    QVERIFY(read.problem.isEmpty());
    // The list's path is built in bytes too: the folder's raw name followed by the file name in
    // the locale's encoding.
    const QByteArray list = native + "/" + QFile::encodeName(QStringLiteral("Список.txt"));
    struct stat info
    {
    };
    QCOMPARE(::stat(list.constData(), &info), 0);
    QCOMPARE(::unlink(list.constData()), 0);
    // rmdir fails on a folder that still has entries, so its success proves the list was the only
    // file made there.
    QCOMPARE(::rmdir(native.constData()), 0); // it held nothing else
    // The parent must be empty as well, so nothing was written beside the folder under a wrongly
    // decoded name.
    QVERIFY(QDir(parent.path()).isEmpty());
#endif
}

void PlatformTest::folderThatCannotBeOpened()
{
#ifdef Q_OS_WIN
    QSKIP("Windows names files in UTF-16: every name is a QString");
#else
    // An empty path and a path that does not exist both give no folder, instead of a folder that
    // would fail later.
    QVERIFY(!folderFromNativePath(QByteArray()));
    QVERIFY(!folderFromNativePath("/no/such/\xCF\xE0\xEF\xEA\xE0"));
#endif
}

// Each row sets up the places a class folder may come from: the --folder option, the ClassFolder
// setting, and the program's own folder in one of several states. It then names which of them
// wins, or the problem reported when none is taken.
void PlatformTest::classFolder_data()
{
    QTest::addColumn<QString>("commandLine"); // "given", "missing" or nothing
    QTest::addColumn<QString>("setting");     // "given", "missing", "a file" or nothing
    // "writable", "read-only", "read-only with a list", "read-only with a
    // journal" (that anyone may add to), "read-only with a read-only
    // journal", "unknown", or a
    // writable folder the system keeps programs in: "system", "system with a
    // list", "system through a link" (named by a link to it, as /bin is /usr/bin),
    // "inside system" (a folder of its own inside one)
    QTest::addColumn<QString>("program");
    // An empty "chosen" means no folder is taken; "problem" then holds the message, with %1 for
    // the path that was asked for.
    QTest::addColumn<QString>("chosen"); // "command line", "setting", "program", "user data", or none
    QTest::addColumn<QString>("problem");

    // The command line wins over a setting that names a good folder.
    QTest::newRow("--folder first") << "given"
                                    << "given"
                                    << "writable"
                                    << "command line"
                                    << "";
    // A --folder that is not there is an error; the choice does not fall back to the good setting.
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
    // Likewise, a bad setting is an error and does not fall through to the program's folder.
    QTest::newRow("a setting that is not there")
        << ""
        << "missing"
        << "writable"
        << ""
        << "Папка класса «%1» (настройка ClassFolder) недоступна: папка не найдена.";
    // The test turns "relative" into the bare name "given". That folder exists under the temporary
    // root, yet it is refused for not being a full path.
    QTest::newRow("a setting with a relative name")
        << ""
        << "relative"
        << "writable"
        << ""
        << "Папка класса «%1» (настройка ClassFolder) недоступна: в настройке нужен полный путь к папке, "
           "например /srv/school/class-2a.";
    QTest::newRow("a setting that names a file")
        << ""
        << "a file"
        << "writable"
        << ""
        << "Папка класса «%1» (настройка ClassFolder) недоступна: это не папка.";
    // With neither the option nor the setting given, a writable program folder is used.
    QTest::newRow("then the program's folder") << ""
                                               << ""
                                               << "writable"
                                               << "program"
                                               << "";
    // An installed copy with a class list beside it would take every result
    // and save none.
    QTest::newRow("a read-only program folder that holds the list") << ""
                                                                    << ""
                                                                    << "read-only with a list"
                                                                    << "user data"
                                                                    << "";
    // A read-only program folder is still chosen when the journal in it may be written by anyone
    // (0x6666 below), so results can be added there.
    QTest::newRow("a read-only program folder with a journal to add to") << ""
                                                                         << ""
                                                                         << "read-only with a journal"
                                                                         << "program"
                                                                         << "";
    // The same folder with a journal that cannot be written falls to the user's data folder.
    QTest::newRow("a read-only program folder with a read-only journal")
        << ""
        << ""
        << "read-only with a read-only journal"
        << "user data"
        << "";
    QTest::newRow("a read-only program folder, installed") << ""
                                                           << ""
                                                           << "read-only"
                                                           << "user data"
                                                           << "";
    // A folder listed among the system's program folders goes to the user's data folder even
    // though it is writable; the test makes it 0x7777.
    QTest::newRow("a system folder of programs, as root may write it") << ""
                                                                       << ""
                                                                       << "system"
                                                                       << "user data"
                                                                       << "";
    // C:\Program Files\Zorvan, which an administrator may write.
    QTest::newRow("a folder inside a system folder of programs") << ""
                                                                 << ""
                                                                 << "inside system"
                                                                 << "user data"
                                                                 << "";
    QTest::newRow("a system folder of programs that holds the list") << ""
                                                                     << ""
                                                                     << "system with a list"
                                                                     << "user data"
                                                                     << "";
    // The program folder itself is not in the list, only a link to it, so the comparison has to
    // look through symbolic links.
    QTest::newRow("a system folder of programs named by a link") << ""
                                                                 << ""
                                                                 << "system through a link"
                                                                 << "user data"
                                                                 << "";
    // When no program folder is known, the user's data folder is the last resort.
    QTest::newRow("no program folder at all") << ""
                                              << ""
                                              << "unknown"
                                              << "user data"
                                              << "";
}

// Builds the scene under a temporary root, calls chooseClassFolder as an ordinary user so that
// read-only permissions really apply, then compares the chosen path or the problem text with the
// row.
void PlatformTest::classFolder()
{
#ifdef Q_OS_WIN
    QSKIP("read-only folders are made here with Linux's permissions and its users");
#else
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
    // Rows are matched by how their names begin and end, so "system with a list" gets a list here
    // and is also treated as a system folder below.
    if (program.endsWith(u"with a list"))
        QVERIFY(testing::writeAll(programPath + QStringLiteral("/Список.txt"), "Маша\r\n"));
    // Both journal rows end in "journal". The longer ending picks makeReadOnly; the other row
    // makes the journal writable by everyone.
    if (program.endsWith(u"journal")) {
        const QString journal = programPath + QStringLiteral("/СтатистикаТУ.txt");
        QVERIFY(testing::writeAll(journal, ""));
        QVERIFY(program.endsWith(u"read-only journal")
                    ? testing::makeReadOnly(journal)
                    : QFile::setPermissions(journal, QFileDevice::Permissions(0x6666)));
    }
    // The folder's own permissions are set only after the list and journal are written into it,
    // because a read-only folder could not take them.
    if (program.startsWith(u"read-only"))
        QVERIFY(testing::makeReadOnly(programPath));
    else
        QVERIFY(QFile::setPermissions(programPath, QFileDevice::Permissions(0x7777)));

    ClassFolderSources sources;
    // Given sources are absolute paths under the root, and sources not given stay empty. "missing"
    // simply names a path that is never created.
    sources.commandLine = commandLine.isEmpty() ? QString() : root.filePath(commandLine);
    sources.setting = setting.isEmpty() ? QString()
        : setting == u"relative"        ? QStringLiteral("given")
                                        : root.filePath(setting);
    // Leaving programFolder unset models a program whose folder could not be found.
    if (program != u"unknown")
        sources.programFolder = files::Folder::at(programPath);
    sources.userDataFolder = root.filePath(QStringLiteral("data/Zorvan"));
    // The two usual system folders are always listed. The rows then add the program folder, a link
    // to it, or its parent, to cover each way it can be a system folder.
    sources.systemProgramFolders = {QStringLiteral("/usr/bin"), QStringLiteral("/usr/local/bin")};
    // This check comes before the startsWith test, since the link row also starts with "system"
    // and would otherwise list the program folder directly.
    if (program == u"system through a link") {
        const QString link = root.filePath(QStringLiteral("bin"));
        QVERIFY(QFile::link(programPath, link));
        sources.systemProgramFolders.append(link);
    } else if (program.startsWith(u"system")) {
        sources.systemProgramFolders.append(programPath);
    } else if (program == u"inside system") {
        // "inside system" lists the temporary root, which makes the program folder a folder inside
        // a system folder.
        sources.systemProgramFolders.append(root.path());
    }
    ClassFolderChoice choice;
    {
        // The ordinary-user guard lasts only for the choice. makeOpen then runs before any
        // comparison can return early, so it runs for every row.
        testing::AsOrdinaryUser ordinary;
        choice = chooseClassFolder(sources);
    }
    testing::makeOpen(programPath);

    QFETCH(QString, chosen);
    QFETCH(QString, problem);
    if (chosen.isEmpty()) {
        QVERIFY(!choice.folder);
        // The message must name the command-line path when one was given and the setting
        // otherwise, which covers both the --folder row and the setting rows.
        const QString asked = commandLine.isEmpty() ? sources.setting : sources.commandLine;
        QCOMPARE(choice.problem, problem.arg(asked));
        return;
    }
    QVERIFY(choice.folder);
    QVERIFY(choice.problem.isEmpty());
    // Maps "chosen" to the path it stands for; any other text, here "user data", means the data
    // folder under the root.
    const QString expected = chosen == u"command line" ? sources.commandLine
        : chosen == u"setting"                         ? sources.setting
        : chosen == u"program"                         ? programPath
                                                       : sources.userDataFolder;
    QCOMPARE(choice.folder->path, expected);
    QVERIFY(QFileInfo(choice.folder->path).isDir()); // the user's data folder is made
#endif
}

// Rows give the --scale option and the Scale setting as text. The option wins over the setting, a
// comma counts as a decimal point and blanks are trimmed; values outside 1 to 4, or that are not
// numbers, give 1 and a message naming where the value came from.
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
    // A NaN compares false against both bounds, so this row makes sure "nan" is refused like any
    // other word.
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
    // The problem is checked on success too, where it must be empty.
    QTEST(choice.problem, "problem");
}

// Rows give the Language setting and the locale's list of UI languages; the result is always ru or
// en. Without a setting, the first listed language the programs speak decides, and anything else,
// C included, gives ru. A setting is trimmed, taken in any case and cut to its language part; any
// other language gives a problem while the locale still decides.
void PlatformTest::language_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QStringList>("uiLanguages"); // as QLocale gives them
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("problem");
    const QStringList english{QStringLiteral("en-US"), QStringLiteral("en-Latn-US"), QStringLiteral("en")};
    const QStringList russian{QStringLiteral("ru-RU"), QStringLiteral("ru-Cyrl-RU"), QStringLiteral("ru")};
    QTest::newRow("the C locale") << "" << QStringList{QStringLiteral("C")} << "ru"
                                  << "";
    QTest::newRow("a Russian locale") << "" << russian << "ru"
                                      << "";
    QTest::newRow("an English locale") << "" << english << "en"
                                       << "";
    QTest::newRow("a language the programs lack")
        << "" << QStringList{QStringLiteral("de-DE"), QStringLiteral("de")} << "ru"
        << "";
    // German comes first in the list but the programs lack it, so en-GB further down decides.
    QTest::newRow("the first the programs speak")
        << "" << QStringList{QStringLiteral("de-DE"), QStringLiteral("de"), QStringLiteral("en-GB")} << "en"
        << "";
    QTest::newRow("the setting over a Russian locale") << "en" << russian << "en"
                                                       << "";
    QTest::newRow("the setting over an English locale") << " RU " << english << "ru"
                                                        << "";
    QTest::newRow("a setting with a country") << "en_GB" << russian << "en"
                                              << "";
    QTest::newRow("a setting the programs lack")
        << "fr" << english << "en"
        << "язык «fr» (настройка Language) не подходит: нужно ru или en";
}

void PlatformTest::language()
{
    QFETCH(QString, setting);
    QFETCH(QStringList, uiLanguages);
    const LanguageChoice choice = chooseLanguage(setting, uiLanguages);
    QTEST(choice.language, "language");
    QTEST(choice.problem, "problem");
}

// Each row asks for a scale and gives the screen's size in device pixels. The 436 × 377 window
// must fit at the returned scale, which goes down to a quarter step and never below 1.
void PlatformTest::scaleThatFits_data()
{
    QTest::addColumn<double>("wanted");
    QTest::addColumn<QSizeF>("available"); // device pixels
    QTest::addColumn<double>("fitting");
    const QSizeF windows(436, 377); // the largest window, in points, with its frame
    QTest::newRow("fits") << 2.0 << QSizeF(1920, 1040) << 2.0;
    // Exactly twice the window's size fits at 2, so a window that just fills the screen still
    // counts as fitting.
    QTest::newRow("fits exactly") << 2.0 << windows * 2 << 2.0;
    // Here the height limits the scale: 960 / 377 ≈ 2.55 and 1600 / 436 ≈ 3.67, and 2.55 goes down
    // to the quarter step 2.5.
    QTest::newRow("too tall: 1600 × 1000 at 4") << 4.0 << QSizeF(1600, 960) << 2.5;
    // 1000 / 436 ≈ 2.29 goes down to 2.25, although the height (2000 / 377 ≈ 5.3) would allow the
    // 3 asked for.
    QTest::newRow("too wide") << 3.0 << QSizeF(1000, 2000) << 2.25;
    QTest::newRow("never below 1") << 2.0 << QSizeF(320, 240) << 1.0;
    // An empty size cannot be divided into, and gives 1.
    QTest::newRow("a screen with no size") << 2.0 << QSizeF() << 1.0;
    QTest::newRow("at 1 nothing changes") << 1.0 << QSizeF(320, 240) << 1.0;
}

void PlatformTest::scaleThatFits()
{
    QFETCH(double, wanted);
    QFETCH(QSizeF, available);
    // The window size passed in is the same as the data slot's "windows" size, so the "fits
    // exactly" row is exact.
    QTEST(fittingScale(wanted, available, QSizeF(436, 377)), "fitting");
}

// XDG_DATA_HOME counts only as an absolute path; an unset or relative value falls back to
// .local/share under the home folder, and the test fills in %1.
void PlatformTest::dataHome_data()
{
    QTest::addColumn<QByteArray>("xdgDataHome");
    QTest::addColumn<QString>("userDataFolder"); // %1: the home folder
    QTest::newRow("not set") << QByteArray() << "%1/.local/share/Zorvan";
    QTest::newRow("a full path") << QByteArray("/srv/data") << "/srv/data/Zorvan";
    // Relative to wherever the program was started: ignored.
    QTest::newRow("relative") << QByteArray("data") << "%1/.local/share/Zorvan";
    QTest::newRow("relative with a dot") << QByteArray("./share") << "%1/.local/share/Zorvan";
}

// Changes the process environment for one call and then restores it, even unsetting a variable
// that was unset before, so later slots see the environment the run began with.
void PlatformTest::dataHome()
{
#ifdef Q_OS_WIN
    QSKIP("XDG_DATA_HOME is Linux's: Windows gives %LOCALAPPDATA%");
#else
    QFETCH(QByteArray, xdgDataHome);
    // qgetenv cannot tell an unset variable from an empty one, hence the separate wasSet check.
    const QByteArray previous = qgetenv("XDG_DATA_HOME");
    const bool wasSet = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    if (xdgDataHome.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", xdgDataHome);
    // Only userDataFolder of the gathered sources is looked at here.
    const QString folder = classFolderSources(QString()).userDataFolder;
    if (wasSet)
        qputenv("XDG_DATA_HOME", previous);
    else
        qunsetenv("XDG_DATA_HOME");
    QFETCH(QString, userDataFolder);
    QCOMPARE(folder, userDataFolder.arg(QDir::homePath()));
#endif
}

// Rows give raw lines of the settings file and what the program must read from them. A comma stays
// part of the text, quotes are removed, and values stored as a rectangle, size or point are not
// text: the class folder is then flagged, and the other two read as their type names.
void PlatformTest::settingsAsWritten_data()
{
    QTest::addColumn<QByteArray>("lines");    // of Zorvan.conf, after [General]
    QTest::addColumn<QString>("classFolder"); // "no folder" when it is no text
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QString>("computerFolders");
    // Unquoted, QSettings reads a value with a comma as a list of strings; the row expects the
    // folder back as one string with its comma kept.
    QTest::newRow("a comma in the folder")
        << QByteArray("ClassFolder=/srv/school/2а,2б\n") << "/srv/school/2а,2б"
        << ""
        << "";
    QTest::newRow("a folder in quotes")
        << QByteArray("ClassFolder=\"/srv/school/2а, 2б\"\n") << "/srv/school/2а, 2б"
        << ""
        << "";
    QTest::newRow("a decimal comma") << QByteArray("Scale=1,5\n") << ""
                                     << "1,5"
                                     << "";
    QTest::newRow("computer folders") << QByteArray("ComputerFolders=yes\n") << ""
                                      << ""
                                      << "yes";
    QTest::newRow("no text at all") << QByteArray(
        "ClassFolder=@Rect(1 2 3 4)\nScale=@Size(1 2)\nComputerFolders=@Point(1 2)\n")
                                    << "no folder"
                                    << "QSize"
                                    << "QPoint";
}

// Points QSettings at a temporary config folder holding Zorvan.conf, then reads the class folder,
// scale and computer-folder settings through the program's own functions.
void PlatformTest::settingsAsWritten()
{
#ifdef Q_OS_WIN
    QSKIP("Windows keeps the settings in the registry, not in Zorvan.conf");
#else
    QFETCH(QByteArray, lines);
    QTemporaryDir home;
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("config/Zorvan")));
    QVERIFY(
        testing::writeAll(home.filePath(QStringLiteral("config/Zorvan/Zorvan.conf")), "[General]\n" + lines));
    // A folder of its own for each row: QSettings keeps what it has read.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       home.filePath(QStringLiteral("config")));
    // The system scope points at a folder that is never created, so no system-wide file on the
    // test machine can fill in a missing key.
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, home.filePath(QStringLiteral("etc")));

    const ClassFolderSources sources = classFolderSources(QString());
    QFETCH(QString, classFolder);
    if (classFolder == u"no folder") {
        // A value that is not text is flagged, and choosing the class folder then reports it with
        // no path in the message, since there is no name to show.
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
    QTEST(sharedSetting(computerFoldersKey), "computerFolders");
#endif
}

// Each row is a statfs() f_type value, named by the row, and whether it must count as a network
// file system; the last row shows that a value not in the program's list counts as local.
void PlatformTest::fileSystemKinds_data()
{
    QTest::addColumn<quint32>("magic"); // statfs() f_type
    QTest::addColumn<bool>("network");
    QTest::newRow("NFS") << 0x6969U << true;
    QTest::newRow("SMB (smbfs)") << 0x517BU << true;
    QTest::newRow("CIFS") << 0xFF534D42U << true;
    QTest::newRow("SMB2/SMB3") << 0xFE534D42U << true;
    // All FUSE mounts report this one value, so this row decides for every FUSE file system at
    // once.
    QTest::newRow("FUSE: sshfs, smbnetfs, GVFS") << 0x65735546U << true;
    QTest::newRow("9p") << 0x01021997U << true;
    QTest::newRow("Ceph") << 0x00C36400U << true;
    QTest::newRow("AFS") << 0x5346414FU << true;
    QTest::newRow("kAFS") << 0x6B414653U << true;
    QTest::newRow("Coda") << 0x73757245U << true;
    QTest::newRow("NCP") << 0x564CU << true;
    QTest::newRow("Lustre") << 0x0BD00BD0U << true;
    QTest::newRow("GPFS") << 0x47504653U << true;
    QTest::newRow("BeeGFS") << 0x19830326U << true;
    QTest::newRow("OrangeFS") << 0x20030528U << true;
    QTest::newRow("OCFS2") << 0x7461636FU << true;
    QTest::newRow("GFS2") << 0x01161970U << true;
    QTest::newRow("VirtualBox shared folder") << 0x786F4256U << true;
    QTest::newRow("ext4") << 0xEF53U << false;
    QTest::newRow("XFS") << 0x58465342U << false;
    QTest::newRow("Btrfs") << 0x9123683EU << false;
    // tmpfs and overlayfs are expected to count as local, although one lives in memory and the
    // other stacks folders.
    QTest::newRow("tmpfs") << 0x01021994U << false;
    QTest::newRow("overlayfs") << 0x794C7630U << false;
    QTest::newRow("FAT (a USB stick)") << 0x4D44U << false;
    QTest::newRow("exFAT") << 0x2011BAB0U << false;
    QTest::newRow("one the program does not know") << 0x12345678U << false;
}

void PlatformTest::fileSystemKinds()
{
#ifdef Q_OS_WIN
    QSKIP("the statfs() kinds are Linux's: windowsFileSystemKinds() has Windows'");
#else
    QFETCH(quint32, magic);
    QFETCH(bool, network);
    // Only the Network kind is checked, so this does not pin down which other kind a local value
    // gets.
    QCOMPARE(fileSystemKind(magic) == FileSystemKind::Network, network);
#endif
}

void PlatformTest::windowsFileSystemKinds_data()
{
#ifndef Q_OS_WIN
    // Skipping the data slot on Linux also skips the test slot, whose body is compiled out there
    // because DriveKind and its values belong to Windows.
    QSKIP("Windows' drives and UNC names: fileSystemKinds() has Linux's file systems");
#else
    QTest::addColumn<QString>("path");
    QTest::addColumn<DriveKind>("drive"); // as GetDriveTypeW() says
    QTest::addColumn<bool>("network");
    // A UNC name is a network path even when the drive type is Unknown, so here the path alone
    // decides.
    QTest::newRow("a share by its UNC name") << "\\\\server\\share\\2а" << DriveKind::Unknown << true;
    QTest::newRow("a share as Qt writes it") << "//server/share/2а" << DriveKind::Unknown << true;
    QTest::newRow("a share with the long-name prefix")
        << "\\\\?\\UNC\\server\\share\\2а" << DriveKind::Remote << true;
    QTest::newRow("a mapped network drive") << "Z:\\2а" << DriveKind::Remote << true;
    QTest::newRow("a local disk") << "C:\\Школа\\2а" << DriveKind::Fixed << false;
    QTest::newRow("a local disk with the long-name prefix")
        << "\\\\?\\C:\\Школа\\2а" << DriveKind::Fixed << false;
    QTest::newRow("a local disk as a device") << "\\\\.\\C:\\Школа" << DriveKind::Fixed << false;
    QTest::newRow("a USB stick") << "E:/2а" << DriveKind::Removable << false;
    QTest::newRow("a CD") << "D:/2а" << DriveKind::CdRom << false;
    QTest::newRow("a RAM disk") << "R:/2а" << DriveKind::RamDisk << false;
    // An Unknown drive with a drive letter stays local, unlike the UNC rows with the same drive
    // type.
    QTest::newRow("a drive Windows cannot tell") << "Q:/2а" << DriveKind::Unknown << false;
#endif
}

void PlatformTest::windowsFileSystemKinds()
{
#ifdef Q_OS_WIN
    QFETCH(QString, path);
    QFETCH(DriveKind, drive);
    QFETCH(bool, network);
    QCOMPARE(fileSystemKind(path, drive) == FileSystemKind::Network, network);
#endif
}

// An empty setting means auto. Values are trimmed and taken in any case; any other word, in any
// language, keeps Auto and gives a message that quotes it.
void PlatformTest::computerFoldersSetting_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<ComputerFolders>("value");
    QTest::addColumn<QString>("problem");
    const QString wrong = QStringLiteral(
        "настройка ComputerFolders «%1» не подходит: нужно auto, yes или no");
    QTest::newRow("not set") << "" << ComputerFolders::Auto << "";
    QTest::newRow("auto") << "auto" << ComputerFolders::Auto << "";
    QTest::newRow("yes") << "yes" << ComputerFolders::Yes << "";
    QTest::newRow("no") << "no" << ComputerFolders::No << "";
    QTest::newRow("in capitals, with blanks") << " YES " << ComputerFolders::Yes << "";
    QTest::newRow("a word it does not know") << "true" << ComputerFolders::Auto << wrong.arg(u"true");
    QTest::newRow("Russian") << "да" << ComputerFolders::Auto << wrong.arg(u"да");
}

void PlatformTest::computerFoldersSetting()
{
    QFETCH(QString, setting);
    const ComputerFoldersChoice choice = parseComputerFolders(setting);
    QTEST(choice.value, "value");
    QTEST(choice.problem, "problem");
}

// Speech is off unless the setting reads on, trimmed and in any case; an unknown word keeps it off
// and the message quotes it.
void PlatformTest::speechSetting_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("problem");
    const QString wrong = QStringLiteral("настройка Speech «%1» не подходит: нужно on или off");
    QTest::newRow("not set") << "" << false << "";
    QTest::newRow("on") << "on" << true << "";
    QTest::newRow("off") << "off" << false << "";
    QTest::newRow("in capitals, with blanks") << " On " << true << "";
    QTest::newRow("a word it does not know") << "yes" << false << wrong.arg(u"yes");
}

void PlatformTest::speechSetting()
{
    QFETCH(QString, setting);
    const SpeechSetting speech = parseSpeech(setting);
    QTEST(speech.on, "on");
    QTEST(speech.problem, "problem");
}

// A computer folder name is the host name made lower case, cut at its first dot, with unsafe
// characters replaced and no more than 40 characters, then a hyphen and the first six hex digits
// of the machine ID. The rows cover what each step does to odd input.
void PlatformTest::computerFolderNames_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QByteArray>("machineId");
    QTest::addColumn<QString>("name");
    const QByteArray id = "3f9a1c7d2e8b4a6f9c0d1e2f3a4b5c6d";
    QTest::newRow("an ordinary host name") << "pc-12" << id << "pc-12-3f9a1c";
    QTest::newRow("capitals") << "PC-12" << id << "pc-12-3f9a1c";
    QTest::newRow("a full domain name") << "pc-12.school.lan" << id << "pc-12-3f9a1c";
    QTest::newRow("a machine ID in capitals") << "pc-12" << QByteArray("3F9A1C7D") << "pc-12-3f9a1c";
    // Each of the five Cyrillic letters becomes one underscore; the hyphen and the digit are kept.
    QTest::newRow("Cyrillic") << "класс-2" << id << "_____-2-3f9a1c";
    QTest::newRow("slashes, blanks and a colon") << "a/b\\c d:e" << id << "a_b_c_d_e-3f9a1c";
    QTest::newRow("starts with a hyphen") << "-rf" << id << "_rf-3f9a1c";
    // A host of dots alone is treated like no host name and becomes "computer".
    QTest::newRow("dots alone") << ".." << id << "computer-3f9a1c";
    QTest::newRow("no host name") << "" << id << "computer-3f9a1c";
    // Windows device names such as con are left as they are, since the suffix is always added
    // after them.
    QTest::newRow("a Windows device name") << "con" << id << "con-3f9a1c";
    // 64 characters are cut to 40 before the suffix, which makes 47 characters in all.
    QTest::newRow("64 characters") << QString(64, u'x') << id << QString(40, u'x') + "-3f9a1c";
    QTest::newRow("no machine ID") << "pc-12" << QByteArray() << "pc-12-000000";
    // Fewer than six usable hex digits give 000000 rather than a shorter suffix.
    QTest::newRow("a machine ID too short") << "pc-12" << QByteArray("3f9a") << "pc-12-000000";
    // Dashes in the ID are dropped before the six digits are taken, so 3f9a-1c7d still gives
    // 3f9a1c.
    QTest::newRow("a machine ID with dashes") << "pc-12" << QByteArray("3f9a-1c7d") << "pc-12-3f9a1c";
}

void PlatformTest::computerFolderNames()
{
    QFETCH(QString, host);
    QFETCH(QByteArray, machineId);
    QTEST(computerFolderName(host, machineId), "name");
    // Every name produced must also be recognised by isComputerFolderName, which keeps the two
    // functions agreeing on the format.
    QVERIFY(isComputerFolderName(computerFolderName(host, machineId)));
}

// Names isComputerFolderName must reject. The machine-ID part is exactly six lower-case hex
// digits; the host part is not empty, has no leading hyphen, no blank and at most 40 characters.
// At most one card address may follow the ID, as exactly twelve lower-case hex digits.
void PlatformTest::otherFolderNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("a teacher's folder") << "Копия журналов";
    QTest::newRow("no machine ID") << "pc-12";
    QTest::newRow("a machine ID in capitals") << "pc-12-3F9A1C";
    QTest::newRow("five digits") << "pc-12-3f9a1";
    QTest::newRow("no host name") << "-3f9a1c";
    QTest::newRow("starts with a hyphen") << "-rf-3f9a1c";
    QTest::newRow("a blank") << "pc 12-3f9a1c";
    // 41 is one more than the 40 characters host names are cut to.
    QTest::newRow("41 characters") << QString(41, u'x') + "-3f9a1c";
    // Eleven digits, one short of a twelve-digit card address.
    QTest::newRow("a card's address of eleven digits") << "pc-12-3f9a1c-525400a1b2c";
    QTest::newRow("a card's address in capitals") << "pc-12-3f9a1c-525400A1B2C3";
    QTest::newRow("a card's address alone") << "pc-12-525400a1b2c3";
    QTest::newRow("two cards' addresses") << "pc-12-3f9a1c-525400a1b2c3-525400a1b2c4";
}

void PlatformTest::otherFolderNames()
{
    QFETCH(QString, name);
    QVERIFY(!isComputerFolderName(name));
}

// The name gains the address of one card, picked first by kind (built-in, then removable, then
// virtual) and then by the lowest address. Passing interfaces and addresses of zeros, of the wrong
// length or empty are passed over.
void PlatformTest::cardsInTheName_data()
{
    QTest::addColumn<Interfaces>("interfaces");
    QTest::addColumn<QString>("name");
    const NetworkInterface lo{QStringLiteral("lo"), "00:00:00:00:00:00", Kind::Passing};
    const NetworkInterface wired{QStringLiteral("enp3s0"), "52:54:00:a1:b2:c3", Kind::Builtin};
    const NetworkInterface second{QStringLiteral("enp4s0"), "52:54:00:00:00:07", Kind::Builtin};
    const NetworkInterface wireless{QStringLiteral("wlp2s0"), "00:1a:2b:3c:4d:5e", Kind::Removable};
    const NetworkInterface dummy{QStringLiteral("d0"), "02:00:00:00:00:01", Kind::Virtual};
    const NetworkInterface docker{QStringLiteral("docker0"), "02:42:11:22:33:44", Kind::Passing};
    const NetworkInterface veth{QStringLiteral("veth1a2b"), "0a:1b:2c:3d:4e:5f", Kind::Passing};
    const QString old = QStringLiteral("pc-12-3f9a1c");
    QTest::newRow("none") << Interfaces{} << old;
    QTest::newRow("the loopback alone") << Interfaces{lo} << old;
    QTest::newRow("one wired card") << Interfaces{lo, wired} << old + "-525400a1b2c3";
    QTest::newRow("a wired card with a bridge, a veth pair and a dummy")
        << Interfaces{docker, lo, veth, dummy, wired} << old + "-525400a1b2c3";
    QTest::newRow("a wireless card: before virtual ones, after a wired one")
        << Interfaces{dummy, wireless} << old + "-001a2b3c4d5e";
    QTest::newRow("wired and wireless") << Interfaces{wireless, wired} << old + "-525400a1b2c3";
    // Between two built-in cards the lower address wins: 525400000007 sorts before 525400a1b2c3.
    QTest::newRow("two wired cards: the lower address") << Interfaces{wired, second} << old + "-525400000007";
    QTest::newRow("a dummy alone") << Interfaces{lo, dummy} << old + "-020000000001";
    // With only passing interfaces the name gets no card part, just as with no interfaces.
    QTest::newRow("passing interfaces alone") << Interfaces{lo, docker, veth} << old;
    QTest::newRow("an address in capitals, with dashes")
        << Interfaces{{QStringLiteral("eth0"), "52-54-00-A1-B2-C3", Kind::Builtin}} << old + "-525400a1b2c3";
    // Three unusable built-in entries (an address of zeros, an eight-byte one and an empty one)
    // lose to a usable dummy.
    QTest::newRow("an address of zeros, one too long, one unreadable")
        << Interfaces{{QStringLiteral("eth0"), "00:00:00:00:00:00", Kind::Builtin},
                      {QStringLiteral("ib0"), "80:00:02:08:fe:80:00:00", Kind::Builtin},
                      {QStringLiteral("eth1"), "", Kind::Builtin},
                      dummy}
        << old + "-020000000001";
}

void PlatformTest::cardsInTheName()
{
    QFETCH(Interfaces, interfaces);
    const QByteArray id = "3f9a1c7d2e8b4a6f9c0d1e2f3a4b5c6d";
    // The host is given in capitals to show it is lowered even when cards are added.
    const QString name = computerFolderName(QStringLiteral("PC-12"), id, interfaces);
    QTEST(name, "name");
    QVERIFY(isComputerFolderName(name));
    // Whatever order the system lists the cards in on the next start.
    Interfaces reversed = interfaces;
    // Reversing the list must give the same name, so the choice depends on the cards and not on
    // the order they are listed in.
    std::reverse(reversed.begin(), reversed.end());
    QCOMPARE(computerFolderName(QStringLiteral("PC-12"), id, reversed), name);
}

void PlatformTest::interfacesAsTheSystemShowsThem()
{
#ifdef Q_OS_WIN
    QSKIP("/sys/class/net is Linux's: adaptersAsWindowsShowsThem() has Windows'");
#else
    // /sys/class/net as Linux shows it, made in a folder.
    QTemporaryDir sys;
    QVERIFY(sys.isValid());
    const QDir root(sys.path());
    // Writes the given bytes to a file under root, making its parent folders first; gives false if
    // the file cannot be opened or not every byte is written.
    const auto make = [&root](const QString &path, const QByteArray &bytes = {}) {
        root.mkpath(QFileInfo(path).path());
        QFile file(root.filePath(path));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    QVERIFY(root.mkpath(QStringLiteral("bus/pci")) && root.mkpath(QStringLiteral("bus/usb")));
    QVERIFY(root.mkpath(QStringLiteral("devices/pci0")) && root.mkpath(QStringLiteral("devices/usb1")));
    // Each device folder links to a bus folder as its subsystem, as sysfs does, so an interface's
    // device link shows whether its card sits on PCI or USB.
    QVERIFY(QFile::link(root.filePath(QStringLiteral("bus/pci")),
                        root.filePath(QStringLiteral("devices/pci0/subsystem"))));
    QVERIFY(QFile::link(root.filePath(QStringLiteral("bus/usb")),
                        root.filePath(QStringLiteral("devices/usb1/subsystem"))));
    // One interface as sysfs shows it: the contents of its address, type and addr_assign_type
    // files, the device folder its device link points to, one extra entry (a trailing slash makes
    // it a folder) and the kind expected.
    struct Shown
    {
        QString name;
        QByteArray address;
        QByteArray type;
        QByteArray assigned;
        QString device; // the folder in devices/ it sits on
        QString beside; // a file or folder that tells more
        Kind kind;
    };
    // With no device link an interface is passing or virtual. On PCI it is built-in, unless a
    // wireless folder makes it removable, and on USB it is removable. d0 and docker0 have the same
    // addr_assign_type, but docker0's bridge folder makes it passing. bond0 repeats enp3s0's
    // address and is passing.
    const QList<Shown> shown{
        {QStringLiteral("lo"), "00:00:00:00:00:00", "772", "0", {}, {}, Kind::Passing},
        {QStringLiteral("enp3s0"), "52:54:00:a1:b2:c3", "1", "0", QStringLiteral("pci0"), {}, Kind::Builtin},
        {QStringLiteral("wlp2s0"), "00:1a:2b:3c:4d:5e", "1", "0", QStringLiteral("pci0"),
         QStringLiteral("wireless/"), Kind::Removable},
        {QStringLiteral("enx001122334455"),
         "00:11:22:33:44:55",
         "1",
         "0",
         QStringLiteral("usb1"),
         {},
         Kind::Removable},
        {QStringLiteral("docker0"),
         "02:42:11:22:33:44",
         "1",
         "3",
         {},
         QStringLiteral("bridge/"),
         Kind::Passing},
        {QStringLiteral("tun0"), "", "65534", "0", {}, QStringLiteral("tun_flags"), Kind::Passing},
        {QStringLiteral("veth1a2b"), "0a:1b:2c:3d:4e:5f", "1", "1", {}, {}, Kind::Passing},
        {QStringLiteral("bond0"), "52:54:00:a1:b2:c3", "1", "2", {}, {}, Kind::Passing},
        {QStringLiteral("d0"), "02:00:00:00:00:01", "1", "3", {}, {}, Kind::Virtual},
    };
    Interfaces expected;
    for (const Shown &i : shown) {
        const QString folder = QStringLiteral("class/net/") + i.name + u'/';
        // Each value file ends in a newline, as sysfs writes them, and the reader must strip it.
        QVERIFY(make(folder + QStringLiteral("address"), i.address + '\n'));
        QVERIFY(make(folder + QStringLiteral("type"), i.type + '\n'));
        QVERIFY(make(folder + QStringLiteral("addr_assign_type"), i.assigned + '\n'));
        if (!i.device.isEmpty())
            QVERIFY(QFile::link(root.filePath(QStringLiteral("devices/") + i.device),
                                root.filePath(folder + QStringLiteral("device"))));
        if (i.beside.endsWith(u'/'))
            QVERIFY(root.mkpath(folder + i.beside));
        else if (!i.beside.isEmpty())
            QVERIFY(make(folder + i.beside, "0x1001\n"));
        expected << NetworkInterface{i.name, i.address, i.kind};
    }
    const auto byName = [](const NetworkInterface &a, const NetworkInterface &b) { return a.name < b.name; };
    // Both lists are sorted by name before comparing, since the order of a folder's listing is not
    // fixed.
    std::sort(expected.begin(), expected.end(), byName);
    Interfaces found = networkInterfaces(root.filePath(QStringLiteral("class/net")));
    std::sort(found.begin(), found.end(), byName);
    QCOMPARE(found.size(), expected.size());
    for (qsizetype i = 0; i < found.size(); ++i) {
        QCOMPARE(found.at(i).name, expected.at(i).name);
        QCOMPARE(found.at(i).address, expected.at(i).address);
        QCOMPARE(found.at(i).kind, expected.at(i).kind);
    }
    QCOMPARE(computerFolderName(QStringLiteral("pc-12"), "3f9a1c", found),
             QStringLiteral("pc-12-3f9a1c-525400a1b2c3"));
    // This computer's own: the same on every asking.
    QCOMPARE(computerFolderName(QStringLiteral("pc-12"), "3f9a1c", networkInterfaces()),
             computerFolderName(QStringLiteral("pc-12"), "3f9a1c", networkInterfaces()));
#endif
}

void PlatformTest::adaptersAsWindowsShowsThem_data()
{
#ifndef Q_OS_WIN
    QSKIP("Windows' network adapters: interfacesAsTheSystemShowsThem() has Linux's");
#else
    QTest::addColumn<QList<NetworkAdapter>>("adapters");
    QTest::addColumn<QList<Kind>>("kinds");
    QTest::addColumn<QString>("name"); // of pc-12 with machine ID 3f9a1c

    constexpr quint32 ethernet = IF_TYPE_ETHERNET_CSMACD;
    constexpr quint32 wireless = IF_TYPE_IEEE80211;
    const NetworkAdapter loopback{QStringLiteral("Loopback Pseudo-Interface 1"),
                                  "",
                                  IF_TYPE_SOFTWARE_LOOPBACK,
                                  false,
                                  false,
                                  false,
                                  0,
                                  {}};
    const NetworkAdapter teredo{QStringLiteral("Teredo"),
                                "00-00-00-00-00-00-00-E0",
                                IF_TYPE_TUNNEL,
                                true,
                                false,
                                false,
                                0,
                                QStringLiteral("ROOT\\*TEREDO\\0000")};
    const NetworkAdapter onBoard{
        QStringLiteral("Ethernet"),
        "52-54-00-A1-B2-C3",
        ethernet,
        false,
        true,
        false,
        NdisPhysicalMedium802_3,
        QStringLiteral("PCI\\VEN_8086&DEV_15B8&SUBSYS_86721043&REV_00\\3&11583659&0&FE")};
    const NetworkAdapter secondCard{QStringLiteral("Ethernet 3"),
                                    "00-1B-21-00-00-01",
                                    ethernet,
                                    false,
                                    true,
                                    false,
                                    NdisPhysicalMedium802_3,
                                    QStringLiteral("PCI\\VEN_8086&DEV_10D3\\4&2B3A7C&0&00E4")};
    const NetworkAdapter wifi{QStringLiteral("Wi-Fi"),
                              "00-1A-2B-3C-4D-5E",
                              wireless,
                              false,
                              true,
                              false,
                              NdisPhysicalMediumNative802_11,
                              QStringLiteral("PCI\\VEN_8086&DEV_2723\\4&1F0A2B3C&0&00E0")};
    const NetworkAdapter usbEthernet{QStringLiteral("Ethernet 2"),
                                     "00-11-22-33-44-55",
                                     ethernet,
                                     false,
                                     true,
                                     false,
                                     NdisPhysicalMedium802_3,
                                     QStringLiteral("USB\\VID_0BDA&PID_8153\\000001000000")};
    const NetworkAdapter hyperV{QStringLiteral("vEthernet (Default Switch)"),
                                "00-15-5D-01-02-03",
                                ethernet,
                                false,
                                false,
                                false,
                                NdisPhysicalMediumUnspecified,
                                QStringLiteral("ROOT\\VMS_MP\\0000")};
    const NetworkAdapter virtualBox{QStringLiteral("VirtualBox Host-Only Network"),
                                    "0A-00-27-00-00-0C",
                                    ethernet,
                                    false,
                                    false,
                                    false,
                                    NdisPhysicalMedium802_3,
                                    QStringLiteral("ROOT\\NET\\0000")};
    const NetworkAdapter vpn{QStringLiteral("OpenVPN TAP-Windows6"),
                             "00-FF-12-34-56-78",
                             ethernet,
                             false,
                             false,
                             false,
                             NdisPhysicalMedium802_3,
                             QStringLiteral("ROOT\\NET\\0001")};
    const NetworkAdapter phone{QStringLiteral("Remote NDIS based Internet Sharing Device"),
                               "02-AB-CD-EF-01-23",
                               ethernet,
                               false,
                               true,
                               true,
                               NdisPhysicalMedium802_3,
                               QStringLiteral("USB\\VID_18D1&PID_4EE4&MI_00\\6&2A1F&0&0000")};
    const NetworkAdapter bluetooth{QStringLiteral("Bluetooth Network Connection"),
                                   "00-1A-7D-DA-71-13",
                                   ethernet,
                                   false,
                                   true,
                                   false,
                                   NdisPhysicalMediumBluetooth,
                                   QStringLiteral("BTH\\MS_BTHPAN\\6&1C2D&0&2")};
    const NetworkAdapter mobile{QStringLiteral("Cellular"),
                                "",
                                243,
                                false,
                                true,
                                false,
                                NdisPhysicalMediumWirelessWan,
                                QStringLiteral("PCI\\VEN_8086&DEV_7360\\4&0")};
    // A virtual machine's card is the machine's own.
    const NetworkAdapter hyperVGuest{QStringLiteral("Ethernet"),
                                     "00-15-5D-0A-0B-0C",
                                     ethernet,
                                     false,
                                     true,
                                     false,
                                     NdisPhysicalMedium802_3,
                                     QStringLiteral("VMBUS\\{F8615163-DF3E-46C5-913F-F2D2F965ED0E}\\{1}")};

    using Adapters = QList<NetworkAdapter>;
    using Kinds = QList<Kind>;
    QTest::newRow("the card on the board, before the rest")
        << Adapters{loopback, teredo, wifi, usbEthernet, hyperV, onBoard}
        << Kinds{Kind::Passing, Kind::Passing, Kind::Removable, Kind::Removable, Kind::Passing, Kind::Builtin}
        << "pc-12-3f9a1c-525400a1b2c3";
    // 001b21000001 sorts below 525400a1b2c3, so the second card wins though it is listed later.
    QTest::newRow("of two built-in cards, the lower address")
        << Adapters{onBoard, secondCard} << Kinds{Kind::Builtin, Kind::Builtin}
        << "pc-12-3f9a1c-001b21000001";
    // All four are removable, so the lowest address decides: 001122334455 comes before
    // 001a2b3c4d5e and 001a7dda7113, and the mobile adapter has no address.
    QTest::newRow("a laptop: wireless, and a card on USB")
        << Adapters{wifi, usbEthernet, bluetooth, mobile}
        << Kinds{Kind::Removable, Kind::Removable, Kind::Removable, Kind::Removable}
        << "pc-12-3f9a1c-001122334455";
    // Their addresses are copied from a card or made as they are installed:
    // a cloned disk brings them along.
    QTest::newRow("adapters made by software are left out")
        << Adapters{loopback, hyperV, virtualBox, vpn}
        << Kinds{Kind::Passing, Kind::Passing, Kind::Passing, Kind::Passing} << "pc-12-3f9a1c";
    QTest::newRow("a telephone sharing its network is left out")
        << Adapters{phone, wifi} << Kinds{Kind::Passing, Kind::Removable} << "pc-12-3f9a1c-001a2b3c4d5e";
    // Its VMBUS instance ID makes it built-in, so inside a virtual machine that card names the
    // folder.
    QTest::newRow("a virtual machine's card")
        << Adapters{loopback, hyperVGuest} << Kinds{Kind::Passing, Kind::Builtin}
        << "pc-12-3f9a1c-00155d0a0b0c";
    QTest::newRow("no adapters") << Adapters{} << Kinds{} << "pc-12-3f9a1c";
#endif
}

void PlatformTest::adaptersAsWindowsShowsThem()
{
#ifdef Q_OS_WIN
    QFETCH(QList<NetworkAdapter>, adapters);
    QFETCH(QList<Kind>, kinds);
    // networkInterfaces must keep the adapters' order and give one interface for each adapter, the
    // loopback included, so names and kinds can be compared index by index.
    const Interfaces interfaces = networkInterfaces(adapters);
    QCOMPARE(interfaces.size(), kinds.size());
    for (qsizetype i = 0; i < interfaces.size(); ++i) {
        QCOMPARE(interfaces.at(i).name, adapters.at(i).name);
        QCOMPARE(interfaces.at(i).kind, kinds.at(i));
    }
    QTEST(computerFolderName(QStringLiteral("PC-12"), "3f9a1c", interfaces), "name");
    // This computer's own: the same on every asking.
    QCOMPARE(computerFolderName(QStringLiteral("pc-12"), "3f9a1c", networkInterfaces()),
             computerFolderName(QStringLiteral("pc-12"), "3f9a1c", networkInterfaces()));
#endif
}

// Every run of the program within one logon is one start: its writing is
// never taken for another computer's.
void PlatformTest::startOfTheLogon()
{
#ifndef Q_OS_WIN
    QSKIP("Linux gives its boot ID: Windows' start is the program's own");
#else
    // On Windows the program makes the stamp itself: a non-empty id and a start time that is valid
    // and not in the future, with the same pair on a second call.
    const BootStamp first = thisBoot();
    QVERIFY(!first.id.isEmpty());
    // The writers' file separates its fields with blanks, so an id with a blank in it would break
    // its line.
    QVERIFY(!first.id.contains(' '));
    QVERIFY(first.started.isValid());
    QVERIFY(first.started <= QDateTime::currentDateTimeUtc());
    const BootStamp again = thisBoot();
    QCOMPARE(again.id, first.id);
    QCOMPARE(again.started, first.started);
#endif
}

// The writers' file holds a "writer <start id> <time>" line for the last start that wrote and,
// once two computers were seen writing together, a "shared <first> <last>" line. A second computer
// is noticed when another start wrote after this one began, by more than the clocks' slack.
void PlatformTest::secondComputerNoticed_data()
{
    QTest::addColumn<QByteArray>("before"); // the writers' file as found; "-" for none
    QTest::addColumn<bool>("noticed");
    QTest::addColumn<QString>("shared"); // the shared line it keeps afterwards, if any
    // This start began at 08:00 and writes at 10:00 (UTC).
    QTest::newRow("the first writing") << QByteArray("-") << false << "";
    QTest::newRow("this start wrote before")
        << QByteArray("writer this 2026-12-14T09:59:30Z\n") << false << "";
    // 07:58 is before this start began at 08:00, so it may be this computer's own writing before
    // it was restarted.
    QTest::newRow("an earlier start of this computer")
        << QByteArray("writer earlier 2026-12-14T07:58:00Z\n") << false << "";
    // 08:09 is only nine minutes after this start began, within what clocks may differ by, so it
    // is not taken for a second computer.
    QTest::newRow("another start, within the clocks' slack")
        << QByteArray("writer other 2026-12-14T08:09:00Z\n") << false << "";
    // 09:59 is well after 08:00, so another computer wrote while this one ran; both shared times
    // become the 10:00 of this writing.
    QTest::newRow("another computer, running since before")
        << QByteArray("writer other 2026-12-14T09:59:00Z\n") << true
        << "shared 2026-12-14T10:00:00Z 2026-12-14T10:00:00Z";
    // An earlier shared line keeps its first time and takes this writing's time as its last.
    QTest::newRow("another computer, seen before")
        << QByteArray("writer other 2026-12-14T09:59:00Z\nshared 2026-12-01T07:00:00Z 2026-12-02T07:00:00Z\n")
        << true << "shared 2026-12-01T07:00:00Z 2026-12-14T10:00:00Z";
    // This start was the last writer, so nothing new is seen and the shared line stays as it was.
    QTest::newRow("seen before, this start alone now")
        << QByteArray("writer this 2026-12-14T09:00:00Z\nshared 2026-12-01T07:00:00Z 2026-12-02T07:00:00Z\n")
        << false << "shared 2026-12-01T07:00:00Z 2026-12-02T07:00:00Z";
    // A file in some other format is not read as a writer line; afterwards it holds only this
    // start's writer line.
    QTest::newRow("a file of something else") << QByteArray("Hello\r\nwriter\r\n") << false << "";
}

// Writes the row's file, lets this start note a writing at 10:00, and checks the file's lines and
// what folderSharing reads from them. It then lets the other start write.
void PlatformTest::secondComputerNoticed()
{
    QFETCH(QByteArray, before);
    QFETCH(bool, noticed);
    QFETCH(QString, shared);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const files::Folder computer = files::Folder::at(folder.path());
    const QString path = computer.filePath(QString::fromUtf16(writersFileName));
    // The "-" row leaves the file absent; every other row writes its bytes exactly.
    if (before != "-") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(before) == before.size());
    }
    const BootStamp self{"this", QDateTime(QDate(2026, 12, 14), QTime(8, 0), Qt::UTC)};
    const QDateTime now(QDate(2026, 12, 14), QTime(10, 0), Qt::UTC);
    QCOMPARE(noteWriting(computer, self, now), noticed);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file is read as Latin-1 and split on newlines with empty parts dropped, so a trailing
    // newline adds no line.
    const QStringList lines = QString::fromLatin1(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // The file names this start as the last writer, and keeps what it knew
    // of a second computer. A time of this start's less than a minute old
    // is left as it is: no write for every record.
    QCOMPARE(lines.value(0),
             before.startsWith("writer this 2026-12-14T09:59")
                 ? QStringLiteral("writer this 2026-12-14T09:59:30Z")
                 : QStringLiteral("writer this 2026-12-14T10:00:00Z"));
    // lines.value gives an empty string past the end, so rows that expect no shared line compare
    // with "" without an index check.
    QCOMPARE(lines.value(1), shared);
    const FolderSharing sharing = folderSharing(computer);
    QCOMPARE(sharing.isShared(), !shared.isEmpty());
    if (sharing.isShared())
        QCOMPARE(QStringLiteral("shared %1 %2")
                     .arg(sharing.firstSeen.toString(Qt::ISODate), sharing.lastSeen.toString(Qt::ISODate)),
                 shared);

    // The other computer, still running, writes next: it notices this one.
    if (noticed)
        QVERIFY(noteWriting(computer, BootStamp{"other", self.started.addSecs(-3600)}, now.addSecs(30)));
}

// With Auto, only a network file system gives the computer a folder of its own; Yes and No
// override the kind.
void PlatformTest::journalFolders_data()
{
    QTest::addColumn<FileSystemKind>("kind");
    QTest::addColumn<ComputerFolders>("setting");
    QTest::addColumn<bool>("own"); // a folder of this computer's own
    QTest::newRow("a local disk") << FileSystemKind::Local << ComputerFolders::Auto << false;
    QTest::newRow("a file server") << FileSystemKind::Network << ComputerFolders::Auto << true;
    QTest::newRow("a local disk, set to yes") << FileSystemKind::Local << ComputerFolders::Yes << true;
    QTest::newRow("a file server, set to yes") << FileSystemKind::Network << ComputerFolders::Yes << true;
    QTest::newRow("a local disk, set to no") << FileSystemKind::Local << ComputerFolders::No << false;
    QTest::newRow("a file server, set to no") << FileSystemKind::Network << ComputerFolders::No << false;
}

void PlatformTest::journalFolders()
{
    QFETCH(FileSystemKind, kind);
    QFETCH(ComputerFolders, setting);
    QFETCH(bool, own);
    // A class folder whose name is no Unicode is reached through a handle,
    // and shown by its name.
    const files::Folder classFolder{QStringLiteral("/proc/self/fd/7"), QStringLiteral("/srv/школа/2а")};
    // The host is given in capitals, and the empty last argument means no network interfaces, so
    // the folder's name has no card part.
    const files::Folder folder = journalFolder(classFolder, kind, setting, QStringLiteral("PC-12"),
                                               "3f9a1c7d2e8b4a6f9c0d1e2f3a4b5c6d", {});
    if (own)
        QCOMPARE(folder,
                 (files::Folder{QStringLiteral("/proc/self/fd/7/pc-12-3f9a1c"),
                                QStringLiteral("/srv/школа/2а/pc-12-3f9a1c")}));
    else
        QCOMPARE(folder, classFolder);
}

void PlatformTest::journalFolderOfThisComputer()
{
    // The system's own answers: /proc (on Windows the folder for temporary
    // files) is no file server, and the folder is named after this computer.
#ifdef Q_OS_WIN
    const files::Folder proc = files::Folder::at(QDir::tempPath());
#else
    const files::Folder proc = files::Folder::at(QStringLiteral("/proc"));
#endif
    QCOMPARE(fileSystemKindOf(proc), FileSystemKind::Local);
    // Auto on a local file system keeps the class folder itself.
    QCOMPARE(zorvan::journalFolderOfThisComputer(proc, ComputerFolders::Auto), proc);
    // With Yes the folder must be named from the host name, machine ID and interfaces as the
    // system reports them now.
    QCOMPARE(zorvan::journalFolderOfThisComputer(proc, ComputerFolders::Yes),
             proc.inside(computerFolderName(QSysInfo::machineHostName(), QSysInfo::machineUniqueId(),
                                            networkInterfaces())));
}

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, which applicationDirPath in
// programFolderIsWhereTheProgramIs needs.
QTEST_GUILESS_MAIN(PlatformTest)
#include "tst_platform.moc"
