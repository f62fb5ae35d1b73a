// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// zorvan-soak: many whole tests in a row through the multiplication window,
// with scripted answers and the real journal, then a check that the journal
// holds every record, well formed and in order, and that memory stayed put.
//   QT_QPA_PLATFORM=offscreen build/release/tests/bench/zorvan-soak [TESTS]
// or, opening and closing an exercise window many times (best under X):
//   build/release/tests/bench/zorvan-soak --opens 3000

#include "bench/benchplatform.h"
#include "drill/drillstate.h"
#include "files/cp1251.h"
#include "gui/mainwindow.h"
#include "gui/startup.h"
#include "support/session.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRegularExpression>

#include <cstdio>

using namespace zorvan;
using namespace zorvan::bench;

namespace {

QString pupil(int test)
{
    // Builds a test's pupil name from test + 1, zero-padded to five digits, so test 41 gives
    // "Ученик 00042". This is the form the journal's summary pattern expects.
    return QStringLiteral("Ученик %1").arg(test + 1, 5, 10, QLatin1Char('0'));
}

bool answeredWrongly(int test, int answer)
{
    // The wrong answers follow a fixed pattern that can be replayed later: an answer is wrong when
    // test * 7 + answer is a multiple of 11. For test 0 that is answers 0, 11 and 22; for test 2
    // it is answers 8 and 19. Over 30 answers a test therefore gets 2 or 3 wrong ones.
    return (test * 7 + answer) % 11 == 0;
}

int expectedErrors(int test)
{
    // Replays the same 30 answers that the main loop types, so the journal can be checked without
    // keeping any state from the run.
    int errors = 0;
    for (int i = 0; i < 30; ++i)
        errors += answeredWrongly(test, i) ? 1 : 0;
    return errors;
}

// Reads the journal back and checks every record; returns how many records
// it found in order, or -1 at the first fault.
int checkJournal(const QString &path, int tests)
{
    // The journal is stored as Windows-1251, so it is read whole and decoded before any pattern is
    // matched.
    const QString text = files::fromWindows1251(testing::readAll(path));
    if (!text.endsWith(QStringLiteral("\r\n"))) {
        std::printf("journal does not end with a line end\n");
        return -1;
    }
    // Every line, the last included, ends in CRLF. Dropping the final CRLF before splitting keeps
    // an empty trailing element out of the list.
    const QStringList lines = text.chopped(2).split(QStringLiteral("\r\n"));
    static const QRegularExpression summary(QStringLiteral(
        "^12 марта 2008 г\\.   (Ученик \\d{5})\\. Ошибок - ( \\d+)\\. Результативность - ( \\d+)%$"));
    static const QRegularExpression errorLine(
        QStringLiteral("^Допущен(а ошибка в примере|ы ошибки в примерах) (\\d x \\d(, \\d x \\d)*)$"));
    static const QRegularExpression timeLine(
        QStringLiteral("^Затрачено времени: ( \\d+)  мин ( \\d+)  сек\\. Оценка [2-5]$"));
    // Each record closes with a rule of 39 dashes.
    const QString rule(39, u'-');
    int record = 0;
    qsizetype at = 0;
    // A record is a summary line, then an error line only when there are errors, then a time line
    // and the rule. lines.value gives an empty string past the end, so a cut-off record fails its
    // match instead of reading out of range.
    while (at < lines.size()) {
        const QRegularExpressionMatch head = summary.match(lines.at(at++));
        if (!head.hasMatch() || head.captured(1) != pupil(record)) {
            std::printf("record %d: bad summary line\n", record + 1);
            return -1;
        }
        const int errors = head.captured(2).trimmed().toInt();
        if (errors != expectedErrors(record)) {
            std::printf("record %d: %d errors, expected %d\n", record + 1, errors, expectedErrors(record));
            return -1;
        }
        if (errors > 0) {
            const QRegularExpressionMatch wrong = errorLine.match(lines.value(at++));
            if (!wrong.hasMatch() || wrong.captured(2).split(QStringLiteral(", ")).size() != errors
                || (errors == 1) != wrong.captured(1).startsWith(u'а')) {
                std::printf("record %d: bad error line\n", record + 1);
                return -1;
            }
        }
        if (!timeLine.match(lines.value(at++)).hasMatch() || lines.value(at++) != rule) {
            std::printf("record %d: bad time line or rule\n", record + 1);
            return -1;
        }
        ++record;
    }
    // Records that are all well formed still fail when there are more or fewer of them than tests.
    return record == tests ? record : -1;
}

// Opens the multiplication window from the menu and closes it with its
// close box, `opens` times, and compares the resident memory after the
// first hundred with that at the end: what each open leaves behind.
int soakOpens(int opens)
{
    BenchPlatform platform;
    // A two-name class list, so that the window has pupils to offer.
    testing::writeAll(platform.folder.filePath(QStringLiteral("Список.txt")),
                      files::toWindows1251(QStringLiteral("Маша\r\nКоля\r\n")));
    DrillState state;
    MainWindow main(state, platform, platform);
    main.show();
    long residentAfterHundred = 0;
    for (int i = 0; i < opens; ++i) {
        main.openExercise(Exercise::Multiplication);
        ExerciseWindow *window = main.exerciseWindow(Exercise::Multiplication);
        QCoreApplication::processEvents();
        window->close();
        // Delivers pending deferred deletions in this round, so objects released with deleteLater
        // do not pile up and show as growth.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        if (i + 1 == 100)
            residentAfterHundred = residentKilobytes();
    }
    const long residentAtEnd = residentKilobytes();
    std::printf("soak.opens                  %d\n", opens);
    std::printf("soak.rss_after_100_opens    %ld kB\n", residentAfterHundred);
    std::printf("soak.rss_after_all_opens    %ld kB\n", residentAtEnd);
    // Passes only if resident memory grew by at most 1024 kB between the hundredth open and the
    // last.
    const bool passed = residentAtEnd - residentAfterHundred <= 1024;
    std::printf("soak %s\n", passed ? "passed" : "FAILED");
    return passed ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    prepareApplication();
    testing::quietHeadlessPlatform();
    if (argc > 2 && QByteArray(argv[1]) == "--opens")
        return soakOpens(std::atoi(argv[2]));
    const int tests = argc > 1 ? std::atoi(argv[1]) : 10000;
    // Two thousand tests keep the first thousand and the last thousand apart, so the memory
    // readings compare separate stretches of the run.
    if (tests < 2000) {
        std::printf("at least 2000 tests, to compare the first and the last thousand\n");
        return 2;
    }

    BenchPlatform platform;
    QByteArray list;
    // One name per test, in test order. Picker index t is then meant to select pupil(t), which
    // checkJournal expects in record t.
    for (int t = 0; t < tests; ++t)
        list += files::toWindows1251(pupil(t) + QStringLiteral("\r\n"));
    testing::writeAll(platform.folder.filePath(QStringLiteral("Список.txt")), list);

    DrillState state;
    MainWindow main(state, platform, platform);
    main.show();
    main.openExercise(Exercise::Multiplication);
    ExerciseWindow *window = main.exerciseWindow(Exercise::Multiplication);
    QPushButton *test = testing::testButton(window);
    QPushButton *start = testing::startButton(window);
    QComboBox *picker = testing::pupilPicker(window);
    QLineEdit *box = testing::answerBox(window);

    QElapsedTimer timer;
    timer.start();
    long residentAfterFirst = 0;
    for (int t = 0; t < tests; ++t) {
        testing::click(test);
        picker->setCurrentIndex(t);
        testing::click(start);
        for (int i = 0; i < 30; ++i) {
            // Each answer moves the steady clock by 2.5 s, so one test spans 30 × 2.5 = 75 s of
            // that clock.
            platform.steady += std::chrono::milliseconds(2500);
            const QString problem = testing::shownProblem(window);
            box->setText(answeredWrongly(t, i) ? testing::wrongAnswer(problem)
                                               : testing::rightAnswer(problem));
            QTest::keyClick(box, Qt::Key_Return);
        }
        QCoreApplication::processEvents();
        // Each finished test should raise exactly one results box, which BenchPlatform.show
        // counts. After test t the count must therefore be t + 1.
        if (platform.messages != t + 1) {
            std::printf("test %d: no results box\n", t + 1);
            return 1;
        }
        if (t + 1 == 1000)
            residentAfterFirst = residentKilobytes();
    }
    const long residentAfterLast = residentKilobytes();
    const double seconds = double(timer.elapsed()) / 1000.0;

    const int records = checkJournal(platform.folder.filePath(QStringLiteral("СтатистикаТУ.txt")), tests);
    // Growth is a percentage of the reading after the first thousand tests. For example, 100000 kB
    // rising to 104000 kB gives 4.00 %, within the 5 % limit.
    const double growth = 100.0 * double(residentAfterLast - residentAfterFirst) / double(residentAfterFirst);
    std::printf("soak.tests                  %d\n", tests);
    std::printf("soak.records_in_order       %d\n", records);
    std::printf("soak.seconds                %.1f\n", seconds);
    std::printf("soak.rss_after_first_1000   %ld kB\n", residentAfterFirst);
    std::printf("soak.rss_after_last_1000    %ld kB\n", residentAfterLast);
    std::printf("soak.rss_growth             %.2f %%\n", growth);
    const bool passed = records == tests && growth <= 5.0;
    std::printf("soak %s\n", passed ? "passed" : "FAILED");
    return passed ? 0 : 1;
}
