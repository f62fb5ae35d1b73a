// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The journal reader of the teacher's program: records read back to their
// values, damage found and placed, dates in their many forms, and the files
// it refuses.

#include "files/cp1251.h"
#include "files/journal.h"
#include "files/journaldate.h"
#include "files/journalfile.h"
#include "files/journalformat.h"
#include "files/journalreader.h"
#include "platform/environment.h"
#include "problems/sums.h"
#include "problems/tables.h"
#include "support/fixtures.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace zorvan::files;
using namespace zorvan::testing;

namespace zorvan::files {

// Readable failure messages for QCOMPARE.
char *toString(const WrongProblem &p)
{
    // Prints a problem as its quoted text, then its operation in single quotes (or null when the
    // QChar is null, as for problems the reader could not make out), then both operands. The
    // worked example's first problem prints as {"2 x 3" 'x' 2 3}. QTest::toString allocates the
    // returned array with new[], and the test framework frees it.
    return QTest::toString(
        QStringLiteral("{\"%1\" '%2' %3 %4}")
            .arg(p.text, p.operation.isNull() ? QStringLiteral("null") : QString(p.operation))
            .arg(p.first)
            .arg(p.second));
}

// Puts every field of a record on one line, so a failed QCOMPARE shows which field differs. The
// date appears in ISO form next to the text it was read from, and each wrong problem goes through
// the overload above.
char *toString(const TestRecord &r)
{
    QStringList wrong;
    for (const WrongProblem &p : r.wrong) {
        // The overload hands back a new[] array, so it is copied into a QString and released at
        // once rather than kept.
        char *text = toString(p);
        wrong << QString::fromUtf8(text);
        delete[] text;
    }
    // The placeholders are filled in ascending order. The single-argument arg calls take %1, %5,
    // %6, %7 and %8, and the multi-argument ones take %2 to %4, then %9 with %10. The % after %6
    // is a literal percent sign.
    return QTest::toString(
        QStringLiteral("line %1: \"%2\" (%3) \"%4\" errors %5, %6%, %7:%8, grade \"%9\", [%10]")
            .arg(r.line)
            .arg(r.dateText, r.date.toString(Qt::ISODate), r.pupil)
            .arg(r.errors)
            .arg(r.percent)
            .arg(r.minutes)
            .arg(r.seconds)
            .arg(r.grade, wrong.join(u' ')));
}

char *toString(const JournalDamage &d)
{
    // Shows a damaged stretch as its inclusive line range followed by its message.
    return QTest::toString(QStringLiteral("lines %1..%2: %3").arg(d.firstLine).arg(d.lastLine).arg(d.what));
}

} // namespace zorvan::files

namespace {

// Shorthand for toWindows1251, so test data can be written as ordinary strings and turned into the
// bytes a journal holds.
QByteArray cp1251(const QString &text)
{
    return toWindows1251(text);
}

// Builds an expected problem from a UTF-16 literal, the operation character and the two operands,
// in WrongProblem's member order: text, operation, first, second.
WrongProblem problem(const char16_t *text, char16_t operation, int first, int second)
{
    return WrongProblem{QString::fromUtf16(text), QChar(operation), first, second};
}

// Thirty-nine hyphens end every record here; impossibleFigures shows that thirty-eight are not
// taken for the rule.
const QString rule = QString(39, u'-');
// The worked example's date, which most date rows also expect.
const QDate march12 = QDate(2008, 3, 12);

// Percentages and grades for 0..30 errors.
constexpr std::array<int, 31> percents{100, 96, 93, 90, 86, 83, 80, 76, 73, 70, 66, 63, 60, 56, 53, 50,
                                       46,  43, 40, 36, 33, 30, 26, 23, 20, 16, 13, 10, 6,  3,  0};
// Maps an error count to a grade: 0 gives "5", 1 and 2 give "4", 3 to 5 give "3", and anything
// more gives "2". The worked example's 3 errors give "3", alongside its 90 percent from
// percents[3].
QString gradeOf(int errors)
{
    return errors == 0 ? QStringLiteral("5")
        : errors <= 2  ? QStringLiteral("4")
        : errors <= 5  ? QStringLiteral("3")
                       : QStringLiteral("2");
}

// The worked example's four lines, and two more records to stand around
// damage: a division record (four lines) and one without errors (three).
const QByteArray divisionRecord = cp1251(
    QStringLiteral("13 марта 2008 г.   Коля. Ошибок -  2. Результативность -  93%\r\n"
                   "Допущены ошибки в примерах 12 : 3 , 4 : 2 \r\n"
                   "Затрачено времени:  0  мин  59  сек. Оценка 4\r\n")
    + rule + QStringLiteral("\r\n"));
// Its first line says zero errors, so no error line follows, and the reader must accept a
// three-line record.
const QByteArray cleanRecord = cp1251(
    QStringLiteral("14 марта 2008 г.   Ира. Ошибок -  0. Результативность -  100%\r\n"
                   "Затрачено времени:  1  мин  5  сек. Оценка 5\r\n")
    + rule + QStringLiteral("\r\n"));

// The lines of a record's bytes, from `first` to `last` (1-based).
QByteArray linesOf(const QByteArray &record, int first, int last)
{
    // Splitting on LF leaves each CR on its line, so adding LF back restores CR LF. The record's
    // final LF yields an empty last element, which callers never ask for. For example,
    // linesOf(divisionRecord, 2, 2) is just its error line with its CR LF.
    const QList<QByteArray> lines = record.split('\n');
    QByteArray picked;
    for (int i = first; i <= last; ++i)
        picked += lines.at(i - 1) + '\n';
    return picked;
}

// The first lines of the records read.
QList<int> recordLines(const JournalContents &contents)
{
    // Collects each record's first line number, in the order the reader returned them, so rows can
    // check where records start without comparing their contents.
    QList<int> lines;
    for (const TestRecord &r : contents.records)
        lines << r.line;
    return lines;
}

// The lines `bytes` hold, CR LF and lone CR or LF each ending one.
int lineCount(const QByteArray &bytes)
{
    // Counts line ends, with a CR directly followed by LF counting once, plus one for any text
    // left after the last end. For example, "a\r\nb" gives 2, "a\r\n" gives 1, "\r\r" gives 2 and
    // an empty array gives 0. cutOffAtEveryByte uses this to predict damage line numbers for any
    // cut.
    int lines = 0;
    qsizetype i = 0;
    bool open = false;
    while (i < bytes.size()) {
        if (bytes.at(i) == '\r' || bytes.at(i) == '\n') {
            ++lines;
            open = false;
            // Skipping the LF of a CR LF pair here keeps it from being counted as a second, empty
            // line.
            if (bytes.at(i) == '\r' && i + 1 < bytes.size() && bytes.at(i + 1) == '\n')
                ++i;
        } else {
            open = true;
        }
        ++i;
    }
    // open is true only when bytes follow the last line end, as when a cut leaves half a line.
    return lines + (open ? 1 : 0);
}

// The messages expected in JournalDamage::what. The comparisons are exact, so each must match the
// reader's text character for character.
const QString otherText = QStringLiteral("текст, не похожий на записи журнала");
const QString nulBytes = QStringLiteral("нулевые байты вместо текста: файл повреждён");
const QString longLine = QStringLiteral("строка длиннее 4096 байт, каких в журнале не бывает");
const QString withoutStart = QStringLiteral("части записи без её первой строки (с датой и именем)");
const QString impossibleSummary = QStringLiteral(
    "в первой строке записи невозможные числа: больше 30 ошибок или процент не соответствует числу ошибок");
const QString missingErrorLine = QStringLiteral(
    "в записи с ошибками нет строки с примерами, в которых они допущены");
const QString wrongCount = QStringLiteral("в строке с ошибками не столько примеров, сколько ошибок в записи");
const QString missingTime = QStringLiteral("в записи нет строки «Затрачено времени: …»");
const QString impossibleTime = QStringLiteral(
    "в строке «Затрачено времени: …» невозможное время или оценка не соответствует числу ошибок");
const QString missingRule = QStringLiteral("запись не завершается чертой из дефисов");
const QString cutOff = QStringLiteral("запись оборвана: файл кончается посреди неё");

} // namespace

// Lets these types serve as data-table columns for QTest::addColumn, QFETCH and QTEST.
Q_DECLARE_METATYPE(TestRecord)
Q_DECLARE_METATYPE(JournalDamage)

class JournalReaderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void workedExample();
    // Each _data slot fills a table, and the same-named slot then runs once per row, fetching the
    // columns by name.
    void records_data();
    void records();
    void writerRecordsReadBack();

    void damage_data();
    void damage();
    void impossibleFigures_data();
    void impossibleFigures();
    void cutOffAtEveryByte();

    void dates_data();
    void dates();
    void longDatesOfSystemsReadBack();

    void readsAJournalFileWithoutChangingIt();
    void fileProblems_data();
    void fileProblems();
};

void JournalReaderTest::workedExample()
{
    const JournalContents contents = parseJournal(workedExampleBytes);
    // Damage is checked first, so a failed read names the damage instead of just showing a missing
    // record.
    QCOMPARE(contents.damage, QList<JournalDamage>{});
    const TestRecord expected{
        .dateText = QStringLiteral("12 марта 2008 г."),
        .date = march12,
        .pupil = QStringLiteral("Маша"),
        .errors = 3,
        .percent = 90,
        .minutes = 4,
        .seconds = 7,
        .grade = QStringLiteral("3"),
        .wrong = {problem(u"2 x 3", 'x', 2, 3), problem(u"7 x 8", 'x', 7, 8), problem(u"9 x 6", 'x', 9, 6)},
        .line = 1,
    };
    QCOMPARE(contents.records, QList<TestRecord>{expected});
}

void JournalReaderTest::records_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<TestRecord>("expected");

    const QString date = QStringLiteral("12 марта 2008 г.");
    const auto line = [](const QString &text) { return text + QStringLiteral("\r\n"); };
    // Joins the record's lines with CR LF. A null error line is left out, giving a three-line
    // record, while an empty but non-null one would add a blank line.
    const auto record = [&](const QString &first, const QString &errorLine, const QString &time) {
        return cp1251(line(first) + (errorLine.isNull() ? QString() : line(errorLine)) + line(time)
                      + line(rule));
    };
    // Holds the fields every row shares. Each row copies this and sets the rest, so any field a
    // row leaves alone keeps masha's value.
    TestRecord masha;
    masha.dateText = date;
    masha.date = march12;
    masha.pupil = QStringLiteral("Маша");
    masha.line = 1;

    TestRecord r = masha;
    r.pupil = QStringLiteral("Коля");
    // The comma operator lets several assignments share one line, and they still run in order.
    r.errors = 2, r.percent = 93, r.minutes = 0, r.seconds = 59, r.grade = QStringLiteral("4");
    // The error line has blanks before each comma and one at its end, yet each problem is expected
    // trimmed, with its operands parsed from around the colon.
    r.wrong = {problem(u"12 : 3", ':', 12, 3), problem(u"4 : 2", ':', 4, 2)};
    QTest::newRow("division: blanks before the comma and at the end")
        << record(date + QStringLiteral("   Коля. Ошибок -  2. Результативность -  93%"),
                  QStringLiteral("Допущены ошибки в примерах 12 : 3 , 4 : 2 "),
                  QStringLiteral("Затрачено времени:  0  мин  59  сек. Оценка 4"))
        << r;

    r = masha;
    r.errors = 6, r.percent = 80, r.minutes = 12, r.seconds = 0, r.grade = QStringLiteral("2");
    // A leading sign stays in the text, but only a minus changes the first operand: "+7 - 4" gives
    // 7 and "-7 + 1" gives -7. The operation is the sign between the operands.
    r.wrong = {problem(u"7 + 3", '+', 7, 3),   problem(u"+7 - 4", '-', 7, 4),
               problem(u"-7 + 1", '+', -7, 1), problem(u"-7 - 1", '-', -7, 1),
               problem(u"5 - 5", '-', 5, 5),   problem(u"-20 - 19", '-', -20, 19)};
    QTest::newRow("sums, signed and unsigned")
        << record(date + QStringLiteral("   Маша. Ошибок -  6. Результативность -  80%"),
                  QStringLiteral("Допущены ошибки в примерах 7 + 3, +7 - 4, -7 + 1, -7 - 1, 5 - 5, -20 - 19"),
                  QStringLiteral("Затрачено времени:  12  мин  0  сек. Оценка 2"))
        << r;

    r = masha;
    r.errors = 0, r.percent = 100, r.minutes = 0, r.seconds = 42, r.grade = QStringLiteral("5");
    // With no error line, the record has three lines and an empty problem list; 0 errors go with
    // 100 percent and grade "5".
    QTest::newRow("no errors: three lines")
        << record(date + QStringLiteral("   Маша. Ошибок -  0. Результативность -  100%"), QString(),
                  QStringLiteral("Затрачено времени:  0  мин  42  сек. Оценка 5"))
        << r;

    r = masha;
    r.errors = 1, r.percent = 96, r.minutes = 1, r.seconds = 5, r.grade = QStringLiteral("4");
    r.wrong = {problem(u"7 x 8", 'x', 7, 8)};
    // With one error the heading is singular; impossibleFigures shows that this heading is refused
    // when the count is two.
    QTest::newRow("one error: the singular heading")
        << record(date + QStringLiteral("   Маша. Ошибок -  1. Результативность -  96%"),
                  QStringLiteral("Допущена ошибка в примере 7 x 8"),
                  QStringLiteral("Затрачено времени:  1  мин  5  сек. Оценка 4"))
        << r;

    r = masha;
    // Thirty errors, the last count in the percents table, go with 0 percent. The time of 1439
    // minutes 59 seconds is the top of the ranges writerRecordsReadBack draws from.
    r.errors = 30, r.percent = 0, r.minutes = 1439, r.seconds = 59, r.grade = QStringLiteral("2");
    QStringList thirty;
    for (int i = 0; i < 30; ++i) {
        // First operands cycle through 9, 18, …, 81 and start again at i = 9, each written with a
        // trailing blank. The expected text is the same problem without that blank.
        thirty << QStringLiteral("%1 : %2 ").arg(9 * (i % 9 + 1)).arg(9);
        r.wrong << WrongProblem{QStringLiteral("%1 : 9").arg(9 * (i % 9 + 1)), u':', 9 * (i % 9 + 1), 9};
    }
    QTest::newRow("thirty errors") << record(
        date + QStringLiteral("   Маша. Ошибок -  30. Результативность -  0%"),
        QStringLiteral("Допущены ошибки в примерах ") + thirty.join(QStringLiteral(", ")),
        QStringLiteral("Затрачено времени:  1439  мин  59  сек. Оценка 2"))
                                   << r;

    r = masha;
    // The first line holds the labels twice. The figures come from the last pair, 0 errors and 100
    // percent, and the whole first pair ends up inside the name.
    r.pupil = QStringLiteral("Ира. Ошибок -  3. Результативность -  90%");
    r.errors = 0, r.percent = 100, r.minutes = 2, r.seconds = 3, r.grade = QStringLiteral("5");
    QTest::newRow("the name runs to the last label")
        << record(date
                      + QStringLiteral("   Ира. Ошибок -  3. Результативность -  90%. Ошибок -  0. "
                                       "Результативность -  100%"),
                  QString(), QStringLiteral("Затрачено времени:  2  мин  3  сек. Оценка 5"))
        << r;

    // r still carries the previous row's figures and time; only the name changes, here to nothing
    // between the date gap and the labels.
    r.pupil = QString();
    QTest::newRow("empty name") << record(date + QStringLiteral("   . Ошибок -  0. Результативность -  100%"),
                                          QString(),
                                          QStringLiteral("Затрачено времени:  2  мин  3  сек. Оценка 5"))
                                << r;

    // Six blanks follow the date: the first three end it and the other three start the name. The
    // two blanks before the full stop stay in the name too.
    r.pupil = QStringLiteral("   Маша  ");
    QTest::newRow("blanks around the name stay; the date ends at the first three")
        << record(date + QStringLiteral("      Маша  . Ошибок -  0. Результативность -  100%"), QString(),
                  QStringLiteral("Затрачено времени:  2  мин  3  сек. Оценка 5"))
        << r;

    r = masha;
    // The minutes are kept as written even when negative, while impossibleFigures shows that
    // negative seconds make the record damage. The empty entry before the comma becomes a problem
    // with no text, a null operation and zero operands.
    r.errors = 2, r.percent = 93, r.minutes = -1434, r.seconds = 25, r.grade = QStringLiteral("4");
    r.wrong = {WrongProblem{QString(), QChar(), 0, 0}, problem(u"7 x 8", 'x', 7, 8)};
    QTest::newRow("an empty problem and a negative time from an older copy")
        << record(date + QStringLiteral("   Маша. Ошибок -  2. Результативность -  93%"),
                  QStringLiteral("Допущены ошибки в примерах , 7 x 8"),
                  QStringLiteral("Затрачено времени: -1434  мин  25  сек. Оценка 4"))
        << r;

    r = masha;
    r.errors = 2, r.percent = 93, r.minutes = 3, r.seconds = 3, r.grade = QStringLiteral("4");
    // Neither "7 * 8" nor "x" has an operation the reader knows. Each keeps only its trimmed text,
    // with a null operation and zero operands, and still counts toward the two errors.
    r.wrong = {WrongProblem{QStringLiteral("7 * 8"), QChar(), 0, 0},
               WrongProblem{QStringLiteral("x"), QChar(), 0, 0}};
    QTest::newRow("problems it cannot make out are kept as text")
        << record(date + QStringLiteral("   Маша. Ошибок -  2. Результативность -  93%"),
                  QStringLiteral("Допущены ошибки в примерах 7 * 8,  x "),
                  QStringLiteral("Затрачено времени:  3  мин  3  сек. Оценка 4"))
        << r;

    // The same record in other encodings and with other line ends.
    TestRecord example = masha;
    example.errors = 3, example.percent = 90, example.minutes = 4, example.seconds = 7;
    example.grade = QStringLiteral("3");
    example.wrong = {problem(u"2 x 3", 'x', 2, 3), problem(u"7 x 8", 'x', 7, 8),
                     problem(u"9 x 6", 'x', 9, 6)};
    // The worked example is decoded once, so the rows below can re-encode it or change its line
    // ends and still expect the same record.
    const QString text = fromWindows1251(workedExampleBytes);
    QTest::newRow("UTF-8") << text.toUtf8() << example;
    // These three bytes are the UTF-8 byte-order mark, which must not end up in the date text.
    QTest::newRow("UTF-8 with a byte-order mark") << "\xEF\xBB\xBF" + text.toUtf8() << example;
    // text is const, so a copy is changed. Replacing CR LF leaves LF alone as the line end here,
    // and CR alone in the next row.
    QTest::newRow("lone LF") << cp1251(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")))
                             << example;
    QTest::newRow("lone CR") << cp1251(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\r")))
                             << example;
    // Drops the final CR LF, so the rule becomes the last, unterminated line and must still close
    // the record.
    QTest::newRow("no line end after the rule") << workedExampleBytes.chopped(2) << example;
    // Splitting on LF leaves the CR on each part, so the rebuilt file keeps CR LF ends. Only the
    // second line, the error line, is recoded to UTF-8, so the row expects the encoding to be
    // judged line by line rather than for the whole file.
    const QList<QByteArray> lines = workedExampleBytes.split('\n');
    const QByteArray mixed = lines.at(0) + '\n' + fromWindows1251(lines.at(1)).toUtf8() + '\n' + lines.at(2)
        + '\n' + lines.at(3) + '\n';
    QTest::newRow("one line UTF-8, the others Windows-1251") << mixed << example;

    // Windows-1251 lacks ë, the Chinese character and the emoji, and each becomes one question
    // mark, the emoji's two UTF-16 units included. Ё is in the code page and survives.
    example.pupil = QStringLiteral("Zo? ? ? Ёж");
    QTest::newRow("characters the code page lacks")
        << cp1251(QString(text).replace(QStringLiteral("Маша"), QStringLiteral("Zoë 李 \U0001F600 Ёж")))
        << example;
}

void JournalReaderTest::records()
{
    // Runs one records_data row: the file must yield the single expected record and no damage at
    // all.
    QFETCH(QByteArray, bytes);
    QFETCH(TestRecord, expected);
    const JournalContents contents = parseJournal(bytes);
    QCOMPARE(contents.damage, QList<JournalDamage>{});
    QCOMPARE(contents.records, QList<TestRecord>{expected});
}

// Builds one journal of 93 records with journalRecordText, 31 error counts for each of three
// exercises. It then checks that the reader returns every record, problems included.
void JournalReaderTest::writerRecordsReadBack()
{
    // Every error count in every exercise, with its real problem texts and
    // shortening, odd names and dates in several systems' long forms, one
    // record after another in one journal as the writer writes them.
    const zorvan::problems::TableBank *bank = nullptr;
    // Eleven names, cycled by record index. Among them are names that imitate the first line's
    // labels, names of blanks only, names with tabs, and names with characters outside
    // Windows-1251.
    const QStringList names{
        QString(),
        QStringLiteral("  Маша "),
        QStringLiteral("Ира. Ошибок -  3. Результативность -  90%"),
        QStringLiteral(". Ошибок - "),
        QStringLiteral("Ivanov Petr"),
        QStringLiteral("Петров 2Б, 1999"),
        QStringLiteral("Zoë 李 \U0001F600 Ёж"),
        QStringLiteral("   "),
        QStringLiteral("Анна-Мария О'Нил"),
        QStringLiteral("Иванов\tПетя"),
        QStringLiteral("\tКоля\t"),
    };
    // Five locales, picked by error count modulo five, so each long date form recurs in every
    // exercise.
    const std::array locales{
        QLocale(QLocale::Russian, QLocale::Russia), QLocale(QLocale::English, QLocale::UnitedStates),
        QLocale(QLocale::English, QLocale::UnitedKingdom), QLocale(QLocale::Ukrainian), QLocale::c()};
    // A fixed seed makes the dates, times and problems the same on every run, so a failure can be
    // repeated.
    QRandomGenerator random(20080312);
    // Sum generation draws its numbers through this callable, sharing the generator with the rest
    // of the test; generateDouble yields values in [0, 1).
    const zorvan::problems::NextDraw draw = [&random] { return float(random.generateDouble()); };

    QByteArray journal;
    QList<TestRecord> expected;
    QList<QStringList> answers; // the right answers to the tables' problems, record by record
    // Tracks where the next record starts: records with errors take four lines and those without
    // take three, as added at the end of each iteration.
    int line = 1;
    for (int exercise = 0; exercise < 3; ++exercise) {
        // bank is set here and just below for the two table exercises, and it is dereferenced only
        // while exercise is below 2.
        if (exercise == 0)
            bank = &zorvan::problems::multiplicationBank();
        if (exercise == 1)
            bank = &zorvan::problems::divisionBank();
        for (int errors = 0; errors <= 30; ++errors) {
            TestRecord written;
            // bounded(11000) gives 0 to 10999, so dates run from 2000-01-01 over about thirty
            // years.
            const QDate date = QDate(2000, 1, 1).addDays(random.bounded(11000));
            written.dateText = zorvan::journalDate(locales[std::size_t(errors) % locales.size()], date);
            written.pupil = names.at((exercise * 31 + errors) % names.size());
            written.errors = errors;
            written.percent = percents[std::size_t(errors)];
            written.minutes = random.bounded(1440);
            written.seconds = random.bounded(60);
            written.grade = gradeOf(errors);

            // Builds the expected record. The date text and name are passed through Windows-1251
            // and back, so characters the code page lacks are expected as that round trip leaves
            // them; the figures are copied as written.
            TestRecord read{.dateText = fromWindows1251(cp1251(written.dateText)),
                            .date = date,
                            .pupil = fromWindows1251(cp1251(written.pupil)),
                            .errors = errors,
                            .percent = written.percent,
                            .minutes = written.minutes,
                            .seconds = written.seconds,
                            .grade = written.grade,
                            .wrong = {},
                            .line = line};
            QStringList rightAnswers;
            for (int i = 0; i < errors; ++i) {
                if (exercise < 2) {
                    // Bank entries are numbered from 1: 1 to 128 for multiplication and 1 to 72
                    // for division.
                    const int entry = 1 + random.bounded(exercise == 0 ? 128 : 72);
                    const QString &text = bank->entry(entry).text;
                    // The journal gets the problem text shortened: the first five characters for
                    // multiplication, and all but the last character for division. The expected
                    // read text is that shortened text, trimmed.
                    written.wrong << WrongProblem{exercise == 0 ? firstFiveCharacters(text)
                                                                : withoutLastCharacter(text)};
                    // The right answer is kept so that, after reading, the parsed operands can be
                    // checked against it, since the expectation leaves them at zero.
                    rightAnswers << QString::number(bank->entry(entry).answer);
                    // The numbers are checked against the answer below.
                    read.wrong << WrongProblem{written.wrong.last().text.trimmed(),
                                               exercise == 0 ? QChar(u'x') : QChar(u':'), 0, 0};
                } else {
                    zorvan::problems::SumProblem sum;
                    // The four training ranges; each problem takes one at random, with that
                    // range's maximum and signed mode.
                    const std::array ranges{
                        zorvan::problems::trainingRange(0), zorvan::problems::trainingRange(1),
                        zorvan::problems::trainingRange(2), zorvan::problems::trainingRange(3)};
                    const auto range = ranges[std::size_t(random.bounded(4))];
                    sum.rangeMax = range.rangeMax;
                    sum.signedMode = range.signedMode;
                    zorvan::problems::generateSum(sum, draw);
                    written.wrong << WrongProblem{withoutLastTwo(sum.text)};
                    // The first operand is expected negative only in signed mode with "-" as the
                    // first sign text. The operation is the second sign text in signed mode and
                    // the first otherwise, as records_data expects "-7 + 1" to read as -7, '+', 1.
                    const bool negative = sum.signedMode && sum.signText1 == u"-";
                    const QString &operation = sum.signedMode ? sum.signText2 : sum.signText1;
                    read.wrong << WrongProblem{withoutLastTwo(sum.text), operation.at(0),
                                               negative ? -sum.operandA : sum.operandA, sum.operandB};
                }
            }
            // Each record is encoded to Windows-1251 and appended straight after the previous one,
            // as in one journal.
            journal += cp1251(journalRecordText(written));
            expected << read;
            answers << rightAnswers;
            line += errors > 0 ? 4 : 3;
        }
    }

    // Table problems are compared in two steps. The operands the reader found are checked against
    // the text and the stored answer, then cleared so the whole record can match the expectation.
    const JournalContents contents = parseJournal(journal);
    QCOMPARE(contents.damage, QList<JournalDamage>{});
    QCOMPARE(contents.records.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        // A copy, so its operands can be cleared without touching contents.
        TestRecord got = contents.records.at(i);
        if (!answers.at(i).isEmpty()) {
            // A table's problem: the numbers make the text again and give
            // the right answer.
            for (qsizetype p = 0; p < got.wrong.size(); ++p) {
                WrongProblem &w = got.wrong[p];
                const int answer = answers.at(i).at(p).toInt();
                // The operands and operation, printed with single blanks between them, must give
                // back the text; for example, 7, 'x', 8 gives "7 x 8".
                QCOMPARE(QStringLiteral("%1 %2 %3").arg(w.first).arg(w.operation).arg(w.second), w.text);
                // For multiplication the product is the answer, e.g. 7 × 8 = 56. For division the
                // divisor times the answer gives the dividend, e.g. "56 : 8" with answer 7, as 8 ×
                // 7 = 56.
                if (w.operation == u'x')
                    QCOMPARE(w.first * w.second, answer);
                else
                    QCOMPARE(w.second * answer, w.first);
                // Zeroed to match the expectation, which holds 0 for both.
                w.first = w.second = 0;
            }
        }
        QCOMPARE(got, expected.at(i));
    }
}

// Each row gives a file, the first lines of the records expected from it, and the damaged
// stretches expected, with inclusive 1-based line numbers.
void JournalReaderTest::damage_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<int>>("records"); // the first lines of the records read
    QTest::addColumn<QList<JournalDamage>>("damage");

    const QByteArray a = workedExampleBytes; // lines 1..4
    const QByteArray &b = divisionRecord;    // four lines
    const QByteArray &c = cleanRecord;       // three lines
    using D = QList<JournalDamage>;

    // An empty file has neither records nor damage.
    QTest::newRow("empty file") << QByteArray() << QList<int>{} << D{};
    QTest::newRow("blank lines between and after records") << a + "\r\n  \r\n\t\n" + c + "\r\n"
                                                           << QList<int>{1, 8} << D{};
    QTest::newRow("file cut off inside a record") << a + b.left(80) << QList<int>{1} << D{{5, 6, cutOff}};
    QTest::newRow("file cut off after a first line")
        << a + linesOf(b, 1, 1) << QList<int>{1} << D{{5, 5, cutOff}};
    QTest::newRow("file cut off inside the rule") << a + b.chopped(10) << QList<int>{1} << D{{5, 8, cutOff}};
    QTest::newRow("record cut off, the next appended after it")
        << a + linesOf(b, 1, 2) + c << QList<int>{1, 7} << D{{5, 6, missingTime}};
    QTest::newRow("error line missing")
        << a + linesOf(b, 1, 1) + linesOf(b, 3, 4) + c << QList<int>{1, 8} << D{{5, 7, missingErrorLine}};
    QTest::newRow("time line missing")
        << a + linesOf(b, 1, 2) + linesOf(b, 4, 4) + c << QList<int>{1, 8} << D{{5, 7, missingTime}};
    QTest::newRow("rule missing") << a + linesOf(b, 1, 3) + c << QList<int>{1, 8} << D{{5, 7, missingRule}};
    QTest::newRow("first line missing")
        << a + linesOf(b, 2, 4) + c << QList<int>{1, 8} << D{{5, 7, withoutStart}};
    QTest::newRow("an error line where there are no errors") << a + linesOf(c, 1, 1) + linesOf(b, 2, 2)
            + linesOf(c, 2, 3) + b << QList<int>{1, 9} << D{{5, 8, missingTime}};
    QTest::newRow("garbage between records") << a + "hello, world\r\n" + cp1251(QStringLiteral("Маша\r\n"))
            + c << QList<int>{1, 7} << D{{5, 6, otherText}};
    QTest::newRow("a blank line inside damage belongs to it, blank lines around it do not")
        << a + "\r\njunk\r\n\r\njunk\r\n\r\n" + c << QList<int>{1, 10} << D{{6, 8, otherText}};
    QTest::newRow("two damaged stretches")
        << "junk\r\n" + a + "junk\r\n" + c << QList<int>{2, 7} << D{{1, 1, otherText}, {6, 6, otherText}};
    QTest::newRow("NUL bytes between records")
        << a + QByteArray(512, '\0') + "\r\n" + c << QList<int>{1, 6} << D{{5, 5, nulBytes}};
    // Zeros a crash left at the end of the file, the next record written
    // straight after them: its first line is no first line any more.
    QTest::newRow("zeros run into the next record")
        << a + QByteArray(512, '\0') + c + b << QList<int>{1, 8} << D{{5, 7, nulBytes}};
    // A megabyte without a line end is not decoded, let alone read as a record.
    QTest::newRow("a line of a megabyte between records") << a + QByteArray(qsizetype{1024} * 1024, '\xE0')
            + "\r\n" + c << QList<int>{1, 6} << D{{5, 5, longLine}};
    // The 5000 digits take the error line's place. Inside a record, the over-long line is not
    // reported by itself: the whole record from 5 to 8 is damage for its missing error line.
    QTest::newRow("a long line inside a record")
        << a + linesOf(b, 1, 1) + QByteArray(5000, '7') + "\r\n" + linesOf(b, 3, 4) + c << QList<int>{1, 9}
        << D{{5, 8, missingErrorLine}};
    QTest::newRow("UTF-8 journal") << fromWindows1251(a + b + c).toUtf8() << QList<int>{1, 5, 9} << D{};
    // The length is given because the literal holds zero bytes, which would otherwise end the
    // array early.
    QTest::newRow("a file of another kind")
        << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10\x08\x06\0\0\0\x1F\xF3\xFF\x61", 33)
        << QList<int>{} << D{{1, 4, otherText}};
    // Lines of names alone, with no first line, give only damage.
    QTest::newRow("a class list") << cp1251(QStringLiteral("Маша\r\nКоля\r\n")) << QList<int>{}
                                  << D{{1, 2, otherText}};
    QTest::newRow("a record with its lines reordered")
        << a + linesOf(b, 1, 1) + linesOf(b, 3, 3) + linesOf(b, 2, 2) + linesOf(b, 4, 4) + c
        << QList<int>{1, 9} << D{{5, 8, missingErrorLine}};
    // A record's first line run onto the end of the one before: the date
    // is taken as written, hyphens and all, and the record before it has
    // lost its rule.
    QTest::newRow("a rule run into the next record's first line")
        << a.chopped(2) + b + c << QList<int>{4, 8} << D{{1, 3, missingRule}};
}

// Each row is read twice: whole through parseJournal, and through a JournalParser fed pieces of
// several fixed sizes. Both must give the same records and damage.
void JournalReaderTest::damage()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<JournalDamage>, damage);
    const JournalContents contents = parseJournal(bytes);
    QTEST(recordLines(contents), "records");
    QCOMPARE(contents.damage, damage);
    // The records around the damage are read whole.
    for (const TestRecord &r : contents.records) {
        // Every record returned must have a valid date and as many problems as its error count;
        // the rows use only dates the reader knows.
        QVERIFY(r.date.isValid());
        QCOMPARE(r.wrong.size(), r.errors);
    }
    // However the file comes in pieces as it is read: the same.
    for (const qsizetype size : {1, 2, 3, 5, 4099}) {
        JournalParser parser;
        for (qsizetype at = 0; at < bytes.size(); at += size)
            parser.add(QByteArrayView(bytes).sliced(at, std::min(size, bytes.size() - at)));
        // finish is called once, after the last piece, and its result is compared with the whole
        // read.
        const JournalContents pieces = parser.finish();
        QCOMPARE(pieces.records, contents.records);
        QCOMPARE(pieces.damage, contents.damage);
    }
}

// Each row names a piece of text in the division record, what replaces it, and the damage message
// expected.
void JournalReaderTest::impossibleFigures_data()
{
    // One line of the division record made impossible; the record becomes
    // damage and the records around it stay.
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("what");
    // 31 errors lie past the table's 0 to 30, and -3 percent is not in the table at all.
    QTest::newRow("31 errors") << "Ошибок -  2. Результативность -  93%"
                               << "Ошибок -  31. Результативность - -3%" << impossibleSummary;
    QTest::newRow("negative errors") << "Ошибок -  2."
                                     << "Ошибок - -2." << impossibleSummary;
    // Two errors give 93 percent in the table, so 94 does not fit.
    QTest::newRow("a percentage the errors do not give") << "Результативность -  93%"
                                                         << "Результативность -  94%" << impossibleSummary;
    // Two errors give grade "4" by gradeOf, so "5" does not fit.
    QTest::newRow("a grade the errors do not give") << "Оценка 4"
                                                    << "Оценка 5" << impossibleTime;
    // Seconds must lie within 0 to 59 here, while records_data shows that negative minutes are
    // accepted.
    QTest::newRow("60 seconds") << " 59  сек."
                                << " 60  сек." << impossibleTime;
    QTest::newRow("negative seconds") << " 59  сек."
                                      << "-1  сек." << impossibleTime;
    // One or three problems in the error line against a count of 2 both give this message.
    QTest::newRow("fewer problems than errors") << "12 : 3 , 4 : 2 "
                                                << "12 : 3 " << wrongCount;
    QTest::newRow("more problems than errors") << "12 : 3 , 4 : 2 "
                                               << "12 : 3 , 4 : 2 , 6 : 3 " << wrongCount;
    // The singular heading with a count of two errors is reported as a count mismatch.
    QTest::newRow("the singular heading for two errors") << "Допущены ошибки в примерах"
                                                         << "Допущена ошибка в примере" << wrongCount;
    QTest::newRow("a rule one hyphen short") << QString(39, u'-') << QString(38, u'-') << missingRule;
    // An unknown word in the time line means the line is not recognised at all.
    QTest::newRow("a word in the time line") << " 0  мин"
                                             << " 0  минут" << missingTime;
}

void JournalReaderTest::impossibleFigures()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, what);
    QString changed = fromWindows1251(divisionRecord);
    // Checked first, so a row whose text is not found fails instead of testing an unchanged
    // record.
    QVERIFY(changed.contains(from));
    changed.replace(from, to);
    const JournalContents contents = parseJournal(workedExampleBytes + cp1251(changed) + cleanRecord);
    QCOMPARE(recordLines(contents), (QList<int>{1, 9}));
    QCOMPARE(contents.damage, (QList<JournalDamage>{{5, 8, what}}));
}

// Parses every prefix of a four-record journal, from empty to whole, and predicts its records and
// damage from the part sizes alone.
void JournalReaderTest::cutOffAtEveryByte()
{
    // A journal cut off anywhere: the records before the cut are read, the
    // one it falls in never is (unless only its last line end is gone), and
    // what is left of it is one damaged stretch up to the file's last line.
    const QByteArray sums = cp1251(
        QStringLiteral("15 марта 2008 г.   Петя. Ошибок -  1. Результативность -  96%\r\n"
                       "Допущена ошибка в примере -7 + 1\r\n"
                       "Затрачено времени:  2  мин  0  сек. Оценка 4\r\n")
        + rule + QStringLiteral("\r\n"));
    // Every part ends with its rule and CR LF, which the size - 2 below relies on.
    const QList<QByteArray> parts{workedExampleBytes, divisionRecord, sums, cleanRecord};
    const QByteArray journal = parts.join();
    // The whole journal is read once, and each prefix must give the leading records of this list.
    const QList<TestRecord> all = parseJournal(journal).records;
    QCOMPARE(all.size(), parts.size());

    for (qsizetype cut = 0; cut <= journal.size(); ++cut) {
        const QByteArray bytes = journal.left(cut);
        const JournalContents contents = parseJournal(bytes);
        // Records whose rule is whole, and where the next one begins.
        qsizetype whole = 0;
        qsizetype end = 0;
        // A part counts as whole once the cut reaches its last hyphen at size - 2; for example, a
        // 150-byte part cut after 148 bytes counts. end then moves past the part's full size, CR
        // LF included.
        while (whole < parts.size() && end + parts.at(whole).size() - 2 <= cut)
            end += parts.at(whole++).size();
        QCOMPARE(contents.records, all.first(whole));
        // Takes what follows the whole records; min keeps the start within the prefix when the
        // last whole part's CR LF is cut.
        const QByteArray rest = bytes.mid(std::min(end, cut));
        // With nothing after the whole records, or with all four whole, no damage is expected.
        if (rest.isEmpty() || rest == "\n" || whole == parts.size()) {
            QCOMPARE(contents.damage, QList<JournalDamage>{});
        } else {
            QCOMPARE(contents.damage.size(), 1);
            const JournalDamage &damage = contents.damage.first();
            // The stretch begins on the line after the whole records and ends on the prefix's last
            // line, a partial line included.
            QCOMPARE(damage.firstLine, lineCount(journal.left(end)) + 1);
            QCOMPARE(damage.lastLine, lineCount(bytes));
            // A cut before the gap after the date leaves nothing that shows
            // a record began.
            QVERIFY2(damage.what == cutOff || damage.what == otherText, qPrintable(damage.what));
        }
    }
}

// Each row gives a date text and the date expected, with a null QDate where the text must not be
// read as a date.
void JournalReaderTest::dates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    const QDate none;
    QTest::newRow("Russian") << "12 марта 2008 г." << march12;
    QTest::newRow("Russian with weekday") << "среда, 12 марта 2008 г." << march12;
    QTest::newRow("Russian, the month standing alone") << "12 март 2008" << march12;
    QTest::newRow("Russian, capitals") << "12 МАРТА 2008 Г." << march12;
    QTest::newRow("Russian short month") << "12 сент. 2008 г." << QDate(2008, 9, 12);
    QTest::newRow("Russian, the word for year") << "12 мая 2008 года" << QDate(2008, 5, 12);
    QTest::newRow("English (United States)") << "Wednesday, March 12, 2008" << march12;
    QTest::newRow("English (United Kingdom)") << "Wednesday, 12 March 2008" << march12;
    QTest::newRow("English without weekday") << "12 March 2008" << march12;
    QTest::newRow("English short month") << "Sept 3, 2008" << QDate(2008, 9, 3);
    QTest::newRow("Ukrainian") << "середа, 12 березня 2008 р." << march12;
    QTest::newRow("Belarusian") << "серада, 12 сакавіка 2008 г." << march12;
    QTest::newRow("Bulgarian") << "сряда, 12 март 2008 г." << march12;
    QTest::newRow("German") << "Montag, 12. Mai 2008" << QDate(2008, 5, 12);
    QTest::newRow("German month the code page mangled") << "Mittwoch, 12. M?rz 2008" << none;
    QTest::newRow("a month name it does not know") << "2008 ж. 12 наурыз" << none;
    QTest::newRow("dotted") << "12.03.2008" << march12;
    QTest::newRow("dotted, one digit") << "1.3.2008" << QDate(2008, 3, 1);
    QTest::newRow("ISO") << "2008-03-12" << march12;
    QTest::newRow("year first with slashes") << "2008/03/12" << march12;
    QTest::newRow("slashes, day first") << "25/3/2008" << QDate(2008, 3, 25);
    QTest::newRow("slashes, month first") << "3/25/2008" << QDate(2008, 3, 25);
    // Both 3 December and 12 March are valid readings, so the text is refused rather than guessed;
    // in the two rows above, only one order yields a month.
    QTest::newRow("slashes, either way round") << "03/12/2008" << none;
    // Two-digit years are refused.
    QTest::newRow("two-digit year") << "12.03.08" << none;
    QTest::newRow("leap day") << "29 февраля 2008 г." << QDate(2008, 2, 29);
    // 2009 is not a leap year, so 29 February is refused, as is 31 April below.
    QTest::newRow("no leap day") << "29 февраля 2009 г." << none;
    QTest::newRow("31 April") << "31 апреля 2008 г." << none;
    QTest::newRow("month 13") << "12.13.2008" << none;
    QTest::newRow("no year") << "12 марта" << none;
    QTest::newRow("two months") << "12 марта April 2008" << none;
    // A number after the year makes the text no date, as do a second month or a five-digit year
    // below.
    QTest::newRow("a number too many") << "12 марта 2008 г. 10:15" << none;
    QTest::newRow("five-digit number") << "12 марта 20080" << none;
    QTest::newRow("empty") << "" << none;
    QTest::newRow("a word") << "вчера" << none;
}

// Checks the parser alone, then puts the same text in place of the worked example's date. The
// record is still read, keeps the text exactly, and carries the same date, null where parsing
// fails.
void JournalReaderTest::dates()
{
    QFETCH(QString, text);
    QTEST(parseJournalDate(text), "date");
    // In a record, the text stays as written whatever the date.
    const QString record =
        fromWindows1251(workedExampleBytes).replace(QStringLiteral("12 марта 2008 г."), text);
    const JournalContents contents = parseJournal(record.toUtf8());
    QCOMPARE(contents.records.size(), 1);
    QCOMPARE(contents.records.first().dateText, text);
    QTEST(contents.records.first().date, "date");
}

// Runs seven locales through all 366 days of 2008, each via journalDate and the code-page round
// trip. It then checks three dates in each locale's Qt long format without the round trip, and
// finally one Russian short format.
void JournalReaderTest::longDatesOfSystemsReadBack()
{
    // Every day of a leap year and a few others, as systems set to these
    // languages write their long dates into a Windows-1251 journal.
    const std::array locales{
        QLocale(QLocale::Russian, QLocale::Russia),
        QLocale(QLocale::Ukrainian, QLocale::Ukraine),
        QLocale(QLocale::Belarusian, QLocale::Belarus),
        QLocale(QLocale::Bulgarian, QLocale::Bulgaria),
        QLocale(QLocale::English, QLocale::UnitedStates),
        QLocale(QLocale::English, QLocale::UnitedKingdom),
        QLocale::c(), // the program's own Russian form
    };
    for (const QLocale &locale : locales) {
        // The loop stops once adding a day reaches 2009.
        for (QDate date(2008, 1, 1); date.year() == 2008; date = date.addDays(1)) {
            // The round trip through Windows-1251 gives the text as a journal holds it.
            const QString text = fromWindows1251(cp1251(zorvan::journalDate(locale, date)));
            QVERIFY2(parseJournalDate(text) == date, qPrintable(text));
        }
        // These come straight from QLocale's long format and include 29 February 2000, a leap day.
        for (const QDate &date : {QDate(1999, 12, 31), QDate(2000, 2, 29), QDate(2031, 7, 1)})
            QCOMPARE(parseJournalDate(locale.toString(date, QLocale::LongFormat)), date);
    }
    // The Russian short form must parse to the same date.
    QCOMPARE(parseJournalDate(QLocale(QLocale::Russian).toString(march12, QLocale::ShortFormat)), march12);
}

// Makes a 1000-record journal read-only inside a read-only folder and reads it as an ordinary
// user. It must come back whole, with its bytes and modification time unchanged.
void JournalReaderTest::readsAJournalFileWithoutChangingIt()
{
    QTemporaryDir folder;
    QVERIFY(makeOpen(folder.path()));
    const QString path = folder.filePath(QStringLiteral("СтатистикаТУ.txt"));
    // More than one of the pieces a journal is read in.
    QByteArray bytes;
    for (int i = 0; i < 500; ++i)
        bytes += workedExampleBytes + divisionRecord;
    QVERIFY(writeAll(path, bytes));
    // Write permission is removed from the file and then from the folder, so the read must need
    // neither.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    QVERIFY(makeReadOnly(folder.path()));
    // Taken before the read, so any change to the file's time during it would show.
    const QDateTime modified = QFileInfo(path).lastModified();

    JournalFileRead read;
    {
        // The scope ends with the read, so only that call runs under AsOrdinaryUser.
        AsOrdinaryUser ordinary;
        read = readJournalFile(path);
    }
    // Runs before any check, since a failing QCOMPARE returns from the test at once and would
    // leave the folder read-only.
    makeOpen(folder.path());
    QCOMPARE(read.error, QString());
    QCOMPARE(read.contents.records.size(), 1000);
    // The 1000 records must equal those from parsing the same bytes in memory.
    QCOMPARE(read.contents.records, parseJournal(bytes).records);
    QCOMPARE(readAll(path), bytes);
    QCOMPARE(QFileInfo(path).lastModified(), modified);
}

// Each row names a fault to set up and the error expected; a journal that simply does not exist is
// no error.
void JournalReaderTest::fileProblems_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message"); // %1: the journal's full path; empty: no error
    QTest::newRow("missing journal") << "missing"
                                     << "";
    QTest::newRow("missing folder") << "no folder"
                                    << "Не удалось открыть журнал «%1»: папка программы не найдена.";
    QTest::newRow("journal nobody may read")
        << "unreadable"
        << "Не удалось открыть журнал «%1»: нет прав на доступ к файлу или к папке.";
    QTest::newRow("journal is a folder")
        << "folder"
        << "Не удалось открыть журнал «%1»: под этим именем находится папка, а не файл.";
    QTest::newRow("journal is a pipe") << "pipe"
                                       << "Не удалось открыть журнал «%1»: это не обычный файл.";
    QTest::newRow("symbolic link loop")
        << "loop"
        << "Не удалось открыть журнал «%1»: символические ссылки на файл замыкаются в кольцо.";
    QTest::newRow("link to nothing")
        << "dangling"
        << "Не удалось открыть журнал «%1»: файл, на который указывает ссылка, не найден.";
    QTest::newRow("over 256 MB")
        << "huge"
        << "Не удалось прочитать журнал «%1»: файл слишком велик для журнала (больше 256 МБ).";
}

// Sets up one fault where the journal should be and reads it as an ordinary user. It expects the
// row's message with the native path, and in every case no records and no damage.
void JournalReaderTest::fileProblems()
{
    QFETCH(QString, fault);
    QFETCH(QString, message);
    QTemporaryDir temporary;
    QVERIFY(makeOpen(temporary.path()));
    QString path = temporary.filePath(QStringLiteral("СтатистикаТД.txt"));
    // The path in the file system's encoding for the POSIX calls; it is marked maybe_unused
    // because Windows builds skip those calls.
    [[maybe_unused]] const QByteArray native = QFile::encodeName(path);
    if (fault == u"no folder") {
        // A subfolder that is never created, so the journal's folder itself is missing.
        path = temporary.filePath(QStringLiteral("нет/СтатистикаТД.txt"));
    } else if (fault == u"folder") {
        QVERIFY(QDir(temporary.path()).mkdir(QStringLiteral("СтатистикаТД.txt")));
    } else if (fault == u"pipe" || fault == u"loop" || fault == u"dangling" || fault == u"unreadable") {
#ifdef Q_OS_WIN
        // QSKIP ends the row as skipped before any read.
        QSKIP("Windows has no named pipes, links or mode bits in a folder like these");
#else
        // mkfifo makes a named pipe, and a link to itself loops. A link to "nowhere" is resolved
        // relative to the link's folder, where nothing has that name. The last case writes a real
        // journal and removes every permission from it.
        if (fault == u"pipe")
            QCOMPARE(::mkfifo(native.constData(), 0666), 0);
        else if (fault == u"loop")
            QCOMPARE(::symlink(native.constData(), native.constData()), 0);
        else if (fault == u"dangling")
            QCOMPARE(::symlink("nowhere", native.constData()), 0);
        else {
            QVERIFY(writeAll(path, workedExampleBytes));
            QVERIFY(QFile::setPermissions(path, {}));
        }
#endif
    } else if (fault == u"huge") {
        // Sparse: the size is there, the disk space is not taken.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One byte more than largestJournal, just over the limit.
        QVERIFY(file.resize(largestJournal + 1));
    }

    JournalFileRead read;
    {
        AsOrdinaryUser ordinary;
        read = readJournalFile(path);
    }
    // Paths are shown with native separators; an empty message means the error string must be
    // empty.
    QCOMPARE(read.error, message.isEmpty() ? QString() : message.arg(QDir::toNativeSeparators(path)));
    QVERIFY(read.contents.records.isEmpty());
    QVERIFY(read.contents.damage.isEmpty());
}

// Runs every private slot in declaration order without creating an application object.
QTEST_APPLESS_MAIN(JournalReaderTest)
#include "tst_journalreader.moc"
