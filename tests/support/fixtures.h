// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Fixtures more than one suite needs: the worked example of a finished test,
// and the faults a journal append can meet, made real.

#include "drill/drill.h"
#include "files/journal.h"
#include "support/fsfaults.h"

#include <QDir>
#include <QObject>
#include <QTest>

#include <optional>

namespace zorvan::testing {

// A finished test's record saved through `drill` as its window saves it,
// and the result the window is then given; nothing without a test.
inline std::optional<TestResult> savedRecord(Drill &drill, const std::optional<TestResult> &finished)
{
    if (!finished)
        return finished;
    QObject window;
    std::optional<TestResult> shown;
    drill.saveRecord(*finished, &window, [&shown](const TestResult &result) { shown = result; });
    // Nothing shown in time is what the caller sees: no result.
    if (!QTest::qWaitFor([&shown] { return shown.has_value(); }, 20'000))
        return std::nullopt;
    return shown;
}

// Маша, three wrong answers ("2 x 3 =", "7 x 8 =", "9 x 6 =") in 247.4
// seconds, on 12 March 2008: the record the multiplication journal gains,
// byte for byte in Windows-1251 with CR LF.
inline const QByteArray workedExampleBytes(
    "12 \xEC\xE0\xF0\xF2\xE0 2008 \xE3.   \xCC\xE0\xF8\xE0. \xCE\xF8\xE8\xE1\xEE\xEA -  3. "
    "\xD0\xE5\xE7\xF3\xEB\xFC\xF2\xE0\xF2\xE8\xE2\xED\xEE\xF1\xF2\xFC -  90%\x0D\x0A"
    "\xC4\xEE\xEF\xF3\xF9\xE5\xED\xFB \xEE\xF8\xE8\xE1\xEA\xE8 \xE2 "
    "\xEF\xF0\xE8\xEC\xE5\xF0\xE0\xF5 2 x 3, 7 x 8, 9 x 6\x0D\x0A"
    "\xC7\xE0\xF2\xF0\xE0\xF7\xE5\xED\xEE \xE2\xF0\xE5\xEC\xE5\xED\xE8:  4  \xEC\xE8\xED  7  "
    "\xF1\xE5\xEA. \xCE\xF6\xE5\xED\xEA\xE0 3\x0D\x0A"
    "---------------------------------------\x0D\x0A");

// The same test in the results box.
inline const QString workedExampleResults = QStringLiteral(
    "Для тестируемого  Маша достигнуты следующие результаты.\r\n"
    "Из 30 примеров ошибок - 3. Результативность - 90%.\r\n"
    "Затрачено времени: 4 мин 7 сек. Оценка 3");

// The same test as the journal writer takes it.
inline files::TestRecord workedExampleRecord()
{
    files::TestRecord r;
    r.dateText = QStringLiteral("12 марта 2008 г.");
    r.pupil = QStringLiteral("Маша");
    r.errors = 3;
    r.percent = 90;
    r.wrong = {{QStringLiteral("2 x 3")}, {QStringLiteral("7 x 8")}, {QStringLiteral("9 x 6")}};
    r.minutes = 4;
    r.seconds = 7;
    r.grade = QStringLiteral("3");
    return r;
}

// A record that names its writer and its number, for tests in which
// several writers append at once. Records differ in length (from about 150
// to about 500 bytes), so that some of them cross a page of the file.
inline files::TestRecord numberedRecord(const QString &writer, int number)
{
    files::TestRecord r = workedExampleRecord();
    r.pupil = writer + QStringLiteral(" №%1 ").arg(number) + QString(number * 7 % 60, u'ж');
    r.errors = number % 31;
    r.percent = 100 - 3 * r.errors;
    r.wrong.clear();
    for (int i = 0; i < r.errors; ++i)
        r.wrong << files::WrongProblem{QStringLiteral("%1 x %2").arg(i % 8 + 2).arg(number % 8 + 2)};
    return r;
}

// What can keep a record out of its journal.
enum class JournalFault {
    ReadOnlyFolder,  // the journal is missing and the folder may not be written to
    ReadOnlyJournal, // the journal exists and may not be written to
    JournalIsFolder, // a folder stands under the journal's name
    DiskFull,        // the disk fills up part-way through the record
};

// The rows of a fault table: the column "fault" (JournalFault) and the
// column "reason", the words the program gives for it.
inline void addJournalFaultRows()
{
    QTest::addColumn<JournalFault>("fault");
    QTest::addColumn<QString>("reason");
#ifndef Q_OS_WIN
    // Made with mode bits, another user and a file-size limit, which the
    // Windows build's tests (under wine, as root) cannot lay out.
    QTest::newRow("read-only folder")
        << JournalFault::ReadOnlyFolder << QStringLiteral("нет прав на доступ к файлу или к папке");
    QTest::newRow("read-only journal")
        << JournalFault::ReadOnlyJournal << QStringLiteral("нет прав на доступ к файлу или к папке");
#endif
    QTest::newRow("journal is a folder")
        << JournalFault::JournalIsFolder << QStringLiteral("под этим именем находится папка, а не файл");
#ifndef Q_OS_WIN
    QTest::newRow("disk fills up half-way")
        << JournalFault::DiskFull << QStringLiteral("файл достиг предельного размера");
#endif
}

// A journal fault, from the moment it is laid out until the scope ends.
// Before: the journal holds `before` (except where the fault is a missing
// journal or a folder). While the scope lives, appends meet the fault; when
// it ends, the folder may be written to again.
class JournalFaultScope
{
public:
    JournalFaultScope(JournalFault fault, const QString &journal, const QByteArray &before)
        : m_fault(fault), m_journal(journal), m_folder(QFileInfo(journal).absolutePath())
    {
        makeOpen(m_folder);
        switch (fault) {
        case JournalFault::ReadOnlyFolder:
            QFile::remove(journal);
            makeReadOnly(m_folder);
            m_ordinary.emplace();
            break;
        case JournalFault::ReadOnlyJournal:
            writeAll(journal, before);
            QFile::setPermissions(journal, QFile::ReadOwner | QFile::ReadOther);
            m_ordinary.emplace();
            break;
        case JournalFault::JournalIsFolder:
            QDir(m_folder).mkdir(QFileInfo(journal).fileName());
            break;
        case JournalFault::DiskFull:
            writeAll(journal, before);
#ifndef Q_OS_WIN
            // Room for a few bytes of a record, not for all of it.
            m_limit.emplace(rlim_t(before.size() + 40));
#endif
            break;
        }
    }
    ~JournalFaultScope()
    {
        end();
    }
    JournalFaultScope(const JournalFaultScope &) = delete;
    JournalFaultScope &operator=(const JournalFaultScope &) = delete;

    // Appends no longer meet the fault's limits: the folder may be written
    // to and the disk has room, though the journal itself stays as it is.
    void end()
    {
#ifndef Q_OS_WIN
        m_limit.reset();
#endif
        m_ordinary.reset();
        makeOpen(m_folder);
    }

    // Whether the journal is exactly as the fault found it; asked after end().
    bool journalUnchanged(const QByteArray &before) const
    {
        switch (m_fault) {
        case JournalFault::ReadOnlyFolder:
            return !QFileInfo::exists(m_journal);
        case JournalFault::JournalIsFolder:
            return QFileInfo(m_journal).isDir();
        default:
            return readAll(m_journal) == before;
        }
    }

    // Takes the fault away, so that the next append goes in.
    static void mend(JournalFault fault, const QString &journal)
    {
        if (fault == JournalFault::ReadOnlyJournal)
            QFile::setPermissions(journal, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
        if (fault == JournalFault::JournalIsFolder)
            QDir(QFileInfo(journal).absolutePath()).rmdir(QFileInfo(journal).fileName());
    }

private:
    JournalFault m_fault;
    QString m_journal;
    QString m_folder;
    std::optional<AsOrdinaryUser> m_ordinary;
#ifndef Q_OS_WIN
    std::optional<FileSizeLimit> m_limit;
#endif
};

} // namespace zorvan::testing

Q_DECLARE_METATYPE(zorvan::testing::JournalFault)
