/*
 * Builds the multiplication or division window on top of ExerciseWindow: eight training buttons
 * for tables 2 to 9, a whole-table button and a test button, all placed in twips. Its overrides
 * fill the shared problem and answer arrays from a bank, draw a problem, and read back that
 * problem's text and stored answer. They all work through Module1::drill(), the shared drill
 * state, whose problemIndex picks the entry shown in Label4. A training button sets groupIndex to
 * its place, 0 to 7, and starting a test sets it to 7.
 */
#include "drill/tablewindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <span>

namespace zorvan {

namespace {

// The five rectangles go in the order that DisplayLayout expects, each named by the widget it
// places.
const DisplayLayout tableLayout{
    twips(240, 1770, 2895, 855), // Label4
    twips(3120, 1770, 975, 855), // Text1
    twips(840, 2640, 2655, 375), // Label3
    twips(240, 3120, 2895, 855), // Label2
    twips(3120, 3120, 975, 855), // Text2
    36,
};

// The shared arrays hold 131 entries; an index from elsewhere is kept to them.
std::size_t entry(Integer index)
{
    // An index of 131 reads entry 130 and an index of -1 reads entry 0, so a stray index shows the
    // first or last problem and never reads past the arrays.
    return std::size_t(std::clamp<int>(index, 0, 130));
}

} // namespace

TableWindow::TableWindow(const ExerciseTraits &traits, const problems::TableBank &bank)
    : ExerciseWindow(traits, tableLayout), m_bank(bank)
{
    Frame2 = new QGroupBox(QStringLiteral("Тренировка"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(twips(120, 120, 4095, 1575));
    // lower() puts the frame behind its siblings, so Command2, which lies inside the frame's area,
    // stays visible and clickable.
    Frame2->lower();

    const QFont digitFont = layoutFont(QStringLiteral("Arial"), 18, true);
    QList<QWidget *> tabOrder;
    // Button i is labelled i + 2 and sits 480 twips further right than the one before it: i = 0 is
    // "2" at x 120, and i = 7 is "9" at x 3480.
    for (int i = 0; i < 8; ++i) {
        QPushButton *button = makeButton(Frame2, "Command1", twips(120 + 480 * i, 300, 495, 495),
                                         QString::number(i + 2), digitFont);
        button->setObjectName(QStringLiteral("Command1(%1)").arg(i));
        // i is captured by value, so each button passes its own index rather than the loop's last
        // value.
        connect(button, &QPushButton::clicked, this, [this, i] { Command1_Click(Integer(i)); });
        Command1[std::size_t(i)] = button;
        tabOrder << button;
    }

    const QFont captionFont = layoutFont(QStringLiteral("Times New Roman"), 12, true);
    // In front of the frame, inside its area.
    Command2 = makeButton(this, "Command2", twips(240, 1080, 3855, 495),
                          QStringLiteral("ВСЯ ТАБЛИЦА"), captionFont);
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    Command3 = makeButton(this, "Command3", twips(240, 4080, 3855, 495),
                          QStringLiteral("ТЕСТИРОВАНИЕ"), captionFont);
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });

    // Tab order runs through the eight digit buttons, then the whole-table button, then the test
    // button.
    finishLayout(tabOrder << Command2 << Command3);
}

void TableWindow::Command2_Click()
{
    wholeTableDrill();
}

void TableWindow::Command3_Click()
{
    prepareTest();
}

void TableWindow::fillBank()
{
    m_bank.write(std::span<QString>(Module1::drill().problemText), std::span<QString>(Module1::drill().answerText));
}

void TableWindow::drawProblem()
{
    DrillState &state = Module1::drill();
    // The bank chooses the entry from the group, the test flag, the whole-table flag and a random
    // source taken from the platform. The returned index is stored so that storedAnswer() and
    // correctionProblemText() later read the same entry.
    const int index = problems::drawTableEntry(m_bank, state.groupIndex, state.testMode != False,
                                               state.wholeTable != False,
                                               [] { return Platform::current().nextRandom(); });
    state.problemIndex = Integer(index);
    Label4->setText(state.problemText[entry(state.problemIndex)]);
}

QString TableWindow::storedAnswer() const
{
    return Module1::drill().answerText[entry(Module1::drill().problemIndex)];
}

QString TableWindow::correctionProblemText() const
{
    return Module1::drill().problemText[entry(Module1::drill().problemIndex)];
}

void TableWindow::applyTrainingButton(Integer index)
{
    Module1::drill().groupIndex = index;
}

void TableWindow::onTestStart()
{
    // A test uses group 7, the same value that the "9" button sets.
    Module1::drill().groupIndex = 7;
}

} // namespace zorvan
