// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's program below its widgets: folders read and merged, the
// aggregations behind every view, CSV, the practice sheet, and the tests
// table with its sorting and filters.

#include "problems/fact.h"
#include "records/csv.h"
#include "records/facts.h"
#include "records/practicesheet.h"
#include "records/summaries.h"
#include "records/testsmodel.h"
#include "support/journalfixtures.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

using namespace zorvan;
using namespace zorvan::records;
using namespace zorvan::testing;

namespace {

// Messages name files as the system writes their paths; the expectations
// below write them with slashes.
QStringList slashed(const QStringList &lines)
{
    // Builds a new list instead of editing in place. On Windows, QDir::fromNativeSeparators turns
    // each backslash into a slash; elsewhere the lines come back unchanged, so one expectation
    // fits every system.
    QStringList result;
    for (const QString &line : lines)
        result << QDir::fromNativeSeparators(line);
    return result;
}

// Built once, when the test binary loads. Each record's folder field is compared against these
// exact strings, so they must be spelled as readFolder is given them.
const QString folderA = fixtureFolder("class-a");
const QString folderB = fixtureFolder("class-b");

// Minutes and seconds of tests, one pair a test.
using Times = QList<std::pair<int, int>>;

// One line per record: the date text as written in the journal, the pupil, the exercise as its
// integer value and the record's line, e.g. "12 марта 2008 г. Маша 0 1". Comparing these lists
// checks content and order at once.
QStringList describe(const QList<TestRecord> &records)
{
    QStringList lines;
    for (const TestRecord &r : records)
        lines << QStringLiteral("%1 %2 %3 %4").arg(r.dateText, r.pupil).arg(int(r.exercise)).arg(r.line);
    return lines;
}

} // namespace

// Without these declarations QTest::addColumn<Period>, addColumn<Trend> and QFETCH could not carry
// these types in data rows, and the build would fail.
Q_DECLARE_METATYPE(zorvan::records::Period)
Q_DECLARE_METATYPE(zorvan::records::Trend)

class RecordsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs these private slots in the order they are declared, and each slot whose name
    // ends in _data fills the rows that the slot of the same name without that ending then
    // receives one by one through QFETCH.
    void readsAFolder();
    void readsComputerFolders();
    void searchableFolderWithoutListing();
    void oneBudgetForEveryFolder();
    void folderProblems_data();
    void folderProblems();
    void mergesFoldersInDateOrder();
    void undatedRecordsKeepTheirPlace();
    void period_data();
    void period();

    void factsGridCountsMissesAndPupils();
    void factsGridFollowsTheSelection();
    void sumsAreListed();
    void trend_data();
    void trend();
    void classTable();
    void pupilSummary();
    void averageTime_data();
    void averageTime();

    void testsCsvBytes();
    void classCsvBytes();

    void practiceSheet_data();
    void practiceSheet();
    void practiceSheetWithoutMistakes();

    void modelSorts_data();
    void modelSorts();
    void modelFilters_data();
    void modelFilters();
};

// Reads a single fixture folder. An empty error means the folder itself opened; per-journal
// troubles arrive as problem lines instead.
void RecordsTest::readsAFolder()
{
    const FolderRead read = readFolder(files::Folder::at(folderA));
    QCOMPARE(read.error, QString());
    QCOMPARE(describe(read.records),
             (QStringList{
                 QStringLiteral("12 марта 2008 г. Маша 0 1"),
                 QStringLiteral("13 марта 2008 г. Петя 0 5"),
                 QStringLiteral("14 марта 2008 г. Маша 0 11"),
                 QStringLiteral("15 марта 2008 г. Петя 1 1"),
                 QStringLiteral("16.03.2008 Маша 2 1"),
                 QStringLiteral("вчера Петя 2 5"),
             }));
    // Each record keeps the folder path exactly as it was passed to Folder::at.
    for (const TestRecord &record : read.records)
        QCOMPARE(record.folder, folderA);
    // One entry for each journal read from the folder.
    QCOMPARE(read.journals.size(), 3);
    // A test whose date cannot be read is in the notes: it is in no period
    // but the whole time.
    QCOMPARE(slashed(problemLines(read.journals)),
             (QStringList{
                 QStringLiteral("Журнал «%1/СтатистикаТУ.txt», строки 9–10: в строке с ошибками не столько "
                                "примеров, сколько ошибок в записи.")
                     .arg(folderA),
                 QStringLiteral("Журнал «%1/СтатистикаСВ.txt», строка 5: дата «вчера» не прочитана: такие "
                                "тесты видны только за всё время.")
                     .arg(folderA),
             }));
    // A folder with one journal: the two missing ones are no problem.
    const FolderRead b = readFolder(files::Folder::at(folderB));
    // class-b holds a single journal with one test.
    QCOMPARE(b.records.size(), 1);
    // Journals that are simply absent produce no problem line at all.
    QCOMPARE(slashed(problemLines(b.journals)), QStringList());
}

void RecordsTest::readsComputerFolders()
{
    // A class folder on a file server: journals written at its root before
    // computer folders, and two computers' folders, one named before network
    // cards counted. A folder of another name, and a file with a computer
    // folder's name, are not the class's.
    QTemporaryDir temporary;
    // The class folder itself; QTemporaryDir deletes the whole tree when it goes out of scope.
    const QString root = temporary.path();
    // Two subfolder names in the computer-folder form the reader accepts: the first ends in one
    // group after the number, the second in two.
    const QString first = root + QStringLiteral("/pc-1-3f9a1c");
    const QString second = root + QStringLiteral("/pc-2-000000-525400a1b2c3");
    // class-b goes to the root, playing the journals written there before computer folders
    // existed.
    copyFixture("class-b", root);
    copyFixture("class-a", first);
    copyFixture("class-b", second);
    // A full copy of class-a under a name of another form; none of its records may be counted.
    copyFixture("class-a", root + QStringLiteral("/Копия журналов"));
    // A plain file named like a computer folder; the read must skip it without setting an error.
    QVERIFY(writeAll(root + QStringLiteral("/pc-3-abcdef"), "x"));
    // Two clones were seen writing into the second computer's folder.
    QVERIFY(
        writeAll(second + QStringLiteral("/Компьютер.txt"),
                 "writer 5b0c29e4 2008-03-17T09:41:07Z\nshared 2008-03-17T09:12:00Z 2008-03-17T09:41:00Z\n"));

    const FolderRead read = readFolder(files::Folder::at(root));
    QCOMPARE(read.error, QString());
    // Counts records per source folder. Expected: root 1 (class-b), first 6 (class-a), second 1
    // (class-b); the copy folder and the file add nothing.
    QMap<QString, int> perFolder;
    for (const TestRecord &record : read.records)
        ++perFolder[record.folder];
    QCOMPARE(perFolder, (QMap<QString, int>{{root, 1}, {first, 6}, {second, 1}}));
    // After merging by date, the first computer's 12 March test comes first.
    QCOMPARE(read.records.first().folder, first); // 12 March, from the first computer
    // 17 March at the root and on the second computer: in folder order.
    QCOMPARE(read.records.at(read.records.size() - 2).folder, root);
    // The two 17 March records tie on date, so the root's comes before the second computer's.
    QCOMPARE(read.records.last().folder, second);
    // Converts a UTC ISO timestamp to local time in the note's format, so the expected text
    // matches in any time zone.
    const auto local = [](const char *utc) {
        return QDateTime::fromString(QString::fromLatin1(utc), Qt::ISODate)
            .toLocalTime()
            .toString(QStringLiteral("dd.MM.yyyy HH:mm"));
    };
    // The note on the clones once, for the three journals of their folder.
    QCOMPARE(
        slashed(problemLines(read.journals)),
        (QStringList{
            QStringLiteral("Журнал «%1/СтатистикаТУ.txt», строки 9–10: в строке с ошибками не столько "
                           "примеров, сколько ошибок в записи.")
                .arg(first),
            QStringLiteral("В папку «%1» записывали результаты два компьютера сразу (замечено с %2 по %3): "
                           "часть тестов и ответов могла потеряться. Скорее всего, оба установлены с одного "
                           "образа диска и у них одинаковые имя, идентификатор и сетевой адрес.")
                .arg(second, local("2008-03-17T09:12:00Z"), local("2008-03-17T09:41:00Z")),
            QStringLiteral("Журнал «%1/СтатистикаСВ.txt», строка 5: дата «вчера» не прочитана: такие "
                           "тесты видны только за всё время.")
                .arg(first),
        }));
    // Three notes are counted: the clone note counts once even though it concerns all three
    // journals of its folder.
    QCOMPARE(problemCount(read.journals), 3);
}

void RecordsTest::searchableFolderWithoutListing()
{
    // Mode 711: the folder cannot be listed, but its journals can be opened
    // by their names.
#ifdef Q_OS_WIN
    QSKIP("a Windows folder's rights are no mode bits");
#else
    // A process with effective user id 0 bypasses mode bits, so the listing would succeed and the
    // open-by-name path would go unexercised.
    if (::geteuid() == 0)
        QSKIP("root lists any folder, so mode 711 does not stop the listing");
#endif
    QTemporaryDir temporary;
    // Not yet created; copyFixture makes it.
    const QString path = temporary.filePath(QStringLiteral("класс"));
    copyFixture("class-a", path);
    // Leaves no read bit for anyone, only write and exec for the owner and exec for group and
    // others, which is mode 711.
    QVERIFY(
        QFile::setPermissions(path, QFile::WriteOwner | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther));
    const FolderRead read = readFolder(files::Folder::at(path));
    // Gives the owner read back before any comparison. A failing QCOMPARE returns from the slot,
    // and the tree must be readable again for QTemporaryDir to remove it.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(read.error, QString());
    // All six class-a records are found without listing the folder.
    QCOMPARE(read.records.size(), 6);
}

void RecordsTest::oneBudgetForEveryFolder()
{
    // The journals of one read may hold so much together: here (the real
    // budget scaled down to the fixtures) the first folder's multiplication
    // and division journals and no more. What does not fit is named.
    const qint64 fits = QFileInfo(folderA + QStringLiteral("/СтатистикаТУ.txt")).size()
        + QFileInfo(folderA + QStringLiteral("/СтатистикаТД.txt")).size();
    // One budget shared by both reads through the pointer. It starts at exactly the combined size
    // of the two class-a journals, and each journal read draws its size from left.
    ReadBudget budget{fits};
    const FolderRead a = readFolder(files::Folder::at(folderA), &budget);
    const FolderRead b = readFolder(files::Folder::at(folderB), &budget);
    // Nothing remains once the multiplication and division journals are taken.
    QCOMPARE(budget.left, 0);
    // Four records: those of the two journals that fit. The sums journal is refused.
    QCOMPARE(a.records.size(), 4);
    // class-b's only journal arrives after the budget is spent, so nothing is read from it.
    QCOMPARE(b.records.size(), 0);
    // The message names the program's real limit of 256 MB even though this budget is far smaller.
    const QString refused = QStringLiteral(
        "Не удалось прочитать журнал «%1/СтатистикаСВ.txt»: вместе с журналами, прочитанными до него, это "
        "больше 256 МБ, а больше программа за один раз не читает.");
    // contains rather than an exact list, because class-a's read also carries its usual notes.
    QVERIFY(slashed(problemLines(a.journals)).contains(refused.arg(folderA)));
    // class-b's only journal is the multiplication one, so the same refusal appears with that
    // journal's name.
    QCOMPARE(slashed(problemLines(b.journals)),
             QStringList{QString(refused).replace(QStringLiteral("СВ"), QStringLiteral("ТУ")).arg(folderB)});
}

// Each row pairs a setup word with the single expected message; %1 becomes the folder path.
void RecordsTest::folderProblems_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("problem");
    QTest::newRow("missing folder") << "missing"
                                    << "Папка «%1» не найдена.";
    QTest::newRow("a file, not a folder") << "file"
                                          << "«%1» — это не папка.";
    QTest::newRow("journal is a folder")
        << "journal folder"
        << "Не удалось открыть журнал «%1/СтатистикаТД.txt»: под этим именем "
           "находится папка, а не файл.";
}

void RecordsTest::folderProblems()
{
    QFETCH(QString, setup);
    QFETCH(QString, problem);
    QTemporaryDir temporary;
    // For "missing" nothing is created, so the path does not exist.
    QString path = temporary.filePath(QStringLiteral("класс"));
    // A plain file stands where the class folder should be.
    if (setup == u"file")
        QVERIFY(writeAll(path, "x"));
    // A valid class-b copy beside a directory that carries the division journal's name.
    if (setup == u"journal folder") {
        copyFixture("class-b", path);
        QVERIFY(QDir().mkpath(path + QStringLiteral("/СтатистикаТД.txt")));
    }
    const FolderRead read = readFolder(files::Folder::at(path));
    // Failures of the whole folder come in read.error, per-journal ones as problem lines. Either
    // way exactly one line is expected.
    const QStringList problems = read.error.isEmpty() ? slashed(problemLines(read.journals))
                                                      : QStringList{QDir::fromNativeSeparators(read.error)};
    QCOMPARE(problems, QStringList{problem.arg(path)});
    // The broken division journal does not stop the read: class-b's one record still arrives.
    if (setup == u"journal folder")
        QCOMPARE(read.records.size(), 1); // the other journals still count
}

// fixtureRecords merges both fixture folders. The undated "вчера" record stands before class-b's
// 17 March one, because reading gives it the 16 March date of the record before it.
void RecordsTest::mergesFoldersInDateOrder()
{
    const QList<TestRecord> all = fixtureRecords();
    QCOMPARE(describe(all),
             (QStringList{
                 QStringLiteral("12 марта 2008 г. Маша 0 1"),
                 QStringLiteral("13 марта 2008 г. Петя 0 5"),
                 QStringLiteral("14 марта 2008 г. Маша 0 11"),
                 QStringLiteral("15 марта 2008 г. Петя 1 1"),
                 QStringLiteral("16.03.2008 Маша 2 1"),
                 QStringLiteral("вчера Петя 2 5"),
                 QStringLiteral("17 марта 2008 г. =СУММ(1;2) 0 1"),
             }));
    // The only record from class-b is the latest dated one, so it ends the list.
    QCOMPARE(all.last().folder, folderB);
}

void RecordsTest::undatedRecordsKeepTheirPlace()
{
    // Same day in two folders: by folder, then journal, then line. A record
    // without a readable date stands after the one written before it.
    const TestRecord a1 = testRecord(QStringLiteral("А"), Exercise::Division, QStringLiteral("12.03.2008"),
                                     {}, 9, QStringLiteral("/a"));
    const TestRecord a2 = testRecord(QStringLiteral("Б"), Exercise::Multiplication,
                                     QStringLiteral("12.03.2008"), {}, 20, QStringLiteral("/a"));
    const TestRecord b1 = testRecord(QStringLiteral("В"), Exercise::Multiplication,
                                     QStringLiteral("12.03.2008"), {}, 1, QStringLiteral("/b"));
    // Built by hand it has no valid date, so sortDate is set here the way a journal read would set
    // it.
    TestRecord undated = testRecord(QStringLiteral("Г"), Exercise::Division, QStringLiteral("когда-то"), {},
                                    13, QStringLiteral("/a"));
    QVERIFY(!undated.date.isValid());
    undated.sortDate = QDate(2008, 3, 12); // what reading its journal gives it
    // Has no sortDate at all, so it sorts ahead of every dated record.
    TestRecord lost = testRecord(QStringLiteral("Д"), Exercise::Sums, QStringLiteral("??"), {}, 1,
                                 QStringLiteral("/b"));
    // Takes one list per folder; /b's list is given first, yet /a's records still precede /b's on
    // the same day.
    const QList<TestRecord> merged = mergeRecords({{b1, lost}, {a1, undated, a2}});
    QStringList pupils;
    for (const TestRecord &record : merged)
        pupils << record.pupil;
    QCOMPARE(pupils,
             (QStringList{QStringLiteral("Д"), QStringLiteral("Б"), QStringLiteral("А"), QStringLiteral("Г"),
                          QStringLiteral("В")}));

    // Reading a journal gives an undated record the date before it.
    const FolderRead read = readFolder(files::Folder::at(folderA));
    // The last record of class-a is the undated one; reading gives it the 16 March date of the
    // record written before it in the same journal.
    QCOMPARE(read.records.last().dateText, QStringLiteral("вчера"));
    QCOMPARE(read.records.last().sortDate, QDate(2008, 3, 16));
}

void RecordsTest::period_data()
{
    QTest::addColumn<Period>("period");
    QTest::addColumn<QString>("date");
    QTest::addColumn<bool>("contains");
    QTest::addColumn<QString>("text");
    // Both bounds are inclusive, as the first-day and last-day rows show.
    const Period march{QDate(2008, 3, 1), QDate(2008, 3, 31)};
    // A default Period has no bounds: it takes every record, undated ones included, and reads "за
    // всё время".
    QTest::newRow("all") << Period{} << "12.03.2008" << true << "за всё время";
    QTest::newRow("all takes undated") << Period{} << "вчера" << true << "за всё время";
    QTest::newRow("inside") << march << "12.03.2008" << true << "с 01.03.2008 по 31.03.2008";
    QTest::newRow("first day") << march << "01.03.2008" << true << "с 01.03.2008 по 31.03.2008";
    QTest::newRow("last day") << march << "31.03.2008" << true << "с 01.03.2008 по 31.03.2008";
    QTest::newRow("after") << march << "01.04.2008" << false << "с 01.03.2008 по 31.03.2008";
    // Any bounded period leaves out records whose date could not be read.
    QTest::newRow("undated left out") << march << "вчера" << false << "с 01.03.2008 по 31.03.2008";
    // Only a start: the end is open, so a date decades later is still inside.
    QTest::newRow("from only") << Period{QDate(2008, 3, 1), {}} << "01.01.2030" << true << "с 01.03.2008";
    // Only an end: the day after it is outside.
    QTest::newRow("to only") << Period{{}, QDate(2008, 3, 1)} << "02.03.2008" << false << "по 01.03.2008";
    // Equal bounds print as one date with "за".
    QTest::newRow("one day") << Period{QDate(2008, 3, 1), QDate(2008, 3, 1)} << "01.03.2008" << true
                             << "за 01.03.2008";
}

void RecordsTest::period()
{
    QFETCH(Period, period);
    QFETCH(QString, date);
    QFETCH(bool, contains);
    QFETCH(QString, text);
    // testRecord dates the record from the text, so contains tests that parsed date, or its
    // absence for "вчера".
    QCOMPARE(period.contains(testRecord(QStringLiteral("Маша"), Exercise::Multiplication, date)), contains);
    QCOMPARE(period.text(), text);
}

void RecordsTest::factsGridCountsMissesAndPupils()
{
    // No exercise and no pupil in the selection; the exercise argument alone picks the grid.
    const FactsGrid grid = factsGrid(fixtureRecords(), Exercise::Multiplication,
                                     Selection{std::nullopt, std::nullopt, {}});
    // Factors 2 to 9 give 8 rows and 8 columns; cell() takes the factors themselves, not indexes.
    QCOMPARE(grid.rows, 8);
    QCOMPARE(grid.columns, 8);
    // Only multiplication tests are counted, from both folders.
    QCOMPARE(grid.tests, 4); // three in one folder, one in the other
    QCOMPARE(grid.misses, 10);
    // A fact missed twice in one test adds 2, so 7 × 8 reaches 4 misses over 3 pupils.
    QCOMPARE(grid.cell(7, 8).count, 4); // twice in one test, counted twice
    QCOMPARE(grid.cell(7, 8).pupils(), 3);
    QCOMPARE(grid.cell(7, 8).byPupil.value(QStringLiteral("=СУММ(1;2)")), 2);
    // Order matters: 8 × 7 is a cell of its own.
    QCOMPARE(grid.cell(8, 7).count, 1);
    QCOMPARE(grid.cell(2, 3).pupils(), 2);
    // The transposed 2 × 3 cell stays empty.
    QCOMPARE(grid.cell(3, 2).count, 0);
    // The largest count in any cell, here the 4 of 7 × 8.
    QCOMPARE(grid.mostInACell(), 4);
    // Grid exercises leave the problem list empty.
    QVERIFY(grid.listed.isEmpty());

    const FactsGrid division = factsGrid(fixtureRecords(), Exercise::Division, Selection{});
    // Division has one column more, starting at 1 instead of 2.
    QCOMPARE(division.columns, 9);
    QCOMPARE(division.firstColumn, 1);
    QCOMPARE(division.cell(8, 7).count, 1);
    QCOMPARE(division.cell(3, 4).count, 1);
}

void RecordsTest::factsGridFollowsTheSelection()
{
    const QList<TestRecord> records = fixtureRecords();
    // A pupil filter narrows tests and cells to Маша's two multiplication tests.
    const FactsGrid masha = factsGrid(records, Exercise::Multiplication,
                                      Selection{std::nullopt, QStringLiteral("Маша"), {}});
    QCOMPARE(masha.tests, 2);
    QCOMPARE(masha.cell(7, 8).count, 1);
    QCOMPARE(masha.cell(7, 8).pupils(), 1);
    // A one-day period on 13 March keeps a single test: one miss of 7 × 8 and none of 2 × 3.
    const FactsGrid thirteenth = factsGrid(
        records, Exercise::Multiplication,
        Selection{std::nullopt, std::nullopt, Period{QDate(2008, 3, 13), QDate(2008, 3, 13)}});
    QCOMPARE(thirteenth.tests, 1);
    QCOMPARE(thirteenth.cell(7, 8).count, 1);
    QCOMPARE(thirteenth.cell(2, 3).count, 0);
}

void RecordsTest::sumsAreListed()
{
    // Two sums tests, with "+7 - 4" missed three times by two pupils, and a multiplication test
    // that the sums list must ignore.
    const QList<TestRecord> records{
        testRecord(QStringLiteral("Маша"), Exercise::Sums, QStringLiteral("12.03.2008"),
                   {QStringLiteral("+7 - 4"), QStringLiteral("7 + 3")}),
        testRecord(QStringLiteral("Петя"), Exercise::Sums, QStringLiteral("13.03.2008"),
                   {QStringLiteral("+7 - 4"), QStringLiteral("-3 - 9"), QStringLiteral("+7 - 4")}),
        testRecord(QStringLiteral("Петя"), Exercise::Multiplication, QStringLiteral("13.03.2008"),
                   {QStringLiteral("7 x 8")}),
    };
    // Sums have no grid: no rows, and the list holds one entry per distinct problem text.
    const FactsGrid grid = factsGrid(records, Exercise::Sums, Selection{});
    QCOMPARE(grid.rows, 0);
    // The multiplication test is not counted.
    QCOMPARE(grid.tests, 2);
    // Three distinct texts: "+7 - 4" with 3 misses, then "-3 - 9" and "7 + 3" with one each.
    QCOMPARE(grid.listed.size(), 3);
    QCOMPARE(grid.listed.at(0).text, QStringLiteral("+7 - 4"));
    QCOMPARE(grid.listed.at(0).misses.count, 3);
    QCOMPARE(grid.listed.at(0).misses.pupils(), 2);
    // Ties in the order of their texts.
    QCOMPARE(grid.listed.at(1).text, QStringLiteral("-3 - 9"));
    // The tie of single misses is broken by text, and "-" sorts before "7".
    QCOMPARE(grid.listed.at(2).text, QStringLiteral("7 + 3"));
}

void RecordsTest::trend_data()
{
    // Marks are oldest first.
    QTest::addColumn<QList<int>>("marks");
    QTest::addColumn<Trend>("trend");
    QTest::newRow("no tests") << QList<int>{} << Trend::None;
    // Fewer than four marks give no trend.
    QTest::newRow("three tests: too few") << QList<int>{2, 3, 5} << Trend::None;
    // Halves compared: 3 against 3.5, a gain of half a mark, counts as better.
    QTest::newRow("four, halves compared: better") << QList<int>{3, 3, 4, 3} << Trend::Better;
    QTest::newRow("four, same") << QList<int>{4, 5, 5, 4} << Trend::Same;
    // Five marks: the last two (3, 3) against the two before them (5, 5) is worse.
    QTest::newRow("five: the last two against the two before") << QList<int>{2, 5, 5, 3, 3} << Trend::Worse;
    // 3, 3, 3 against 4, 4, 3: averages 3 and 3.67, better.
    QTest::newRow("six: three against three") << QList<int>{3, 3, 3, 4, 4, 3} << Trend::Better;
    // 4 against 4.33, a difference of one third, is still the same.
    QTest::newRow("a third of a mark is the same") << QList<int>{4, 4, 4, 4, 4, 5} << Trend::Same;
    // Only the last six marks count; they are all 5, so the earlier 2s change nothing.
    QTest::newRow("only the last six count") << QList<int>{2, 2, 2, 5, 5, 5, 5, 5, 5} << Trend::Same;
    // 5, 4, 5 averages 4.67 against 4: worse.
    QTest::newRow("half a mark lower is worse") << QList<int>{5, 4, 5, 4, 4, 4} << Trend::Worse;
}

void RecordsTest::trend()
{
    QFETCH(QList<int>, marks);
    QFETCH(Trend, trend);
    QCOMPARE(trendOf(marks), trend);
}

void RecordsTest::classTable()
{
    // Over all time, every pupil with any test gets a row.
    const QList<ClassRow> rows = records::classTable(fixtureRecords(), Period{});
    QCOMPARE(rows.size(), 3);
    // Russian alphabetical order; "=" sorts before letters.
    QCOMPARE(rows.at(0).pupil, QStringLiteral("=СУММ(1;2)"));
    const ClassRow &masha = rows.at(1);
    QCOMPARE(masha.pupil, QStringLiteral("Маша"));
    // Tests per exercise, indexed by the exercise's integer value: Маша has two, none and one.
    QCOMPARE(masha.tests, (std::array<int, 3>{2, 0, 1}));
    QCOMPARE(masha.lastMark, 4);
    // Her marks 3, 5 and 4 average 4.0.
    QCOMPARE(masha.averageMark, 4.0);
    QCOMPARE(masha.lastDate, QDate(2008, 3, 16));
    const ClassRow &petya = rows.at(2);
    QCOMPARE(petya.tests, (std::array<int, 3>{1, 1, 1}));
    QCOMPARE(petya.lastMark, 5);
    // averageText prints one decimal with a comma.
    QCOMPARE(averageText(petya.averageMark), QStringLiteral("4,3"));
    // Петя's last test is undated: lastDate stays invalid and the date text is kept.
    QVERIFY(!petya.lastDate.isValid());
    QCOMPARE(petya.lastDateText, QStringLiteral("вчера"));
    // Three tests are too few for a trend.
    QCOMPARE(petya.trend, Trend::None);

    // A period leaves the undated test out, and the pupils without tests.
    const QList<ClassRow> fifteenth = records::classTable(fixtureRecords(), Period{QDate(2008, 3, 15), {}});
    // From 15 March on, each pupil still has a test: Маша's of 16 March, Петя's of 15 March and
    // the 17 March one. Петя's undated test is dropped.
    QCOMPARE(fifteenth.size(), 3);
    QCOMPARE(fifteenth.at(2).tests, (std::array<int, 3>{0, 1, 0}));
    QCOMPARE(fifteenth.at(2).lastDate, QDate(2008, 3, 15));
    // No tests after the start leave no rows at all.
    QCOMPARE(records::classTable(fixtureRecords(), Period{QDate(2009, 1, 1), {}}).size(), 0);
}

void RecordsTest::pupilSummary()
{
    QList<TestRecord> records = fixtureRecords();
    records << testRecord(QStringLiteral("Маша"), Exercise::Multiplication, QStringLiteral("20.03.2008"),
                          {QStringLiteral("7 x 8"), QStringLiteral("2 x 3")}, 30, folderA, 61);
    const PupilSummary summary = records::pupilSummary(records, QStringLiteral("Маша"), Period{});
    // Her three fixture tests plus the added one.
    QCOMPARE(summary.tests, 4);
    // Marks are grouped by exercise index and kept in date order.
    QCOMPARE(summary.marks.at(0).size(), 3);
    QCOMPARE(summary.marks.at(0).last().mark, 4);
    QCOMPARE(summary.marks.at(0).first().date, QDate(2008, 3, 12));
    QCOMPARE(summary.marks.at(1).size(), 0);
    QCOMPARE(summary.averageMark, 4.0);                             // 3, 5, 4, 4
    QCOMPARE(summary.averageSeconds, (247 + 170 + 180 + 61) / 4.0); // 4:07, 2:50, 3:00, 1:01
    // 658 / 4 = 164.5 s prints as 2 min 45 s, so a half second rounds up.
    QCOMPARE(durationText(summary.averageSeconds), QStringLiteral("2 мин 45 сек"));
    // "2 x 3" ranks first with two misses; "7 x 8" follows.
    QCOMPARE(summary.mostMissed.first().text, QStringLiteral("2 x 3"));
    QCOMPARE(summary.mostMissed.first().misses.count, 2);
    QCOMPARE(summary.mostMissed.at(1).text, QStringLiteral("7 x 8"));
}

void RecordsTest::averageTime_data()
{
    // Minutes and seconds of each test; the minutes below zero, as older
    // copies of the program left them for a test across midnight.
    QTest::addColumn<Times>("times");
    QTest::addColumn<QString>("average");
    // (247 + 170) / 2 = 208.5 s, printed as 3 min 29 s.
    QTest::newRow("every time known") << Times{{4, 7}, {2, 50}} << "3 мин 29 сек";
    // The negative-minute test is left out: (120 + 180) / 2 = 150 s.
    QTest::newRow("across midnight left out") << Times{{2, 0}, {-1438, 30}, {3, 0}} << "2 мин 30 сек";
    // When no time is known the text is a dash.
    QTest::newRow("no time known") << Times{{-1, 0}, {-1439, 59}} << "—";
}

void RecordsTest::averageTime()
{
    QFETCH(Times, times);
    QFETCH(QString, average);
    QList<TestRecord> records;
    // Each pair becomes one sums test for Маша, with minutes and seconds set directly on the
    // record.
    for (const auto &[minutes, seconds] : std::as_const(times)) {
        records << testRecord(QStringLiteral("Маша"), Exercise::Sums, QStringLiteral("12.03.2008"));
        records.last().minutes = minutes;
        records.last().seconds = seconds;
    }
    const PupilSummary summary = records::pupilSummary(records, QStringLiteral("Маша"), Period{});
    // Tests whose time is unknown still count as tests; only the average skips them.
    QCOMPARE(summary.tests, times.size());
    QCOMPARE(durationText(summary.averageSeconds), average);
}

void RecordsTest::testsCsvBytes()
{
    // Awkward fields: a folder holding quotes, a pupil starting with "-" and holding ";", an empty
    // pupil, an unpadded date. Durations of 247, 3725 and 5 seconds print as 0:04:07, 1:02:05 and
    // 0:00:05.
    QList<TestRecord> tests{
        testRecord(QStringLiteral("Маша"), Exercise::Multiplication, QStringLiteral("12 марта 2008 г."),
                   {QStringLiteral("2 x 3"), QStringLiteral("7 x 8"), QStringLiteral("9 x 6")}, 1,
                   QStringLiteral("/школа/3 \"А\""), 247),
        testRecord(QStringLiteral("-Петя;"), Exercise::Sums, QStringLiteral("когда-то"),
                   {QStringLiteral("+7 - 4")}, 5, QStringLiteral("/школа"), 3725),
        testRecord(QStringLiteral(""), Exercise::Division, QStringLiteral("1.2.2009"), {}, 1,
                   QStringLiteral("/"), 5),
    };
    // Three fixed bytes first, ";" between fields, CRLF after each row. Readable dates become
    // dd.MM.yyyy, and unreadable ones are kept as written. Fields holding ";" or a quote are
    // quoted with quotes doubled, and a field starting with "-" or "+" gets a leading apostrophe.
    const QByteArray expected =
        "\xEF\xBB\xBF"
        "Дата;Ученик;Упражнение;Ошибок;Результативность, %;Время;Оценка;Ошибки в примерах;Папка\r\n"
        "12.03.2008;Маша;Таблица умножения;3;90;0:04:07;3;2 x 3, 7 x 8, 9 x 6;\"/школа/3 \"\"А\"\"\"\r\n"
        "когда-то;\"'-Петя;\";Сложение и вычитание;1;96;1:02:05;4;'+7 - 4;/школа\r\n"
        "01.02.2009;;Таблица деления;0;100;0:00:05;5;;/\r\n";
    QCOMPARE(testsCsv(tests), expected);
}

void RecordsTest::classCsvBytes()
{
    // The same rules on the class table: the pupil "=СУММ(1;2)" gets the apostrophe and quotes,
    // averages use a decimal comma, a trend of None prints a dash, and an undated last test keeps
    // its text.
    const QByteArray expected = "\xEF\xBB\xBF"
                                "Ученик;Тестов: Таблица умножения;Тестов: Таблица деления;Тестов: Сложение и "
                                "вычитание;Последняя оценка;Средняя оценка;Тенденция;Последний тест\r\n"
                                "\"'=СУММ(1;2)\";1;0;0;2;2,0;—;17.03.2008\r\n"
                                "Маша;2;0;1;4;4,0;—;16.03.2008\r\n"
                                "Петя;1;1;1;5;4,3;—;вчера\r\n";
    QCOMPARE(classCsv(records::classTable(fixtureRecords(), Period{})), expected);
}

void RecordsTest::practiceSheet_data()
{
    // Columns: the exercise as an integer, Маша's misses, and the distinct missed problems as the
    // sheet prints them.
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QStringList>("mistakes"); // over the pupil's tests, most missed first
    QTest::addColumn<QStringList>("onTheSheet");
    // Five distinct facts among eight misses, all on the sheet.
    QTest::newRow("multiplication") << int(Exercise::Multiplication)
                                    << QStringList{"7 x 8", "7 x 8", "7 x 8", "8 x 7",
                                                   "8 x 7", "9 x 6", "6 x 9", "2 x 3"}
                                    << QStringList{"7 × 8 =", "8 × 7 =", "2 × 3 =", "6 × 9 =", "9 × 6 ="};
    // Three distinct facts among four misses, so three missed problems.
    QTest::newRow("division") << int(Exercise::Division)
                              << QStringList{"56 : 8", "56 : 8", "12 : 3", "81 : 9"}
                              << QStringList{"56 : 8 =", "12 : 3 =", "81 : 9 ="};
    QTest::newRow("signed sums") << int(Exercise::Sums)
                                 << QStringList{"+7 - 4", "-3 - 9", "-3 - 9", "-12 + 15"}
                                 << QStringList{"-3 - 9 =", "+7 - 4 =", "-12 + 15 ="};
    QTest::newRow("sums") << int(Exercise::Sums) << QStringList{"7 + 3", "15 - 8"}
                          << QStringList{"15 - 8 =", "7 + 3 ="};
    // A hand-edited journal: numbers the exercise never gives are left off the sheet.
    QTest::newRow("multiplication beyond the table")
        << int(Exercise::Multiplication)
        << QStringList{"999999999 x 999999999", "999999999 x 999999999", "12 x 3", "12 x 3", "7 x 8"}
        << QStringList{"7 × 8 ="};
    QTest::newRow("division beyond the table")
        << int(Exercise::Division) << QStringList{"999999999 : 3", "999999999 : 3", "56 : 8"}
        << QStringList{"56 : 8 ="};
    QTest::newRow("sums beyond the range")
        << int(Exercise::Sums) << QStringList{"999999999 + 999999999", "999999999 + 999999999", "7 + 3"}
        << QStringList{"7 + 3 ="};
    // Twelve facts missed: only the ten missed most fit twice each.
    QTest::newRow("more mistakes than a sheet holds")
        << int(Exercise::Multiplication)
        << QStringList{"2 x 2", "2 x 2", "3 x 3", "3 x 3", "4 x 4", "4 x 4", "5 x 5", "5 x 5",
                       "6 x 6", "6 x 6", "7 x 7", "7 x 7", "8 x 8", "8 x 8", "9 x 9", "9 x 9",
                       "2 x 9", "2 x 9", "3 x 9", "3 x 9", "4 x 9", "5 x 9"}
        << QStringList{"2 × 2 =", "2 × 9 =", "3 × 3 =", "3 × 9 =", "4 × 4 =",
                       "5 × 5 =", "6 × 6 =", "7 × 7 =", "8 × 8 =", "9 × 9 ="};
}

void RecordsTest::practiceSheet()
{
    QFETCH(int, exercise);
    QFETCH(QStringList, mistakes);
    QFETCH(QStringList, onTheSheet);
    // The data row carries the exercise as an int, so it is cast back here.
    const Exercise which = Exercise(exercise);
    QList<TestRecord> records;
    // Spread over tests of at most five errors, with another pupil's and
    // another exercise's mistakes beside them.
    for (qsizetype i = 0; i < mistakes.size(); i += 5)
        records << testRecord(QStringLiteral("Маша"), which, QStringLiteral("12.03.2008"),
                              mistakes.mid(i, 5));
    // Петя's single miss in the same exercise must not appear on Маша's sheet as missed.
    records << testRecord(
        QStringLiteral("Петя"), which, QStringLiteral("12.03.2008"),
        which == Exercise::Sums
            ? QStringList{QStringLiteral("1 + 1")}
            : QStringList{which == Exercise::Division ? QStringLiteral("4 : 2") : QStringLiteral("3 x 4")});

    // Period {} covers all time; the last argument, 7, is the seed.
    const QList<PracticeProblem> sheet = records::practiceSheet(records, QStringLiteral("Маша"), which, {},
                                                                7);
    // The sheet always has practiceSheetSize problems, however many were missed.
    QCOMPARE(sheet.size(), practiceSheetSize);
    // Collects each missed text once, then compares sorted lists, since the sheet's order is
    // shuffled.
    QStringList missed;
    for (const PracticeProblem &problem : sheet) {
        if (problem.missed && !missed.contains(problem.text))
            missed << problem.text;
    }
    missed.sort();
    onTheSheet.sort();
    QCOMPARE(missed, onTheSheet);
    // Each missed problem shown must appear at least twice.
    for (const QString &text : std::as_const(onTheSheet)) {
        const auto times = std::count_if(sheet.cbegin(), sheet.cend(),
                                         [&text](const PracticeProblem &p) { return p.text == text; });
        QVERIFY2(times >= 2, qPrintable(text));
    }
    for (qsizetype i = 0; i < sheet.size(); ++i) {
        const PracticeProblem &problem = sheet.at(i);
        // Every answer is right: read the problem back and work it out.
        QString text = problem.text;
        // Drops the trailing " =", and the "x" spelling lets the journal parser read the problem
        // back.
        text.chop(2);
        text.replace(QStringLiteral(" × "), QStringLiteral(" x "));
        // Parses the problem as if it were a wrong answer in a journal.
        const TestRecord asRecord = testRecord(QStringLiteral("x"), which, QStringLiteral("12.03.2008"),
                                               {text});
        const files::WrongProblem &read = asRecord.wrong.first();
        QVERIFY2(!read.operation.isNull(), qPrintable(problem.text));
        // exerciseFact works the answer out independently, and the sheet's answer must match it.
        const std::optional<problems::Fact> fact = problems::exerciseFact(which, read.text);
        QVERIFY2(fact, qPrintable(problem.text));
        QCOMPARE(problem.answer, QString::number(fact->answer));
        // Grid exercises must land on a grid cell. For the signed sums row, every problem keeps a
        // sign. For plain sums, the first number is non-negative and the answer lies between 0 and
        // 20.
        if (which != Exercise::Sums)
            QVERIFY2(problems::gridPlace(which, read.operation, read.first, read.second).has_value(),
                     qPrintable(problem.text));
        else if (exercise == int(Exercise::Sums) && mistakes.first().startsWith(u'+'))
            QVERIFY2(text.startsWith(u'+') || text.startsWith(u'-'),
                     qPrintable(problem.text)); // signed range
        else
            QVERIFY2(read.first >= 0 && problem.answer.toInt() >= 0 && problem.answer.toInt() <= 20,
                     qPrintable(problem.text));
        // Problems that were not missed appear only once.
        if (!problem.missed) // other facts: each once
            QCOMPARE(std::count(sheet.cbegin(), sheet.cend(), problem), 1);
        // The same problem never stands twice in a row.
        if (i > 0)
            QVERIFY2(sheet.at(i - 1).text != problem.text, qPrintable(problem.text));
    }
    // The same seed, the same sheet; another seed, another order.
    QCOMPARE(records::practiceSheet(records, QStringLiteral("Маша"), which, {}, 7), sheet);
    QVERIFY(records::practiceSheet(records, QStringLiteral("Маша"), which, {}, 8) != sheet);
}

void RecordsTest::practiceSheetWithoutMistakes()
{
    // One division test with no misses.
    const QList<TestRecord> records{
        testRecord(QStringLiteral("Маша"), Exercise::Division, QStringLiteral("12.03.2008"), {})};
    const QList<PracticeProblem> sheet = records::practiceSheet(records, QStringLiteral("Маша"),
                                                                Exercise::Division, {}, 1);
    QCOMPARE(sheet.size(), practiceSheetSize);
    // The sheet is still full, and nothing on it is marked missed.
    QVERIFY(std::none_of(sheet.cbegin(), sheet.cend(), [](const PracticeProblem &p) { return p.missed; }));
}

void RecordsTest::modelSorts_data()
{
    // Ties here come out in the order taken, and a descending sort is the exact reverse of the
    // ascending one.
    QTest::addColumn<int>("column");
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::addColumn<QString>("pupils"); // the first letters of the rows, top to bottom
    // Rows, in the order taken: Б 12.03 (4), А 13.03 (2), В undated (5), А 14.03 (4), Б 15.03 (3)
    QTest::newRow("date") << int(TestsModel::Date) << Qt::AscendingOrder << "БАВАБ";
    QTest::newRow("date, latest first") << int(TestsModel::Date) << Qt::DescendingOrder << "БАВАБ";
    QTest::newRow("pupil; ties in the order taken")
        << int(TestsModel::Pupil) << Qt::AscendingOrder << "ААББВ";
    QTest::newRow("mark; ties in the order taken") << int(TestsModel::Mark) << Qt::AscendingOrder << "АББАВ";
    // Ascending by mark is А2, Б3, Б4, А4, В5; reversed, the two 4s swap as well, giving ВАББА.
    QTest::newRow("mark, best first") << int(TestsModel::Mark) << Qt::DescendingOrder << "ВАББА";
    // Errors are 2, 7, 0, 1, 3, so ascending is В0, А1, Б2, Б3, А7.
    QTest::newRow("errors") << int(TestsModel::Errors) << Qt::AscendingOrder << "ВАББА";
    QTest::newRow("percent") << int(TestsModel::Percent) << Qt::AscendingOrder << "АББАВ";
    // Seconds are 300, 100, 10, 100, 90; the two 100s keep their taken order.
    QTest::newRow("time") << int(TestsModel::Time) << Qt::AscendingOrder << "ВБААБ";
}

void RecordsTest::modelSorts()
{
    QFETCH(int, column);
    QFETCH(Qt::SortOrder, order);
    QFETCH(QString, pupils);
    // Misses are built from these three problems in different counts: 2, 7, 0, 1 and 3.
    const QStringList three{QStringLiteral("7 x 8"), QStringLiteral("2 x 3"), QStringLiteral("9 x 6")};
    TestsModel model;
    // The last three arguments are the line, the folder and the seconds.
    model.setRecords({
        testRecord(QStringLiteral("Б"), Exercise::Multiplication, QStringLiteral("12.03.2008"),
                   three.mid(0, 2), 1, QStringLiteral("/a"), 300),
        testRecord(QStringLiteral("А"), Exercise::Multiplication, QStringLiteral("13.03.2008"),
                   three + three + QStringList{QStringLiteral("2 x 2")}, 5, QStringLiteral("/a"), 100),
        testRecord(QStringLiteral("В"), Exercise::Sums, QStringLiteral("вчера"), {}, 1, QStringLiteral("/a"),
                   10),
        testRecord(QStringLiteral("А"), Exercise::Multiplication, QStringLiteral("14.03.2008"),
                   three.mid(0, 1), 9, QStringLiteral("/a"), 100),
        testRecord(QStringLiteral("Б"), Exercise::Division, QStringLiteral("15.03.2008"), three, 1,
                   QStringLiteral("/a"), 90),
    });
    // The proxy does the sorting; the model keeps the order taken.
    TestsFilter filter;
    filter.setSourceModel(&model);
    filter.sort(column, order);
    QString shown;
    for (int row = 0; row < filter.rowCount(); ++row)
        shown += filter.index(row, TestsModel::Pupil).data().toString();
    // The descending date order is checked as the ascending string reversed, undated row included.
    if (column == TestsModel::Date && order == Qt::DescendingOrder)
        std::reverse(pupils.begin(), pupils.end());
    QCOMPARE(shown, pupils);
}

void RecordsTest::modelFilters_data()
{
    QTest::addColumn<QString>("pupil"); // "*": every pupil
    QTest::addColumn<int>("exercise");  // -1: every exercise
    QTest::addColumn<Period>("period");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("rows"); // date texts of the rows shown
    const QString all = QStringLiteral("*");
    // All seven fixture tests in date order, with the undated one set at 16 March.
    QTest::newRow("nothing") << all << -1 << Period{} << ""
                             << QStringList{"12 марта 2008 г.", "13 марта 2008 г.", "14 марта 2008 г.",
                                            "15 марта 2008 г.", "16.03.2008",       "вчера",
                                            "17 марта 2008 г."};
    QTest::newRow("pupil") << "Петя" << -1 << Period{} << ""
                           << QStringList{"13 марта 2008 г.", "15 марта 2008 г.", "вчера"};
    QTest::newRow("exercise") << all << int(Exercise::Sums) << Period{} << ""
                              << QStringList{"16.03.2008", "вчера"};
    QTest::newRow("period leaves the undated out")
        << all << int(Exercise::Sums) << Period{QDate(2008, 3, 1), QDate(2008, 3, 31)} << ""
        << QStringList{"16.03.2008"};
    // Text matching ignores case: "7 X 8" finds the three tests that missed "7 x 8".
    QTest::newRow("text: a problem") << all << -1 << Period{} << "7 X 8"
                                     << QStringList{"12 марта 2008 г.", "13 марта 2008 г.",
                                                    "17 марта 2008 г."};
    // Matches part of the pupil name "=СУММ(1;2)" regardless of case.
    QTest::newRow("text: part of a name")
        << all << -1 << Period{} << "сумм" << QStringList{"17 марта 2008 г."};
    // The text filter also searches the folder path.
    QTest::newRow("text: a folder") << all << -1 << Period{} << "class-b" << QStringList{"17 марта 2008 г."};
    // Matches the division exercise's name, so the one division test is shown.
    QTest::newRow("text: an exercise") << all << -1 << Period{} << "делен" << QStringList{"15 марта 2008 г."};
    // Every filter applies at once: Маша, multiplication, from 13 March, text "марта". Only 14
    // March remains.
    QTest::newRow("everything at once")
        << "Маша" << int(Exercise::Multiplication) << Period{QDate(2008, 3, 13), {}} << "марта"
        << QStringList{"14 марта 2008 г."};
}

void RecordsTest::modelFilters()
{
    QFETCH(QString, pupil);
    QFETCH(int, exercise);
    QFETCH(Period, period);
    QFETCH(QString, text);
    QFETCH(QStringList, rows);
    TestsModel model;
    model.setRecords(fixtureRecords());
    TestsFilter filter;
    filter.setSourceModel(&model);
    // Sorted by date ascending, so shownRecords come back in the order the rows expect.
    filter.sort(TestsModel::Date);
    // "*" in the data stands for no pupil filter, and a negative exercise for no exercise filter.
    filter.setPupil(pupil == u"*" ? std::nullopt : std::optional<QString>(pupil));
    filter.setExercise(exercise < 0 ? std::nullopt : std::optional<Exercise>(Exercise(exercise)));
    filter.setPeriod(period);
    filter.setText(text);
    QStringList shown;
    // Pointers to the model's records in the order the proxy shows them.
    const QList<const TestRecord *> records = filter.shownRecords();
    for (const TestRecord *record : records)
        shown << record->dateText;
    QCOMPARE(shown, rows);
    // The proxy's row count agrees with the records it reports.
    QCOMPARE(filter.rowCount(), rows.size());
}

QTEST_GUILESS_MAIN(RecordsTest)
#include "tst_records.moc"
