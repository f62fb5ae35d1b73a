// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// zorvan-bench: how quickly the program starts, opens an exercise, answers
// an Enter and writes a journal record. One line a figure: its name, the
// median and the number of runs. Run it headless:
//   QT_QPA_PLATFORM=offscreen build/release/tests/bench/zorvan-bench
// With --journal-only it measures the teacher's program alone, with
// --journal-window-only its window opening a large journal alone, with
// --answer-log-only the reading of the answer log alone (in processor time
// of the reading thread, and its peak memory in processes of their own),
// with --stalls-only how long the pupils' windows go without answering
// while files are slow: a long history read, a journal whose lock is held.

#include "bench/benchplatform.h"
#include "drill/controlnames.h"
#include "drill/drillstate.h"
#include "files/answerlog.h"
#include "files/cp1251.h"
#include "files/journal.h"
#include "files/journalformat.h"
#include "files/journalnames.h"
#include "gui/exercisewindow.h"
#include "gui/mainwindow.h"
#include "gui/practicewindow.h"
#include "gui/startup.h"
#include "platform/classfolder.h"
#include "platform/language.h"
#include "platform/speech.h"
#include "records/fluency.h"
#include "records/records.h"
#include "support/session.h"
#include "teacher/answerlibrary.h"
#include "teacher/commandline.h"
#include "teacher/journallibrary.h"
#include "teacher/journalwindow.h"
#include "teacher/testsview.h"
#include "teacher/widgetnames.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QStringDecoder>
#include <QTableView>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <sys/file.h>
#include <time.h>
#include <vector>

using namespace zorvan;
using namespace zorvan::bench;

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void report(const char *name, double value, const char *unit, std::size_t runs)
{
    std::printf("%-40s median=%.4g%s runs=%zu\n", name, value, unit, runs);
    std::fflush(stdout);
}

// Times taken for a number of items (records, answers).
struct Timed
{
    int items = 0;
    const std::vector<double> &ms;
};

// The times for a small and a large number of items, what an item cost in
// each, and how much more (or less) in the large one.
void reportScaling(const char *figure, const char *item, const Timed &small, const Timed &large)
{
    const QByteArray prefix = QByteArray(figure) + '.';
    const QByteArray costPer = prefix + "cost_per_" + item + '_';
    for (const Timed *timed : {&small, &large})
        report((prefix + item + "s_" + QByteArray::number(timed->items)).constData(), median(timed->ms), "ms",
               timed->ms.size());
    const double perSmall = median(small.ms) * 1e3 / small.items;
    const double perLarge = median(large.ms) * 1e3 / large.items;
    report((costPer + QByteArray::number(small.items)).constData(), perSmall, "us", small.ms.size());
    report((costPer + QByteArray::number(large.items)).constData(), perLarge, "us", large.ms.size());
    report((costPer + "ratio").constData(), perLarge / perSmall, "", large.ms.size());
}

void waitUntilExposed(QWidget *window)
{
    // Measuring only: the program itself never waits like this.
    while (!window->windowHandle() || !window->windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// The least a Qt program can show: a main window with a menu bar of four
// commands and a client area of the same size as Zorvan's.
std::unique_ptr<QMainWindow> bareWindow()
{
    auto window = std::make_unique<QMainWindow>();
    for (const char *caption :
         {"Таблица умножения", "Таблица деления", "Сложение и вычитание", "О программе"})
        window->menuBar()->addAction(QString::fromUtf8(caption));
    auto *client = new QWidget;
    client->setFixedSize(436, 212);
    window->setCentralWidget(client);
    return window;
}

// In a process of its own, so that nothing is loaded yet: the time from
// constructing the window to its being on the screen, in nanoseconds.
int startupChild(const QString &which)
{
    BenchPlatform platform;
    DrillState state;
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<QMainWindow> window;
    if (which == u"main") {
        // As the program starts: its translations too, in the language the
        // setting or the locale asks for, and reading aloud as the Speech
        // setting has it (its engine is made with the first problem said,
        // never here).
        installTranslations(usersLanguage().language);
        platform.readingAloud.on = parseSpeech(sharedSetting(speechKey)).on;
        window = std::make_unique<MainWindow>(state, platform, platform);
    } else {
        window = bareWindow();
    }
    window->show();
    waitUntilExposed(window.get());
    std::printf("%lld\n", static_cast<long long>(timer.nsecsElapsed()));
    return 0;
}

void startup()
{
    constexpr int runs = 41;
    std::vector<double> main;
    std::vector<double> bare;
    std::vector<double> ratio;
    const auto child = [](const char *which) {
        QProcess process;
        process.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--startup-child"), QString::fromLatin1(which)});
        process.waitForFinished(-1);
        return process.readAllStandardOutput().trimmed().toDouble() / 1e6;
    };
    child("main"); // warm the disk cache for both
    child("bare");
    for (int i = 0; i < runs; ++i) {
        // Side by side: each pair runs under the same conditions.
        const double m = child("main");
        const double b = child("bare");
        main.push_back(m);
        bare.push_back(b);
        ratio.push_back(m / b);
    }
    report("startup.main_window", median(main), "ms", main.size());
    report("startup.bare_window", median(bare), "ms", bare.size());
    report("startup.ratio", median(main) / median(bare), "", ratio.size());
}

void writeList(const QString &path, int names)
{
    QByteArray bytes;
    for (int i = 0; i < names; ++i)
        bytes += files::toWindows1251(QStringLiteral("Иванов Пётр %1\r\n").arg(i));
    testing::writeAll(path, bytes);
}

void openMultiplication()
{
    BenchPlatform platform;
    DrillState state;
    MainWindow main(state, platform, platform);
    main.show();
    waitUntilExposed(&main);

    // One folder a list size; the program's folder is switched between them.
    QTemporaryDir small;
    QTemporaryDir medium;
    QTemporaryDir large;
    writeList(small.filePath(QStringLiteral("Список.txt")), 40);
    writeList(medium.filePath(QStringLiteral("Список.txt")), 1000);
    writeList(large.filePath(QStringLiteral("Список.txt")), 100000);
    const auto open = [&main, &platform](const QTemporaryDir &list) {
        platform.folderOverride = list.path();
        QElapsedTimer timer;
        timer.start();
        main.openExercise(Exercise::Multiplication);
        ExerciseWindow *window = main.exerciseWindow(Exercise::Multiplication);
        waitUntilExposed(window);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return ms;
    };

    // Each larger list is opened right after the smallest, and the extra
    // time of the pair is what the extra names cost: pairs see the same
    // conditions, so the machine's own ups and downs cancel out.
    std::vector<double> times40;
    std::vector<double> times1000;
    std::vector<double> times100000;
    std::vector<double> extra1000;
    std::vector<double> extra100000;
    for (int i = 0; i < 201; ++i) {
        const double base = open(small);
        const double more = open(medium);
        times40.push_back(base);
        times1000.push_back(more);
        extra1000.push_back(more - base);
    }
    for (int i = 0; i < 21; ++i) {
        const double base = open(small);
        const double more = open(large);
        times100000.push_back(more);
        extra100000.push_back(more - base);
    }
    platform.folderOverride.clear();
    report("open_multiplication.names_40", median(times40), "ms", times40.size());
    report("open_multiplication.names_1000", median(times1000), "ms", times1000.size());
    report("open_multiplication.names_100000", median(times100000), "ms", times100000.size());
    const double perName1000 = median(extra1000) * 1e3 / 960.0;
    const double perName100000 = median(extra100000) * 1e3 / 99960.0;
    report("open_multiplication.cost_per_name_1000", perName1000, "us", extra1000.size());
    report("open_multiplication.cost_per_name_100000", perName100000, "us", extra100000.size());
    report("open_multiplication.cost_per_name_ratio", perName100000 / perName1000, "", extra100000.size());
}

void enterInTraining()
{
    BenchPlatform platform;
    DrillState state;
    MainWindow main(state, platform, platform);
    main.show();
    main.openExercise(Exercise::Multiplication);
    ExerciseWindow *window = main.exerciseWindow(Exercise::Multiplication);
    waitUntilExposed(window);
    testing::click(testing::trainingButton(window, 7));
    QLineEdit *box = testing::answerBox(window);
    std::vector<double> times;
    for (int i = 0; i < 5000; ++i) {
        // The pupil's typing is not part of the figure; the Enter is, with
        // the answer handed to the log's thread.
        box->setText(testing::rightAnswer(testing::shownProblem(window)));
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(box, Qt::Key_Return);
        times.push_back(double(timer.nsecsElapsed()) / 1e3);
        QCoreApplication::processEvents();
        if (!box->text().isEmpty())
            qFatal("the answer was not taken");
    }
    report("enter.right_answer_in_training", median(times), "us", times.size());
}

void journalAppend()
{
    BenchPlatform platform;
    files::TestRecord record;
    record.dateText = journalDate(platform.locale(), platform.today());
    record.pupil = QStringLiteral("Маша");
    record.errors = 3;
    record.percent = 90;
    record.wrong = {{QStringLiteral("2 x 3")}, {QStringLiteral("7 x 8")}, {QStringLiteral("9 x 6")}};
    record.minutes = 4;
    record.seconds = 7;
    record.grade = QStringLiteral("3");
    const QByteArray bytes = files::toWindows1251(files::journalRecordText(record));
    for (const int records : {10, 100000}) {
        const QString name = QStringLiteral("journal-%1.txt").arg(records);
        testing::writeAll(platform.folder.filePath(name), bytes.repeated(records));
        std::vector<double> times;
        for (int i = 0; i < 101; ++i) {
            QElapsedTimer timer;
            timer.start();
            if (!files::appendLocked(files::Folder::at(platform.folder.path()), name, bytes).saved)
                qFatal("append failed");
            times.push_back(double(timer.nsecsElapsed()) / 1e3);
        }
        const QByteArray figure = "journal_append.records_" + QByteArray::number(records);
        report(figure.constData(), median(times), "us", times.size());
    }
}

// A multiplication journal of `count` tests: 30 pupils, every number of
// errors from 0 to 4, a new day every 40 tests; about 150 bytes a test.
QByteArray benchJournal(int count)
{
    QByteArray bytes;
    const QList<files::WrongProblem> facts{{QStringLiteral("7 x 8")}, {QStringLiteral("6 x 9")},
                                           {QStringLiteral("8 x 4")}, {QStringLiteral("9 x 7")},
                                           {QStringLiteral("3 x 6")}, {QStringLiteral("4 x 7")},
                                           {QStringLiteral("8 x 8")}};
    for (int i = 0; i < count; ++i) {
        files::TestRecord record;
        record.dateText = journalDate(QLocale::c(), QDate(2008, 9, 1).addDays(i / 40));
        record.pupil = QStringLiteral("Ученик %1").arg(i % 30);
        record.errors = i % 5;
        record.percent = files::percentFor(record.errors);
        record.wrong = facts.mid(0, record.errors);
        record.minutes = 2 + i % 5;
        record.seconds = i % 60;
        record.grade = files::gradeFor(record.errors);
        bytes += files::toWindows1251(files::journalRecordText(record));
    }
    return bytes;
}

// Reading a journal into the teacher's records, against the least any
// reading does: the file's bytes read and decoded from Windows-1251.
void journalReading()
{
    QTemporaryDir small;
    QTemporaryDir large;
    testing::writeAll(small.filePath(QStringLiteral("СтатистикаТУ.txt")), benchJournal(1000));
    const QByteArray largeBytes = benchJournal(100000);
    testing::writeAll(large.filePath(QStringLiteral("СтатистикаТУ.txt")), largeBytes);
    std::printf("%-40s %.1f MB\n", "journal_read.bytes_100000", double(largeBytes.size()) / 1e6);

    const auto read = [](const QTemporaryDir &folder) {
        QElapsedTimer timer;
        timer.start();
        const records::JournalRead journal = records::readJournal(files::Folder::at(folder.path()),
                                                                  Exercise::Multiplication);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        if (journal.records.isEmpty() || !journal.report.damage.isEmpty())
            qFatal("the journal did not read back whole");
        return ms;
    };
    // Decoded as the code page says, or (the least any decoding costs) byte
    // for byte as Latin-1.
    const auto decode = [](const QTemporaryDir &folder, bool latin1) {
        QElapsedTimer timer;
        timer.start();
        QFile file(folder.filePath(QStringLiteral("СтатистикаТУ.txt")));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot open the journal");
        const QByteArray bytes = file.readAll();
        const QString text = latin1 ? QString::fromLatin1(bytes) : files::fromWindows1251(bytes);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        if (text.isEmpty())
            qFatal("nothing decoded");
        return ms;
    };
    std::vector<double> small1000;
    std::vector<double> large100000;
    std::vector<double> decoded100000;
    std::vector<double> latin100000;
    small1000.reserve(101);
    for (int i = 0; i < 101; ++i)
        small1000.push_back(read(small));
    for (int i = 0; i < 11; ++i) {
        // Side by side, so that all see the same conditions.
        large100000.push_back(read(large));
        decoded100000.push_back(decode(large, false));
        latin100000.push_back(decode(large, true));
    }
    reportScaling("journal_read", "record", {1000, small1000}, {100000, large100000});
    report("journal_read.bytes_and_decoding_100000", median(decoded100000), "ms", decoded100000.size());
    report("journal_read.ratio_to_decoding", median(large100000) / median(decoded100000), "",
           decoded100000.size());
    report("journal_read.bytes_and_latin1_100000", median(latin100000), "ms", latin100000.size());
    report("journal_read.ratio_to_latin1", median(large100000) / median(latin100000), "", latin100000.size());
}

// The whole `--csv` job over a class folder of 100,000 records, each run a
// process of its own, against `iconv` turning the same journal from
// Windows-1251 into UTF-8, the least any such job does.
void journalExportTime()
{
    QTemporaryDir folder;
    const QString journal = folder.filePath(QStringLiteral("СтатистикаТУ.txt"));
    testing::writeAll(journal, benchJournal(100000));
    QTemporaryDir output;
    const auto run = [](const QString &program, const QStringList &arguments) {
        QElapsedTimer timer;
        timer.start();
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(program, arguments);
        if (!process.waitForFinished(-1) || process.exitCode() != 0)
            qFatal("%s did not finish", qPrintable(program));
        return double(timer.nsecsElapsed()) / 1e6;
    };
    std::vector<double> job;
    std::vector<double> iconv;
    std::vector<double> ratio;
    for (int i = 0; i < 11; ++i) {
        job.push_back(run(QCoreApplication::applicationFilePath(),
                          {QStringLiteral("--journal-export-child"), folder.path()}));
        iconv.push_back(run(QStringLiteral("iconv"),
                            {QStringLiteral("-f"), QStringLiteral("CP1251"), QStringLiteral("-t"),
                             QStringLiteral("UTF-8"), journal, QStringLiteral("-o"),
                             output.filePath(QStringLiteral("out"))}));
        ratio.push_back(job.back() / iconv.back());
    }
    report("journal_export.csv_job_100000", median(job), "ms", job.size());
    report("journal_export.iconv_100000", median(iconv), "ms", iconv.size());
    report("journal_export.csv_job_ratio_to_iconv", median(ratio), "", ratio.size());
}

// Steps of the event loop, timed until `done`: the longest the window went
// without answering events meanwhile, in milliseconds.
template<typename Done>
double longestStepUntil(Done done)
{
    double longest = 0;
    // Measuring only: the program itself never waits like this.
    while (!done()) {
        QElapsedTimer step;
        step.start();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        longest = std::max(longest, double(step.nsecsElapsed()) / 1e6);
    }
    return longest;
}

// The teacher's window opening 100,000 records: the time until the table
// shows them all, and the longest the window went without answering
// events while it read them.
void journalWindow()
{
    QTemporaryDir folder;
    testing::writeAll(folder.filePath(QStringLiteral("СтатистикаТУ.txt")), benchJournal(100000));
    std::vector<double> total;
    std::vector<double> longestStep;
    for (int i = 0; i < 5; ++i) {
        BenchPlatform platform;
        teacher::JournalWindow window(platform);
        window.show();
        waitUntilExposed(&window);
        QElapsedTimer timer;
        timer.start();
        window.openFolder(files::Folder::at(folder.path()));
        const auto *library = window.findChild<teacher::JournalLibrary *>(
            QString::fromLatin1(teacher::names::journalLibrary));
        const QAbstractItemModel *tests =
            window.findChild<teacher::TestsView *>(QString::fromLatin1(teacher::names::testsView))
                ->table()
                ->model();
        longestStep.push_back(longestStepUntil(
            [library, tests] { return !library->isReading() && tests->rowCount() == 100000; }));
        total.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    report("journal_window.records_100000_shown", median(total), "ms", total.size());
    report("journal_window.longest_step", median(longestStep), "ms", longestStep.size());
}

// The processor time the calling thread has taken since the timer was
// made: on a machine busy with other programs, a long run is not charged
// for the time others had the processor, as a wall clock would charge it.
class CpuTimer
{
public:
    CpuTimer() : m_start(now()) { }
    double ms() const { return double(now() - m_start) / 1e6; }

private:
    static qint64 now()
    {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return qint64(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
    }
    qint64 m_start;
};

// A class's answer log of `count` answers: 30 pupils on four computers,
// runs of 30 answers, every other run a named pupil's test and the others
// training without a name, through the three exercises; a new school day
// every 600 answers. Each pupil answers most facts right, some quickly
// and some slowly.
QByteArray benchAnswerLog(int count)
{
    std::mt19937 random(20260302);
    const auto below = [&random](int bound) { return int(random() % unsigned(bound)); };
    std::lognormal_distribution<double> seconds(0.9, 0.6);
    QByteArray bytes = files::answerLogBytes({}, files::LogStart::Creating);
    bytes.reserve(qsizetype(count) * 140);
    QList<files::Answer> run;
    for (int i = 0; i < count; i += 30) {
        const int runIndex = i / 30;
        const int day = i / 600;
        files::Answer answer;
        answer.date = QDate(2025, 9, 1).addDays(day);
        answer.start = QTime(8, 0, 0).addSecs((i % 600) * 5);
        answer.computer = QStringLiteral("класс-%1").arg(1 + runIndex % 4);
        // Every pupil in turn takes a test, of each exercise in turn.
        const bool test = runIndex % 2 == 0;
        const int testIndex = runIndex / 2;
        answer.exercise = files::Exercise(test ? testIndex / 30 % 3 : runIndex % 3);
        answer.mode = test ? files::AnswerMode::Test : files::AnswerMode::Training;
        answer.pupil = test ? QStringLiteral("Ученик %1").arg(testIndex % 30 + 1) : QString();
        run.clear();
        for (int number = 1; number <= 30 && i + number <= count; ++number) {
            answer.number = number;
            answer.time = answer.start.addSecs(number * 5);
            int first = 0;
            int second = 0;
            int result = 0;
            switch (answer.exercise) {
            case files::Exercise::Multiplication:
                first = 2 + below(8);
                second = 2 + below(8);
                answer.problem = QStringLiteral("%1 x %2 =").arg(first).arg(second);
                result = first * second;
                break;
            case files::Exercise::Division:
                second = 2 + below(8);
                result = 1 + below(9);
                answer.problem = QStringLiteral("%1 : %2 =").arg(result * second).arg(second);
                break;
            case files::Exercise::Sums:
                first = 1 + below(19);
                if (below(2) == 0) {
                    second = 1 + below(20 - first);
                    answer.problem = QStringLiteral("%1 + %2 =").arg(first).arg(second);
                    result = first + second;
                } else {
                    second = 1 + below(first);
                    answer.problem = QStringLiteral("%1 - %2 =").arg(first).arg(second);
                    result = first - second;
                }
                break;
            }
            answer.rightAnswer = QString::number(result);
            answer.right = below(10) != 0;
            answer.answer = answer.right ? answer.rightAnswer : QString::number(result + 1);
            answer.enterMs = std::min<qint64>(qint64(seconds(random) * 1000), 120000);
            answer.firstKeyMs = answer.enterMs * 2 / 3;
            answer.corrections = below(20) == 0 ? 1 : 0;
            run << answer;
        }
        bytes += files::answerLogBytes(run, files::LogStart::Appending);
    }
    return bytes;
}

// The high-water mark of this process's own memory in kilobytes
// (getrusage's counts the parent's from before the exec as well).
long long peakMemoryKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        qFatal("cannot read the process status");
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

// In a process of its own: the log at `path` read into the fluency, then
// the most memory the process has held, in kilobytes.
int answerLogChild(const char *path)
{
    records::Fluency fluency;
    const files::AnswerLogReport report = files::readAnswerLogFile(
        QString::fromLocal8Bit(path), [&fluency](const files::AnswerView &answer) { fluency.add(answer); });
    if (!report.error.isEmpty() || report.answers == 0 || report.damageStretches != 0)
        qFatal("the answer log did not read back whole");
    std::printf("%lld %lld\n", peakMemoryKb(), static_cast<long long>(fluency.answers()));
    return 0;
}

// In a process of its own: what `zorvan-journal --csv` does with the class
// folder `folder` (every journal read, merged, and the CSV written), then
// the most memory the process has held, in kilobytes.
int journalExportChild(const char *folder)
{
    QTemporaryDir output;
    teacher::ExportRequest request;
    request.csvPath = output.filePath(QStringLiteral("тесты.csv"));
    request.folders = {files::Folder::at(QString::fromLocal8Bit(folder))};
    if (teacher::runExport(request, stderr) != 0)
        qFatal("the export failed");
    std::printf("%lld\n", peakMemoryKb());
    return 0;
}

// The most memory an export of a class folder takes, with 10,000 and with
// 1,000,000 records in its journal, each in a fresh process; and what each
// record beyond the first 10,000 takes.
void journalMemory()
{
    QTemporaryDir small;
    QTemporaryDir large;
    testing::writeAll(small.filePath(QStringLiteral("СтатистикаТУ.txt")), benchJournal(10000));
    testing::writeAll(large.filePath(QStringLiteral("СтатистикаТУ.txt")), benchJournal(1000000));
    const auto peak = [](const QTemporaryDir &folder) {
        QProcess process;
        process.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--journal-export-child"), folder.path()});
        process.waitForFinished(-1);
        return process.readAllStandardOutput().trimmed().toDouble();
    };
    std::vector<double> memory10000;
    std::vector<double> memory1000000;
    std::vector<double> perRecord;
    for (int i = 0; i < 3; ++i) {
        memory10000.push_back(peak(small));
        memory1000000.push_back(peak(large));
        perRecord.push_back((memory1000000.back() - memory10000.back()) * 1024 / 990000);
    }
    report("journal_export.peak_memory_10000", median(memory10000), "kB", memory10000.size());
    report("journal_export.peak_memory_1000000", median(memory1000000), "kB", memory1000000.size());
    report("journal_export.bytes_per_record", median(perRecord), "B", perRecord.size());
}

// Reading an answer log into the fluency of a class, against the least any
// reading does: the file's bytes read and decoded from UTF-8; the cost per
// answer at 10,000 and 1,000,000 answers; and the most memory a process
// reading each takes.
void answerLogReading()
{
    QTemporaryDir folder;
    const QString small = folder.filePath(QStringLiteral("small.csv"));
    const QString large = folder.filePath(QStringLiteral("large.csv"));
    testing::writeAll(small, benchAnswerLog(10000));
    {
        const QByteArray largeBytes = benchAnswerLog(1000000);
        std::printf("%-40s %.1f MB\n", "answer_log.bytes_1000000", double(largeBytes.size()) / 1e6);
        testing::writeAll(large, largeBytes);
    }
    const auto read = [](const QString &path, qint64 expected) {
        const CpuTimer timer;
        records::Fluency fluency;
        const files::AnswerLogReport report = files::readAnswerLogFile(
            path, [&fluency](const files::AnswerView &answer) { fluency.add(answer); });
        const double ms = timer.ms();
        if (fluency.answers() != expected || report.damageStretches != 0)
            qFatal("the answer log did not read back whole");
        return ms;
    };
    const auto decode = [](const QString &path) {
        const CpuTimer timer;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot open the answer log");
        const QString text = QString::fromUtf8(file.readAll());
        const double ms = timer.ms();
        if (text.isEmpty())
            qFatal("nothing decoded");
        return ms;
    };
    // The same, 64 kB at a time into one buffer, as the reader reads.
    const auto decodeInPieces = [](const QString &path) {
        const CpuTimer timer;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot open the answer log");
        QByteArray piece(qsizetype{64} * 1024, Qt::Uninitialized);
        QString text(piece.size() + 1, Qt::Uninitialized);
        QStringDecoder utf8(QStringDecoder::Utf8);
        qsizetype characters = 0;
        for (qint64 got = 0; (got = file.read(piece.data(), piece.size())) > 0;)
            characters += utf8.appendToBuffer(text.data(), QByteArrayView(piece.constData(), got))
                - text.data();
        const double ms = timer.ms();
        if (characters == 0)
            qFatal("nothing decoded");
        return ms;
    };
    std::vector<double> small10000;
    std::vector<double> large1000000;
    std::vector<double> decoded1000000;
    std::vector<double> inPieces1000000;
    small10000.reserve(99);
    for (int i = 0; i < 9; ++i) {
        // Side by side, so that all see the same conditions: the machine's
        // ups and downs last longer than one reading of the large log.
        for (int j = 0; j < 11; ++j)
            small10000.push_back(read(small, 10000));
        large1000000.push_back(read(large, 1000000));
        decoded1000000.push_back(decode(large));
        inPieces1000000.push_back(decodeInPieces(large));
    }
    reportScaling("answer_log", "answer", {10000, small10000}, {1000000, large1000000});
    report("answer_log.bytes_and_utf8_1000000", median(decoded1000000), "ms", decoded1000000.size());
    report("answer_log.ratio_to_decoding", median(large1000000) / median(decoded1000000), "",
           decoded1000000.size());
    report("answer_log.bytes_and_utf8_in_pieces_1000000", median(inPieces1000000), "ms",
           inPieces1000000.size());
    report("answer_log.ratio_to_decoding_in_pieces", median(large1000000) / median(inPieces1000000), "",
           inPieces1000000.size());

    // Each in a fresh process, alternately.
    const auto peak = [](const QString &path) {
        QProcess process;
        process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--answer-log-child"), path});
        process.waitForFinished(-1);
        return process.readAllStandardOutput().split(' ').value(0).toDouble();
    };
    std::vector<double> memory10000;
    std::vector<double> memory1000000;
    std::vector<double> memoryRatio;
    for (int i = 0; i < 5; ++i) {
        memory10000.push_back(peak(small));
        memory1000000.push_back(peak(large));
        memoryRatio.push_back(memory1000000.back() / memory10000.back());
    }
    report("answer_log.peak_memory_10000", median(memory10000), "kB", memory10000.size());
    report("answer_log.peak_memory_1000000", median(memory1000000), "kB", memory1000000.size());
    report("answer_log.peak_memory_ratio", median(memoryRatio), "", memoryRatio.size());
}

// The teacher's window opening a folder whose answer log holds 1,000,000
// answers: the longest the window went without answering events until
// «Беглость» had them all.
void answerLogWindow()
{
    QTemporaryDir folder;
    testing::writeAll(folder.filePath(QStringLiteral("СтатистикаТУ.txt")), benchJournal(100));
    testing::writeAll(folder.filePath(QString::fromUtf16(files::answerLogName)), benchAnswerLog(1000000));
    std::vector<double> total;
    std::vector<double> longestStep;
    for (int i = 0; i < 3; ++i) {
        BenchPlatform platform;
        teacher::JournalWindow window(platform);
        window.show();
        waitUntilExposed(&window);
        QElapsedTimer timer;
        timer.start();
        window.openFolder(files::Folder::at(folder.path()));
        const auto *answers = window.findChild<teacher::AnswerLibrary *>(
            QString::fromLatin1(teacher::names::answerLibrary));
        bool seenReading = false;
        longestStep.push_back(longestStepUntil([answers, &seenReading] {
            seenReading = seenReading || answers->isReading();
            return seenReading && !answers->isReading() && answers->fluency();
        }));
        total.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    report("answer_log_window.answers_1000000_read", median(total), "ms", total.size());
    report("answer_log_window.longest_step", median(longestStep), "ms", longestStep.size());
}

// «Начать» in the practice window for a pupil of a class whose answer log
// holds 10,000,000 answers: how long until the session's first problem,
// and the longest the window went without answering events meanwhile.
void practiceWindowStall()
{
    BenchPlatform platform;
    QByteArray list;
    for (int i = 1; i <= 30; ++i)
        list += files::toWindows1251(QStringLiteral("Ученик %1\r\n").arg(i));
    testing::writeAll(platform.folder.filePath(QStringLiteral("Список.txt")), list);
    {
        // A million answers, and their lines nine times again.
        const QByteArray million = benchAnswerLog(1000000);
        const qsizetype lines = million.indexOf('\n') + 1; // after the heading
        QFile log(platform.folder.filePath(QString::fromUtf16(files::answerLogName)));
        if (!log.open(QIODevice::WriteOnly) || log.write(million) != million.size())
            qFatal("cannot write the answer log");
        for (int i = 1; i < 10; ++i) {
            if (log.write(million.constData() + lines, million.size() - lines) != million.size() - lines)
                qFatal("cannot write the answer log");
        }
        std::printf("%-40s %.1f MB\n", "practice_window.log_bytes_10000000", double(log.size()) / 1e6);
    }
    std::vector<double> total;
    std::vector<double> longestStep;
    for (int i = 0; i < 3; ++i) {
        PracticeWindow window(platform, platform);
        window.show();
        waitUntilExposed(&window);
        window.load();
        QComboBox *picker = testing::pupilPicker(window);
        longestStepUntil([picker] { return picker->count() > 0; });
        testing::choosePupil(&window, 0);
        testing::click(
            testing::control<QPushButton>(&window, QString::fromLatin1(names::practiceMultiplication)));
        QLabel *problem = testing::problemLabel(window);
        QElapsedTimer timer;
        timer.start();
        testing::click(testing::startButton(window));
        longestStep.push_back(longestStepUntil([problem] { return !problem->text().isEmpty(); }));
        total.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    report("practice_window.answers_10000000_read", median(total), "ms", total.size());
    report("practice_window.longest_step", median(longestStep), "ms", longestStep.size());
}

// The 30th answer of a test while the journal's lock is held elsewhere for
// two seconds, as by a file server that stopped answering: the longest the
// exercise window went without answering events until the results box.
void recordSaveStall()
{
    std::vector<double> total;
    std::vector<double> longestStep;
    for (int i = 0; i < 3; ++i) {
        BenchPlatform platform;
        writeList(platform.folder.filePath(QStringLiteral("Список.txt")), 40);
        const QString journal = platform.folder.filePath(
            QString::fromUtf16(files::multiplicationJournalName));
        testing::writeAll(journal, {});
        DrillState state;
        MainWindow main(state, platform, platform);
        main.show();
        main.openExercise(Exercise::Multiplication);
        ExerciseWindow *window = main.exerciseWindow(Exercise::Multiplication);
        waitUntilExposed(window);
        QComboBox *picker = testing::pupilPicker(window);
        longestStepUntil([picker] { return picker->count() > 0; });
        testing::startTest(window);
        for (int answer = 1; answer < 30; ++answer)
            testing::answer(window, testing::rightAnswer(testing::shownProblem(window)));

        QFile held(journal);
        if (!held.open(QIODevice::ReadOnly) || ::flock(held.handle(), LOCK_EX) != 0)
            qFatal("cannot hold the journal's lock");
        QElapsedTimer timer;
        timer.start();
        testing::type(window, testing::rightAnswer(testing::shownProblem(window)));
        QElapsedTimer step;
        step.start();
        QTest::keyClick(testing::keyTarget(window), Qt::Key_Return);
        double longest = double(step.nsecsElapsed()) / 1e6;
        longest = std::max(longest, longestStepUntil([&timer] { return timer.elapsed() >= 2000; }));
        held.close();
        longest = std::max(longest, longestStepUntil([&platform] { return platform.messages > 0; }));
        total.push_back(double(timer.nsecsElapsed()) / 1e6);
        longestStep.push_back(longest);
        if (!platform.lastMessage.contains(QStringLiteral("Оценка")))
            std::printf("note: the box said %s\n", qPrintable(platform.lastMessage));
    }
    report("record_save.lock_held_2000ms_until_results", median(total), "ms", total.size());
    report("record_save.longest_step", median(longestStep), "ms", longestStep.size());
}

} // namespace

int main(int argc, char *argv[])
{
    // Before any window system is loaded: only what reading takes.
    if (argc == 3 && std::strcmp(argv[1], "--answer-log-child") == 0)
        return answerLogChild(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "--journal-export-child") == 0)
        return journalExportChild(argv[2]);
    QApplication app(argc, argv);
    prepareApplication();
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 3 && arguments.at(1) == u"--startup-child")
        return startupChild(arguments.at(2));
    testing::quietHeadlessPlatform();
    // An option runs its figures alone; without one, every figure is run.
    using Figure = void (*)();
    const std::vector<std::pair<QLatin1StringView, std::vector<Figure>>> alone{
        {QLatin1StringView("--journal-only"), // the teacher's program's figures
         {journalReading, journalMemory, journalExportTime, journalWindow, answerLogReading,
          answerLogWindow}},
        {QLatin1StringView("--journal-window-only"), {journalWindow}},
        {QLatin1StringView("--answer-window-only"), {answerLogWindow}},
        {QLatin1StringView("--startup-only"), {startup}},
        {QLatin1StringView("--enter-only"), {enterInTraining}},
        {QLatin1StringView("--journal-memory-only"), {journalMemory, journalExportTime}},
        {QLatin1StringView("--answer-log-only"), {answerLogReading}},
        {QLatin1StringView("--stalls-only"), {practiceWindowStall, recordSaveStall}},
        {QLatin1StringView("--practice-only"), {practiceWindowStall}},
        {QLatin1StringView("--record-save-only"), {recordSaveStall}},
    };
    std::vector<Figure> figures{startup,          openMultiplication, enterInTraining,     journalAppend,
                                journalReading,   journalMemory,      journalExportTime,   journalWindow,
                                answerLogReading, answerLogWindow,    practiceWindowStall, recordSaveStall};
    for (const auto &[option, some] : alone) {
        if (arguments.contains(option)) {
            figures = some;
            break;
        }
    }
    for (const Figure figure : figures)
        figure();
    return 0;
}
