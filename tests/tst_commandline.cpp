// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// zorvan's command line, run as a user runs it: help and version in
// Russian with no screen at all, and every mistake refused with a message
// that names it.

#include "support/programrun.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Run = zorvan::testing::ProgramRun;

// zorvan with no display and its settings in a folder of its own; in the
// locale `lang` when one is given.
Run run(const QStringList &arguments, const QTemporaryDir &home, const QString &lang = QString())
{
    // Runs the built program with these arguments and the temporary folder as its home, in locale
    // `lang` when one is given.
    return zorvan::testing::runProgram(QStringLiteral(ZORVAN_PROGRAM), arguments, home.path(), false, lang);
}

} // namespace

// Each case starts the real program as its own process, so exit status, standard output and
// standard error are checked exactly as a user would see them.
class CommandLineTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void helpAndVersionNeedNoScreen();
    void mistakesAreRefused_data();
    void mistakesAreRefused();
    void aScaleTooLargeForTheScreenIsBroughtDown();
    void language_data();
    void language();
};

void CommandLineTest::helpAndVersionNeedNoScreen()
{
    QTemporaryDir home;
    // Both spellings of help must print the same Russian usage text.
    for (const char *help : {"--help", "-h"}) {
        const Run shown = run({QString::fromLatin1(help)}, home);
        QCOMPARE(shown.status, 0);
        QVERIFY(shown.out.startsWith(QStringLiteral("Использование: zorvan [параметры]\n")));
        // Each option appears in the help with its placeholder word.
        for (const char *option : {"--folder ПАПКА", "--scale ЧИСЛО", "-h, --help", "-v, --version"})
            QVERIFY2(shown.out.contains(QString::fromUtf8(option)), option);
        QVERIFY(shown.err.isEmpty());
    }
    const Run version = run({QStringLiteral("--version")}, home);
    QCOMPARE(version.status, 0);
    // The version line is the whole output, the build's version and a newline.
    QCOMPARE(version.out, QStringLiteral("Zorvan %1\n").arg(QStringLiteral(ZORVAN_VERSION)));
}

void CommandLineTest::mistakesAreRefused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message"); // all that goes to standard error
    // Every refusal below ends with this hint except the scale range, whose message ends after its
    // example.
    const QString help = QStringLiteral("\nСправка: zorvan --help\n");
    QTest::newRow("unknown option") << QStringList{"--colour"}
                                    << "zorvan: неизвестный параметр «colour»." + help;
    QTest::newRow("a word that is no option")
        << QStringList{"класс"} << "zorvan: лишний параметр «класс»." + help;
    QTest::newRow("--folder without its folder")
        << QStringList{"--folder"} << "zorvan: после --folder нужно указать папку." + help;
    QTest::newRow("--scale without its number")
        << QStringList{"--folder", "/tmp", "--scale"} << "zorvan: после --scale нужно указать число." + help;
    QTest::newRow("--folder= with nothing after it")
        << QStringList{"--folder="} << "zorvan: после --folder нужно указать папку." + help;
    QTest::newRow("--folder with an empty word")
        << QStringList{"--folder", ""} << "zorvan: после --folder нужно указать папку." + help;
    QTest::newRow("--scale= with nothing after it")
        << QStringList{"--scale="} << "zorvan: после --scale нужно указать число." + help;
    QTest::newRow("--folder twice") << QStringList{"--folder", "/tmp", "--folder=/srv"}
                                    << "zorvan: параметр --folder указан больше одного раза." + help;
    QTest::newRow("--scale twice") << QStringList{"--scale", "2", "--scale", "2"}
                                   << "zorvan: параметр --scale указан больше одного раза." + help;
    QTest::newRow("--help with a value")
        << QStringList{"--help=x"} << "zorvan: у параметра --help не бывает значения." + help;
    QTest::newRow("--version with a value") << QStringList{"--folder", "/tmp", "--version=1"}
                                            << "zorvan: у параметра --version не бывает значения." + help;
    QTest::newRow("-v with a value") << QStringList{"-v=1"}
                                     << "zorvan: у параметра --version не бывает значения." + help;
    // A scale is accepted only from 1 to 4, so 5 is refused with the range named.
    QTest::newRow("a scale out of range")
        << QStringList{"--scale", "5"}
        << "zorvan: масштаб «5» (параметр --scale) не подходит: нужно число от 1 до 4, например 1.5 или 2.\n";
}

void CommandLineTest::mistakesAreRefused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QTemporaryDir home;
    const Run refused = run(arguments, home);
    // A refusal exits with status 2 and writes only to standard error.
    QCOMPARE(refused.status, 2);
    QVERIFY(refused.out.isEmpty());
    QCOMPARE(refused.err, message);
}

void CommandLineTest::aScaleTooLargeForTheScreenIsBroughtDown()
{
    // The virtual screen is 800 × 800: at 4 the windows would stand far off
    // it; the largest scale at which they fit is 1.8.
    QTemporaryDir home;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform needs no display. HOME and the XDG folders point into the temporary
    // folder, so the user's own settings are neither read nor written.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), home.filePath(QStringLiteral("etc")));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ZORVAN_PROGRAM),
                  {QStringLiteral("--scale"), QStringLiteral("4"), QStringLiteral("--folder"), home.path()});
    process.setReadChannel(QProcess::StandardError);
    QString told;
    // Reads standard error line by line until a "zorvan: " line arrives, or until 30 s pass with
    // nothing to read.
    while (told.isEmpty() && process.waitForReadyRead(30000)) {
        while (process.canReadLine()) {
            const QString line = QString::fromUtf8(process.readLine());
            if (line.startsWith(u"zorvan: "))
                told = line;
        }
    }
    // The program goes on with its windows at that scale.
    QCOMPARE(process.state(), QProcess::Running);
    process.kill();
    process.waitForFinished();
    QCOMPARE(told,
             QStringLiteral("zorvan: в масштабе 4 окна не помещаются на экране 800 × 800; "
                            "взят наибольший масштаб, при котором помещаются: 1.8.\n"));
}

void CommandLineTest::language_data()
{
    // Each row gives a locale, a settings line and the first help line and the error message
    // expected from them.
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QByteArray>("setting"); // the Language line of Zorvan.conf
    QTest::addColumn<QString>("usage");
    QTest::addColumn<QString>("mistake");
    const QString russianUsage = QStringLiteral("Использование: zorvan [параметры]\n");
    const QString englishUsage = QStringLiteral("Usage: zorvan [options]\n");
    const QString russianMistake = QStringLiteral(
        "zorvan: неизвестный параметр «colour».\nСправка: zorvan --help\n");
    const QString englishMistake = QStringLiteral("zorvan: unknown option “colour”.\nHelp: zorvan --help\n");
    // C and German fall back to Russian and an English locale gives English. A Language setting
    // overrides the locale either way.
    QTest::newRow("C") << "C" << QByteArray() << russianUsage << russianMistake;
    QTest::newRow("Russian") << "ru_RU.UTF-8" << QByteArray() << russianUsage << russianMistake;
    QTest::newRow("English") << "en_US.UTF-8" << QByteArray() << englishUsage << englishMistake;
    QTest::newRow("German") << "de_DE.UTF-8" << QByteArray() << russianUsage << russianMistake;
    QTest::newRow("English by the setting")
        << "ru_RU.UTF-8" << QByteArray("Language=en\n") << englishUsage << englishMistake;
    QTest::newRow("Russian by the setting")
        << "en_US.UTF-8" << QByteArray("Language=ru\n") << russianUsage << russianMistake;
}

void CommandLineTest::language()
{
    QFETCH(QString, lang);
    QFETCH(QByteArray, setting);
    QTemporaryDir home;
    // The settings file goes under config/Zorvan in the home folder. An empty setting leaves only
    // the [General] header, so the locale alone decides.
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("config/Zorvan")));
    QFile conf(home.filePath(QStringLiteral("config/Zorvan/Zorvan.conf")));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    conf.write("[General]\n" + setting);
    conf.close();

    const Run help = run({QStringLiteral("--help")}, home, lang);
    QCOMPARE(help.status, 0);
    QFETCH(QString, usage);
    QVERIFY2(help.out.startsWith(usage), qPrintable(help.out));
    const Run mistake = run({QStringLiteral("--colour")}, home, lang);
    QCOMPARE(mistake.status, 2);
    // The refusal's wording must follow the same language as the help.
    QTEST(mistake.err, "mistake");
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
