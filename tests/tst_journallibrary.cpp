// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The journals of the open folders as the teacher's window has them, without
// the window: read off the interface thread, read again when a journal
// grows or comes and when F5 asks, a folder under two names read once, a
// folder that is missing, damaged or does not answer named, and memory
// running out said rather than thrown.

#include "platform/journalfolders.h"
#include "support/fsfaults.h"
#include "support/journalfixtures.h"
#include "teacher/filework.h"
#include "teacher/journallibrary.h"

#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <new>

using namespace zorvan;
using namespace zorvan::teacher;
using namespace zorvan::testing;

namespace {

// Reading runs on other threads, and the file watcher waits for the system.
constexpr int patience = 20000;

bool appendTo(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::Append) && file.write(bytes) == bytes.size();
}

QByteArray olasTest(const char *date)
{
    return journalBytes(QString::fromLatin1(date), QStringLiteral("Оля"), {});
}

JournalLibrary::FolderCheck ordinaryCheck(const files::Folder &folder)
{
    return JournalLibrary::FolderCheck{folderIdentity(folder), folderError(folder)};
}

} // namespace

class JournalLibraryTest : public QObject
{
    Q_OBJECT

    // Whether `library` has read all it can and holds `tests` records.
    static bool holds(const JournalLibrary &library, qsizetype tests)
    {
        return QTest::qWaitFor([&] { return !library.isReading() && library.records().size() == tests; },
                               patience);
    }

    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_a;
    QString m_b;

private Q_SLOTS:
    void init();

    void readsAndWatchesTheJournals();
    void aFolderUnderTwoNamesIsReadOnce();
    void f5ReadsWhatTheWatcherMissed();
    void missingAndDamagedAreNamed();
    void foldersThatDoNotAnswerHoldOnlyTheirOwnJobs();
    void runningOutOfMemoryIsSaid();
};

void JournalLibraryTest::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    m_a = m_folder->filePath(QStringLiteral("3А"));
    m_b = m_folder->filePath(QStringLiteral("3Б"));
    copyFixture("class-a", m_a);
    copyFixture("class-b", m_b);
}

void JournalLibraryTest::readsAndWatchesTheJournals()
{
    JournalLibrary library;
    QSignalSpy started(&library, &JournalLibrary::readingStarted);
    QSignalSpy finished(&library, &JournalLibrary::readingFinished);
    QSignalSpy changed(&library, &JournalLibrary::recordsChanged);
    library.addFolder(files::Folder::at(m_a));
    library.addFolder(files::Folder::at(m_b));
    QVERIFY(library.isReading());
    QVERIFY(holds(library, 7));
    QCOMPARE(started.size(), finished.size());
    QVERIFY(!changed.isEmpty());
    QCOMPARE(library.folders(), (QList<files::Folder>{files::Folder::at(m_a), files::Folder::at(m_b)}));
    QCOMPARE(library.answeringFolders(), library.folders());
    QCOMPARE(library.records().last().folder, m_b);
    QCOMPARE(library.problemCount(), 2);

    // A journal that grows is read again, and is still watched after.
    changed.clear();
    const QString journal = m_b + QStringLiteral("/СтатистикаТУ.txt");
    QVERIFY(appendTo(
        journal,
        journalBytes(QStringLiteral("18 марта 2008 г."), QStringLiteral("Оля"), {QStringLiteral("6 x 7")})));
    QVERIFY(holds(library, 8));
    QVERIFY(!changed.isEmpty());
    QCOMPARE(library.records().last().pupil, QStringLiteral("Оля"));
    QVERIFY(appendTo(journal, olasTest("19 марта 2008 г.")));
    QVERIFY(holds(library, 9));

    // A journal that was not there is read once it comes.
    QVERIFY(writeAll(
        m_b + QStringLiteral("/СтатистикаСВ.txt"),
        journalBytes(QStringLiteral("18.03.2008"), QStringLiteral("Оля"), {QStringLiteral("7 + 3")})));
    QVERIFY(holds(library, 10));

    // A folder removed takes its records with it.
    library.removeFolder(m_b);
    QVERIFY(holds(library, 6));
    QCOMPARE(library.folders().size(), 1);
}

void JournalLibraryTest::aFolderUnderTwoNamesIsReadOnce()
{
    const QString link = m_folder->filePath(QStringLiteral("ссылка"));
    QVERIFY(QFile::link(m_a, link));
    JournalLibrary library;
    QSignalSpy gone(&library, &JournalLibrary::foldersChanged);
    for (const QString &name : {m_a, link, m_a + u'/', m_folder->filePath(QStringLiteral("3Б/../3А"))})
        library.addFolder(files::Folder::at(name));
    QVERIFY(holds(library, 6));
    QCOMPARE(library.folders().size(), 1);
    QVERIFY(!gone.isEmpty());
}

void JournalLibraryTest::f5ReadsWhatTheWatcherMissed()
{
    JournalLibrary library;
    library.addFolder(files::Folder::at(m_b));
    QVERIFY(holds(library, 1));
    // A network share tells the watcher nothing; here the watcher is deaf.
    auto *watcher = library.findChild<FileWatch *>();
    QVERIFY(watcher != nullptr);
    std::optional<QSignalBlocker> deaf(watcher);
    // The folder goes away and comes back with a record more.
    QVERIFY(QDir(m_b).removeRecursively());
    copyFixture("class-b", m_b);
    const QString journal = m_b + QStringLiteral("/СтатистикаТУ.txt");
    QVERIFY(appendTo(journal, olasTest("18.03.2008")));
    QCOMPARE(library.records().size(), 1);

    library.reload();
    QVERIFY(holds(library, 2));
    QCOMPARE(library.records().last().pupil, QStringLiteral("Оля"));

    // And the folder is watched again.
    deaf.reset();
    QVERIFY(appendTo(journal, olasTest("19.03.2008")));
    QVERIFY(holds(library, 3));
}

void JournalLibraryTest::missingAndDamagedAreNamed()
{
    // The fixture's damage, and the test of "вчера", which is in no period
    // but the whole time.
    JournalLibrary library;
    library.addFolder(files::Folder::at(m_a));
    QVERIFY(holds(library, 6));
    QCOMPARE(library.problems(),
             (QStringList{QStringLiteral("Журнал «%1/СтатистикаТУ.txt», строки 9–10: в строке с ошибками не "
                                         "столько примеров, сколько ошибок в записи.")
                              .arg(m_a),
                          QStringLiteral("Журнал «%1/СтатистикаСВ.txt», строка 5: дата «вчера» не прочитана: "
                                         "такие тесты видны только за всё время.")
                              .arg(m_a)}));

    // A folder that is not there.
    const QString missing = m_folder->filePath(QStringLiteral("нет"));
    library.addFolder(files::Folder::at(missing));
    QTRY_COMPARE_WITH_TIMEOUT(library.problems().value(0),
                              QStringLiteral("Папка «%1» не найдена.").arg(missing), patience);
    QCOMPARE(library.problemCount(), 3);
    library.removeFolder(missing);

    // Every record followed by a line of junk: 300 damaged stretches, of
    // which the first twenty are listed and the rest summed.
    const QString journal = m_a + QStringLiteral("/СтатистикаТУ.txt");
    QByteArray bytes;
    for (int i = 0; i < 300; ++i)
        bytes += journalBytes(QStringLiteral("12.03.2008"), QStringLiteral("Маша"), {}) + "junk\r\n";
    QVERIFY(writeAll(journal, bytes));
    QTRY_VERIFY_WITH_TIMEOUT(!library.isReading() && library.records().size() > 300, patience);
    const QStringList aboutTheJournal = library.problems().filter(journal);
    QCOMPARE(aboutTheJournal.size(), 21);
    QCOMPARE(aboutTheJournal.first(),
             QStringLiteral("Журнал «%1», строка 4: текст, не похожий на записи журнала.").arg(journal));
    QCOMPARE(aboutTheJournal.last(),
             QStringLiteral("Журнал «%1»: и ещё 280 повреждённых участков дальше в файле.").arg(journal));
    // Each stretch counted, listed or not, and the test of "вчера".
    QCOMPARE(library.problemCount(), 301);
}

void JournalLibraryTest::foldersThatDoNotAnswerHoldOnlyTheirOwnJobs()
{
    // A hundred classes on a server whose folders still answer a look but
    // whose files hang, and 3Б on the local disk; F5 again and again. Each
    // hung folder holds the one job it has, and 3Б is read as ever.
    constexpr int hungFolders = 100;
    auto serverBack = std::make_shared<QSemaphore>();
    auto hungJobs = std::make_shared<std::atomic<int>>(0);
    const auto backAtLast = qScopeGuard([serverBack] { serverBack->release(); });
    const QString server = m_folder->filePath(QStringLiteral("server"));
    JournalLibrary library;
    library.setFolderChecker(ordinaryCheck, std::chrono::milliseconds(200));
    library.setJournalReader([serverBack, hungJobs, server](const files::Folder &folder, Exercise exercise,
                                                            records::ReadBudget *budget) {
        if (folder.path.startsWith(server)) {
            ++*hungJobs;
            serverBack->acquire();
            serverBack->release();
        }
        return records::readExercise(folder, exercise, budget);
    });
    for (int i = 0; i < hungFolders; ++i) {
        const QString hung = server + QStringLiteral("/%1").arg(i);
        QVERIFY(QDir().mkpath(hung));
        library.addFolder(files::Folder::at(hung));
    }
    library.addFolder(files::Folder::at(m_b));
    const auto notAnswering = [&library] {
        return library.problems().filter(QStringLiteral(" не отвечает.")).size();
    };
    QTRY_COMPARE_WITH_TIMEOUT(notAnswering(), hungFolders, patience);
    QVERIFY(holds(library, 1));
    QCOMPARE(library.answeringFolders(), QList<files::Folder>{files::Folder::at(m_b)});

    const QString journal = m_b + QStringLiteral("/СтатистикаТУ.txt");
    for (int f5 = 1; f5 <= 4; ++f5) {
        QVERIFY(appendTo(journal, olasTest("18.03.2008")));
        library.reload();
        QVERIFY(holds(library, 1 + f5));
    }
    QCOMPARE(notAnswering(), hungFolders);
    QVERIFY(!library.problems().contains(QStringLiteral("Папка «%1» не отвечает.").arg(m_b)));
    QCOMPARE(hungJobs->load(), hungFolders);

    // Back: each folder's job comes back, and F5 pressed meanwhile checks it.
    serverBack->release();
    QTRY_COMPARE_WITH_TIMEOUT(notAnswering(), 0, patience);
    QVERIFY(holds(library, 5));
    QCOMPARE(library.answeringFolders().size(), hungFolders + 1);
}

void JournalLibraryTest::runningOutOfMemoryIsSaid()
{
    JournalLibrary library;
    library.addFolder(files::Folder::at(m_a));
    QVERIFY(holds(library, 6));
    const qsizetype before = library.problemCount();

    // The journals could not be held: what was read stays, and the notes say why.
    library.setJournalReader([](const files::Folder &, Exercise,
                                records::ReadBudget *) -> records::ExerciseRead { throw std::bad_alloc(); });
    QSignalSpy changed(&library, &JournalLibrary::recordsChanged);
    library.reload();
    QVERIFY(changed.wait(patience));
    QVERIFY(holds(library, 6));
    QCOMPARE(library.problems().value(0), QStringLiteral("Не удалось прочитать журналы: не хватило памяти."));
    QCOMPARE(library.problemCount(), before + 1);

    // Once there is memory again, the note goes.
    library.setJournalReader([](const files::Folder &folder, Exercise exercise, records::ReadBudget *budget) {
        return records::readExercise(folder, exercise, budget);
    });
    library.reload();
    QTRY_COMPARE_WITH_TIMEOUT(library.problemCount(), before, patience);
    QVERIFY(holds(library, 6));
}

QTEST_GUILESS_MAIN(JournalLibraryTest)
#include "tst_journallibrary.moc"
