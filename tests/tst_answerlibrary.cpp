// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The answer logs of the open folders as the teacher's window has them,
// without the window: read into the fluency off the interface thread, read
// again as a log grows or a computer's first log comes, the latest request
// only, a reading that hangs not waited for, and memory running out said.

#include "files/answerlog.h"
#include "support/fsfaults.h"
#include "support/journalfixtures.h"
#include "teacher/answerlibrary.h"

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

// Reading runs on another thread, and the file watcher waits for the system.
constexpr int patience = 20000;

// Three answers given today on a computer, as the log holds them: with the
// header when they begin the log.
QByteArray answersToday(const QString &pupil, files::LogStart start)
{
    QList<files::Answer> answers;
    for (int n = 1; n <= 3; ++n) {
        files::Answer a;
        a.date = QDate::currentDate();
        a.time = QTime(10, 0, n);
        a.computer = QStringLiteral("pc-12");
        a.pupil = pupil;
        a.exercise = Exercise::Multiplication;
        a.mode = files::AnswerMode::Training;
        a.start = QTime(10, 0);
        a.number = n;
        a.problem = QStringLiteral("%1 x 7 =").arg(n + 1);
        a.answer = QString::number((n + 1) * 7);
        a.rightAnswer = a.answer;
        a.right = true;
        a.enterMs = 1500;
        answers << a;
    }
    return files::answerLogBytes(answers, start);
}

bool appendTo(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::Append) && file.write(bytes) == bytes.size();
}

// How many answers the fixture classes' logs hold, read as the library reads them.
qint64 fixtureAnswers(const QList<files::Folder> &folders)
{
    records::Fluency fluency(records::FluencySelection{std::nullopt, records::Period{}});
    records::readAnswerLogs(folders, fluency);
    return fluency.answers();
}

bool readAll(const AnswerLibrary &library)
{
    return QTest::qWaitFor([&library] { return !library.isReading() && library.fluency() != nullptr; },
                           patience);
}

} // namespace

class AnswerLibraryTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_folder;
    files::Folder m_a;
    files::Folder m_b;

private Q_SLOTS:
    void init();

    void readsTheLogsOfTheFolders();
    void computerFoldersLogsAreWatched();
    void theLatestRequestIsRead();
    void aReadingThatHangsIsNotWaitedFor();
    void runningOutOfMemoryIsSaid();
};

void AnswerLibraryTest::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    copyFixture("class-a", m_folder->filePath(QStringLiteral("3А")));
    copyFixture("class-b", m_folder->filePath(QStringLiteral("3Б")));
    m_a = files::Folder::at(m_folder->filePath(QStringLiteral("3А")));
    m_b = files::Folder::at(m_folder->filePath(QStringLiteral("3Б")));
}

void AnswerLibraryTest::readsTheLogsOfTheFolders()
{
    AnswerLibrary library;
    QVERIFY(library.fluency() == nullptr);
    QSignalSpy changed(&library, &AnswerLibrary::fluencyChanged);
    library.read({m_a, m_b}, records::Period{});
    QVERIFY(library.isReading());
    QVERIFY(changed.wait(patience));
    QVERIFY(readAll(library));
    QCOMPARE(library.fluency()->answers(), fixtureAnswers({m_a, m_b}));
    QVERIFY(library.fluency()->answers() > 0);
    QCOMPARE(library.problems(), QStringList());
    QCOMPARE(library.problemCount(), 0);

    // A period the logs have no answers in.
    library.read({m_a, m_b}, records::Period{QDate(1999, 1, 1), QDate(1999, 12, 31)});
    QVERIFY(changed.wait(patience));
    QCOMPARE(library.fluency()->answers(), qint64(0));
}

void AnswerLibraryTest::computerFoldersLogsAreWatched()
{
    // 3Б on a file server: a computer's folder with its answer log. Its
    // answers come as they are written, and so do those of a computer
    // whose first answers come while the class is open.
    const QString first = m_b.path + QStringLiteral("/pc-12-3f9a1c");
    QVERIFY(QDir().mkpath(first));
    const QString log = QStringLiteral("/") + QString::fromUtf16(files::answerLogName);
    QVERIFY(writeAll(first + log, answersToday(QStringLiteral("Оля"), files::LogStart::Creating)));
    AnswerLibrary library;
    library.read({m_b}, records::Period{});
    // Read once the computer's answers are among them.
    QTRY_VERIFY_WITH_TIMEOUT(readAll(library) && library.fluency()->answers() >= 3, patience);
    QSignalSpy changed(&library, &AnswerLibrary::fluencyChanged);
    const qint64 before = library.fluency()->answers();

    QVERIFY(appendTo(first + log, answersToday(QStringLiteral("Оля"), files::LogStart::Appending)));
    QTRY_COMPARE_WITH_TIMEOUT(library.fluency()->answers(), before + 3, patience);
    QVERIFY(!changed.isEmpty());
    // Still watched.
    QVERIFY(appendTo(first + log, answersToday(QStringLiteral("Оля"), files::LogStart::Appending)));
    QTRY_COMPARE_WITH_TIMEOUT(library.fluency()->answers(), before + 6, patience);

    const QString second = m_b.path + QStringLiteral("/pc-14-77b0e2");
    QVERIFY(QDir().mkpath(second));
    QVERIFY(writeAll(second + log, answersToday(QStringLiteral("Коля"), files::LogStart::Creating)));
    QTRY_COMPARE_WITH_TIMEOUT(library.fluency()->answers(), before + 9, patience);
    QVERIFY(appendTo(second + log, answersToday(QStringLiteral("Коля"), files::LogStart::Appending)));
    QTRY_COMPARE_WITH_TIMEOUT(library.fluency()->answers(), before + 12, patience);
}

void AnswerLibraryTest::theLatestRequestIsRead()
{
    // Requests made while a reading runs: only the last of them is read
    // after it, and the fluency is said to change once, when that is read.
    auto go = std::make_shared<QSemaphore>();
    const auto goAtLast = qScopeGuard([go] { go->release(1000); });
    auto reads = std::make_shared<QList<QList<files::Folder>>>();
    AnswerLibrary library;
    library.setLogReader(
        [go, reads](const QList<files::Folder> &folders, records::Fluency &fluency) {
            go->acquire();
            reads->append(folders); // one at a time: the library has one job out
            return records::readAnswerLogs(folders, fluency);
        },
        std::chrono::minutes(10));
    QSignalSpy changed(&library, &AnswerLibrary::fluencyChanged);
    library.read({m_a}, records::Period{});
    library.read({m_b}, records::Period{});
    library.read({m_a, m_b}, records::Period{});
    go->release(2);
    QVERIFY(readAll(library));
    QCOMPARE(*reads, (QList<QList<files::Folder>>{{m_a}, {m_a, m_b}}));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(library.fluency()->answers(), fixtureAnswers({m_a, m_b}));
}

void AnswerLibraryTest::aReadingThatHangsIsNotWaitedFor()
{
    // 3А's log is on a share that stopped answering: past the answer time
    // the library reads 3Б's beside it, and what 3А's reading brings back
    // at last is let go.
    auto serverBack = std::make_shared<QSemaphore>();
    auto hung = std::make_shared<std::atomic<bool>>(false);
    const auto backAtLast = qScopeGuard([serverBack] { serverBack->release(); });
    AnswerLibrary library;
    library.setLogReader(
        [serverBack, hung, a = m_a](const QList<files::Folder> &folders, records::Fluency &fluency) {
            if (folders.contains(a)) {
                *hung = true;
                serverBack->acquire();
                serverBack->release();
            }
            return records::readAnswerLogs(folders, fluency);
        },
        std::chrono::milliseconds(200));
    library.read({m_a}, records::Period{});
    QTRY_VERIFY_WITH_TIMEOUT(*hung && !library.isReading(), patience);
    QVERIFY(library.fluency() == nullptr);
    QSignalSpy changed(&library, &AnswerLibrary::fluencyChanged);
    library.read({m_b}, records::Period{});
    QVERIFY(changed.wait(patience));
    QCOMPARE(library.fluency()->answers(), fixtureAnswers({m_b}));

    // 3А's reading comes back: overtaken, it changes nothing. The next
    // request, read after it, tells when it has.
    serverBack->release();
    library.read({m_b}, records::Period{});
    QVERIFY(changed.wait(patience));
    QCOMPARE(changed.size(), 2);
    QCOMPARE(library.fluency()->answers(), fixtureAnswers({m_b}));
}

void AnswerLibraryTest::runningOutOfMemoryIsSaid()
{
    AnswerLibrary library;
    library.read({m_a}, records::Period{});
    QVERIFY(readAll(library));
    const std::shared_ptr<const records::Fluency> read = library.fluency();

    // The answers could not be held: what was read stays, and the notes say why.
    library.setLogReader([](const QList<files::Folder> &,
                            records::Fluency &) -> QList<records::AnswerLogRead> { throw std::bad_alloc(); },
                         std::chrono::minutes(10));
    QSignalSpy changed(&library, &AnswerLibrary::fluencyChanged);
    library.read({m_a}, records::Period{});
    QVERIFY(changed.wait(patience));
    QCOMPARE(library.fluency(), read);
    QCOMPARE(library.problems(),
             QStringList{QStringLiteral("Не удалось прочитать журналы ответов: не хватило памяти.")});
    QCOMPARE(library.problemCount(), 1);

    // Once there is memory again, the note goes.
    library.setLogReader([](const QList<files::Folder> &folders,
                            records::Fluency &fluency) { return records::readAnswerLogs(folders, fluency); },
                         std::chrono::minutes(10));
    library.read({m_a}, records::Period{});
    QVERIFY(changed.wait(patience));
    QCOMPARE(library.problemCount(), 0);
}

QTEST_GUILESS_MAIN(AnswerLibraryTest)
#include "tst_answerlibrary.moc"
