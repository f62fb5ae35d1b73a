// The pupil list and the statistics journals on disk.

#include "files/cp1251.h"
#include "files/journal.h"
#include "files/pupillist.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <sys/stat.h>
#include <thread>

using namespace zorvan::files;
using namespace zorvan::testing;

namespace {

QByteArray cp1251(const QString &text)
{
    return toWindows1251(text);
}

const QString masha = QStringLiteral("Маша");
const QString kolya = QStringLiteral("Коля");

} // namespace

class FilesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windows1251();
    void pupilListBytes_data();
    void pupilListBytes();
    void pupilListNeverHoldsALineEnd();

    void missingListIsCreatedEmpty();
    void existingListInAReadOnlyFolderIsRead();
    void listProblems_data();
    void listProblems();
    void aLongLineIsOneEntry();
    void aFileThatIsNoClassListIsNotRead_data();
    void aFileThatIsNoClassListIsNotRead();

    void workedExampleByteForByte();
    void records_data();
    void records();
    void textOutsideTheCodePageBecomesQuestionMarks();

    void appendCreatesTheJournalAndKeepsEarlierRecords();
    void simultaneousAppendsNeverInterleave();
    void failedAppendsLeaveTheJournalAsItWas_data();
    void failedAppendsLeaveTheJournalAsItWas();
};

void FilesTest::windows1251()
{
    QCOMPARE(cp1251(masha), QByteArray("\xCC\xE0\xF8\xE0"));
    QCOMPARE(fromWindows1251("\xA8\xB8\xB9"), QStringLiteral("Ёё№"));
    // Every byte the code page defines comes back as itself.
    for (int b = 0; b < 256; ++b) {
        if (b == 0x98)
            continue;
        const QByteArray byte(1, char(b));
        QCOMPARE(cp1251(fromWindows1251(byte)), byte);
    }
    QCOMPARE(fromWindows1251("\x98"), QString(QChar(0xFFFD)));
}

void FilesTest::pupilListBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("names");

    const QByteArray m = cp1251(masha), k = cp1251(kolya);
    QTest::newRow("CR LF, none at the end") << m + "\r\n" + k << QStringList{masha, kolya};
    QTest::newRow("CR LF after each") << m + "\r\n" + k + "\r\n" << QStringList{masha, kolya};
    QTest::newRow("lone CR") << m + "\r" + k + "\r" << QStringList{masha, kolya};
    QTest::newRow("lone LF") << m + "\n" + k + "\n" << QStringList{masha, kolya};
    QTest::newRow("empty line between") << m + "\r\n\r\n" + k << QStringList{masha, QString(), kolya};
    QTest::newRow("mixed line ends") << QByteArray("a\r\rb\n\nc\r\n\rd")
                                     << QStringList{"a", "", "b", "", "c", "", "d"};
    QTest::newRow("blanks stay") << " " + m + " \r\n" + k + "  "
                                 << QStringList{u' ' + masha + u' ', kolya + QStringLiteral("  ")};
    QTest::newRow("duplicates stay, order kept")
        << k + "\r\n" + m + "\r\n" + k << QStringList{kolya, masha, kolya};
    QTest::newRow("only a line end") << QByteArray("\r\n") << QStringList{QString()};
    QTest::newRow("nothing") << QByteArray() << QStringList{};
    QTest::newRow("Windows-1251 letters")
        << QByteArray("\xC0\xED\xFF \xA8\xEB\xEA\xE8\xED\xE0") << QStringList{QStringLiteral("Аня Ёлкина")};
    QTest::newRow("UTF-8 with byte-order mark")
        << "\xEF\xBB\xBF" + masha.toUtf8() + "\n" + kolya.toUtf8() << QStringList{masha, kolya};
    QTest::newRow("UTF-8 without byte-order mark") << masha.toUtf8() + "\r\n" + kolya.toUtf8() + "\r\n"
                                                   << QStringList{masha, kolya};
    QTest::newRow("byte-order mark alone") << QByteArray("\xEF\xBB\xBF") << QStringList{QString()};
    QTest::newRow("plain ASCII") << QByteArray("Ivanov\r\nPetrov") << QStringList{"Ivanov", "Petrov"};
    QTest::newRow("overlong UTF-8 is not UTF-8")
        << QByteArray("\xC0\xAF") << QStringList{QStringLiteral("АЇ")};
    QTest::newRow("UTF-8 surrogate is not UTF-8")
        << QByteArray("\xED\xA0\x80") << QStringList{QStringLiteral("нSЂ").replace(u'S', QChar(0x00A0))};
    QTest::newRow("undefined byte") << QByteArray("a\x98z") << QStringList{QStringLiteral("a\uFFFDz")};
    QTest::newRow("NUL bytes") << QByteArray("a\0b\r\n\0", 6)
                               << QStringList{QStringView(u"a\0b", 3).toString(), QString(QChar(0))};
    QTest::newRow("junk") << QByteArray("\xFF\xFE\x01\x7F\x80\xBF")
                          << QStringList{QStringLiteral("яю\u0001\u007FЂї")};
}

void FilesTest::pupilListBytes()
{
    QFETCH(QByteArray, bytes);
    QTEST(splitPupilList(bytes), "names");
}

void FilesTest::pupilListNeverHoldsALineEnd()
{
    // Every byte value, in many arrangements: no entry keeps a line end.
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    for (int shift = 0; shift < 256; shift += 7) {
        const QByteArray bytes = all.mid(shift) + all.left(shift);
        for (const QString &name : splitPupilList(bytes)) {
            QVERIFY(!name.contains(u'\r'));
            QVERIFY(!name.contains(u'\n'));
        }
    }
}

void FilesTest::missingListIsCreatedEmpty()
{
    QTemporaryDir folder;
    const PupilListRead read = readPupilList(folder.path());
    QVERIFY(read.names.isEmpty());
    QVERIFY(read.problem.isEmpty());
    const QFileInfo list(folder.filePath(QStringLiteral("Список.txt")));
    QVERIFY(list.exists());
    QCOMPARE(list.size(), 0);
}

void FilesTest::existingListInAReadOnlyFolderIsRead()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Список.txt"));
    QVERIFY(writeAll(path, cp1251(masha) + "\r\n"));
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    QVERIFY(makeReadOnly(folder.path()));
    PupilListRead read;
    {
        AsOrdinaryUser ordinary;
        read = readPupilList(folder.path());
    }
    makeOpen(folder.path());
    QCOMPARE(read.names, QStringList{masha});
    QVERIFY(read.problem.isEmpty());
}

void FilesTest::listProblems_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing list in a read-only folder")
        << "read-only folder"
        << "Не удалось создать список учащихся «%1»: нет прав на доступ к файлу или к папке.";
    QTest::newRow("list nobody may read")
        << "unreadable"
        << "Не удалось открыть список учащихся «%1»: нет прав на доступ к файлу или к папке.";
    QTest::newRow("list is a folder")
        << "folder"
        << "Не удалось открыть список учащихся «%1»: под этим именем находится папка, а не файл.";
    QTest::newRow("list is a pipe") << "pipe"
                                    << "Не удалось открыть список учащихся «%1»: это не обычный файл.";
    QTest::newRow("program folder is a file")
        << "folder is a file"
        << "Не удалось открыть список учащихся «%1»: папка программы не найдена.";
}

void FilesTest::listProblems()
{
    QFETCH(QString, fault);
    QFETCH(QString, message);
    QTemporaryDir temporary;
    QString folder = temporary.path();
    QVERIFY(makeOpen(folder));
    const QString path = folder + QStringLiteral("/Список.txt");
    if (fault == u"read-only folder") {
        QVERIFY(makeReadOnly(folder));
    } else if (fault == u"unreadable") {
        QVERIFY(writeAll(path, "Ivanov"));
        QVERIFY(QFile::setPermissions(path, {}));
    } else if (fault == u"folder") {
        QVERIFY(QDir(folder).mkdir(QStringLiteral("Список.txt")));
    } else if (fault == u"pipe") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0666), 0);
    } else if (fault == u"folder is a file") {
        folder = temporary.filePath(QStringLiteral("zorvan"));
        QVERIFY(writeAll(folder, "not a folder"));
    }

    PupilListRead read;
    {
        AsOrdinaryUser ordinary;
        read = readPupilList(folder);
    }
    makeOpen(temporary.path());
    QVERIFY(read.names.isEmpty());
    QCOMPARE(read.problem, message.arg(folder + QStringLiteral("/Список.txt")));
}

void FilesTest::aLongLineIsOneEntry()
{
    QTemporaryDir folder;
    const QByteArray line(2'000'000, '\xE0');
    QVERIFY(writeAll(folder.filePath(QStringLiteral("Список.txt")), line + "\r\n" + "b"));
    const PupilListRead read = readPupilList(folder.path());
    QCOMPARE(read.names.size(), 2);
    QCOMPARE(read.names.at(0), QString(2'000'000, QChar(0x0430)));
    QCOMPARE(read.names.at(1), QStringLiteral("b"));
}

void FilesTest::aFileThatIsNoClassListIsNotRead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("names");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a million lines") << QByteArray(1'000'000, '\n') << 1'000'000 << "";
    QTest::newRow("a million lines, the last unended") << QByteArray(999'999, '\r') + "x" << 1'000'000 << "";
    QTest::newRow("a line more") << QByteArray(1'000'001, '\n') << 0 << "в файле больше 1 000 000 строк";
    QTest::newRow("over 16 MB") << QByteArray(16 * 1024 * 1024 + 1, 'a') << 0
                                << "файл слишком велик для списка класса (больше 16 МБ)";
}

void FilesTest::aFileThatIsNoClassListIsNotRead()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Список.txt"));
    QVERIFY(writeAll(path, bytes));
    const PupilListRead read = readPupilList(folder.path());
    QTEST(int(read.names.size()), "names");
    if (reason.isEmpty())
        QVERIFY(read.problem.isEmpty());
    else
        QCOMPARE(read.problem,
                 QStringLiteral("Не удалось прочитать список учащихся «%1»: %2.").arg(path, reason));
}

void FilesTest::workedExampleByteForByte()
{
    QCOMPARE(cp1251(journalRecordText(workedExampleRecord())), workedExampleBytes);
}

void FilesTest::records_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("wrong");
    QTest::addColumn<int>("shortening"); // 1 multiplication, 2 division, 3 sums
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("grade");
    QTest::addColumn<QString>("expected");

    const QString date = QStringLiteral("12 марта 2008 г.");
    const QString rule = QString(39, u'-') + QStringLiteral("\r\n");
    QTest::newRow("no errors: three lines") << masha << QStringList{} << 1 << 0 << 42 << 100 << "5"
                                            << date
            + QStringLiteral("   Маша. Ошибок -  0. Результативность -  100%\r\n"
                             "Затрачено времени:  0  мин  42  сек. Оценка 5\r\n")
            + rule;
    QTest::newRow("one error: singular, no comma")
        << masha << QStringList{"7 x 8 ="} << 1 << 1 << 5 << 96 << "4"
        << date
            + QStringLiteral("   Маша. Ошибок -  1. Результативность -  96%\r\n"
                             "Допущена ошибка в примере 7 x 8\r\n"
                             "Затрачено времени:  1  мин  5  сек. Оценка 4\r\n")
            + rule;
    QTest::newRow("the same problem wrong twice is listed twice")
        << masha << QStringList{"7 x 8 =", "7 x 8 ="} << 1 << 2 << 0 << 93 << "4"
        << date
            + QStringLiteral("   Маша. Ошибок -  2. Результативность -  93%\r\n"
                             "Допущены ошибки в примерах 7 x 8, 7 x 8\r\n"
                             "Затрачено времени:  2  мин  0  сек. Оценка 4\r\n")
            + rule;
    QTest::newRow("division keeps the blank before each comma and at the end")
        << kolya << QStringList{"12 : 3 =", "4 : 2 ="} << 2 << 0 << 59 << 93 << "4"
        << date
            + QStringLiteral("   Коля. Ошибок -  2. Результативность -  93%\r\n"
                             "Допущены ошибки в примерах 12 : 3 , 4 : 2 \r\n"
                             "Затрачено времени:  0  мин  59  сек. Оценка 4\r\n")
            + rule;
    QTest::newRow("sums lose the blank and the equals sign")
        << kolya << QStringList{"7 + 3 =", "-7 - 4 =", "+7 - 4 ="} << 3 << 3 << 3 << 90 << "3"
        << date
            + QStringLiteral("   Коля. Ошибок -  3. Результативность -  90%\r\n"
                             "Допущены ошибки в примерах 7 + 3, -7 - 4, +7 - 4\r\n"
                             "Затрачено времени:  3  мин  3  сек. Оценка 3\r\n")
            + rule;
    QTest::newRow("empty name") << QString() << QStringList{} << 1 << 10 << 0 << 100 << "5"
                                << date
            + QStringLiteral("   . Ошибок -  0. Результативность -  100%\r\n"
                             "Затрачено времени:  10  мин  0  сек. Оценка 5\r\n")
            + rule;
    QStringList thirty;
    QString listed;
    for (int i = 0; i < 30; ++i) {
        const int a = i % 8 + 2;
        thirty << QStringLiteral("%1 x 9 =").arg(a);
        listed += (i ? QStringLiteral(", ") : QString()) + QStringLiteral("%1 x 9").arg(a);
    }
    QTest::newRow("thirty errors, twenty-nine separators")
        << masha << thirty << 1 << 600 << 0 << 0 << "2"
        << date + QStringLiteral("   Маша. Ошибок -  30. Результативность -  0%\r\n")
            + QStringLiteral("Допущены ошибки в примерах ") + listed + QStringLiteral("\r\n")
            + QStringLiteral("Затрачено времени:  600  мин  0  сек. Оценка 2\r\n") + rule;
}

void FilesTest::records()
{
    QFETCH(QString, name);
    QFETCH(QStringList, wrong);
    QFETCH(int, shortening);
    QFETCH(int, minutes);
    QFETCH(int, seconds);
    QFETCH(int, percent);
    QFETCH(QString, grade);
    QFETCH(QString, expected);

    QString (*shorten)(const QString &) = shortening == 1 ? &firstFiveCharacters
        : shortening == 2                                 ? &withoutLastCharacter
                                                          : &withoutLastTwo;
    JournalRecord r;
    r.date = QStringLiteral("12 марта 2008 г.");
    r.pupilName = name;
    r.errorCount = int(wrong.size());
    r.percentScore = percent;
    r.errorHeading = errorHeading(r.errorCount);
    for (const QString &problem : wrong)
        r.errorProblems << shorten(problem);
    r.minutes = minutes;
    r.seconds = seconds;
    r.grade = grade;
    QCOMPARE(journalRecordText(r), expected);
    QCOMPARE(errorHeading(1), QStringLiteral("Допущена ошибка в примере "));
    QCOMPARE(errorHeading(2), QStringLiteral("Допущены ошибки в примерах "));
}

void FilesTest::textOutsideTheCodePageBecomesQuestionMarks()
{
    JournalRecord r = workedExampleRecord();
    r.pupilName = QStringLiteral("Zoë 李 \U0001F600 Ёж");
    const QByteArray bytes = cp1251(journalRecordText(r));
    QVERIFY(bytes.contains("   Zo? ? ? \xA8\xE6. "));
    QCOMPARE(bytes.count("\r\n"), 4); // still one record of four lines
}

void FilesTest::appendCreatesTheJournalAndKeepsEarlierRecords()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("СтатистикаТУ.txt"));
    AppendResult result = appendToFile(path, workedExampleBytes);
    QVERIFY(result.saved);
    QVERIFY(result.reason.isEmpty());
    QCOMPARE(readAll(path), workedExampleBytes);
    result = appendToFile(path, "second\r\n");
    QVERIFY(result.saved);
    QCOMPARE(readAll(path), workedExampleBytes + "second\r\n");
}

void FilesTest::simultaneousAppendsNeverInterleave()
{
    // Several writers at once, as several copies of the program would be,
    // each with records of its own length: the journal ends up as whole
    // records one after another.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("СтатистикаСВ.txt"));
    constexpr int writers = 4, records = 300;
    std::vector<std::thread> threads;
    std::atomic<int> failures = 0;
    for (int w = 0; w < writers; ++w) {
        threads.emplace_back([&, w] {
            const QByteArray record = QByteArray(100 + 700 * w, char('a' + w)) + "\r\n";
            for (int i = 0; i < records; ++i) {
                if (!appendToFile(path, record).saved)
                    ++failures;
            }
        });
    }
    for (std::thread &t : threads)
        t.join();
    QCOMPARE(failures.load(), 0);
    const QByteArray journal = readAll(path);
    std::array<int, writers> seen{};
    qsizetype at = 0;
    while (at < journal.size()) {
        const int w = journal.at(at) - 'a';
        QVERIFY(w >= 0 && w < writers);
        const qsizetype length = 100 + 700 * w;
        QCOMPARE(journal.mid(at, length + 2), QByteArray(length, char('a' + w)) + "\r\n");
        at += length + 2;
        ++seen[std::size_t(w)];
    }
    for (const int count : seen)
        QCOMPARE(count, records);
}

void FilesTest::failedAppendsLeaveTheJournalAsItWas_data()
{
    addJournalFaultRows();
}

void FilesTest::failedAppendsLeaveTheJournalAsItWas()
{
    QFETCH(JournalFault, fault);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("СтатистикаТД.txt"));
    const QByteArray before = "earlier record\r\n";

    AppendResult result;
    {
        JournalFaultScope scope(fault, path, before);
        result = appendToFile(path, workedExampleBytes);
        scope.end();
        QVERIFY(scope.journalUnchanged(before)); // not one byte of the record stays
    }
    QVERIFY(!result.saved);
    QTEST(result.reason, "reason");

    // The fault mended, the next record goes in after the earlier ones.
    JournalFaultScope::mend(fault, path);
    QVERIFY(appendToFile(path, workedExampleBytes).saved);
    QVERIFY(readAll(path).endsWith(workedExampleBytes));
}

QTEST_APPLESS_MAIN(FilesTest)
#include "tst_files.moc"
