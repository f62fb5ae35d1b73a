// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The three exercise windows as they first appear: every control where the
// layout puts it, with its text, font and colours.

#include "support/session.h"

#include <QGroupBox>

using namespace zorvan;
using namespace zorvan::testing;

namespace {

struct Row
{
    const char *name;
    const char *parent;
    QRect geometry;
    bool shown;
    const char *text;
    const char *family;
    int pixels; // font size: points * 96 / 72
    bool bold;
    bool italic;
};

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

const QString defaultFamily = QStringLiteral("MS Sans Serif");

QList<Row> tableWindowRows()
{
    QList<Row> rows{
        {"Frame2", "", {8, 8, 273, 105}, true, "Тренировка", "MS Sans Serif", 11, false, false},
        {"Command2", "", {16, 72, 257, 33}, true, "ВСЯ ТАБЛИЦА", "Times New Roman", 16, true, false},
        {"Label4", "", {16, 118, 193, 57}, true, "", "Arial", 48, true, false},
        {"Text1", "", {208, 118, 65, 57}, true, "", "Arial", 48, true, false},
        {"Label3", "", {56, 176, 177, 25}, false, "З А П О М Н И !", "Times New Roman", 24, true, true},
        {"Label2", "", {16, 208, 193, 57}, false, "", "Arial", 48, true, false},
        {"Text2", "", {208, 208, 65, 57}, false, "", "Arial", 48, true, false},
        {"Command3", "", {16, 272, 257, 33}, true, "ТЕСТИРОВАНИЕ", "Times New Roman", 16, true, false},
    };
    static const char *digits[] = {"2", "3", "4", "5", "6", "7", "8", "9"};
    static QList<QByteArray> names;
    names.clear();
    for (int i = 0; i < 8; ++i)
        names << QByteArray("Command1(") + QByteArray::number(i) + ")";
    for (int i = 0; i < 8; ++i)
        rows << Row{names.at(i).constData(),
                    "Frame2",
                    {8 + 32 * i, 20, 33, 33},
                    true,
                    digits[i],
                    "Arial",
                    24,
                    true,
                    false};
    return rows;
}

QList<Row> sumsWindowRows()
{
    QList<Row> rows{
        {"Frame2", "", {8, 8, 273, 73}, true, "Тренировка", "MS Sans Serif", 11, false, false},
        {"Frame3", "", {8, 80, 137, 57}, true, "0 - 20", "MS Sans Serif", 11, true, false},
        {"Command3", "Frame3", {8, 16, 121, 33}, true, "ТЕСТИРОВАНИЕ", "Times New Roman", 13, true, false},
        {"Frame4", "", {152, 80, 129, 57}, true, "-20 + 20", "MS Sans Serif", 11, true, false},
        {"Command2", "Frame4", {8, 16, 121, 33}, true, "ТЕСТИРОВАНИЕ", "Times New Roman", 13, true, false},
        {"Label4", "", {16, 144, 193, 49}, true, "", "Arial", 40, true, false},
        {"Text1", "", {208, 144, 65, 49}, true, "", "Arial", 40, true, false},
        {"Label3", "", {64, 208, 177, 25}, false, "З А П О М Н И !", "Times New Roman", 24, true, true},
        {"Label2", "", {16, 240, 193, 49}, false, "", "Arial", 40, true, false},
        {"Text2", "", {208, 240, 65, 49}, false, "", "Arial", 40, true, false},
        {"Command1(0)", "Frame2", {8, 24, 65, 33}, true, "0 - 10", "Arial", 16, true, false},
        {"Command1(1)", "Frame2", {72, 24, 65, 33}, true, "0 - 20", "Arial", 16, true, false},
        {"Command1(2)", "Frame2", {136, 24, 65, 33}, true, "-10+10", "Arial", 16, true, false},
        {"Command1(3)", "Frame2", {200, 24, 65, 33}, true, "-20+20", "Arial", 16, true, false},
    };
    return rows;
}

QList<Row> commonRows()
{
    QList<Row> rows{
        {"Combo1", "", {16, 312, 193, 24}, false, "Выбор учащегося", "MS Sans Serif", 13, false, false},
        {"Command5", "", {216, 312, 57, 23}, false, "Начать", "MS Sans Serif", 11, false, false},
    };
    static QList<QByteArray> names;
    names.clear();
    for (int i = 0; i < 30; ++i)
        names << QByteArray("Shape1(") + QByteArray::number(i) + ")";
    for (int i = 0; i < 30; ++i)
        rows << Row{
            names.at(i).constData(), "", {24 + 8 * i, 344, 9, 9}, false, "", nullptr, 0, false, false};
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
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");

    const auto add = [](const char *command, const char *window, const QList<Row> &rows) {
        for (const Row &r : rows) {
            QTest::addRow("%s %s", window, r.name)
                << QByteArray(command) << QString::fromLatin1(r.name) << QString::fromLatin1(r.parent)
                << r.geometry << r.shown << QString::fromUtf8(r.text)
                << (r.family ? QString::fromLatin1(r.family) : QString()) << r.pixels << r.bold << r.italic;
        }
    };
    add("mnuTU", "Form1", tableWindowRows() + commonRows());
    add("mnuTD", "Form2", tableWindowRows() + commonRows());
    add("mnuSV", "Form3", sumsWindowRows() + commonRows());
}

void LayoutsTest::controls()
{
    QFETCH(QByteArray, command);
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QString, family);
    Session session;
    ExerciseWindow *window = session.open(command.constData());
    QWidget *widget = control(window, name);
    QCOMPARE(widget->parentWidget()->objectName(), parent.isEmpty() ? window->objectName() : parent);
    QTEST(widget->geometry(), "geometry");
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
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Form1") << QByteArray("mnuTU") << "Form1"
                           << "Таблица умножения";
    QTest::newRow("Form2") << QByteArray("mnuTD") << "Form2"
                           << "Таблица деления";
    QTest::newRow("Form3") << QByteArray("mnuSV") << "Form3"
                           << "Сложение и вычитание";
}

void LayoutsTest::window()
{
    QFETCH(QByteArray, command);
    Session session;
    ExerciseWindow *window = session.open(command.constData());
    QTEST(window->objectName(), "name");
    QTEST(window->windowTitle(), "caption");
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
    window_data();
}

void LayoutsTest::colours()
{
    QFETCH(QByteArray, command);
    Session session;
    ExerciseWindow *window = session.open(command.constData());
    const QColor green(0, 128, 0);
    const QColor white = window->palette().color(QPalette::Base);
    for (const char *name : {"Label4", "Label2"}) {
        QLabel *problem = label(window, name);
        QCOMPARE(problem->palette().color(problem->foregroundRole()), green);
        QCOMPARE(problem->palette().color(problem->backgroundRole()), white);
        QVERIFY(problem->autoFillBackground());
        QVERIFY(problem->alignment() & Qt::AlignHCenter);
    }
    for (const char *name : {"Text1", "Text2"}) {
        auto *box = control<QLineEdit>(window, QString::fromLatin1(name));
        QCOMPARE(box->palette().color(QPalette::Text), green);
        QCOMPARE(box->palette().color(QPalette::Base), white);
        QVERIFY(!box->hasFrame());
        QVERIFY(box->alignment() & Qt::AlignLeft);
    }
    QLabel *heading = label(window, "Label3");
    QCOMPARE(heading->palette().color(heading->foregroundRole()), QColor(192, 0, 0));
    QVERIFY(!heading->autoFillBackground()); // on the window's own background

    auto *picker = control<QComboBox>(window, QStringLiteral("Combo1"));
    QCOMPARE(picker->palette().color(QPalette::Text), QColor(0, 0, 192));
    QCOMPARE(picker->palette().color(QPalette::Base), window->palette().color(QPalette::ToolTipBase));
    QVERIFY(picker->isEditable());
    QCOMPARE(picker->insertPolicy(), QComboBox::NoInsert);

    for (int i = 0; i < 30; ++i)
        QCOMPARE(lamp(window, i)->fillColor(), window->palette().color(QPalette::Midlight));
}

void LayoutsTest::wholeTableButtonLiesInFrontOfTheFrame()
{
    Session session;
    ExerciseWindow *window = session.open("mnuTU");
    const QObjectList children = window->children();
    QVERIFY(children.indexOf(control(window, QStringLiteral("Command2")))
            > children.indexOf(control(window, QStringLiteral("Frame2"))));
    QCOMPARE(window->childAt(100, 88), control(window, QStringLiteral("Command2")));
}

void LayoutsTest::firstFocusAndTabOrder()
{
    Session session;
    ExerciseWindow *window = session.open("mnuSV");
    // The window opens with the first range button ready for the keyboard,
    // and Tab goes through the buttons, then to the answer box.
    QCOMPARE(window->focusWidget(), trainingButton(window, 0));
    QStringList order;
    QWidget *w = trainingButton(window, 0);
    for (int i = 0; i < 7; ++i, w = w->nextInFocusChain()) {
        while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(window))
            w = w->nextInFocusChain();
        order << w->objectName();
    }
    QCOMPARE(order,
             (QStringList{"Command1(0)", "Command1(1)", "Command1(2)", "Command1(3)", "Command3", "Command2",
                          "Text1"}));
}

QTEST_MAIN(LayoutsTest)
#include "tst_layouts.moc"
