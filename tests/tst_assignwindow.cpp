// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's assignment from end to end: set in «Беглость» as a teacher
// would (the grid's headers, the button, the dialog), written to the class
// folder, marked in the grid and counted for each pupil, and then the
// targets a pupil's session takes from it; taken away again; and a damaged
// file named among the notes and not used.

#include "files/answerlog.h"
#include "files/assignment.h"
#include "gui/messageboxes.h"
#include "gui/startup.h"
#include "records/assignment.h"
#include "records/fluencymodel.h"
#include "records/practice.h"
#include "support/journalwindowfixture.h"
#include "teacher/fluencyview.h"
#include "teacher/reports.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace zorvan;
using namespace zorvan::teacher;
using namespace zorvan::testing;

namespace {

// Every QTRY wait in this file uses this one bound, taken from the fixture, so each step gets the
// same time to settle.
constexpr int patience = windowPatience;

// Returns the file's whole contents, or an empty array when it cannot be opened. The QTRY checks
// below therefore keep polling while the file is still missing instead of failing on the first
// try.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each test gets a fresh journal window from init and loses it in cleanup. The accessors fetch
// each widget by its object name, so a widget renamed in the view breaks these lookups.
class AssignWindowTest : public QObject, public JournalWindowFixture
{
    Q_OBJECT

    FluencyView *view() const { return part<FluencyView>(names::fluencyView); }
    QTableView *grid() const { return part<QTableView>(QStringLiteral("fluencyGrid")); }
    QLabel *assignmentText() const { return part<QLabel>(QStringLiteral("fluencyAssignment")); }
    QPushButton *assignButton() const { return part<QPushButton>(QStringLiteral("fluencyAssign")); }
    QPushButton *unassignButton() const { return part<QPushButton>(QStringLiteral("fluencyUnassign")); }
    QListWidget *perPupil() const { return part<QListWidget>(QStringLiteral("fluencyAssigned")); }
    QListWidget *problems() const { return part<QListWidget>(names::problemList); }
    // The assignment file sits directly in the class folder under files::assignmentName; every
    // test writes, reads or checks for it at this path.
    QString assignmentPath() const { return m_class + u'/' + QString::fromUtf16(files::assignmentName); }

    void openClass();
    QDialog *openDialog();

    // Copied from the fixture's m_a in init, before any test opens the folder.
    QString m_class; // 3А

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void teacherSetsTwoColumnsAndPracticeTakesThem();
    void typedWithTheKeyboard();
    void damagedFileIsNamedAndNotUsed();
    void inEnglish();
};

void AssignWindowTest::initTestCase()
{
    // Settings are switched to the test settings once, before the first window is built.
    useTestSettings();
}

void AssignWindowTest::init()
{
    // A new window for each test, so no assignment state carries over from one test to the next.
    openWindow();
    m_class = m_a;
}

void AssignWindowTest::cleanup()
{
    closeWindow();
}

// The steps go in order: open the folder, wait for records, finish reading, show the fluency tab,
// choose multiplication. The final wait for the assign button is what lets callers click it at
// once.
void AssignWindowTest::openClass()
{
    m_window->openFolder(files::Folder::at(m_class));
    QTRY_VERIFY_WITH_TIMEOUT(!library().records().isEmpty(), patience);
    QVERIFY(waitUntilRead());
    auto *tabs = part<QTabWidget>(names::tabs);
    tabs->setCurrentWidget(view());
    auto *exercise = part<QComboBox>(QStringLiteral("fluencyExercise"));
    // The combo's items carry the exercise as int data. If findData finds nothing it returns -1,
    // which clears the choice, and the wait for the button below then times out.
    exercise->setCurrentIndex(exercise->findData(int(Exercise::Multiplication)));
    QTRY_VERIFY_WITH_TIMEOUT(assignButton()->isEnabled(), patience);
}

// Clicks assign and returns the dialog once it is visible. Returns nullptr if no dialog named
// assignDialog is a child of the view, or if the found one never becomes visible within qWaitFor's
// default time.
QDialog *AssignWindowTest::openDialog()
{
    QTest::mouseClick(assignButton(), Qt::LeftButton);
    QDialog *dialog = view()->findChild<QDialog *>(QStringLiteral("assignDialog"));
    if (dialog != nullptr && !QTest::qWaitFor([dialog] { return dialog->isVisible(); }))
        return nullptr;
    return dialog;
}

// Two header clicks choose the ×6 and ×7 columns, and the test follows that choice into the
// dialog, the file, the grid and its headers, the per-pupil list, both reports and a pupil's
// practice targets; then it takes the assignment away and checks that each trace is gone.
void AssignWindowTest::teacherSetsTwoColumnsAndPracticeTakesThem()
{
    openClass();
    // There is no assignment file yet, so there is nothing to take away.
    QVERIFY(!unassignButton()->isEnabled());

    // «×6, ×7»: the headers of columns 6 and 7, the second with Ctrl.
    QHeaderView *columns = grid()->horizontalHeader();
    // Header sections are offset by 2: the first column is ×2, so ×6 is section 4 and ×7 is
    // section 5. Each click lands 5 px inside the section's left edge, halfway down the header.
    QTest::mouseClick(columns->viewport(), Qt::LeftButton, {},
                      QPoint(columns->sectionViewportPosition(6 - 2) + 5, columns->height() / 2));
    // Ctrl adds the second column to the selection instead of replacing the first.
    QTest::mouseClick(columns->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      QPoint(columns->sectionViewportPosition(7 - 2) + 5, columns->height() / 2));
    QDialog *dialog = openDialog();
    QVERIFY(dialog);
    auto *facts = dialog->findChild<QLineEdit *>(QStringLiteral("assignFacts"));
    auto *until = dialog->findChild<QDateEdit *>(QStringLiteral("assignUntil"));
    QVERIFY(facts && until);
    // The dialog fills the facts field from the chosen columns, joined with ", ".
    QCOMPARE(facts->text(), QStringLiteral("×6, ×7"));
    const QDate weekAhead = QDate::currentDate().addDays(7);
    // The default deadline is seven days from today.
    QCOMPARE(until->date(), weekAhead);
    // Return accepts the dialog with the prefilled facts and date.
    QTest::keyClick(facts, Qt::Key_Return);

    // The file holds it, and the window reads it back.
    QTRY_COMPARE_WITH_TIMEOUT(QString::fromUtf8(fileBytes(assignmentPath())),
                              QStringLiteral("Таблица умножения\r\n×6, ×7\r\nдо %1\r\n")
                                  .arg(weekAhead.toString(QStringLiteral("dd.MM.yyyy"))),
                              patience);
    // The file check above expects three lines, each ending in CRLF: the exercise name, the facts,
    // and "до" with a dd.MM.yyyy date. Once the window has read the file back, unassign becomes
    // enabled.
    QTRY_VERIFY_WITH_TIMEOUT(unassignButton()->isEnabled(), patience);
    QVERIFY2(assignmentText()->text().contains(QStringLiteral("Таблица умножения: ×6, ×7 — до ")),
             qPrintable(assignmentText()->text()));
    const QAbstractItemModel *cells = grid()->model();
    // Rows are offset by 2 as well, so (1, 4) is 3×6 and (7, 5) is 9×7, both assigned. (5, 6) is
    // 7×8, outside ×6 and ×7, so it is not marked.
    QVERIFY(cells->index(3 - 2, 6 - 2).data(records::FluencyModel::AssignedRole).toBool());
    QVERIFY(cells->index(9 - 2, 7 - 2).data(records::FluencyModel::AssignedRole).toBool());
    QVERIFY(!cells->index(7 - 2, 8 - 2).data(records::FluencyModel::AssignedRole).toBool());
    // Only the headers of assigned columns are drawn bold.
    QVERIFY(cells->headerData(6 - 2, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
    QVERIFY(!cells->headerData(8 - 2, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
    // Screen readers are told that the cell belongs to the assignment.
    QVERIFY(cells->index(3 - 2, 6 - 2).data(Qt::AccessibleTextRole).toString().endsWith(u"в задании"));
    // Each pupil's count: none of those sixteen answered yet.
    QCOMPARE(listTexts(perPupil()),
             (QStringList{"Маша — задание: 0 из 16 наизусть", "Петя — задание: 0 из 16 наизусть"}));
    // On paper, in the same words: the tab's printout, and the whole
    // report's multiplication page.
    const QString assigned = QStringLiteral("<p>%1</p><p>Маша — задание: 0 из 16 наизусть<br>"
                                            "Петя — задание: 0 из 16 наизусть</p>")
                                 .arg(assignmentText()->text());
    // Sixteen facts come from rows ×2 to ×9 in two columns (8 × 2). The tab's own printout has a
    // single section, and it carries the same paragraph as the window.
    const teacher::Report printed = m_window->currentReport();
    QCOMPARE(printed.sections().size(), 1);
    QVERIFY2(printed.sections().first().html.contains(assigned), qPrintable(printed.sections().first().html));
    // In the whole report exactly one section, the multiplication page, repeats the assignment
    // paragraph.
    const QList<teacher::ReportSection> whole = m_window->wholeReport().sections();
    QCOMPARE(int(std::count_if(whole.cbegin(), whole.cend(),
                               [&assigned](const teacher::ReportSection &section) {
                                   return section.html.contains(assigned);
                               })),
             1);

    // The pupil's next session takes its targets from those columns only,
    // where without the file it would practise 2 × 3.
    const files::Folder folder = files::Folder::at(m_class);
    // Маша's practice history in this class folder, limited to multiplication.
    const records::PracticeRead history = records::readPracticeHistory({folder}, QStringLiteral("Маша"),
                                                                       Exercise::Multiplication);
    // Without the assignment she still gets some targets, so the steered result below is not just
    // an empty list filled by chance.
    const QList<problems::Fact> usual = records::practiceTargets(Exercise::Multiplication, history.history,
                                                                 QDate::currentDate());
    QVERIFY(!usual.isEmpty());
    // The steered list must be full, at mostPracticeTargets facts. Each fact's text reads "N x 6
    // =" or "N x 7 =" with N from 2 to 9, written with a plain x even though the file uses ×.
    const QList<problems::Fact> steered = records::steeredTargets(
        Exercise::Multiplication, files::readAssignment(folder), history.history, QDate::currentDate());
    QCOMPARE(steered.size(), mostPracticeTargets);
    for (const problems::Fact &fact : steered)
        QVERIFY2(QRegularExpression(QStringLiteral("^[2-9] x [67] =$")).match(fact.text).hasMatch(),
                 qPrintable(fact.text));

    // «Снять задание»: the file goes, and so does the frame.
    QTest::mouseClick(unassignButton(), Qt::LeftButton);
    // Taking the assignment away deletes the file, and the grid then drops its marks.
    QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(assignmentPath()), patience);
    QTRY_VERIFY_WITH_TIMEOUT(!cells->index(3 - 2, 6 - 2).data(records::FluencyModel::AssignedRole).toBool(),
                             patience);
    // With no assignment the per-pupil counts are hidden, and no message box was raised at any
    // step.
    QVERIFY(!perPupil()->isVisible());
    QVERIFY(m_boxes.messages.isEmpty());
}

// Here the facts are typed by hand rather than chosen in the grid: a wrong entry is refused first,
// then a correct one is written in the file's normal spelling.
void AssignWindowTest::typedWithTheKeyboard()
{
    openClass();
    // Nothing chosen in the grid: the facts are typed, with a mistake first.
    grid()->clearSelection();
    // Space on the focused button activates it just as a click would, so the dialog opens from the
    // keyboard alone.
    assignButton()->setFocus();
    QTest::keyClick(assignButton(), Qt::Key_Space);
    QDialog *dialog = view()->findChild<QDialog *>(QStringLiteral("assignDialog"));
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    auto *facts = dialog->findChild<QLineEdit *>(QStringLiteral("assignFacts"));
    auto *error = dialog->findChild<QLabel *>(QStringLiteral("assignError"));
    QVERIFY(facts && error);
    // With nothing chosen in the grid, the facts field starts empty.
    QCOMPARE(facts->text(), QString());
    // "6x" is accepted, but "3x11" is not a fact of this exercise, so Return leaves the dialog
    // open and the error names only the faulty item.
    QTest::keyClicks(facts, QStringLiteral("6x, 3x11"));
    QTest::keyClick(facts, Qt::Key_Return);
    QVERIFY(dialog->isVisible());
    QCOMPARE(error->text(), QStringLiteral("«3x11» — в этом упражнении такого примера нет"));
    facts->clear();
    QTest::keyClicks(facts, QStringLiteral("6x, 3x8"));
    QTest::keyClick(facts, Qt::Key_Return);
    // The typed facts are stored normalized: "6x" becomes "6×" and "3x8" becomes "3 × 8".
    QTRY_VERIFY_WITH_TIMEOUT(fileBytes(assignmentPath()).contains("\r\n6×, 3 × 8\r\n"), patience);
    // Row 4 is ×6 and column 0 is ×2, so 6×2 falls inside the "6×" row and is now marked.
    QTRY_VERIFY_WITH_TIMEOUT(
        grid()->model()->index(6 - 2, 2 - 2).data(records::FluencyModel::AssignedRole).toBool(), patience);
}

void AssignWindowTest::damagedFileIsNamedAndNotUsed()
{
    QFile file(assignmentPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Таблица умножения\n×6, ×11\nдо 20.12.2026\n");
    file.close();
    openClass();

    // The note gives the path with native separators and the line number, and ends with a full
    // stop.
    const QString error = QStringLiteral(
                              "Задание «%1», строка 2: «×11» — в этом упражнении такого примера нет.")
                              .arg(QDir::toNativeSeparators(assignmentPath()));
    QTRY_VERIFY_WITH_TIMEOUT(listTexts(problems()).contains(error), patience);
    // The assignment label repeats the same error after "Задание не используется: ".
    QCOMPARE(assignmentText()->text(), QStringLiteral("Задание не используется: %1").arg(error));
    // Cell (0, 4) is 2×6. The valid ×6 part of the damaged file is not applied either.
    QVERIFY(!grid()->model()->index(0, 4).data(records::FluencyModel::AssignedRole).toBool());
    // The teacher may take the damaged file away.
    QTest::mouseClick(unassignButton(), Qt::LeftButton);
    // Unassign works even on a damaged file; removing the file also clears the note from the
    // problem list and disables the button again.
    QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(assignmentPath()), patience);
    QTRY_VERIFY_WITH_TIMEOUT(!listTexts(problems()).contains(error), patience);
    QVERIFY(!unassignButton()->isEnabled());
    QVERIFY(m_boxes.messages.isEmpty());
}

// The same assignment in an English window: the labels, the dialog and the per-pupil count are in
// English, while the file and the exercise name read from it stay Russian.
void AssignWindowTest::inEnglish()
{
    installTranslations(QStringLiteral("en"));
    // The guard brings Russian back however this test ends, including an early return from a
    // failed check.
    const auto russianAgain = qScopeGuard([] { installTranslations(QStringLiteral("ru")); });
    // Replacing the pointer destroys the window built in init. The new one is built after the
    // switch, so its texts come out in English.
    m_window = std::make_unique<JournalWindow>(m_boxes);
    m_window->show();
    QFile file(assignmentPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file uses CRLF line ends, as the program writes it.
    file.write("Таблица умножения\r\n×6, ×7\r\nдо 20.12.2026\r\n");
    file.close();
    openClass();

    // (The exercise's name is in the language of the suite's first window.)
    QTRY_VERIFY_WITH_TIMEOUT(assignmentText()->text().startsWith(u"Assignment for practice: "), patience);
    // The date is shown as written in the file, after "until".
    QVERIFY2(assignmentText()->text().endsWith(u": ×6, ×7 — until 20.12.2026."),
             qPrintable(assignmentText()->text()));
    QCOMPARE(assignButton()->text(), QStringLiteral("Assi&gn for practice…"));
    QCOMPARE(unassignButton()->text(), QStringLiteral("Take the assignment a&way"));
    QCOMPARE(perPupil()->item(0)->text(), QStringLiteral("Маша — assignment: 0 of 16 by heart"));
    QVERIFY2(grid()->model()->index(0, 4).data(Qt::AccessibleTextRole).toString().endsWith(u"assigned"),
             qPrintable(grid()->model()->index(0, 4).data(Qt::AccessibleTextRole).toString()));
    // The pupil-facing words come from the assignment as read from disk, in the current language.
    QCOMPARE(records::assignmentWords(*files::readAssignment(files::Folder::at(m_class)).assignment),
             QStringLiteral("Teacher’s task: ×6, ×7"));
    // QPointer goes null if accepting the dialog deletes it, which the wait below allows for.
    const QPointer<QDialog> dialog = openDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Assignment for practice"));
    // The file stays Russian whatever the language.
    QTest::keyClick(dialog->findChild<QLineEdit *>(QStringLiteral("assignFacts")), Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog || !dialog->isVisible(), patience);
    // Accepting rewrites the file, and its lines are still Russian in an English window.
    QTRY_VERIFY_WITH_TIMEOUT(fileBytes(assignmentPath()).startsWith("Таблица умножения\r\n×6, ×7\r\nдо "),
                             patience);
}

QTEST_MAIN(AssignWindowTest)
#include "tst_assignwindow.moc"
