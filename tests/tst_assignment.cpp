// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's assignment without a window: the file read (good files,
// damaged ones, garbage), written whole and read back, its facts, and the
// targets of a session it steers.

#include "files/answerlog.h"
#include "files/answerlogreader.h"
#include "files/assignment.h"
#include "files/cp1251.h"
#include "records/assignment.h"
#include "support/answers.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace zorvan;
using namespace zorvan::records;

namespace {

// Tests compare against this fixed day rather than the clock, so the outcomes stay the same on
// every run. For example, "до 14.12.2026" still holds on it, and "до 13.12.2026" has lapsed.
const QDate today(2026, 12, 14);

// This gives the hour given on the day before today, as the time of a logged answer. For example,
// at(11) is 13.12.2026 11:00, so the rows show which answer came later within one day.
QDateTime at(int hour)
{
    return QDateTime(today.addDays(-1), QTime(hour, 0));
}

// Each fact's text is collected in the order given, so a list of targets can be compared whole
// against an expected QStringList, order included.
QStringList texts(const QList<problems::Fact> &facts)
{
    QStringList texts;
    for (const problems::Fact &fact : facts)
        texts.append(fact.text);
    return texts;
}

// Items are read with files::readItems into a fresh assignment. An item that cannot be read stops
// the whole test program through qFatal, because every row using this helper passes items meant to
// be valid. The last day defaults to today, so the assignment holds on today.
files::Assignment assignment(Exercise exercise, const QString &items, const QDate &until = today)
{
    files::Assignment assignment{exercise, {}, until};
    const QString error = files::readItems(exercise, items, assignment.items);
    if (!error.isEmpty())
        qFatal("not an item: %s", qPrintable(error));
    return assignment;
}

// This writes the bytes whole, and a short write counts as a failure. A QVERIFY or QCOMPARE
// failure here returns only from this helper, but the test is still marked failed.
void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Bytes of no sense, the same on every run.
QByteArray garbage(quint32 seed, qsizetype size)
{
    // A generator seeded the same way yields the same sequence. That keeps each garbage row
    // reproducible, and a failing seed can be rerun.
    QRandomGenerator generator(seed);
    // The bytes are left uninitialised because the loop below overwrites every one of them.
    // bounded(256) draws values 0 to 255, so every byte value can occur.
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

} // namespace

class TestAssignment : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void read_data();
    void read();
    void facts_data();
    void facts();
    void writtenWholeAndReadBack();
    void missingOrUnreadableIsNoAssignment();
    void holds_data();
    void holds();
    void targets_data();
    void targets();
    void lapsedMissingOrDamagedChangesNothing_data();
    void lapsedMissingOrDamagedChangesNothing();
    void knownByHeartOfTheAssignment();
};

// Rows with an empty items column are expected to fail to parse. The other rows must parse, and
// their items must be written back exactly as given.
void TestAssignment::read_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("items"); // as written back; empty when damaged
    QTest::addColumn<QDate>("until");
    QTest::addColumn<int>("line");       // of the damage; 0 the file as a whole; -1 any line
    QTest::addColumn<QString>("reason"); // a part of it

    // This last day is shared by the well-formed rows whose deadline is written "до 20.12.2026".
    const QDate december(2026, 12, 20);
    QTest::newRow("as written") << QByteArray("Таблица умножения\r\n×6, ×7, 3 × 8\r\nдо 20.12.2026\r\n")
                                << QStringLiteral("×6, ×7, 3 × 8") << december << 0 << QString();
    // A hand-written file still reads: a leading mark, stray blanks, lower case, "x", "Х" or "*"
    // for ×, a trailing comma, one-digit day and month, and no final line end. It all comes back
    // in the form "6×, ×7, 3 × 8", until 1 February 2027.
    QTest::newRow("by hand: mark, blanks, x х * for ×, a comma too many, one-digit date, no last line end")
        << QByteArray("\xEF\xBB\xBF  таблица  умножения \n\n 6 x , Х7,3*8,\n\nДо 1.2.2027")
        << QStringLiteral("6×, ×7, 3 × 8") << QDate(2027, 2, 1) << 0 << QString();
    // Fact lines may sit on both sides of the date, and line ends may be bare CR. ×6, written
    // twice, appears only once in the items written back.
    QTest::newRow("facts on two lines, the date between; twice written, once kept")
        << QByteArray("Таблица умножения\r×6\rдо 20.12.2026\r×6, 7 x 8\r") << QStringLiteral("×6, 7 × 8")
        << december << 0 << QString();
    // The quotient item "=7" and the divisor ":8" are kept as given. Facts written with "÷" or "/"
    // come back with ":".
    QTest::newRow("division: a divisor, a quotient, facts with ÷ and /")
        << QByteArray("Таблица деления\n:8, =7, 56 : 8, 63÷9, 18/2\nдо 20.12.2026\n")
        << QStringLiteral(":8, =7, 56 : 8, 63 : 9, 18 : 2") << december << 0 << QString();
    // The row's minus sign and a plain "-" read alike, and both are written back as "-", as the
    // expected text shows.
    QTest::newRow("sums, with the minus sign")
        << QByteArray("Сложение и вычитание\n+7 - 4, 7+3, \xE2\x88\x92"
                      "7 \xE2\x88\x92 4\nдо 20.12.2026\n")
        << QStringLiteral("+7 - 4, 7 + 3, -7 - 4") << december << 0 << QString();
    // The same content saved in Windows-1251 instead of UTF-8 reads to the same items.
    QTest::newRow("saved again in Windows-1251")
        << files::toWindows1251(u"Таблица умножения\r\n6x, 7 x 8\r\nдо 20.12.2026\r\n")
        << QStringLiteral("6×, 7 × 8") << december << 0 << QString();

    QTest::newRow("empty") << QByteArray() << QString() << QDate() << 0 << QStringLiteral("ничего нет");
    QTest::newRow("blanks and a mark only")
        << QByteArray("\xEF\xBB\xBF \r\n\t\r\n") << QString() << QDate() << 0 << QStringLiteral("ничего нет");
    QTest::newRow("no such exercise") << QByteArray("\nТаблица сложения\n×6\nдо 20.12.2026\n") << QString()
                                      << QDate() << 2 << QStringLiteral("«Таблица сложения» — не упражнение");
    QTest::newRow("facts before the exercise")
        << QByteArray("×6\nТаблица умножения\nдо 20.12.2026\n") << QString() << QDate() << 1
        << QStringLiteral("не упражнение");
    QTest::newRow("a word among the facts")
        << QByteArray("Таблица умножения\n×6, семь\nдо 20.12.2026\n") << QString() << QDate() << 2
        << QStringLiteral("«семь» — не пример");
    QTest::newRow("a sum in the multiplication table")
        << QByteArray("Таблица умножения\n7 + 3\nдо 20.12.2026\n") << QString() << QDate() << 2
        << QStringLiteral("«7 + 3» — не пример");
    QTest::newRow("off the grid: ×11")
        << QByteArray("Таблица умножения\n×6, ×11\nдо 20.12.2026\n") << QString() << QDate() << 2
        << QStringLiteral("«×11» — в этом упражнении такого примера нет");
    QTest::newRow("off the grid: 1 ×") << QByteArray("Таблица умножения\n1×\nдо 20.12.2026\n") << QString()
                                       << QDate() << 2 << QStringLiteral("такого примера нет");
    QTest::newRow("off the grid: 57 : 8")
        << QByteArray("Таблица деления\n57 : 8\nдо 20.12.2026\n") << QString() << QDate() << 2
        << QStringLiteral("такого примера нет");
    QTest::newRow("no such day") << QByteArray("Таблица умножения\n×6\nдо 31.02.2026\n") << QString()
                                 << QDate() << 3 << QStringLiteral("срок не в виде «до ДД.ММ.ГГГГ»");
    QTest::newRow("two last days") << QByteArray("Таблица умножения\n×6\nдо 20.12.2026\nдо 21.12.2026\n")
                                   << QString() << QDate() << 4
                                   << QStringLiteral("второй срок: он уже назван в строке 3");
    // A missing deadline or missing facts belong to no single line, so the line is 0.
    QTest::newRow("no last day") << QByteArray("Таблица умножения\n×6\n") << QString() << QDate() << 0
                                 << QStringLiteral("нет срока");
    QTest::newRow("no facts") << QByteArray("Таблица умножения\nдо 20.12.2026\n") << QString() << QDate() << 0
                              << QStringLiteral("нет ни одного примера");
    QTest::newRow("cut off after the exercise")
        << QByteArray("Таблица умно") << QString() << QDate() << 1 << QStringLiteral("не упражнение");
    QTest::newRow("zeros after a crash") << QByteArray("Таблица умножения\n×6\n") + QByteArray(512, '\0')
                                         << QString() << QDate() << 3 << QStringLiteral("не пример");
    // Line -1 skips the line check, and an empty reason makes contains() pass for any message. For
    // garbage, only the failure itself and a non-empty reason are asserted.
    for (const quint32 seed : {1U, 2U, 3U})
        QTest::addRow("garbage %u", seed) << garbage(seed, 4096) << QString() << QDate() << -1 << QString();
}

void TestAssignment::read()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, items);
    QFETCH(QDate, until);
    QFETCH(int, line);
    QFETCH(QString, reason);

    // A failing row asserts no assignment, a non-empty reason, the line when it is 0 or more, and
    // the expected part of the reason.
    const files::AssignmentParse parse = files::parseAssignment(bytes);
    if (items.isEmpty()) {
        QVERIFY(!parse.assignment);
        QVERIFY2(!parse.reason.isEmpty(), "a damaged file says why");
        if (line >= 0)
            QCOMPARE(parse.line, line);
        QVERIFY2(parse.reason.contains(reason), qPrintable(parse.reason));
        return;
    }
    // If a good row fails to parse, the failure message shows the parser's line and reason.
    QVERIFY2(parse.assignment, qPrintable(QStringLiteral("line %1: %2").arg(parse.line).arg(parse.reason)));
    QCOMPARE(files::itemsText(*parse.assignment), items);
    QCOMPARE(parse.assignment->until, until);
    // What the writer makes of it reads back the same.
    QCOMPARE(files::parseAssignment(files::assignmentBytes(*parse.assignment)).assignment, parse.assignment);
}

// Each row gives the expanded facts in the order they must come out. For example, "6×" is 6 x 2
// through 6 x 9, eight facts, and ":8" is 8 : 8 through 72 : 8, nine facts.
void TestAssignment::facts_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<QString>("items");
    QTest::addColumn<QStringList>("facts");

    QTest::newRow("a row") << Exercise::Multiplication << QStringLiteral("6×")
                           << QStringList{"6 x 2", "6 x 3", "6 x 4", "6 x 5",
                                          "6 x 6", "6 x 7", "6 x 8", "6 x 9"};
    // "3 × 6" is already in the ×6 column and is not added a second time. Only 3 × 7 follows,
    // making nine facts.
    QTest::newRow("a column, and a fact of it again")
        << Exercise::Multiplication << QStringLiteral("×6, 3 × 6, 3 × 7")
        << QStringList{"2 x 6", "3 x 6", "4 x 6", "5 x 6", "6 x 6", "7 x 6", "8 x 6", "9 x 6", "3 x 7"};
    QTest::newRow("a divisor") << Exercise::Division << QStringLiteral(":8")
                               << QStringList{"8 : 8",  "16 : 8", "24 : 8", "32 : 8", "40 : 8",
                                              "48 : 8", "56 : 8", "64 : 8", "72 : 8"};
    // The quotient "=7" runs over divisors 2 to 9, which gives eight facts from 14 : 2 to 63 : 9.
    QTest::newRow("a quotient") << Exercise::Division << QStringLiteral("=7")
                                << QStringList{"14 : 2", "21 : 3", "28 : 4", "35 : 5",
                                               "42 : 6", "49 : 7", "56 : 8", "63 : 9"};
    QTest::newRow("sums") << Exercise::Sums << QStringLiteral("+7 - 4, 7 + 3")
                          << QStringList{"+7 - 4", "7 + 3"};
}

void TestAssignment::facts()
{
    QFETCH(Exercise, exercise);
    QFETCH(QString, items);
    QFETCH(QStringList, facts);

    QCOMPARE(assignment(exercise, items).facts(), facts);
}

// A damaged older file is there before the save and must be replaced whole. Afterwards the file
// holds UTF-8 text with CRLF line ends.
void TestAssignment::writtenWholeAndReadBack()
{
    QTemporaryDir dir;
    const files::Folder folder = files::Folder::at(dir.path());
    const QString path = folder.filePath(QString::fromUtf16(files::assignmentName));
    write(path, "an older assignment, damaged");

    const files::Assignment sixAndSeven = assignment(Exercise::Multiplication, QStringLiteral("×6, ×7"),
                                                     QDate(2026, 12, 20));
    QCOMPARE(files::saveAssignment(folder, sixAndSeven), QString());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()),
             QStringLiteral("Таблица умножения\r\n×6, ×7\r\nдо 20.12.2026\r\n"));
    // Pupils on other accounts read it.
    QVERIFY(file.permissions().testFlag(QFileDevice::ReadOther));
    file.close(); // Windows removes no file a program holds open
    // Only the assignment is left in the folder, so saving leaves no other file behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QString::fromUtf16(files::assignmentName)});
    QCOMPARE(files::readAssignment(folder).assignment, sixAndSeven);

    // Taken away, and taking it away again is no failure.
    QCOMPARE(files::saveAssignment(folder, std::nullopt), QString());
    QVERIFY(!QFile::exists(path));
    QCOMPARE(files::saveAssignment(folder, std::nullopt), QString());
    QVERIFY(files::readAssignment(folder).missing);

    // A folder that is not there: said, naming the file.
    const files::Folder gone = folder.inside(QStringLiteral("нет такой"));
    const QString error = files::saveAssignment(gone, sixAndSeven);
    QVERIFY2(
        error.contains(QDir::toNativeSeparators(gone.shownPath(QString::fromUtf16(files::assignmentName)))),
        qPrintable(error));
}

void TestAssignment::missingOrUnreadableIsNoAssignment()
{
    QTemporaryDir dir;
    const files::Folder folder = files::Folder::at(dir.path());
    const QString name = QString::fromUtf16(files::assignmentName);
    const QString shown = QDir::toNativeSeparators(folder.shownPath(name));

    // An absent file is "missing" with no error, which is distinct from a file that is present but
    // cannot be used.
    const files::AssignmentRead missing = files::readAssignment(folder);
    QVERIFY(missing.missing && !missing.assignment && missing.error.isEmpty());

    write(folder.filePath(name), "Таблица умножения\n×6, ×12\nдо 20.12.2026\n");
    const files::AssignmentRead damaged = files::readAssignment(folder);
    QVERIFY(!damaged.assignment && !damaged.missing);
    QCOMPARE(
        damaged.error,
        QStringLiteral("Задание «%1», строка 2: «×12» — в этом упражнении такого примера нет.").arg(shown));

    QVERIFY(QFile::remove(folder.filePath(name)));
    // A folder under the assignment's name cannot be read as a file. The error still names the
    // path.
    QVERIFY(QDir(dir.path()).mkdir(name));
    const files::AssignmentRead folderInstead = files::readAssignment(folder);
    QVERIFY(!folderInstead.assignment);
    QVERIFY2(folderInstead.error.contains(shown), qPrintable(folderInstead.error));
}

void TestAssignment::holds_data()
{
    QTest::addColumn<Exercise>("chosen");
    QTest::addColumn<QDate>("until");
    QTest::addColumn<bool>("holds");

    // The assignment holds through its last day inclusive, but only for the exercise it names.
    QTest::newRow("until today") << Exercise::Multiplication << today << true;
    QTest::newRow("until next week") << Exercise::Multiplication << today.addDays(7) << true;
    QTest::newRow("lapsed yesterday") << Exercise::Multiplication << today.addDays(-1) << false;
    QTest::newRow("another exercise chosen") << Exercise::Division << today.addDays(7) << false;
}

void TestAssignment::holds()
{
    QFETCH(Exercise, chosen);
    QFETCH(QDate, until);
    QFETCH(bool, holds);

    // The read is built by hand with no file behind it, so only holdingAssignment's choice is
    // tested.
    files::AssignmentRead read;
    read.assignment = assignment(Exercise::Multiplication, QStringLiteral("×6"), until);
    QCOMPARE(holdingAssignment(read, chosen, today).has_value(), holds);
}

void TestAssignment::targets_data()
{
    QTest::addColumn<QString>("items");
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<PracticeHistory>("history");
    QTest::addColumn<QStringList>("expected");

    // With no history, the targets are the first four ×6 facts in order. Every row here yields at
    // most four targets.
    QTest::newRow("a new pupil: the assigned facts in their order")
        << QStringLiteral("×6, ×7") << Exercise::Multiplication << PracticeHistory{}
        << QStringList{"2 x 6 =", "3 x 6 =", "4 x 6 =", "5 x 6 ="};

    PracticeHistory mixed;
    // 3 x 4 and 5 x 5 are outside ×6 and ×7, so they must not appear among the targets.
    mixed.logged = {{QStringLiteral("3 x 4"), FactStatus::Wrong, at(11)},
                    {QStringLiteral("8 x 7"), FactStatus::Wrong, at(10)},
                    {QStringLiteral("4 x 6"), FactStatus::NotFluent, at(12)},
                    {QStringLiteral("2 x 6"), FactStatus::Fluent, at(12)},
                    {QStringLiteral("3 x 6"), FactStatus::Fluent, at(12)}};
    mixed.missed = {{QStringLiteral("9 x 7"), today.addDays(-1)},
                    {QStringLiteral("5 x 5"), today.addDays(-1)}};
    // The expected order is the wrong 8 x 7, then 9 x 7 missed yesterday, then the slow 4 x 6,
    // then 5 x 6, the first assigned fact not yet answered. 2 x 6 and 3 x 6 are left out because
    // they are fluent.
    QTest::newRow("misses there first, then не наизусть, then not answered; nothing from elsewhere")
        << QStringLiteral("×6, ×7") << Exercise::Multiplication << mixed
        << QStringList{"8 x 7 =", "9 x 7 =", "4 x 6 =", "5 x 6 ="};

    PracticeHistory allKnown;
    allKnown.logged = {{QStringLiteral("3 x 8"), FactStatus::Fluent, at(9)},
                       {QStringLiteral("7 x 8"), FactStatus::Wrong, at(10)}};
    // The only assigned fact, 3 x 8, is fluent, so the targets fall back to the history's own: the
    // wrong 7 x 8.
    QTest::newRow("all known by heart: the usual targets")
        << QStringLiteral("3 × 8") << Exercise::Multiplication << allKnown << QStringList{"7 x 8 ="};

    PracticeHistory oneLeft;
    oneLeft.logged = {{QStringLiteral("3 x 8"), FactStatus::NotFluent, at(9)},
                      {QStringLiteral("7 x 8"), FactStatus::Wrong, at(10)}};
    // 3 x 8 is not fluent, so it alone is the target, and the wrong 7 x 8 from outside the
    // assignment is not added.
    QTest::newRow("one assigned fact left: that one alone")
        << QStringLiteral("3 × 8") << Exercise::Multiplication << oneLeft << QStringList{"3 x 8 ="};

    QTest::newRow("a divisor") << QStringLiteral(":8") << Exercise::Division << PracticeHistory{}
                               << QStringList{"8 : 8 =", "16 : 8 =", "24 : 8 =", "32 : 8 ="};

    PracticeHistory sums;
    sums.logged = {{QStringLiteral("+7 - 4"), FactStatus::Fluent, at(9)}};
    // +7 - 4 is fluent, so only 12 + 5 remains.
    QTest::newRow("sums") << QStringLiteral("+7 - 4, 12 + 5") << Exercise::Sums << sums
                          << QStringList{"12 + 5 ="};
}

void TestAssignment::targets()
{
    QFETCH(QString, items);
    QFETCH(Exercise, exercise);
    QFETCH(PracticeHistory, history);
    QFETCH(QStringList, expected);

    // Targets are problem texts, which end in " =". The expected lists are written that way.
    QCOMPARE(texts(assignedTargets(exercise, assignment(exercise, items), history, today)), expected);
}

void TestAssignment::lapsedMissingOrDamagedChangesNothing_data()
{
    QTest::addColumn<QByteArray>("file"); // empty: none
    QTest::addColumn<QStringList>("expected");

    const QStringList usual{"7 x 8 ="};
    // Only this row's last day equals today, so only this row is steered to the ×6 facts. Every
    // other file leaves the usual target, 7 x 8, taken from the history.
    QTest::newRow("holding") << QByteArray("Таблица умножения\n×6\nдо 14.12.2026\n")
                             << QStringList{"2 x 6 =", "3 x 6 =", "4 x 6 =", "5 x 6 ="};
    QTest::newRow("lapsed") << QByteArray("Таблица умножения\n×6\nдо 13.12.2026\n") << usual;
    QTest::newRow("another exercise") << QByteArray("Таблица деления\n:8\nдо 14.12.2026\n") << usual;
    QTest::newRow("missing") << QByteArray() << usual;
    QTest::newRow("damaged") << QByteArray("Таблица умножения\n×6\nдо когда-нибудь\n") << usual;
    QTest::newRow("garbage") << garbage(7, 300) << usual;
}

void TestAssignment::lapsedMissingOrDamagedChangesNothing()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, expected);

    QTemporaryDir dir;
    const files::Folder folder = files::Folder::at(dir.path());
    // An empty file column writes no file, which is the "missing" row.
    if (!file.isEmpty())
        write(folder.filePath(QString::fromUtf16(files::assignmentName)), file);
    PracticeHistory history;
    history.logged = {{QStringLiteral("7 x 8"), FactStatus::Wrong, at(10)}};

    const files::AssignmentRead read = files::readAssignment(folder);
    QCOMPARE(texts(steeredTargets(Exercise::Multiplication, read, history, today)), expected);
}

void TestAssignment::knownByHeartOfTheAssignment()
{
    // Маша knows 2 × 6 by heart (two quick right answers), misses 3 × 6,
    // and is slow at 4 × 6; 7 × 8 is no part of the assignment.
    QList<files::Answer> answers;
    int number = 0;
    // Each call logs one Review answer with the next number. The answer and the right answer are
    // set to agree with the right flag.
    auto answer = [&](const QString &fact, bool right, qint64 enterMs) {
        files::Answer a = testing::loggedAnswer(today, QStringLiteral("Маша"), fact + QStringLiteral(" ="),
                                                right, enterMs, ++number);
        a.computer = QStringLiteral("pc");
        a.mode = files::AnswerMode::Review;
        a.number = number;
        a.answer = right ? QStringLiteral("1") : QStringLiteral("2");
        a.rightAnswer = QStringLiteral("1");
        answers.append(a);
    };
    answer(QStringLiteral("2 x 6"), true, 1000);
    answer(QStringLiteral("2 x 6"), true, 1200);
    answer(QStringLiteral("3 x 6"), false, 1000);
    answer(QStringLiteral("4 x 6"), true, 9000);
    answer(QStringLiteral("7 x 8"), true, 1000);
    answer(QStringLiteral("7 x 8"), true, 1000);
    Fluency fluency;
    // The answers go to log bytes and are parsed back, so fluency is counted through the log
    // format itself.
    files::parseAnswerLog(files::answerLogBytes(answers, files::LogStart::Creating),
                          [&fluency](const files::AnswerView &a) { fluency.add(a); });

    const files::Assignment six = assignment(Exercise::Multiplication, QStringLiteral("×6"));
    const FluentCount count = assignedFluentCount(fluency, QStringLiteral("Маша"), six,
                                                  defaultFluencyThreshold);
    // One of ×6's eight facts is fluent: 2 x 6, which has two quick right answers. 3 x 6 was wrong
    // and 4 x 6 took 9000 ms. 7 x 8 is just as quick but lies outside the assignment, so it does
    // not count.
    QCOMPARE(count, (FluentCount{1, 8}));
    QCOMPARE(assignedFluentText(count), QStringLiteral("задание: 1 из 8 наизусть"));
    QCOMPARE(assignmentWords(assignment(Exercise::Multiplication, QStringLiteral("×6, ×7"))),
             QStringLiteral("Задание учителя: ×6, ×7"));
}

QTEST_GUILESS_MAIN(TestAssignment)
#include "tst_assignment.moc"
