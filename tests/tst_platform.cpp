// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The production side of the environment: the journal's date, the
// generator, and the program's folder whatever bytes its name holds.

#include "files/pupillist.h"
#include "platform/environment.h"
#include "platform/programfolder.h"

#include <QDir>
#include <QFile>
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
    const files::PupilListRead read = files::readPupilList(folder->path);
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

QTEST_GUILESS_MAIN(PlatformTest)
#include "tst_platform.moc"
