// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The three exercise windows as they first appear: every control where the
// layout puts it, with its text, font and colours.

#include "support/session.h"

#include <QGroupBox>

using namespace zorvan;
using namespace zorvan::testing;

namespace {

// One expected control, as a row of the controls() table. Geometry is relative to the parent
// widget. A null `family` becomes a null QString in controls_data(), and controls() then skips
// every font check; the lamps are built that way.
struct Row
{
    QString name;
    QString parent; // empty: the window
    QRect geometry;
    bool shown;
    const char *text;
    const char *family;
    // Worked number: the digit buttons' 24 pixels is 18 points * 96 / 72, and the 48-pixel digits
    // are 36 points.
    int pixels; // font size: points * 96 / 72
    bool bold;
    bool italic;
};

// Reads a widget's visible text by trying the types in turn: button text, label text, line-edit
// text, group-box title, then the combo box's current entry. Any other widget, such as a lamp,
// gives a null QString. QString treats null and empty as equal, so it matches the rows whose text
// is "".
QString textOf(const QWidget *widget)
{
    if (const auto *b = qobject_cast<const QAbstractButton *>(widget))
        return b->text();
    if (const auto *l = qobject_cast<const QLabel *>(widget))
        return l->text();
    if (const auto *e = qobject_cast<const QLineEdit *>(widget))
        return e->text();
    if (const auto *g = qobject_cast<const QGroupBox *>(widget))
        return g->title();
    if (const auto *c = qobject_cast<const QComboBox *>(widget))
        return c->currentText();
    return QString();
}

// Expected family of the window itself, checked by window(). The `const char *` constants below
// hold the same kind of name, because Row stores its family as a C string.
const QString defaultFamily = QStringLiteral("MS Sans Serif");

const char *const arial = "Arial";
const char *const times = "Times New Roman";
const char *const sansSerif = "MS Sans Serif";

// Training button `i`, in the training frame.
Row trainingButtonRow(int i, QRect place, const char *caption, int pixels)
{
    return {names::trainingButton(i), names::trainingFrame, place, true, caption, arial, pixels, true, false};
}

// The problem and the answer box in a row at `top`, and the correction
// display: its caption, and its row at `below`. Both layouts place them
// alike, at their own heights and digit sizes.
QList<Row> displayRows(int top, QRect caption, int below, int height, int pixels)
{
    return {
        {names::problemLabel, "", {16, top, 193, height}, true, "", arial, pixels, true, false},
        {names::answerBox, "", {208, top, 65, height}, true, "", arial, pixels, true, false},
        {names::correctionCaption, "", caption, false, "З А П О М Н И !", times, 24, true, true},
        {names::correctionProblem, "", {16, below, 193, height}, false, "", arial, pixels, true, false},
        {names::correctionAnswer, "", {208, below, 65, height}, false, "", arial, pixels, true, false},
    };
}

// Rows for the window used by both multiplication and division. The whole-table and test buttons
// are children of the window, not of the frame. The first of them, at y 72, still falls inside the
// frame's rows 8 to 112, which is why wholeTableButtonLiesInFrontOfTheFrame checks their stacking.
QList<Row> tableWindowRows()
{
    QList<Row> rows{
        {names::trainingFrame, "", {8, 8, 273, 105}, true, "Тренировка", sansSerif, 11, false, false},
        {names::secondButton, "", {16, 72, 257, 33}, true, "ВСЯ ТАБЛИЦА", times, 16, true, false},
        {names::thirdButton, "", {16, 272, 257, 33}, true, "ТЕСТИРОВАНИЕ", times, 16, true, false},
    };
    // Button i carries digit i + 2, so button 5 is "7". The buttons start at x = 8 + 32 * i, from
    // 8 up to 232. Each is 33 wide, so neighbours share an edge column, and the last ends at 264,
    // inside the 273-wide frame.
    static const char *digits[] = {"2", "3", "4", "5", "6", "7", "8", "9"};
    for (int i = 0; i < 8; ++i)
        rows << trainingButtonRow(i, {8 + 32 * i, 20, 33, 33}, digits[i], 24);
    // The display rows go after the buttons: problem row at 118, correction caption at 176,
    // correction row at 208, 57 high, with 48-pixel digits.
    return rows + displayRows(118, {56, 176, 177, 25}, 208, 57, 48);
}

// A test frame of the sums window, with its "ТЕСТИРОВАНИЕ" inside.
QList<Row> testFrameRows(const char *frame, const char *title, QRect geometry, const char *button)
{
    return {
        {frame, "", geometry, true, title, sansSerif, 11, true, false},
        {button, frame, {8, 16, 121, 33}, true, "ТЕСТИРОВАНИЕ", times, 13, true, false},
    };
}

// In this window the button objects named third and second sit inside the unsigned and signed test
// frames. The same object names therefore have different parents here than in the table window.
QList<Row> sumsWindowRows()
{
    QList<Row> rows{
        {names::trainingFrame, "", {8, 8, 273, 73}, true, "Тренировка", sansSerif, 11, false, false},
    };
    rows << testFrameRows(names::unsignedTestFrame, "0 - 20", {8, 80, 137, 57}, names::thirdButton)
         << testFrameRows(names::signedTestFrame, "-20 + 20", {152, 80, 129, 57}, names::secondButton);
    static const char *captions[] = {"0 - 10", "0 - 20", "-10+10", "-20+20"};
    // Four buttons at x = 8 + 64 * i (8, 72, 136, 200), each 65 wide, 24 pixels below the frame's
    // top.
    for (int i = 0; i < 4; ++i)
        rows << trainingButtonRow(i, {8 + 64 * i, 24, 65, 33}, captions[i], 16);
    // This layout uses a lower problem row (144), a shorter row height (49) and smaller digits (40
    // pixels) than the table window.
    return rows + displayRows(144, {64, 208, 177, 25}, 240, 49, 40);
}

// Rows shared by all three windows. The pupil picker, the start button and the lamps all start
// hidden.
QList<Row> commonRows()
{
    QList<Row> rows{
        {names::pupilPicker, "", {16, 312, 193, 24}, false, "Выбор учащегося", sansSerif, 13, false, false},
        {names::startButton, "", {216, 312, 57, 23}, false, "Начать", sansSerif, 11, false, false},
    };
    // Lamp i is a 9 by 9 square at x = 24 + 8 * i, so lamp 0 is at 24 and lamp 29 at 256, and
    // neighbours share an edge column. The null family means no font is checked.
    for (int i = 0; i < 30; ++i)
        rows << Row{names::lamp(i), "", {24 + 8 * i, 344, 9, 9}, false, "", nullptr, 0, false, false};
    return rows;
}

} // namespace

class LayoutsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        prepareApplication();
        quietHeadlessPlatform();
    }

    void controls_data();
    void controls();
    void window_data();
    void window();
    void colours_data();
    void colours();
    void wholeTableButtonLiesInFrontOfTheFrame();
    void firstFocusAndTabOrder();
};

void LayoutsTest::controls_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");

    // The row tag joins the exercise and the control name. Texts are decoded as UTF-8 so the
    // Cyrillic literals compare correctly, and a null family stays a null QString.
    const auto add = [](Exercise exercise, const QList<Row> &rows) {
        for (const Row &r : rows) {
            QTest::addRow("%s %s", rowName(exercise), qPrintable(r.name))
                << exercise << r.name << r.parent << r.geometry << r.shown << QString::fromUtf8(r.text)
                << (r.family ? QString::fromLatin1(r.family) : QString()) << r.pixels << r.bold << r.italic;
        }
    };
    // Multiplication and division are expected to lay out identically, both from
    // tableWindowRows().
    add(Exercise::Multiplication, tableWindowRows() + commonRows());
    add(Exercise::Division, tableWindowRows() + commonRows());
    add(Exercise::Sums, sumsWindowRows() + commonRows());
}

// Each row opens its own window in a fresh Session. `family` is fetched by hand because its
// emptiness decides whether the font is checked. The other expected values are read by column name
// through QTEST.
void LayoutsTest::controls()
{
    QFETCH(Exercise, exercise);
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QString, family);
    Session session;
    ExerciseWindow *window = session.open(exercise);
    QWidget *widget = control(window, name);
    // An empty `parent` stands for the window itself, compared by object name.
    QCOMPARE(widget->parentWidget()->objectName(), parent.isEmpty() ? window->objectName() : parent);
    QTEST(widget->geometry(), "geometry");
    // isVisibleTo(window) asks whether the control would be visible whenever the window is. The
    // check therefore does not depend on whether the window is actually mapped on screen.
    QTEST(widget->isVisibleTo(window), "shown");
    QTEST(textOf(widget), "text");
    if (!family.isEmpty()) {
        QCOMPARE(widget->font().family(), family);
        QTEST(widget->font().pixelSize(), "pixels");
        QTEST(widget->font().bold(), "bold");
        QTEST(widget->font().italic(), "italic");
    }
}

void LayoutsTest::window_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::newRow("multiplication") << Exercise::Multiplication << names::multiplicationWindow
                                    << "Таблица умножения";
    QTest::newRow("division") << Exercise::Division << names::divisionWindow << "Таблица деления";
    QTest::newRow("sums") << Exercise::Sums << names::sumsWindow << "Сложение и вычитание";
}

void LayoutsTest::window()
{
    QFETCH(Exercise, exercise);
    Session session;
    ExerciseWindow *window = session.open(exercise);
    QTEST(window->objectName(), "name");
    QTEST(window->windowTitle(), "caption");
    // Every exercise window has the same 287 by 367 size. Equal minimum and maximum sizes mean it
    // is fixed.
    QCOMPARE(window->size(), QSize(287, 367));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(window->windowIcon().availableSizes().contains(QSize(16, 16)));
    QCOMPARE(window->backgroundRole(), QPalette::Button);
    QCOMPARE(window->font().family(), defaultFamily);
    QCOMPARE(window->font().pixelSize(), 11);
}

void LayoutsTest::colours_data()
{
    addExerciseRows();
}

// Checks the colours each exercise window starts with. Backgrounds are compared against the window
// palette's Base colour rather than a fixed value.
void LayoutsTest::colours()
{
    QFETCH(Exercise, exercise);
    Session session;
    ExerciseWindow *window = session.open(exercise);
    const QColor green(0, 128, 0);
    const QColor white = window->palette().color(QPalette::Base);
    // The live problem label and its correction copy get the same checks. autoFillBackground must
    // be set, or the label's background-role colour would never be painted.
    for (QLabel *problem : {problemLabel(window), correctionProblem(window)}) {
        QCOMPARE(problem->palette().color(problem->foregroundRole()), green);
        QCOMPARE(problem->palette().color(problem->backgroundRole()), white);
        QVERIFY(problem->autoFillBackground());
        QVERIFY(problem->alignment() & Qt::AlignHCenter);
    }
    // Both answer boxes draw green text on the Base colour, without a frame, and aligned left.
    for (QLineEdit *box : {answerBox(window), correctionAnswer(window)}) {
        QCOMPARE(box->palette().color(QPalette::Text), green);
        QCOMPARE(box->palette().color(QPalette::Base), white);
        QVERIFY(!box->hasFrame());
        QVERIFY(box->alignment() & Qt::AlignLeft);
    }
    QLabel *heading = correctionCaption(window);
    QCOMPARE(heading->palette().color(heading->foregroundRole()), QColor(192, 0, 0));
    QCOMPARE(heading->palette().color(heading->backgroundRole()), white); // the window colour, not grey
    QVERIFY(heading->autoFillBackground());

    // The picker is editable but uses NoInsert, so typed text never adds an entry to the list.
    QComboBox *picker = pupilPicker(window);
    QCOMPARE(picker->palette().color(QPalette::Text), QColor(0, 0, 192));
    QCOMPARE(picker->palette().color(QPalette::Base), window->palette().color(QPalette::ToolTipBase));
    QVERIFY(picker->isEditable());
    QCOMPARE(picker->insertPolicy(), QComboBox::NoInsert);

    // All 30 lamps start filled with the palette's Midlight colour.
    for (int i = 0; i < 30; ++i)
        QCOMPARE(lamp(window, i)->fillColor(), window->palette().color(QPalette::Midlight));
}

// A widget's children are stacked in list order, with later children drawn on top. The point (100,
// 88) lies inside both the button (16 to 272, 72 to 104) and the frame (8 to 280, 8 to 112).
// childAt returns the topmost widget there, so it must be the button.
void LayoutsTest::wholeTableButtonLiesInFrontOfTheFrame()
{
    Session session;
    ExerciseWindow *window = session.open(Exercise::Multiplication);
    const QObjectList children = window->children();
    QVERIFY(children.indexOf(wholeTableButton(window)) > children.indexOf(trainingFrame(window)));
    QCOMPARE(window->childAt(100, 88), wholeTableButton(window));
}

void LayoutsTest::firstFocusAndTabOrder()
{
    Session session;
    ExerciseWindow *window = session.open(Exercise::Sums);
    // The window opens with the first range button ready for the keyboard,
    // and Tab goes through the buttons, then to the answer box.
    QCOMPARE(window->focusWidget(), trainingButton(window, 0));
    // Collects seven stops of the Tab chain, starting at range button 0. The inner loop skips
    // widgets that take no Tab focus or are hidden, such as the picker and the start button. The
    // for-loop step then moves past the widget just taken.
    QList<QWidget *> order;
    QWidget *w = trainingButton(window, 0);
    for (int i = 0; i < 7; ++i, w = w->nextInFocusChain()) {
        while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(window))
            w = w->nextInFocusChain();
        order << w;
    }
    QCOMPARE(
        order,
        (QList<QWidget *>{trainingButton(window, 0), trainingButton(window, 1), trainingButton(window, 2),
                          trainingButton(window, 3), testButton(window, Test::Unsigned),
                          testButton(window, Test::Signed), answerBox(window)}));
}

QTEST_MAIN(LayoutsTest)
#include "tst_layouts.moc"
