// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The pupil list and the statistics journals on disk.

#include "files/cp1251.h"
#include "files/journal.h"
#include "files/journalformat.h"
#include "files/pupillist.h"
#include "files/regularfile.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>
#include <thread>

#ifndef Q_OS_WIN
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace zorvan::files;
using namespace zorvan::testing;

namespace {

// A short name for the Windows-1251 encoder, which the tests use to build the bytes they expect.
QByteArray cp1251(const QString &text)
{
    return toWindows1251(text);
}

const QString masha = QStringLiteral("Маша");
const QString kolya = QStringLiteral("Коля");
// The journal name used by most journal tests.
const QString journalName = QStringLiteral("СтатистикаТУ.txt");
// The reason an append gives up with when another copy keeps the journal's lock past the wait;
// aHeldLockKeepsTheRecordOut compares against it.
const QString busy = QStringLiteral("другая копия программы (возможно, на другом компьютере) слишком долго "
                                    "не освобождает журнал");

// Every entry of a folder with what it holds: the folder as a test compares
// it before and after.
QMap<QString, QByteArray> snapshot(const QString &folder)
{
    // Links are checked first and recorded by their target, never followed, so a link to a missing
    // file is listed too. "<gone>" covers an entry that vanished between listing and lookup.
    // Hidden and System entries are listed, so pipes and devices show as "<other>".
    QMap<QString, QByteArray> entries;
    const QDir dir(folder);
    for (const QString &name :
         dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        const QFileInfo entry(dir.filePath(name));
        if (entry.isSymLink())
            entries.insert(name, "-> " + QFile::encodeName(entry.symLinkTarget()));
        else if (!entry.exists())
            entries.insert(name, "<gone>");
        else if (entry.isFile())
            entries.insert(name, readAll(entry.filePath()));
        else
            entries.insert(name, entry.isDir() ? "<folder>" : "<other>");
    }
    return entries;
}

#ifdef Q_OS_WIN
// Links, permission bits, pipes and devices as the tests lay them out are
// Linux's: a symbolic link on Windows needs a privilege the tests do not
// have, and Windows has neither pipes nor devices in a folder.
#define SKIP_ON_WINDOWS(what)                                                                                \
    QSKIP(what " is laid out with Linux's links, permission bits, pipes or signals, which Windows lacks")
#else
// Off Windows the macro expands to nothing and the case runs.
#define SKIP_ON_WINDOWS(what)

// A user who is neither root nor the "nobody" AsOrdinaryUser acts as.
constexpr uid_t anotherUser = 65533;

// Hands a link to anotherUser, as if that pupil had made it: only root may.
bool giveLinkTo(const QString &link, uid_t owner)
{
    // lchown changes the link itself, not the file it points to; the same id is given as both user
    // and group.
    return ::lchown(QFile::encodeName(link).constData(), owner, owner) == 0;
}

bool makeLink(const QString &target, const QString &link)
{
    // The target is stored as given, so a relative target such as "../Список.txt" resolves from
    // the link's own folder.
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) == 0;
}
#endif

// The journal writer in a process of its own (tests/journal_appender.cpp).
QString appender()
{
    // The helper's path is compiled in through ZORVAN_JOURNAL_APPENDER.
    return QStringLiteral(ZORVAN_JOURNAL_APPENDER);
}

// A copy of the program on this computer that holds the lock of `journal`
// in `folder` until told to let go, or is killed.
class LockHolder
{
public:
    // Starts the helper with "hold" and waits up to 30 s for its first line. The holder counts as
    // locked only if that line is "locked", so a helper that fails to start or prints anything
    // else leaves locked() false. Tests check locked() before going on.
    LockHolder(const QString &folder, const QString &journal)
    {
        m_process.start(appender(), {QStringLiteral("hold"), folder, journal});
        m_locked = m_process.waitForReadyRead(30'000) && m_process.readLine().trimmed() == "locked";
    }
    // Releasing in the destructor means a holder that goes out of scope never leaves the helper
    // holding the lock.
    ~LockHolder() { release(); }
    bool locked() const { return m_locked; }
    // Closing the helper's input is what tells it to let go; the wait gives it up to 30 s to
    // finish.
    void release()
    {
        m_process.closeWriteChannel();
        m_process.waitForFinished(30'000);
    }
    void kill()
    {
        m_process.kill(); // SIGKILL: no chance to let go of the lock
        m_process.waitForFinished(30'000);
    }

private:
    QProcess m_process;
    bool m_locked = false;
};

// Whether a process waits in /proc/locks for a lock of the file `path`.
// Windows shows no one the locks waited for: there the holder lets go
// whether or not the append has begun to wait, and the append goes in
// either way.
bool someoneWaitsToLock([[maybe_unused]] const QString &path)
{
#ifdef Q_OS_WIN
    // Returning true at once lets the QTRY in aWaitingAppendGoesInOnceTheLockIsFree pass on
    // Windows without waiting.
    return true;
#else
    struct stat file = {};
    // A missing file has no inode and so can have no lock waited for.
    if (::stat(QFile::encodeName(path).constData(), &file) != 0)
        return false;
    // In /proc/locks the inode is the last part of the "major:minor:inode " field. The colon
    // before it and the blank after it keep inode 12 from matching 123 or 512.
    const QByteArray inode = ':' + QByteArray::number(qulonglong(file.st_ino)) + ' ';
    const QList<QByteArray> locks = readAll(QStringLiteral("/proc/locks")).split('\n');
    return std::any_of(locks.begin(), locks.end(), [&inode](const QByteArray &line) {
        // "-> FLOCK" marks a flock request that is blocked waiting, not one that is held.
        return line.contains("-> FLOCK") && line.contains(inode);
    });
#endif
}

// The record numberedRecord(writer, number) as the journal holds it.
QByteArray numberedBytes(const QString &writer, int number)
{
    // Encoded with the same Windows-1251 text the writer produces, so it can be searched for in
    // the journal byte for byte.
    return cp1251(journalRecordText(numberedRecord(writer, number)));
}

// 39 dashes and CR LF, the line that ends every record; appendFromManyProcesses splits the journal
// at it.
const QByteArray rule = "---------------------------------------\r\n";

} // namespace

// Covers the pupil list and the journals: the code page, how the list is split and read and the
// limits on it, the text of a record, and appends under faults, links, permissions, locks and
// several writers at once.
class FilesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windows1251();
    void pupilListBytes_data();
    void pupilListBytes();
    void pupilListNeverHoldsALineEnd();
    void fitsWindows1251_data();
    void fitsWindows1251();

    void missingListIsCreatedEmpty();
    void existingListInAReadOnlyFolderIsRead();
    void listProblems_data();
    void listProblems();
    void longLinesAreCutToAName_data();
    void longLinesAreCutToAName();
    void aFileThatIsNoClassListIsNotRead_data();
    void aFileThatIsNoClassListIsNotRead();
    void messagesNameTheFolderAsShown();

    void workedExampleByteForByte();
    void records_data();
    void records();
    void namesTheJournalCannotHoldAsTheyAre_data();
    void namesTheJournalCannotHoldAsTheyAre();

    void appendCreatesTheJournalAndKeepsEarlierRecords();
    void russianNamesAreTheNamesOnTheDisk_data();
    void russianNamesAreTheNamesOnTheDisk();
    void recordBeginsOnALineOfItsOwn_data();
    void recordBeginsOnALineOfItsOwn();
    void simultaneousAppendsNeverInterleave();
    void failedAppendsLeaveTheJournalAsItWas_data();
    void failedAppendsLeaveTheJournalAsItWas();
    void fileSizeLimitFailsTheWriteNotTheProgram_data();
    void fileSizeLimitFailsTheWriteNotTheProgram();
    void journalLinksAndPermissions_data();
    void journalLinksAndPermissions();

    void manyProcessesAppendAtOnce();
    void aHeldLockKeepsTheRecordOut();
    void aWaitingAppendGoesInOnceTheLockIsFree_data();
    void aWaitingAppendGoesInOnceTheLockIsFree();
    void oldLockFilesChangeNothing_data();
    void oldLockFilesChangeNothing();
    void appendsOverANetworkShare();

    // Not a slot: Qt Test would take a slot for a test function.
private: // NOLINT(readability-redundant-access-specifiers)
    // A plain member function so Qt Test does not run it as a test; two slots call it with
    // different folders.
    void appendFromManyProcesses(const QString &folder);
};

// The four bytes of Маша and the three letters Ёё№ check known values. The loop then round-trips
// each other byte.
void FilesTest::windows1251()
{
    QCOMPARE(cp1251(masha), QByteArray("\xCC\xE0\xF8\xE0"));
    QCOMPARE(fromWindows1251("\xA8\xB8\xB9"), QStringLiteral("Ёё№"));
    // Every byte the code page defines comes back as itself.
    for (int b = 0; b < 256; ++b) {
        // 0x98 is the one byte skipped: it decodes to U+FFFD, which cannot encode back to it, so
        // it is checked on its own below.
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

    const QByteArray m = cp1251(masha);
    const QByteArray k = cp1251(kolya);
    QTest::newRow("CR LF, none at the end") << m + "\r\n" + k << QStringList{masha, kolya};
    QTest::newRow("CR LF after each") << m + "\r\n" + k + "\r\n" << QStringList{masha, kolya};
    // A lone CR ends a line just as CR LF does.
    QTest::newRow("lone CR") << m + "\r" + k + "\r" << QStringList{masha, kolya};
    QTest::newRow("lone LF") << m + "\n" + k + "\n" << QStringList{masha, kolya};
    // An empty line between names is kept as an empty entry, not dropped.
    QTest::newRow("empty line between") << m + "\r\n\r\n" + k << QStringList{masha, QString(), kolya};
    // "a\r" gives a; the second "\r" gives ""; "b\n" gives b; "\n" gives ""; "c\r\n" gives c; "\r"
    // gives ""; "d" gives d. That is seven entries, and CR LF counts as one line end.
    QTest::newRow("mixed line ends") << QByteArray("a\r\rb\n\nc\r\n\rd")
                                     << QStringList{"a", "", "b", "", "c", "", "d"};
    QTest::newRow("blanks stay") << " " + m + " \r\n" + k + "  "
                                 << QStringList{u' ' + masha + u' ', kolya + QStringLiteral("  ")};
    QTest::newRow("duplicates stay, order kept")
        << k + "\r\n" + m + "\r\n" + k << QStringList{kolya, masha, kolya};
    // One line end gives one empty name, while no bytes give none: a final line end does not open
    // another line.
    QTest::newRow("only a line end") << QByteArray("\r\n") << QStringList{QString()};
    QTest::newRow("nothing") << QByteArray() << QStringList{};
    QTest::newRow("Windows-1251 letters")
        << QByteArray("\xC0\xED\xFF \xA8\xEB\xEA\xE8\xED\xE0") << QStringList{QStringLiteral("Аня Ёлкина")};
    QTest::newRow("UTF-8 with byte-order mark")
        << "\xEF\xBB\xBF" + masha.toUtf8() + "\n" + kolya.toUtf8() << QStringList{masha, kolya};
    QTest::newRow("UTF-8 without byte-order mark") << masha.toUtf8() + "\r\n" + kolya.toUtf8() + "\r\n"
                                                   << QStringList{masha, kolya};
    // The byte-order mark alone reads like an empty file.
    QTest::newRow("byte-order mark alone") << QByteArray("\xEF\xBB\xBF") << QStringList{};
    QTest::newRow("byte-order mark and a line end")
        << QByteArray("\xEF\xBB\xBF\r\n") << QStringList{QString()};
    QTest::newRow("plain ASCII") << QByteArray("Ivanov\r\nPetrov") << QStringList{"Ivanov", "Petrov"};
    // Bytes that are not valid UTF-8 fall back to Windows-1251 as they stand.
    QTest::newRow("overlong UTF-8 is not UTF-8")
        << QByteArray("\xC0\xAF") << QStringList{QStringLiteral("АЇ")};
    QTest::newRow("UTF-8 surrogate is not UTF-8")
        << QByteArray("\xED\xA0\x80") << QStringList{QStringLiteral("нSЂ").replace(u'S', QChar(0x00A0))};
    QTest::newRow("undefined byte") << QByteArray("a\x98z") << QStringList{QStringLiteral("a\uFFFDz")};
    // The explicit length keeps the NULs, which end up inside the names.
    QTest::newRow("NUL bytes") << QByteArray("a\0b\r\n\0", 6)
                               << QStringList{QStringView(u"a\0b", 3).toString(), QString(QChar(0))};
    QTest::newRow("junk") << QByteArray("\xFF\x01\x7F\x80\xBF\xFE")
                          << QStringList{QStringLiteral("я\u0001\u007FЂїю")};

    // Each line in its own encoding: a list kept with several editors.
    QTest::newRow("one bad byte spoils only its own line")
        << masha.toUtf8() + "\r\n" + kolya.toUtf8() + "\xFF\r\n" + masha.toUtf8()
        << QStringList{masha, fromWindows1251(kolya.toUtf8() + "\xFF"), masha};
    QTest::newRow("UTF-8 and Windows-1251 lines mixed") << masha.toUtf8() + "\n" + k + "\n" + kolya.toUtf8()
            + "\n" + m << QStringList{masha, kolya, kolya, masha};
    // The byte-order mark does not force UTF-8 on later lines: the Windows-1251 name after it is
    // still read as such.
    QTest::newRow("UTF-8 byte-order mark, then a Windows-1251 line")
        << "\xEF\xBB\xBF" + masha.toUtf8() + "\r\n" + k << QStringList{masha, kolya};

    // Notepad's "Unicode": UTF-16 with its byte-order mark.
    QTest::newRow("UTF-16 little-endian") << QByteArray(
        "\xFF\xFE\x1C\x04\x30\x04\x48\x04\x30\x04\r\0\n\0\x1A\x04\x3E\x04\x3B\x04\x4F\x04\r\0\n\0", 26)
                                          << QStringList{masha, kolya};
    QTest::newRow("UTF-16 big-endian, lone CR")
        << QByteArray("\xFE\xFF\x04\x1C\x04\x30\x04\x48\x04\x30\0\r\0 \x04\x1A", 16)
        << QStringList{masha, QStringLiteral(" К")};
    // The surrogate pair decodes to one character.
    QTest::newRow("UTF-16 with a character outside the basic plane")
        << QByteArray("\xFF\xFEZ\0\x3D\xD8\x00\xDE", 8) << QStringList{QStringLiteral("Z\U0001F600")};
    // A final odd byte becomes U+FFFD on its own line; with nothing before it (the next row) it is
    // the only name.
    QTest::newRow("UTF-16 with an odd byte at the end")
        << QByteArray("\xFF\xFEZ\0\n\0Y", 7) << QStringList{QStringLiteral("Z"), QStringLiteral("\uFFFD")};
    QTest::newRow("UTF-16 with nothing but an odd byte")
        << QByteArray("\xFF\xFE)") << QStringList{QStringLiteral("\uFFFD")};
    QTest::newRow("UTF-16 byte-order mark alone") << QByteArray("\xFF\xFE") << QStringList{};
}

void FilesTest::pupilListBytes()
{
    QFETCH(QByteArray, bytes);
    QTEST(splitPupilList(bytes), "names");
}

// All 256 byte values are rotated in steps of 7, giving 37 arrangements (shift 0 to 252), each
// starting with different bytes. No entry may keep a CR or LF, whatever encoding the start of the
// file leads to.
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

void FilesTest::fitsWindows1251_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fits");
    // An empty text fits.
    QTest::newRow("nothing") << QString() << true;
    QTest::newRow("a Russian long date") << QStringLiteral("12 марта 2008 г.") << true;
    QTest::newRow("an English long date") << QStringLiteral("Wednesday, March 12, 2008") << true;
    // Ё, №, guillemets, the em dash and € all have bytes in the code page.
    QTest::newRow("Ё, №, quotes and a dash") << QStringLiteral("Ёж №5 «ёлка» — €") << true;
    // A real question mark counts as fitting, so a '?' in the text is not taken for a character
    // the code page lacks.
    QTest::newRow("a question mark is itself") << QStringLiteral("?") << true;
    QTest::newRow("control characters have bytes") << QStringLiteral("a\tb\u0007") << true;
    // The German date fails on ä alone.
    QTest::newRow("a German long date") << QStringLiteral("Mittwoch, 12. März 2008") << false;
    QTest::newRow("a Chinese long date") << QStringLiteral("2008年3月12日") << false;
    QTest::newRow("outside the basic plane") << QStringLiteral("\U0001F600") << false;
    // U+FFFD has no byte in the code page, so text already holding a replacement does not fit.
    QTest::newRow("the replacement character") << QStringLiteral("\uFFFD") << false;
    QTest::newRow("half a surrogate pair") << QString(QChar(0xD83D)) << false;
}

void FilesTest::fitsWindows1251()
{
    QFETCH(QString, text);
    QTEST(zorvan::files::fitsWindows1251(text), "fits");
}

// Reading a folder with no list creates an empty Список.txt and reports no problem and no names.
void FilesTest::missingListIsCreatedEmpty()
{
    QTemporaryDir folder;
    const PupilListRead read = readPupilList(Folder::at(folder.path()));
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
    // Both the list and the folder are read-only. The read runs as an ordinary user, since root
    // would ignore the permission bits.
    QVERIFY(makeReadOnly(folder.path()));
    PupilListRead read;
    {
        AsOrdinaryUser ordinary;
        read = readPupilList(Folder::at(folder.path()));
    }
    // The folder is opened again before the checks, so QTemporaryDir can remove it even if a check
    // fails.
    makeOpen(folder.path());
    QCOMPARE(read.names, QStringList{masha});
    QVERIFY(read.problem.isEmpty());
}

// Each row is a fault and the expected message, with %1 filled by the list's path in native
// separators.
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
    QTest::newRow("list is a loop of links")
        << "link loop"
        << "Не удалось открыть список учащихся «%1»: ссылки на файл замкнуты в кольцо и никуда не ведут.";
    QTest::newRow("list links into a missing folder")
        << "link into a missing folder"
        << "Не удалось открыть список учащихся «%1»: это ссылка на несуществующий файл «missing/Список.txt».";
    QTest::newRow("list links to a missing file outside the folder")
        << "link outside"
        << "Не удалось открыть список учащихся «%1»: это ссылка на несуществующий файл «../Список.txt».";
    QTest::newRow("list is another user's link to a list outside the folder")
        << "another user's link"
        << "Не удалось открыть список учащихся «%1»: это ссылка на «../Список.txt», которую сделал другой "
           "пользователь; по чужим ссылкам программа файлы не открывает.";
}

// The program folder "zorvan" sits inside the temporary folder, so a link to "../Список.txt"
// points into the temporary folder, outside the program's.
void FilesTest::listProblems()
{
    QFETCH(QString, fault);
    QFETCH(QString, message);
    QTemporaryDir temporary;
    const QString folder = temporary.filePath(QStringLiteral("zorvan"));
    QVERIFY(QDir(temporary.path()).mkdir(QStringLiteral("zorvan")));
    QVERIFY(makeOpen(temporary.path()) && makeOpen(folder));
    const QString path = folder + QStringLiteral("/Список.txt");
    // Only the folder and folder-is-file cases can be laid out on Windows; the others skip there.
    if (fault == u"folder") {
        QVERIFY(QDir(folder).mkdir(QStringLiteral("Список.txt")));
    } else if (fault == u"folder is a file") {
        // The program folder is replaced by a plain file of the same name.
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(writeAll(folder, "not a folder"));
    } else {
        SKIP_ON_WINDOWS("This case");
    }
#ifndef Q_OS_WIN
    if (fault == u"read-only folder") {
        QVERIFY(makeReadOnly(folder));
    } else if (fault == u"unreadable") {
        QVERIFY(writeAll(path, "Ivanov"));
        QVERIFY(QFile::setPermissions(path, {}));
    } else if (fault == u"pipe") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0666), 0);
    } else if (fault == u"link loop") {
        QVERIFY(makeLink(QStringLiteral("Список.txt"), path));
    } else if (fault == u"link into a missing folder") {
        QVERIFY(makeLink(QStringLiteral("missing/Список.txt"), path));
    } else if (fault == u"link outside") {
        QVERIFY(makeLink(QStringLiteral("../Список.txt"), path));
    } else if (fault == u"another user's link") {
        // Giving a link to another user needs root.
        if (::geteuid() != 0)
            QSKIP("only root may make a link another user owns");
        // The link's target exists, so the refusal comes from the link's owner and not from a
        // missing file.
        QVERIFY(writeAll(temporary.filePath(QStringLiteral("Список.txt")), "Ivanov\r\n"));
        QVERIFY(makeLink(QStringLiteral("../Список.txt"), path) && giveLinkTo(path, anotherUser));
    }
#endif
    // Snapshots of both levels, so that creating a file where a link points is caught as well as
    // creating one in the folder.
    const QMap<QString, QByteArray> before = snapshot(temporary.path());
    const QMap<QString, QByteArray> beforeInFolder = snapshot(folder);

    PupilListRead read;
    {
        // The read runs as an ordinary user, so the permission cases hold even when the tests run
        // as root.
        AsOrdinaryUser ordinary;
        read = readPupilList(Folder::at(folder));
    }
    makeOpen(folder);
    QVERIFY(read.names.isEmpty());
    QCOMPARE(read.problem, message.arg(QDir::toNativeSeparators(path)));
    // Nothing is created, in the folder or where a link points.
    QCOMPARE(snapshot(temporary.path()), before);
    QCOMPARE(snapshot(folder), beforeInFolder);
}

// A name is at most 100 characters. The message counts the long lines and names the first of them,
// using the singular for one line and "строки"/"строк" as Russian plurals take them for 3 and 5.
void FilesTest::longLinesAreCutToAName_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("message"); // %1 the list's path; empty when all went well

    const QString a100(100, QChar(0x0430));
    const QByteArray m = cp1251(masha);
    const QByteArray k = cp1251(kolya);
    const QString cut = QStringLiteral("; в выборе учащегося она укорочена до первых 100 знаков.");
    const QString cutMany = QStringLiteral("; в выборе учащегося они укорочены до первых 100 знаков.");
    // The bytes are read as Windows-1251, so 100 bytes are 100 characters and nothing is cut.
    QTest::newRow("a hundred characters are a name") << QByteArray(100, '\xE0') << QStringList{a100} << "";
    QTest::newRow("one more is cut") << QByteArray(101, '\xE0') << QStringList{a100}
                                     << "В списке учащихся «%1» строка 1 длиннее 100 знаков" + cut;
    // 6 × 1024 × 1024 letters of two UTF-8 bytes each make 12 MiB, under the 16 MB limit in
    // aFileThatIsNoClassListIsNotRead, so the line is cut rather than the file refused.
    QTest::newRow("a UTF-8 line of 12 MiB among names")
        << masha.toUtf8() + "\n" + QString(qsizetype{6} * 1024 * 1024, QChar(0x0430)).toUtf8() + "\n"
            + kolya.toUtf8()
        << QStringList{masha, a100, kolya} << "В списке учащихся «%1» строка 2 длиннее 100 знаков" + cut;
    QTest::newRow("three long lines")
        << m + "\r\n" + QByteArray(200, '\xE0') + "\r\n" + QByteArray(101, '\xE0') + "\r\n" + k + "\r\n"
            + QByteArray(300, '\xE0')
        << QStringList{masha, a100, a100, kolya, a100}
        << "В списке учащихся «%1» 3 строки длиннее 100 знаков (первая из них — строка 2)" + cutMany;
    QTest::newRow("five long lines")
        << QByteArray(101, '\xE0') + "\n" + QByteArray(101, '\xE0') + "\n" + QByteArray(101, '\xE0') + "\n"
            + QByteArray(101, '\xE0') + "\n" + QByteArray(101, '\xE0')
        << QStringList{a100, a100, a100, a100, a100}
        << "В списке учащихся «%1» 5 строк длиннее 100 знаков (первая из них — строка 1)" + cutMany;
    // 99 'a', a surrogate pair and 'b' make 102 UTF-16 units. The cut keeps the pair whole and
    // drops 'b', so the name is 99 'a' and one character, and the line is still reported as cut.
    QTest::newRow("UTF-16: a character outside the basic plane is not cut in half")
        << QByteArray("\xFF\xFE") + QByteArray("a\0", 2).repeated(99)
            + QByteArray("\x3D\xD8\x00\xDE"
                         "b\0",
                         6)
        << QStringList{QString(99, u'a') + QStringLiteral("\U0001F600")}
        << "В списке учащихся «%1» строка 1 длиннее 100 знаков" + cut;
}

void FilesTest::longLinesAreCutToAName()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Список.txt"));
    QVERIFY(writeAll(path, bytes));
    const PupilListRead read = readPupilList(Folder::at(folder.path()));
    QTEST(read.names, "names");
    QCOMPARE(read.shortened, message.isEmpty() ? QString() : message.arg(QDir::toNativeSeparators(path)));
    QVERIFY(read.problem.isEmpty());
    // splitPupilList gives the same cut names, so the cutting does not depend on reading through
    // the folder.
    QCOMPARE(splitPupilList(bytes), read.names);
}

// The limits are 1 000 000 lines and 16 MB; past either one nothing is read and a reason is given.
void FilesTest::aFileThatIsNoClassListIsNotRead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("names");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a million lines") << QByteArray(1'000'000, '\n') << 1'000'000 << "";
    // 999 999 CRs and a final "x" also make 1 000 000 lines, the last with no line end.
    QTest::newRow("a million lines, the last unended") << QByteArray(999'999, '\r') + "x" << 1'000'000 << "";
    QTest::newRow("a line more") << QByteArray(1'000'001, '\n') << 0 << "в файле больше 1 000 000 строк";
    // One byte past 16 MiB.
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
    const PupilListRead read = readPupilList(Folder::at(folder.path()));
    QTEST(int(read.names.size()), "names");
    if (reason.isEmpty())
        QVERIFY(read.problem.isEmpty());
    else
        QCOMPARE(read.problem,
                 QStringLiteral("Не удалось прочитать список учащихся «%1»: %2.")
                     .arg(QDir::toNativeSeparators(path), reason));
}

// The folder is reached through /proc/self/fd/N, while messages show the second name, which
// contains U+FFFD. The list, the journal and the problem and shortening messages are all checked
// against these two names.
void FilesTest::messagesNameTheFolderAsShown()
{
    // A folder opened through a handle, as one whose name is not valid
    // Unicode is: files go through the handle, messages give the name.
#ifdef Q_OS_WIN
    QSKIP("A folder's name on Windows is always Unicode: it is opened by its name");
#else
    QTemporaryDir temporary;
    const int handle = ::open(QFile::encodeName(temporary.path()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    QVERIFY(handle >= 0);
    const Folder folder{QStringLiteral("/proc/self/fd/%1").arg(handle),
                        QStringLiteral("/школа/Зорван\uFFFD")};

    QCOMPARE(readPupilList(folder).problem, QString());
    // The list is created in the real folder behind the handle.
    QVERIFY(QFileInfo::exists(temporary.filePath(QStringLiteral("Список.txt"))));
    QVERIFY(appendJournalRecord(folder, journalName, workedExampleRecord()).saved);
    QCOMPARE(readAll(temporary.filePath(journalName)), workedExampleBytes);

    // The list is replaced by a folder to bring up the "папка, а не файл" problem.
    QVERIFY(QFile::remove(temporary.filePath(QStringLiteral("Список.txt"))));
    QVERIFY(QDir(temporary.path()).mkdir(QStringLiteral("Список.txt")));
    QCOMPARE(
        readPupilList(folder).problem,
        QStringLiteral("Не удалось открыть список учащихся «/школа/Зорван\uFFFD/Список.txt»: под этим именем "
                       "находится папка, а не файл."));
    QVERIFY(QDir(temporary.path()).rmdir(QStringLiteral("Список.txt")));
    // 101 ASCII 'x' are read as one long line, which is cut to 100.
    QVERIFY(writeAll(temporary.filePath(QStringLiteral("Список.txt")), QByteArray(101, 'x')));
    QCOMPARE(readPupilList(folder).shortened,
             QStringLiteral("В списке учащихся «/школа/Зорван\uFFFD/Список.txt» строка 1 длиннее 100 знаков; "
                            "в выборе учащегося она укорочена до первых 100 знаков."));
    ::close(handle);
#endif
}

void FilesTest::workedExampleByteForByte()
{
    QCOMPARE(cp1251(journalRecordText(workedExampleRecord())), workedExampleBytes);
}

// shortening picks the function that turns a problem as shown into the text listed in the journal:
// 1, 2 or 3.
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
    // With no errors the record has no error line: date and name, time and grade, then the rule.
    QTest::newRow("no errors: three lines") << masha << QStringList{} << 1 << 0 << 42 << 100 << "5"
                                            << date
            + QStringLiteral("   Маша. Ошибок -  0. Результативность -  100%\r\n"
                             "Затрачено времени:  0  мин  42  сек. Оценка 5\r\n")
            + rule;
    // firstFiveCharacters turns "7 x 8 =" into "7 x 8". One error takes the singular heading with
    // no comma after it.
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
    // withoutLastCharacter drops only the '=', so "12 : 3 =" keeps its trailing blank, and joining
    // with ", " gives "12 : 3 , 4 : 2 ".
    QTest::newRow("division keeps the blank before each comma and at the end")
        << kolya << QStringList{"12 : 3 =", "4 : 2 ="} << 2 << 0 << 59 << 93 << "4"
        << date
            + QStringLiteral("   Коля. Ошибок -  2. Результативность -  93%\r\n"
                             "Допущены ошибки в примерах 12 : 3 , 4 : 2 \r\n"
                             "Затрачено времени:  0  мин  59  сек. Оценка 4\r\n")
            + rule;
    // withoutLastTwo drops " =", so "7 + 3 =" becomes "7 + 3".
    QTest::newRow("sums lose the blank and the equals sign")
        << kolya << QStringList{"7 + 3 =", "-7 - 4 =", "+7 - 4 ="} << 3 << 3 << 3 << 90 << "3"
        << date
            + QStringLiteral("   Коля. Ошибок -  3. Результативность -  90%\r\n"
                             "Допущены ошибки в примерах 7 + 3, -7 - 4, +7 - 4\r\n"
                             "Затрачено времени:  3  мин  3  сек. Оценка 3\r\n")
            + rule;
    // An empty name leaves the line beginning "   .".
    QTest::newRow("empty name") << QString() << QStringList{} << 1 << 10 << 0 << 100 << "5"
                                << date
            + QStringLiteral("   . Ошибок -  0. Результативность -  100%\r\n"
                             "Затрачено времени:  10  мин  0  сек. Оценка 5\r\n")
            + rule;
    QStringList thirty;
    QString listed;
    for (int i = 0; i < 30; ++i) {
        // a cycles through 2 to 9 (i % 8 + 2), so the same problems repeat and every one is
        // listed.
        const int a = i % 8 + 2;
        thirty << QStringLiteral("%1 x 9 =").arg(a);
        // The separator goes before every entry but the first: 30 entries, 29 ", ".
        listed += (i ? QStringLiteral(", ") : QString()) + QStringLiteral("%1 x 9").arg(a);
    }
    // 600 minutes are written as they are, not turned into hours.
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
    TestRecord r;
    r.dateText = QStringLiteral("12 марта 2008 г.");
    r.pupil = name;
    // The error count is taken from the list of wrong problems, so the two always agree in these
    // rows.
    r.errors = int(wrong.size());
    r.percent = percent;
    for (const QString &problem : wrong)
        r.wrong << WrongProblem{shorten(problem)};
    r.minutes = minutes;
    r.seconds = seconds;
    r.grade = grade;
    QCOMPARE(journalRecordText(r), expected);
    QCOMPARE(errorHeading(1), QStringLiteral("Допущена ошибка в примере "));
    QCOMPARE(errorHeading(2), QStringLiteral("Допущены ошибки в примерах "));
}

// Each row is a name and the bytes the journal must hold for it.
void FilesTest::namesTheJournalCannotHoldAsTheyAre_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("written");
    // Each character outside the code page becomes '?', the emoji's surrogate pair included, while
    // Ё and ж keep their bytes.
    QTest::newRow("outside the code page")
        << QStringLiteral("Zoë 李 \U0001F600 Ёж") << QByteArray("Zo? ? ? \xA8\xE6");
    // The view's length of 14 keeps the NUL. NUL, BEL, ESC, DEL and U+0085 each become '?', while
    // the tab is kept.
    QTest::newRow("control characters") << QStringView(u"a\0b\u0007c\u001B[0m\td\u007F\u0085e", 14).toString()
                                        << QByteArray("a?b?c?[0m\td??e");
    QTest::newRow("a tab from a spreadsheet")
        << QStringLiteral("Иванов\tПетя") << QByteArray("\xC8\xE2\xE0\xED\xEE\xE2\t\xCF\xE5\xF2\xFF");
    // The CR and LF in a name become '?', so they cannot split the record.
    QTest::newRow("line ends") << QStringLiteral("Маша\r\nКоля\r")
                               << QByteArray("\xCC\xE0\xF8\xE0??\xCA\xEE\xEB\xFF?");
    // 150 letters are written as the first 100.
    QTest::newRow("beyond a hundred characters") << QString(150, QChar(0x0436)) << QByteArray(100, '\xE6');
}

void FilesTest::namesTheJournalCannotHoldAsTheyAre()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, written);
    TestRecord r = workedExampleRecord();
    r.pupil = name;
    const QByteArray bytes = cp1251(journalRecordText(r));
    // The name is found between the three blanks and the ". " that surround it in a record.
    QVERIFY2(bytes.contains("   " + written + ". "), bytes.constData());
    QCOMPARE(bytes.count("\r\n"), 4); // still one record of four lines
    // CR and LF are counted apart as well, so a stray lone CR or LF from the name would also fail.
    QCOMPARE(bytes.count('\r'), 4);
    QCOMPARE(bytes.count('\n'), 4);
}

// The first append creates the journal with one record; a second append adds its record after it.
void FilesTest::appendCreatesTheJournalAndKeepsEarlierRecords()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(journalName);
    AppendResult result = appendJournalRecord(Folder::at(folder.path()), journalName, workedExampleRecord());
    QVERIFY(result.saved);
    QVERIFY(result.reason.isEmpty());
    QCOMPARE(readAll(path), workedExampleBytes);
    result = appendJournalRecord(Folder::at(folder.path()), journalName, numberedRecord(kolya, 5));
    QVERIFY(result.saved);
    QCOMPARE(readAll(path), workedExampleBytes + numberedBytes(kolya, 5));
    // No lock file is made beside it.
    QCOMPARE(snapshot(folder.path()).keys(), QStringList{journalName});
}

void FilesTest::russianNamesAreTheNamesOnTheDisk_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("a journal") << QStringLiteral("СтатистикаТУ.txt");
    QTest::newRow("the answer log") << QStringLiteral("Ответы.csv");
    QTest::newRow("the class list") << QStringLiteral("Список.txt");
    QTest::newRow("the assignment") << QStringLiteral("Задание.txt");
}

void FilesTest::russianNamesAreTheNamesOnTheDisk()
{
    // The names go to the disk as they are, whatever the computer's code
    // page (UTF-16 on Windows), and the bytes as they are: no line end is
    // translated on the way.
    QFETCH(QString, name);
    QTemporaryDir folder;
    // The bytes hold a lone LF, an LF CR and 0x1A. Reading them back unchanged shows no line end
    // or end-of-file byte is translated on the way.
    const QByteArray bytes = cp1251(QStringLiteral("Маша\r\nКоля\n\r\x1A\r\n"));
    QVERIFY(appendLocked(Folder::at(folder.path()), name, bytes).saved);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    QCOMPARE(readAll(folder.filePath(name)), bytes);
    const FileToRead file(folder.filePath(name));
    QVERIFY(file.isOpen());
    constexpr FileKind anyFile{"", "", 1024};
    // readRegularFile gives back the same bytes as a plain read.
    QCOMPARE(readRegularFile(file.file(), anyFile, name).bytes, bytes);
}

void FilesTest::recordBeginsOnALineOfItsOwn_data()
{
    // The between column holds what the writer must put before the record so that the record
    // starts a line.
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("between"); // what comes between the old bytes and the record
    const QByteArray earlier = workedExampleBytes;
    // Nothing is added to an empty journal or to one ending in LF.
    QTest::newRow("empty journal") << QByteArray() << QByteArray();
    QTest::newRow("ends with CR LF") << earlier << QByteArray();
    QTest::newRow("ends with LF") << QByteArray("note\n") << QByteArray();
    // After a note with no line end, CR LF is added.
    QTest::newRow("a note typed at the end")
        << earlier + "\xC7\xE0\xEC\xE5\xF2\xEA\xE0" << QByteArray("\r\n");
    // After a lone CR only "\n" is added, completing the CR LF.
    QTest::newRow("ends with a lone CR") << earlier + "note\r" << QByteArray("\n");
    // A NUL is not a line end, so CR LF follows it.
    QTest::newRow("ends with a NUL") << QByteArray("x\0", 2) << QByteArray("\r\n");
}

void FilesTest::recordBeginsOnALineOfItsOwn()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, between);
    QTemporaryDir folder;
    const QString path = folder.filePath(journalName);
    QVERIFY(writeAll(path, before));
    QVERIFY(appendJournalRecord(Folder::at(folder.path()), journalName, workedExampleRecord()).saved);
    QCOMPARE(readAll(path), before + between + workedExampleBytes);
}

// Four threads append 300 records each. The records are 100, 800, 1500 and 2200 letters plus CR
// LF, each writer using its own letter.
void FilesTest::simultaneousAppendsNeverInterleave()
{
    // Several writers at once, as several copies of the program would be,
    // each with records of its own length: the journal ends up as whole
    // records one after another.
    QTemporaryDir folder;
    const QString name = QStringLiteral("СтатистикаСВ.txt");
    constexpr int writers = 4;
    constexpr int records = 300;
    std::vector<std::thread> threads;
    threads.reserve(writers);
    std::atomic<int> failures = 0;
    for (int w = 0; w < writers; ++w) {
        // Each thread captures w by value, so every writer keeps its own letter and length.
        threads.emplace_back([&, w] {
            const QByteArray record = QByteArray(100 + 700 * w, char('a' + w)) + "\r\n";
            for (int i = 0; i < records; ++i) {
                if (!appendLocked(Folder::at(folder.path()), name, record).saved)
                    ++failures;
            }
        });
    }
    for (std::thread &t : threads)
        t.join();
    QCOMPARE(failures.load(), 0);
    const QByteArray journal = readAll(folder.filePath(name));
    std::array<int, writers> seen{};
    qsizetype at = 0;
    // The first byte of each record names its writer and so its length. Any interleaving breaks
    // the compare or sends the next byte outside 'a' to 'd'.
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
    // The rows, each a fault and its expected reason, come from the shared fixtures.
    addJournalFaultRows();
}

void FilesTest::failedAppendsLeaveTheJournalAsItWas()
{
    QFETCH(JournalFault, fault);
#ifdef Q_OS_WIN
    if (fault == JournalFault::ReadOnlyFolder || fault == JournalFault::DiskFull)
        SKIP_ON_WINDOWS("This fault");
#endif
    QTemporaryDir folder;
    const QString name = QStringLiteral("СтатистикаТД.txt");
    const QString path = folder.filePath(name);
    const QByteArray before = "earlier record\r\n";

    AppendResult result;
    {
        // The scope sets up the fault over a journal holding before. end() lifts it before the
        // journal is compared.
        JournalFaultScope scope(fault, path, before);
        result = appendJournalRecord(Folder::at(folder.path()), name, workedExampleRecord());
        scope.end();
        QVERIFY(scope.journalUnchanged(before)); // not one byte of the record stays
    }
    QVERIFY(!result.saved);
    QTEST(result.reason, "reason");

    // The fault mended, the next record goes in after the earlier ones.
    JournalFaultScope::mend(fault, path);
    QVERIFY(appendJournalRecord(Folder::at(folder.path()), name, workedExampleRecord()).saved);
    QVERIFY(readAll(path).endsWith(workedExampleBytes));
}

void FilesTest::fileSizeLimitFailsTheWriteNotTheProgram_data()
{
    QTest::addColumn<QByteArray>("before"); // the journal; a null array for none
    QTest::addColumn<int>("limit");         // the largest file the process may make
    const QByteArray earlier = "earlier record\r\n";
    // The limit is the 16 bytes already there plus 40, so only part of a record would fit.
    QTest::newRow("room for part of a record") << earlier << int(earlier.size()) + 40;
    // With a limit of 0 and no journal, even an empty journal left behind would change the
    // snapshot.
    QTest::newRow("no journal and no room") << QByteArray() << 0;
    QTest::newRow("no journal, room for part of a record") << QByteArray() << 300;
}

void FilesTest::fileSizeLimitFailsTheWriteNotTheProgram()
{
    // A program run with "ulimit -f", with the signal that a write past the
    // limit raises as it comes.
#ifdef Q_OS_WIN
    SKIP_ON_WINDOWS("A file-size limit");
#else
    QFETCH(QByteArray, before);
    QFETCH(int, limit);
    QTemporaryDir folder;
    // A null array means no journal at all, unlike an empty one.
    if (!before.isNull())
        QVERIFY(writeAll(folder.filePath(journalName), before));
    const QMap<QString, QByteArray> unchanged = snapshot(folder.path());

    QProcess process;
    // The modifier runs in the child before the helper starts. It lowers the soft file-size limit
    // and restores SIGXFSZ's default action, which ends the process. A normal exit therefore shows
    // that the writer itself kept the signal from ending it.
    process.setChildProcessModifier([limit] {
        rlimit fileSize{};
        ::getrlimit(RLIMIT_FSIZE, &fileSize);
        fileSize.rlim_cur = rlim_t(limit);
        ::setrlimit(RLIMIT_FSIZE, &fileSize);
        ::signal(SIGXFSZ, SIG_DFL);
    });
    // Record 30 has 30 errors: over 400 bytes.
    process.start(appender(),
                  {QStringLiteral("append"), folder.path(), journalName, QStringLiteral("1"), masha,
                   QStringLiteral("30")});
    QVERIFY(process.waitForFinished(60'000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit); // not killed by SIGXFSZ
    // Exit code 1 and the printed reason are the failed append; the folder must be left exactly as
    // it was.
    QCOMPARE(process.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()),
             QStringLiteral("файл достиг предельного размера\n"));
    QCOMPARE(snapshot(folder.path()), unchanged);
#endif
}

// reason holds %1 for the elsewhere folder and is empty where the append must succeed.
void FilesTest::journalLinksAndPermissions_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("reason"); // %1 the folder beside the program's; empty when saved
    QTest::newRow("a loop of links") << "loop"
                                     << "ссылки на файл замкнуты в кольцо и никуда не ведут";
    QTest::newRow("a link into a missing folder")
        << "into a missing folder"
        << "это ссылка на несуществующий файл «%1/missing/СтатистикаТУ.txt»";
    QTest::newRow("a link to a missing file outside the folder")
        << "to a missing file"
        << "это ссылка на несуществующий файл «%1/СтатистикаТУ.txt»";
    QTest::newRow("a link to a journal outside the folder") << "to a journal"
                                                            << "";
    QTest::newRow("another user's link to a journal outside the folder")
        << "another user's link to a journal"
        << "это ссылка на «%1/СтатистикаТУ.txt», которую сделал другой пользователь; по чужим ссылкам "
           "программа файлы не открывает";
    QTest::newRow("the folder owner's link to a journal outside the folder")
        << "folder owner's link to a journal"
        << "";
    QTest::newRow("a read-only folder with a journal one may write") << "read-only folder"
                                                                     << "";
    QTest::newRow("a journal one may write but not read") << "write-only journal"
                                                          << "";
}

// "zorvan" is the program's folder and "elsewhere" sits beside it, holding the target of every
// link that points outside.
void FilesTest::journalLinksAndPermissions()
{
    QFETCH(QString, layout);
    QFETCH(QString, reason);
    QTemporaryDir temporary;
    const QDir top(temporary.path());
    QVERIFY(top.mkdir(QStringLiteral("zorvan")) && top.mkdir(QStringLiteral("elsewhere")));
    QVERIFY(makeOpen(temporary.path()));
    const QString folder = top.filePath(QStringLiteral("zorvan"));
    const QString elsewhere = top.filePath(QStringLiteral("elsewhere"));
    const QString journal = folder + u'/' + journalName;
    [[maybe_unused]] const QString target = elsewhere + u'/' + journalName;
    QVERIFY(makeOpen(folder) && makeOpen(elsewhere));
    // Only the read-only folder layout also runs on Windows; the others skip there.
    if (layout == u"read-only folder") {
        // A folder's read-only mark on Windows keeps nobody from writing
        // in it: the journal there goes in either way.
        QVERIFY(writeAll(journal, "earlier\r\n")
                && QFile::setPermissions(journal,
                                         QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                             | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther)
                && makeReadOnly(folder));
    } else {
        SKIP_ON_WINDOWS("This layout");
    }
#ifndef Q_OS_WIN
    if (layout == u"loop")
        QVERIFY(makeLink(journalName, journal));
    else if (layout == u"into a missing folder")
        QVERIFY(makeLink(elsewhere + QStringLiteral("/missing/") + journalName, journal));
    else if (layout == u"to a missing file")
        QVERIFY(makeLink(target, journal));
    else if (layout == u"to a journal")
        QVERIFY(writeAll(target, "earlier\r\n") && makeLink(target, journal));
    else if (layout.endsWith(u"link to a journal")) {
        if (::geteuid() != 0)
            QSKIP("only root may make a link another user owns");
        QVERIFY(writeAll(target, "earlier\r\n") && makeLink(target, journal)
                && giveLinkTo(journal, anotherUser));
        // When the folder belongs to the link's owner too, the link is accepted and the record is
        // saved.
        if (layout.startsWith(u"folder owner's"))
            QVERIFY(::chown(QFile::encodeName(folder).constData(), anotherUser, anotherUser) == 0);
    } else if (layout == u"write-only journal")
        QVERIFY(writeAll(journal, "earlier\r\n")
                && QFile::setPermissions(
                    journal, QFile::ReadOwner | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
#endif
    const QMap<QString, QByteArray> before = snapshot(temporary.path());
    const QMap<QString, QByteArray> beforeInFolder = snapshot(folder);
    const QMap<QString, QByteArray> beforeElsewhere = snapshot(elsewhere);

    AppendResult result;
    {
        // Permissions hold for an ordinary user, not for root.
        std::optional<AsOrdinaryUser> ordinary;
        // Only these two layouts drop to an ordinary user; the link layouts keep root, which the
        // chown calls need.
        if (layout == u"read-only folder" || layout == u"write-only journal")
            ordinary.emplace();
        result = appendJournalRecord(Folder::at(folder), journalName, workedExampleRecord());
    }
    // The folder is opened again before the checks so the snapshot can list it and cleanup
    // succeeds.
    makeOpen(folder);
    if (reason.isEmpty()) {
        QVERIFY2(result.saved, qPrintable(result.reason));
        QCOMPARE(readAll(journal), "earlier\r\n" + workedExampleBytes);
        QCOMPARE(snapshot(folder).keys(), beforeInFolder.keys()); // no lock file made
    } else {
        QVERIFY(!result.saved);
        // Only reasons with %1 get the elsewhere folder filled in.
        QCOMPARE(result.reason, reason.contains(u"%1") ? reason.arg(elsewhere) : reason);
        // Nothing is created, in the folder or where the link points.
        QCOMPARE(snapshot(temporary.path()), before);
        QCOMPARE(snapshot(folder), beforeInFolder);
        QCOMPARE(snapshot(elsewhere), beforeElsewhere);
    }
}

// Four helper processes append 50 records each to one journal, each under its own writer name. All
// start before any is waited on, so their appends overlap.
void FilesTest::appendFromManyProcesses(const QString &folder)
{
    // Several copies of the program, each a process of its own, append to
    // one journal at once: every record arrives whole, none is lost, and
    // each copy's records keep their order.
    constexpr int processes = 4;
    constexpr int records = 50;
    std::vector<std::unique_ptr<QProcess>> writers;
    for (int p = 0; p < processes; ++p) {
        writers.push_back(std::make_unique<QProcess>());
        writers.back()->start(appender(),
                              {QStringLiteral("append"), folder, journalName, QString::number(records),
                               QStringLiteral("писатель %1").arg(p)});
    }
    for (const std::unique_ptr<QProcess> &writer : writers) {
        // Each writer has 300 s and must exit normally, print "saved" and return 0.
        QVERIFY(writer->waitForFinished(300'000));
        QCOMPARE(writer->exitStatus(), QProcess::NormalExit);
        QCOMPARE(writer->readAllStandardOutput().trimmed(), QByteArray("saved"));
        QCOMPARE(writer->exitCode(), 0);
    }

    // Each record's exact bytes map to its writer and number, so every record found must be one
    // that was written.
    QHash<QByteArray, std::pair<int, int>> expected;
    for (int p = 0; p < processes; ++p) {
        for (int i = 0; i < records; ++i)
            expected.insert(numberedBytes(QStringLiteral("писатель %1").arg(p), i), {p, i});
    }
    const QByteArray journal = readAll(folder + u'/' + journalName);
    std::array<int, processes> next{};
    qsizetype at = 0;
    while (at < journal.size()) {
        // The record ends at the next rule; a -1 (no rule left) or an empty record fails end > at.
        const qsizetype end = journal.indexOf(rule, at);
        QVERIFY(end > at);
        const QByteArray record = journal.sliced(at, end + rule.size() - at);
        QVERIFY2(expected.contains(record), record.constData());
        const auto [p, i] = expected.value(record);
        // Each writer's records must appear in order: its number must equal next[p].
        QCOMPARE(i, next[std::size_t(p)]);
        ++next[std::size_t(p)];
        at = end + rule.size();
    }
    for (const int count : next)
        QCOMPARE(count, records);
    // Only the journal is in the folder: no lock file is left beside it.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{journalName});
}

void FilesTest::manyProcessesAppendAtOnce()
{
    QTemporaryDir folder;
    // A local temporary folder; appendsOverANetworkShare runs the same check on a share.
    appendFromManyProcesses(folder.path());
}

// With the lock held, a 300 ms append gives up with the busy reason and writes nothing. Once the
// lock is released, a 5 s append goes in.
void FilesTest::aHeldLockKeepsTheRecordOut()
{
    QTemporaryDir folder;
    const QString journal = folder.filePath(journalName);
    QVERIFY(writeAll(journal, "earlier\r\n"));
    LockHolder holder(folder.path(), journalName);
    QVERIFY(holder.locked());

    const AppendResult refused = appendJournalRecord(Folder::at(folder.path()), journalName,
                                                     workedExampleRecord(), std::chrono::milliseconds(300));
    QVERIFY(!refused.saved);
    QCOMPARE(refused.reason, busy);
    QCOMPARE(readAll(journal), "earlier\r\n");

    // Let go, the next record goes in: the append given up on does not keep
    // the lock once it gets it.
    holder.release();
    const AppendResult saved = appendJournalRecord(Folder::at(folder.path()), journalName,
                                                   workedExampleRecord(), std::chrono::milliseconds(5'000));
    QVERIFY2(saved.saved, qPrintable(saved.reason));
    QCOMPARE(readAll(journal), "earlier\r\n" + workedExampleBytes);
    // Neither the refused append nor the saved one left a lock file.
    QCOMPARE(snapshot(folder.path()).keys(), QStringList{journalName});
}

void FilesTest::aWaitingAppendGoesInOnceTheLockIsFree_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("the holder lets go") << "released";
    QTest::newRow("the holder is killed with SIGKILL") << "killed";
    // As a copy whose first append failed does: it removes the journal it
    // had made, lock and all.
    QTest::newRow("the holder removes the journal and lets go") << "removed";
}

// The append waits in its own thread while the holder keeps the lock.
void FilesTest::aWaitingAppendGoesInOnceTheLockIsFree()
{
    QFETCH(QString, how);
#ifdef Q_OS_WIN
    // Windows keeps a removed file that is still open until its last handle
    // closes, and the waiting append holds one.
    if (how == u"removed")
        QSKIP("a journal removed while the append waits on it is Linux's case");
#endif
    QTemporaryDir folder;
    const QString journal = folder.filePath(journalName);
    LockHolder holder(folder.path(), journalName);
    QVERIFY(holder.locked());

    // The wait is far shorter than the default, and than the time after
    // which a lock file used to count as left behind.
    AppendResult result;
    std::thread append([&] {
        result = appendJournalRecord(Folder::at(folder.path()), journalName, workedExampleRecord(),
                                     std::chrono::milliseconds(5'000));
    });
    // This waits until /proc/locks shows the append blocked on the journal, so the holder lets go
    // while the append is waiting rather than before it starts.
    QTRY_VERIFY_WITH_TIMEOUT(someoneWaitsToLock(journal), 5'000);
    if (how == u"killed") {
        holder.kill();
    } else {
        // The journal is removed while the append waits on it. The record must end up in a journal
        // at that path, alone.
        if (how == u"removed")
            QVERIFY(QFile::remove(journal));
        holder.release();
    }
    append.join();
    QVERIFY2(result.saved, qPrintable(result.reason));
    // The journal holds only the record: the holder wrote nothing, and no earlier bytes were
    // there.
    QCOMPARE(readAll(journal), workedExampleBytes);
    QCOMPARE(snapshot(folder.path()).keys(), QStringList{journalName});
}

void FilesTest::oldLockFilesChangeNothing_data()
{
    QTest::addColumn<QString>("planted"); // what stands where an earlier version kept its lock file
    QTest::newRow("a lock file an earlier version left") << "lock file";
    QTest::newRow("a named pipe") << "fifo";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a link to /dev/zero") << "device";
}

void FilesTest::oldLockFilesChangeNothing()
{
    QFETCH(QString, planted);
    QTemporaryDir folder;
    // Something is planted where journalLockFileName puts a lock file beside the journal.
    const QString lock = folder.filePath(journalLockFileName(journalName));
    if (planted == u"lock file")
        QVERIFY(writeAll(lock, "4242\nzorvan\nclassroom-7\n0123456789abcdef0123456789abcdef\n"));
    else if (planted == u"folder")
        QVERIFY(QDir(folder.path()).mkdir(journalLockFileName(journalName)));
#ifdef Q_OS_WIN
    else
        SKIP_ON_WINDOWS("This lock file");
#else
    else if (planted == u"fifo")
        QVERIFY(::mkfifo(QFile::encodeName(lock).constData(), 0666) == 0);
    else
        QVERIFY(makeLink(QStringLiteral("/dev/zero"), lock));
#endif
    const QMap<QString, QByteArray> before = snapshot(folder.path());

    // The wait is 300 ms, so the append succeeds only if the planted entry does not hold it up.
    const AppendResult result = appendJournalRecord(Folder::at(folder.path()), journalName,
                                                    workedExampleRecord(), std::chrono::milliseconds(300));
    QVERIFY2(result.saved, qPrintable(result.reason));
    QCOMPARE(readAll(folder.filePath(journalName)), workedExampleBytes);
    QMap<QString, QByteArray> after = snapshot(folder.path());
    // With the journal taken out, the folder must match the earlier snapshot: the planted entry is
    // neither removed nor changed.
    after.remove(journalName);
    QCOMPARE(after, before);
}

void FilesTest::appendsOverANetworkShare()
{
    // The lock matters where one write is not whole on its own: a class
    // folder on a file server that several computers mount.
    const QString share = qEnvironmentVariable("ZORVAN_SHARE");
    if (share.isEmpty()) {
#ifdef Q_OS_WIN
        QSKIP("No share given: set ZORVAN_SHARE to a folder on a Windows share.");
#endif
        const QByteArray kernel = readAll(QStringLiteral("/proc/filesystems"));
        // /proc/filesystems lists a tab before each name and a line end after it, so "\tnfs\n"
        // does not match "\tnfsd\n".
        const bool client = kernel.contains("\tnfs\n") || kernel.contains("\tnfs4\n")
            || kernel.contains("\tcifs\n") || kernel.contains("\tsmb3\n");
        if (!client)
            QSKIP("This kernel has no NFS or SMB client (none in /proc/filesystems), so no share can be "
                  "mounted here. To run this test, mount one and set ZORVAN_SHARE to a folder on it.");
        QSKIP("No share given: mount an NFS or SMB share and set ZORVAN_SHARE to a folder on it.");
    }
    // The XXXXXX template makes a new folder on the share, removed when the test ends.
    QTemporaryDir folder(share + QStringLiteral("/zorvan-XXXXXX"));
    QVERIFY2(folder.isValid(), qPrintable(folder.errorString()));
    appendFromManyProcesses(folder.path());
}

// No QApplication is made: these tests use no widgets.
QTEST_APPLESS_MAIN(FilesTest)
#include "tst_files.moc"
