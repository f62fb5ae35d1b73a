// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// zorvan-journal run as a script runs it: --csv and --pdf on fixture
// folders, with a damaged record, an unreadable folder and journal, and
// no display at all.

#include "support/journalfixtures.h"
#include "support/programrun.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace zorvan::testing;

namespace {

using Run = ProgramRun;

// zorvan-journal with the given arguments, its settings and data folders in
// `home`, and no display unless `display`; in the locale `lang` when one is
// given.
Run run(const QStringList &arguments, const QString &home, bool display = false,
        const QString &lang = QString())
{
    // Passes the program path fixed at build time by ZORVAN_JOURNAL_PROGRAM and forwards
    // everything else unchanged, so every test starts the same built program as a child process
    // and then checks its exit status, its output streams and the files it writes.
    return runProgram(QStringLiteral(ZORVAN_JOURNAL_PROGRAM), arguments, home, display, lang);
}

// Gives the path of a poppler helper set at build time; an empty path stops the whole run with
// qFatal naming the package, rather than letting QProcess fail to start and the page checks fail
// later with -1 or empty text.
QString tool(const char *path, const char *name)
{
    if (QByteArray(path).isEmpty())
        qFatal("%s is missing: install poppler-utils", name);
    return QString::fromUtf8(path);
}

// Reads the page count from pdfinfo's report by taking the first "Pages:" line and its digits,
// e.g. "Pages: 10" gives 10; without such a line, as when the file is not a PDF, it returns -1,
// which no expected count equals.
int pdfPages(const QString &pdf)
{
    QProcess info;
    info.start(tool(ZORVAN_PDFINFO, "pdfinfo"), {pdf});
    info.waitForFinished();
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                              .match(QString::fromUtf8(info.readAllStandardOutput()));
    return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

// Extracts a single page by giving pdftotext the same first (-f) and last (-l) page, with "-"
// sending the text to standard output instead of a file.
QString pdfPageText(const QString &pdf, int page)
{
    QProcess text;
    text.start(tool(ZORVAN_PDFTOTEXT, "pdftotext"),
               {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page), pdf,
                QStringLiteral("-")});
    text.waitForFinished();
    // simplified() turns every run of spaces and line breaks into one space, so text the PDF lays
    // out over several lines or cells, such as a problem and its time in the fluency grid, can be
    // matched as one phrase.
    return QString::fromUtf8(text.readAllStandardOutput()).simplified();
}

// The fixture folders are only read where they are; a test that must change a class folder copies
// a fixture under m_home instead.
const QString folderA = fixtureFolder("class-a");
const QString folderB = fixtureFolder("class-b");
const QString damageLine = QStringLiteral(
    "zorvan-journal: Журнал «%1/СтатистикаТУ.txt», строки 9–10: в строке с ошибками не столько примеров, "
    "сколько ошибок в записи.");

} // namespace

// Each slot starts the program anew with its settings and data home inside m_home, then checks the
// exit status, the printed lines and the written files; data-driven slots take their cases from
// the matching _data slot.
class JournalCliTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_home;

private Q_SLOTS:
    void init();
    void csvOfTwoFolders();
    void csvOfAPeriod();
    void csvOfComputerFolders();
    void aFolderNamedTwiceIsReadOnce();
    void factsCsvOfTwoFolders();
    void factsCsvThreshold_data();
    void factsCsvThreshold();
    void pdfPages();
    void unreadable_data();
    void unreadable();
    void journalsAreNeverWritten_data();
    void journalsAreNeverWritten();
    void commandLineMistakes_data();
    void commandLineMistakes();
    void classFolderByDefault();
    void inEnglish();
};

void JournalCliTest::init()
{
    // Replacing the pointer destroys the previous QTemporaryDir, which removes its folder with
    // everything a test wrote there, so no output or copied fixture carries over to the next test.
    m_home = std::make_unique<QTemporaryDir>();
}

void JournalCliTest::csvOfTwoFolders()
{
    const QString csv = m_home->filePath(QStringLiteral("тесты.csv"));
    // Both fixture folders are read in the order given, and the output goes into the temporary
    // home, so nothing is written beside the fixtures.
    const Run result = run({QStringLiteral("--csv"), csv, folderA, folderB}, m_home->path());
    QCOMPARE(result.status, 0); // damage inside a journal is named, not fatal
    // Splitting stderr into lines and looking for a whole line demands the exact message, not just
    // some text that contains it.
    QVERIFY2(result.err.split(u'\n').contains(damageLine.arg(folderA)), qPrintable(result.err));
    // The expected export: a UTF-8 byte order mark, fields separated by ';', CRLF after every
    // line, class-a's six tests before class-b's one and each row ending with its folder. A test
    // without errors leaves the problems cell empty, cells that begin with '+' or '=' get a
    // leading apostrophe, and the name containing ';' is also put in quotes.
    const QByteArray expected =
        QStringLiteral(
            "\uFEFFДата;Ученик;Упражнение;Ошибок;Результативность, %;Время;Оценка;Ошибки в примерах;Папка\r\n"
            "12.03.2008;Маша;Таблица умножения;3;90;0:04:07;3;2 x 3, 7 x 8, 9 x 6;%1\r\n"
            "13.03.2008;Петя;Таблица умножения;1;96;0:03:15;4;7 x 8;%1\r\n"
            "14.03.2008;Маша;Таблица умножения;0;100;0:02:50;5;;%1\r\n"
            "15.03.2008;Петя;Таблица деления;2;93;0:05:02;4;56 : 8, 12 : 3;%1\r\n"
            "16.03.2008;Маша;Сложение и вычитание;1;96;0:03:00;4;'+7 - 4;%1\r\n"
            "вчера;Петя;Сложение и вычитание;0;100;0:01:59;5;;%1\r\n"
            "17.03.2008;\"'=СУММ(1;2)\";Таблица умножения;6;80;0:06:30;2;7 x 8, 7 x 8, 8 x 7, 9 x 6, 6 x 9, "
            "2 x 3;%2\r\n")
            .arg(folderA, folderB)
            .toUtf8();
    // Comparing bytes checks the byte order mark, the line ends and the encoding along with the
    // text.
    QCOMPARE(readAll(csv), expected);
}

void JournalCliTest::csvOfAPeriod()
{
    const QString csv = m_home->filePath(QStringLiteral("март.csv"));
    // The period from 14.03 to 16.03 keeps the tests of the 14th, 15th and 16th, so both ends of
    // the period are included.
    const Run result = run({QStringLiteral("--from"), QStringLiteral("14.03.2008"), QStringLiteral("--to"),
                            QStringLiteral("16.03.2008"), QStringLiteral("--csv"), csv, folderA},
                           m_home->path());
    QCOMPARE(result.status, 0);
    const QList<QByteArray> lines = readAll(csv).split('\n');
    QCOMPARE(lines.size(), 5); // heading, three tests, and the empty rest after the last line end
    QVERIFY(lines.at(1).startsWith("14.03.2008;"));
    QVERIFY(lines.at(3).startsWith("16.03.2008;")); // the undated test is left out of a period
    // ... and said to be.
    const QString undated = QStringLiteral(
                                "zorvan-journal: Журнал «%1/СтатистикаСВ.txt», строка 5: дата «вчера» "
                                "не прочитана: такие тесты видны только за всё время.")
                                .arg(folderA);
    QVERIFY2(result.err.split(u'\n').contains(undated), qPrintable(result.err));
}

void JournalCliTest::csvOfComputerFolders()
{
    // The class folder alone: its journals at the root and in each computer
    // folder, every record with the folder it came from.
    const QString folder = m_home->filePath(QStringLiteral("класс"));
    // pc-12-3f9a1c gets class-a with its six tests and its damaged record, while pc-13-000000 and
    // the root each get class-b with one test: 1 + 6 + 1 = 8 rows under the heading.
    const QString computer = folder + QStringLiteral("/pc-12-3f9a1c");
    copyFixture("class-b", folder);
    copyFixture("class-a", computer);
    copyFixture("class-b", folder + QStringLiteral("/pc-13-000000"));
    const QString csv = m_home->filePath(QStringLiteral("тесты.csv"));
    const Run result = run({QStringLiteral("--csv"), csv, folder}, m_home->path());
    QCOMPARE(result.status, 0);
    // The damage is reported under the computer folder's path, so the journals there are read
    // where they lie.
    QVERIFY2(result.err.split(u'\n').contains(damageLine.arg(computer)), qPrintable(result.err));
    const QString written = QString::fromUtf8(readAll(csv));
    QCOMPARE(written.count(QStringLiteral("\r\n")), 1 + 8);
    QCOMPARE(written.count(u';' + computer + QStringLiteral("\r\n")), 6);
    QCOMPARE(written.count(u';' + folder + QStringLiteral("/pc-13-000000\r\n")), 1);
    // Counting ';' + path + CRLF matches only rows whose last cell is exactly that folder, so the
    // root's own row is not mixed up with the computer folders' rows, which name a longer path.
    QCOMPARE(written.count(u';' + folder + QStringLiteral("\r\n")), 1);
}

void JournalCliTest::aFolderNamedTwiceIsReadOnce()
{
    const QString link = m_home->filePath(QStringLiteral("ссылка"));
    // QFile::link makes a symbolic link, and together with the trailing slash on the third name
    // the program gets three spellings of one folder.
    QVERIFY(QFile::link(folderA, link));
    const QString csv = m_home->filePath(QStringLiteral("тесты.csv"));
    const Run result = run({QStringLiteral("--csv"), csv, folderA, link, folderA + u'/'}, m_home->path());
    QCOMPARE(result.status, 0);
    QCOMPARE(readAll(csv).count("\r\n"), 1 + 6); // the heading and each test of the folder once
    // The damage message appearing once shows that the damaged journal itself was read once, not
    // merely that duplicate rows were dropped.
    QCOMPARE(result.err.count(QStringLiteral("строки 9–10")), 1);
}

// Each pupil's facts from the answer logs of two folders, read together:
// Маша's 7 × 8 answered right twice in one folder and wrong last in the
// other; a training answer, which names nobody, gives no row.
void JournalCliTest::factsCsvOfTwoFolders()
{
    // A line cut off in the second log.
    const QString folder = m_home->filePath(QStringLiteral("класс"));
    // Works on a copy of class-b so the shared fixture stays whole for the other tests.
    copyFixture("class-b", folder);
    QFile log(folder + QStringLiteral("/Ответы.csv"));
    QVERIFY(log.open(QIODevice::Append));
    // The appended line has only four fields where the log needs 15, so it is reported as one
    // damaged line of that log while the rest of the log is still used.
    QVERIFY(log.write("17.03.2008;09:10:09;pc-2;\r\n") > 0);
    log.close();
    const QString csv = m_home->filePath(QStringLiteral("примеры.csv"));
    // class-a and the damaged copy are read together, so the rows below merge answers from both
    // logs.
    const Run result = run({QStringLiteral("--facts-csv"), csv, folderA, folder}, m_home->path());
    QCOMPARE(result.status, 0); // damage inside a log is named, not fatal
    QVERIFY2(result.err.split(u'\n').contains(
                 QStringLiteral("zorvan-journal: Файл ответов «%1/Ответы.csv», строка 4: %2.")
                     .arg(folder, QStringLiteral("в строке не 15 полей, разделённых «;»"))),
             qPrintable(result.err));
    // One row per pupil, exercise and problem: answers given, how many were right, the median time
    // to Enter in milliseconds and a status. Маша's 7 x 8, with 3 answers and 2 right, is the only
    // "ошибается"; the formula-like name is guarded with an apostrophe and quotes, as in the tests
    // export.
    const QByteArray expected =
        QStringLiteral("\uFEFFУченик;Упражнение;Пример;Ответов;Верно;Медиана до Enter, мс;Статус\r\n"
                       "\"'=СУММ(1;2)\";Таблица умножения;9 x 6;1;1;1250;не наизусть\r\n"
                       "Маша;Таблица умножения;2 x 3;2;1;4100;не наизусть\r\n"
                       "Маша;Таблица умножения;7 x 8;3;2;2550;ошибается\r\n"
                       "Маша;Сложение и вычитание;'+7 - 4;1;1;3100;не наизусть\r\n"
                       "Петя;Таблица деления;56 : 8;2;2;7000;не наизусть\r\n")
            .toUtf8();
    QCOMPARE(readAll(csv), expected);
}

// The threshold and the period decide which answers count and what is quick.
void JournalCliTest::factsCsvThreshold_data()
{
    // The options are placed before --facts-csv in each run.
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("rows"); // without the heading
    // At 10 s, Петя's 56 : 8, with a median of 7000 ms, becomes "наизусть"; every other row is the
    // same as at the default threshold.
    QTest::newRow("10 s: Петя's 6.5 and 7 s are quick")
        << QStringList{"--threshold", "10"}
        << QStringList{"\"'=СУММ(1;2)\";Таблица умножения;9 x 6;1;1;1250;не наизусть",
                       "Маша;Таблица умножения;2 x 3;2;1;4100;не наизусть",
                       "Маша;Таблица умножения;7 x 8;3;2;2550;ошибается",
                       "Маша;Сложение и вычитание;'+7 - 4;1;1;3100;не наизусть",
                       "Петя;Таблица деления;56 : 8;2;2;7000;наизусть"};
    // From 12.03 to 14.03 with a 3 s threshold, Маша's 7 x 8 keeps 2 answers, both right, with a
    // median of 2550 ms under 3000, so it is "наизусть"; the row for =СУММ(1;2) and the third 7 x
    // 8 answer fall outside the period.
    QTest::newRow("a period before the wrong answer")
        << QStringList{"--from", "12.03.2008", "--to", "14.03.2008", "--threshold", "3"}
        << QStringList{"Маша;Таблица умножения;2 x 3;2;1;4100;не наизусть",
                       "Маша;Таблица умножения;7 x 8;2;2;2550;наизусть",
                       "Петя;Таблица деления;56 : 8;2;2;7000;не наизусть"};
}

void JournalCliTest::factsCsvThreshold()
{
    QFETCH(QStringList, options);
    QFETCH(QStringList, rows);
    const QString csv = m_home->filePath(QStringLiteral("примеры.csv"));
    const Run result = run(options + QStringList{QStringLiteral("--facts-csv"), csv, folderA, folderB},
                           m_home->path());
    QCOMPARE(result.status, 0);
    // Splitting on CRLF leaves an empty last piece when the file ends with a line end; takeLast
    // checks for that piece, and removeFirst drops the heading before the rows are compared in
    // order.
    QStringList lines = QString::fromUtf8(readAll(csv)).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.takeLast(), QString()); // after the last line end
    lines.removeFirst();
    QCOMPARE(lines, rows);
}

void JournalCliTest::pdfPages()
{
    const QString pdf = m_home->filePath(QStringLiteral("отчёт.pdf"));
    const Run result = run({QStringLiteral("--pdf"), pdf, folderA, folderB}, m_home->path());
    QCOMPARE(result.status, 0);
    QVERIFY2(result.err.contains(damageLine.arg(folderA)), qPrintable(result.err));
    // Every PDF file begins with the "%PDF" header.
    QVERIFY(readAll(pdf).startsWith("%PDF"));
    // The class table, the facts of each exercise, a page a pupil.
    const QStringList titles{
        QStringLiteral("Таблица класса"),
        QStringLiteral("Ошибки в примерах: Таблица умножения"),
        QStringLiteral("Ошибки в примерах: Таблица деления"),
        QStringLiteral("Ошибки в примерах: Сложение и вычитание"),
        QStringLiteral("Беглость: Таблица умножения"),
        QStringLiteral("Беглость: Таблица деления"),
        QStringLiteral("Беглость: Сложение и вычитание"),
        QStringLiteral("Ученик: =СУММ(1;2)"),
        QStringLiteral("Ученик: Маша"),
        QStringLiteral("Ученик: Петя"),
    };
    // The call is qualified with :: because inside this slot the bare name pdfPages would mean the
    // slot itself; ten titles mean ten pages, one title on each.
    QCOMPARE(::pdfPages(pdf), int(titles.size()));
    // Pages count from 1 and titles from 0, so page N must carry titles[N-1] along with the folder
    // and period lines and "Стр. N из 10".
    for (int page = 1; page <= titles.size(); ++page) {
        const QString text = pdfPageText(pdf, page);
        QVERIFY2(text.contains(titles.at(page - 1)), qPrintable(text));
        // Every page says whose journals and which period.
        QVERIFY2(text.contains(QStringLiteral("Папки класса:")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Период: за всё время")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Стр. %1 из %2").arg(page).arg(titles.size())),
                 qPrintable(text));
    }
    const QString classTable = pdfPageText(pdf, 1);
    // The class table shows the pupil name without the CSV's apostrophe, a number with a decimal
    // comma, the undated test's "вчера" and class-b's test date.
    for (const QString &cell : {QStringLiteral("=СУММ(1;2)"), QStringLiteral("4,3"), QStringLiteral("вчера"),
                                QStringLiteral("17.03.2008")})
        QVERIFY2(classTable.contains(cell), qPrintable(cell));
    // Page 4 is the errors page for addition and subtraction; it shows the problem without the
    // apostrophe the CSV adds, with Маша marked "(1)".
    const QString sums = pdfPageText(pdf, 4);
    QVERIFY2(sums.contains(QStringLiteral("+7 - 4")) && sums.contains(QStringLiteral("Маша (1)")),
             qPrintable(sums));
    // Division's tests are covered by the log, multiplication's are not (the
    // log begins after the first of them): errors per answers, per 10 tests.
    const QString divisionFacts = pdfPageText(pdf, 3);
    QVERIFY2(divisionFacts.contains(QStringLiteral("1 из 2 (1 уч.)")), qPrintable(divisionFacts));
    // pdfPageText runs a second time only to print the page when the check fails.
    QVERIFY2(pdfPageText(pdf, 2).contains(QStringLiteral("на 10 тестов")), qPrintable(pdfPageText(pdf, 2)));
    // The fluency from the answer logs: the grid, and each pupil's line.
    const QString division = pdfPageText(pdf, 6);
    // Page 6, division fluency, shows Петя's 7000 ms median from the answer log as 7,0 seconds
    // next to its problem.
    QVERIFY2(division.contains(QStringLiteral("56 : 8 7,0 с")), qPrintable(division));
    const QString petya = pdfPageText(pdf, 10);
    // Page 10 is Петя's own page; at the default threshold his 56 : 8 is not known by heart,
    // matching "не наизусть" in the facts export, so the count is 0.
    QVERIFY2(petya.contains(QStringLiteral("Таблица деления — наизусть 0 из 72.")), qPrintable(petya));
}

void JournalCliTest::unreadable_data()
{
    // fault picks how unreadable() breaks the setup, and message is the expected stderr line with
    // %1 standing for the class folder.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing folder") << "missing folder"
                                    << "zorvan-journal: Папка «%1» не найдена.";
    QTest::newRow("journal is a folder") << "journal folder"
                                         << "zorvan-journal: Не удалось открыть журнал "
                                            "«%1/СтатистикаТД.txt»: под этим именем находится папка, а "
                                            "не файл.";
    // The output path lies in a folder "нет" that is never created.
    QTest::newRow("output folder missing")
        << "output"
        << "zorvan-journal: Не удалось сохранить файл «%1/нет/тесты.csv»: папка не найдена.";
    QTest::newRow("output a link to nothing")
        << "dangling link"
        << "zorvan-journal: Не удалось сохранить файл «%1/тесты.csv»: это "
           "символическая ссылка на «%1/нет/тесты.csv», а такого файла нет.";
}

void JournalCliTest::unreadable()
{
    QFETCH(QString, fault);
    QFETCH(QString, message);
    const QString folder = m_home->filePath(QStringLiteral("класс"));
    QString csv = m_home->filePath(QStringLiteral("тесты.csv"));
    // Every case except the missing folder copies class-b, so the class folder exists and holds
    // one readable test.
    if (fault != u"missing folder")
        copyFixture("class-b", folder);
    if (fault == u"journal folder")
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/СтатистикаТД.txt")));
    if (fault == u"output")
        csv = folder + QStringLiteral("/нет/тесты.csv");
    if (fault == u"dangling link") {
        csv = folder + QStringLiteral("/тесты.csv");
        // The link points into the never-created folder "нет", so it leads nowhere.
        QVERIFY(QFile::link(folder + QStringLiteral("/нет/тесты.csv"), csv));
    }
    // folderA is always read beside the faulty folder, and the run must end with status 1.
    const Run result = run({QStringLiteral("--csv"), csv, folderA, folder}, m_home->path());
    QCOMPARE(result.status, 1);
    QVERIFY2(result.err.split(u'\n').contains(message.arg(folder)), qPrintable(result.err));
    // When the output itself cannot be saved, there is no file to count.
    if (fault == u"output" || fault == u"dangling link")
        return;
    // What could be read is written all the same.
    const QByteArray written = readAll(csv);
    // The heading plus folderA's 6 tests gives 7; in the journal-folder case class-b's one
    // readable test adds one more, for 8.
    QCOMPARE(written.count("\r\n"), fault == u"missing folder" ? 7 : 8);
}

void JournalCliTest::journalsAreNeverWritten_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("target");  // in the class folder
    QTest::addColumn<QString>("journal"); // what it names there
    QTest::addColumn<QString>("link");    // how the target names it: "symbolic", "hard" or ""
    QTest::addColumn<QString>("reason");
    // The same reason is expected for every journal target.
    const QString journal = QStringLiteral("это журнал учеников, программа его только читает");
    QTest::newRow("csv over a journal") << "--csv"
                                        << "СтатистикаТУ.txt"
                                        << "СтатистикаТУ.txt"
                                        << "" << journal;
    QTest::newRow("pdf over a journal") << "--pdf"
                                        << "СтатистикаТД.txt"
                                        << "СтатистикаТД.txt"
                                        << "" << journal;
    // тесты.csv is made a symbolic link to the journal, so only following the link shows where the
    // write would land.
    QTest::newRow("csv through a link") << "--csv"
                                        << "тесты.csv"
                                        << "СтатистикаТУ.txt"
                                        << "symbolic" << journal;
    // If the fixtures have no lock file, journalsAreNeverWritten creates one with the text "lock"
    // so there are bytes to protect.
    QTest::newRow("pdf over a lock") << "--pdf"
                                     << "СтатистикаСВ.txt.lock"
                                     << "СтатистикаСВ.txt.lock"
                                     << ""
                                     << "это файл блокировки журнала учеников, его нельзя заменять";
    // A file server that ignores case (SMB) opens the journal under either name.
    QTest::newRow("csv over a journal in small letters") << "--csv"
                                                         << "статистикату.txt"
                                                         << "СтатистикаТУ.txt"
                                                         << "" << journal;
    QTest::newRow("pdf over a lock in capitals")
        << "--pdf"
        << "СТАТИСТИКАСВ.TXT.LOCK"
        << "СтатистикаСВ.txt.lock"
        << ""
        << "это файл блокировки журнала учеников, его нельзя заменять";
    // The hard link's name shares nothing with the journal's, yet writing to it would change the
    // journal's data.
    QTest::newRow("csv over a hard link") << "--csv"
                                          << "тесты.csv"
                                          << "СтатистикаТД.txt"
                                          << "hard" << journal;
    // The hard link reaches a journal inside the computer folder pc-12-3f9a1c, so journals below
    // the class folder's root are guarded too.
    QTest::newRow("pdf over a computer's journal") << "--pdf"
                                                   << "отчёт.pdf"
                                                   << "pc-12-3f9a1c/СтатистикаТУ.txt"
                                                   << "hard" << journal;
}

void JournalCliTest::journalsAreNeverWritten()
{
    QFETCH(QString, option);
    QFETCH(QString, target);
    QFETCH(QString, journal);
    QFETCH(QString, link);
    QFETCH(QString, reason);
    const QString folder = m_home->filePath(QStringLiteral("класс"));
    // class-a goes at the root and class-b in a computer folder, the layout that class folders are
    // read in.
    copyFixture("class-a", folder);
    copyFixture("class-b", folder + QStringLiteral("/pc-12-3f9a1c"));
    const QString journalPath = folder + u'/' + journal;
    const QString targetPath = folder + u'/' + target;
    // A target missing from the fixtures, such as a lock file, is created so there are bytes to
    // compare.
    if (!QFileInfo::exists(journalPath))
        QVERIFY(writeAll(journalPath, "lock"));
    if (link == u"symbolic")
        QVERIFY(QFile::link(journalPath, targetPath));
    if (link == u"hard")
        QCOMPARE(
            ::link(QFile::encodeName(journalPath).constData(), QFile::encodeName(targetPath).constData()), 0);
    const QByteArray before = readAll(journalPath);
    // The class folder is both read and holds the destination, so the program must refuse to
    // write, end with status 1 and print the message below.
    const Run result = run({option, targetPath, folder}, m_home->path());
    QCOMPARE(result.status, 1);
    const QString message =
        QStringLiteral("zorvan-journal: Не удалось сохранить файл «%1»: %2.").arg(targetPath, reason);
    QVERIFY2(result.err.split(u'\n').contains(message), qPrintable(result.err));
    // The journal's bytes must match those read before the run.
    QCOMPARE(readAll(journalPath), before);
}

void JournalCliTest::commandLineMistakes_data()
{
    // status is the expected exit code, 0 for help and version and 2 for any misuse; output is one
    // whole line, expected on stdout when status is 0 and on stderr otherwise.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");
    QTest::newRow("help") << QStringList{"--help"} << 0
                          << "Использование: zorvan-journal [параметры] [ПАПКА…]";
    QTest::newRow("version") << QStringList{"-v"} << 0 << "Журнал Zorvan 1.0";
    // An unknown option is named without its dashes.
    QTest::newRow("unknown option") << QStringList{"--csvv", "x"} << 2
                                    << "zorvan-journal: неизвестный параметр «csvv».";
    QTest::newRow("no file after --csv")
        << QStringList{"--csv"} << 2 << "zorvan-journal: после --csv нужно указать файл.";
    QTest::newRow("no date after --to")
        << QStringList{"--csv", "x.csv", "--to"} << 2 << "zorvan-journal: после --to нужно указать дату.";
    // A script's variable left empty must not open the window instead.
    QTest::newRow("empty --pdf=") << QStringList{"--pdf="} << 2
                                  << "zorvan-journal: после --pdf нужно указать файл.";
    QTest::newRow("empty --folder") << QStringList{"--folder", "", "--csv", "x.csv"} << 2
                                    << "zorvan-journal: после --folder нужно указать папку.";
    QTest::newRow("value after --help")
        << QStringList{"--help=x"} << 2 << "zorvan-journal: у параметра --help не бывает значения.";
    // The short -v is named by its long form in the message.
    QTest::newRow("value after -v") << QStringList{"-v=1"} << 2
                                    << "zorvan-journal: у параметра --version не бывает значения.";
    QTest::newRow("not a date") << QStringList{"--from", "2008-03-12", "--csv", "x.csv"} << 2
                                << "zorvan-journal: «2008-03-12» — не дата вида ДД.ММ.ГГГГ.";
    QTest::newRow("--csv twice") << QStringList{"--csv", "a.csv", "--csv", "b.csv"} << 2
                                 << "zorvan-journal: параметр --csv указан больше одного раза.";
    QTest::newRow("--pdf twice") << QStringList{"--pdf=a.pdf", "--pdf=a.pdf"} << 2
                                 << "zorvan-journal: параметр --pdf указан больше одного раза.";
    QTest::newRow("--folder twice") << QStringList{"--folder", "a", "--csv", "x.csv", "--folder", "b"} << 2
                                    << "zorvan-journal: параметр --folder указан больше одного раза.";
    // A --from later than --to is refused, and both dates are quoted as they were written.
    QTest::newRow("--from after --to")
        << QStringList{"--csv", "x.csv", "--from", "12.03.2008", "--to", "11.03.2008"} << 2
        << "zorvan-journal: дата --from (12.03.2008) позже даты --to (11.03.2008).";
    QTest::newRow("period without output")
        << QStringList{"--from", "12.03.2008"} << 2
        << "zorvan-journal: --from и --to нужны только вместе с --csv, --facts-csv или --pdf.";
    QTest::newRow("help names --facts-csv")
        << QStringList{"--help"} << 0
        << "  --threshold СЕК  порог «наизусть» для --facts-csv и --pdf: 3, 6 или 10 секунд";
    // Only 3, 6 or 10 seconds are accepted, so 4 and the comma number 3,5 are both refused with
    // the value quoted.
    QTest::newRow("threshold not offered") << QStringList{"--facts-csv", "x.csv", "--threshold", "4"} << 2
                                           << "zorvan-journal: «4» — не порог: можно 3, 6 или 10 секунд.";
    QTest::newRow("threshold not a number") << QStringList{"--facts-csv", "x.csv", "--threshold=3,5"} << 2
                                            << "zorvan-journal: «3,5» — не порог: можно 3, 6 или 10 секунд.";
    QTest::newRow("threshold without --facts-csv")
        << QStringList{"--csv", "x.csv", "--threshold", "6"} << 2
        << "zorvan-journal: --threshold нужен только вместе с --facts-csv или --pdf.";
    QTest::newRow("no seconds after --threshold")
        << QStringList{"--facts-csv", "x.csv", "--threshold"} << 2
        << "zorvan-journal: после --threshold нужно указать число секунд.";
}

void JournalCliTest::commandLineMistakes()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, output);
    const Run result = run(arguments, m_home->path());
    QCOMPARE(result.status, status);
    const QString shown = status == 0 ? result.out : result.err;
    QVERIFY2(shown.split(u'\n').contains(output), qPrintable(shown));
}

void JournalCliTest::classFolderByDefault()
{
    // Without folders, the class folder: here the one --folder names.
    const QString folder = m_home->filePath(QStringLiteral("класс"));
    copyFixture("class-b", folder);
    const QString csv = m_home->filePath(QStringLiteral("тесты.csv"));
    const Run result = run({QStringLiteral("--folder"), folder, QStringLiteral("--csv"), csv},
                           m_home->path());
    QCOMPARE(result.status, 0);
    // The heading plus class-b's one test show that the folder named by --folder was read even
    // though no folder was given.
    QCOMPARE(readAll(csv).count("\r\n"), 2);
    const Run missing = run(
        {QStringLiteral("--folder"), m_home->filePath(QStringLiteral("нет")), QStringLiteral("--csv"), csv},
        m_home->path());
    // A --folder that does not exist ends with status 1, and the message names the option.
    QCOMPARE(missing.status, 1);
    QVERIFY2(missing.err.contains(QStringLiteral("параметр --folder")), qPrintable(missing.err));
}

// Under an English locale the help and the exports' column names are in
// English, and the journals are read as they are in Russian.
void JournalCliTest::inEnglish()
{
    const QString english = QStringLiteral("en_US.UTF-8");
    // false keeps the display off, and the last argument sets the locale.
    const Run help = run({QStringLiteral("--help")}, m_home->path(), false, english);
    QCOMPARE(help.status, 0);
    QVERIFY2(help.out.startsWith(QStringLiteral("Usage: zorvan-journal [options] [FOLDER…]\n")),
             qPrintable(help.out));

    const QString csv = m_home->filePath(QStringLiteral("tests.csv"));
    const Run result = run({QStringLiteral("--csv"), csv, folderA}, m_home->path(), false, english);
    QCOMPARE(result.status, 0);
    // value() returns an empty string for a missing line, so a short file fails the comparison
    // instead of asserting.
    const QStringList lines = QString::fromUtf8(readAll(csv)).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.value(0),
             QStringLiteral("Date;Pupil;Exercise;Errors;Score, %;Time;Grade;Errors in problems;Folder"));
    // Pupil names, dates and the folder stay as they are in the journals; only the heading and the
    // exercise name are in English.
    QCOMPARE(lines.value(1),
             QStringLiteral("12.03.2008;Маша;Multiplication table;3;90;0:04:07;3;2 x 3, 7 x 8, 9 x 6;%1")
                 .arg(folderA));
}

// QTEST_GUILESS_MAIN gives the test a QCoreApplication with no GUI, and run() starts the program
// without a display unless asked.
QTEST_GUILESS_MAIN(JournalCliTest)
#include "tst_journalcli.moc"
