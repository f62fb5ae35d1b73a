// zorvan-bench: how quickly the program starts, opens an exercise, answers
// an Enter and writes a journal record. One line a figure: its name, the
// median and the number of runs. Run it headless:
//   QT_QPA_PLATFORM=offscreen build/release/tests/bench/zorvan-bench

#include "app/form4.h"
#include "app/startup.h"
#include "bench/benchplatform.h"
#include "drill/exercisewindow.h"
#include "files/cp1251.h"
#include "files/journal.h"
#include "support/session.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <memory>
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
    for (const char *caption : {"Таблица умножения", "Таблица деления", "Сложение и вычитание", "О программе"})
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
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<QMainWindow> window;
    if (which == u"main")
        window = std::make_unique<Form4>();
    else
        window = bareWindow();
    window->show();
    waitUntilExposed(window.get());
    std::printf("%lld\n", static_cast<long long>(timer.nsecsElapsed()));
    return 0;
}

void startup()
{
    constexpr int runs = 41;
    std::vector<double> main, bare, ratio;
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
    Form4 main;
    main.show();
    waitUntilExposed(&main);
    const QString list = platform.folder.filePath(QStringLiteral("Список.txt"));
    std::vector<std::pair<int, double>> medians;
    for (const auto &[names, runs] : {std::pair{40, 101}, {1000, 101}, {100000, 11}}) {
        writeList(list, names);
        std::vector<double> times;
        for (int i = 0; i < runs; ++i) {
            QElapsedTimer timer;
            timer.start();
            main.mnuTU_Click();
            ExerciseWindow *window = main.exercise(0);
            waitUntilExposed(window);
            times.push_back(double(timer.nsecsElapsed()) / 1e6);
            window->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        const QByteArray name = "open_multiplication.names_" + QByteArray::number(names);
        report(name.constData(), median(times), "ms", times.size());
        medians.emplace_back(names, median(times));
    }
    // What one more name costs: the time above that of the smallest list,
    // shared among the extra names.
    const auto [baseNames, baseTime] = medians.front();
    for (std::size_t i = 1; i < medians.size(); ++i) {
        const auto [names, time] = medians[i];
        const double perName = (time - baseTime) * 1e3 / double(names - baseNames);
        const QByteArray name = "open_multiplication.cost_per_name_" + QByteArray::number(names);
        report(name.constData(), perName, "us", 1);
    }
    report("open_multiplication.cost_per_name_ratio",
           ((medians[2].second - baseTime) / (medians[2].first - baseNames))
               / ((medians[1].second - baseTime) / (medians[1].first - baseNames)),
           "", 1);
}

void enterInTraining()
{
    BenchPlatform platform;
    Form4 main;
    main.show();
    main.mnuTU_Click();
    ExerciseWindow *window = main.exercise(0);
    waitUntilExposed(window);
    testing::click(testing::trainingButton(window, 7));
    QLineEdit *box = testing::answerBox(window);
    std::vector<double> times;
    for (int i = 0; i < 5000; ++i) {
        // The pupil's typing is not part of the figure; the Enter is.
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
    files::JournalRecord record;
    record.date = platform.longDate();
    record.pupilName = QStringLiteral("Маша");
    record.errorCount = 3;
    record.percentScore = 90;
    record.errorHeading = files::errorHeading(3);
    record.errorProblems = {QStringLiteral("2 x 3"), QStringLiteral("7 x 8"), QStringLiteral("9 x 6")};
    record.minutes = 4;
    record.seconds = 7;
    record.grade = QStringLiteral("3");
    const QByteArray bytes = files::toWindows1251(files::journalRecordText(record));
    for (const int records : {10, 100000}) {
        const QString path = platform.folder.filePath(QStringLiteral("journal-%1.txt").arg(records));
        testing::writeAll(path, bytes.repeated(records));
        std::vector<double> times;
        for (int i = 0; i < 101; ++i) {
            QElapsedTimer timer;
            timer.start();
            if (!files::appendToFile(path, bytes).saved)
                qFatal("append failed");
            times.push_back(double(timer.nsecsElapsed()) / 1e3);
        }
        const QByteArray name = "journal_append.records_" + QByteArray::number(records);
        report(name.constData(), median(times), "us", times.size());
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    prepareApplication();
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 3 && arguments.at(1) == u"--startup-child")
        return startupChild(arguments.at(2));
    testing::quietHeadlessPlatform();

    startup();
    openMultiplication();
    enterInTraining();
    journalAppend();
    return 0;
}
