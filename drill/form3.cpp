/*
 * Builds the addition-and-subtraction window: a training frame with four range buttons and two
 * test frames, each holding one button, laid out in twips and handed to the base class with their
 * Tab order. Every button first writes a range into the shared drill state (rangeMax and
 * signedMode through applyRange); a test button then calls prepareTest. drawProblem reads that
 * range, generates one sum from the platform's random draws and writes its operands, signs and
 * expected answer back into the same state. storedAnswer and correctionProblemText read what the
 * last drawProblem left, so they only mean something after a problem has been drawn.
 */
#include "drill/form3.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace zorvan {

namespace {

const ExerciseTraits traits{
    u"Сложение и вычитание",
    u"СтатистикаСВ.txt",
    &files::withoutLastTwo, // "7 + 3 =" -> "7 + 3"
    false, // an empty box holds Enter back, even from the correction
    &alwaysInformation,
};

// At 96 dots per inch a pixel is 15 twips, so Label4's 2895 by 735 twips come to 193 by 49 pixels.
const DisplayLayout sumsLayout{
    twips(240, 2160, 2895, 735),  // Label4
    twips(3120, 2160, 975, 735),  // Text1
    twips(960, 3120, 2655, 375),  // Label3
    twips(240, 3600, 2895, 735),  // Label2
    twips(3120, 3600, 975, 735),  // Text2
    30,
};

QGroupBox *makeFrame(QWidget *parent, const char *name, const QString &title, const QRect &geometry)
{
    auto *frame = new QGroupBox(title, parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setGeometry(geometry);
    return frame;
}

} // namespace

Form3::Form3() : ExerciseWindow(traits, sumsLayout)
{
    setObjectName(QStringLiteral("Form3"));

    Frame2 = makeFrame(this, "Frame2", QStringLiteral("Тренировка"), twips(120, 120, 4095, 1095));
    const QFont rangeFont = layoutFont(QStringLiteral("Arial"), 12, true);
    const QStringList ranges{QStringLiteral("0 - 10"), QStringLiteral("0 - 20"),
                             QStringLiteral("-10+10"), QStringLiteral("-20+20")};
    QList<QWidget *> tabOrder;
    for (int i = 0; i < 4; ++i) {
        // Buttons stand 960 twips apart but are 975 wide, so neighbours overlap by one pixel; the
        // fourth ends at 3975, inside the frame's 4095.
        QPushButton *button = makeButton(Frame2, "Command1", twips(120 + 960 * i, 360, 975, 495),
                                         ranges.at(i), rangeFont);
        // Renamed after makeButton so that each of the four has its own name, Command1(0) to
        // Command1(3); the lambda copies i, so each button passes its own index.
        button->setObjectName(QStringLiteral("Command1(%1)").arg(i));
        connect(button, &QPushButton::clicked, this, [this, i] { Command1_Click(Integer(i)); });
        Command1[std::size_t(i)] = button;
        tabOrder << button;
    }

    const QFont frameFont = layoutFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    const QFont testFont = layoutFont(QStringLiteral("Times New Roman"), 9.75, true);
    Frame3 = makeFrame(this, "Frame3", QStringLiteral("0 - 20"), twips(120, 1200, 2055, 855));
    Frame3->setFont(frameFont);
    Command3 = makeButton(Frame3, "Command3", twips(120, 240, 1815, 495),
                          QStringLiteral("ТЕСТИРОВАНИЕ"), testFont);
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    Frame4 = makeFrame(this, "Frame4", QStringLiteral("-20 + 20"), twips(2280, 1200, 1935, 855));
    Frame4->setFont(frameFont);
    Command2 = makeButton(Frame4, "Command2", twips(120, 240, 1815, 495),
                          QStringLiteral("ТЕСТИРОВАНИЕ"), testFont);
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    // Tab goes through the four ranges, then the "0 - 20" test, then the "-20 + 20" test;
    // finishLayout puts the answer box and the picker after them.
    finishLayout(tabOrder << Command3 << Command2);
}

void Form3::applyRange(const problems::SumRange &range)
{
    Module1::drill().rangeMax = range.rangeMax;
    // The drill state keeps the flag as True or False, and drawProblem turns it back with !=
    // False.
    Module1::drill().signedMode = range.signedMode ? True : False;
}

void Form3::Command2_Click()
{
    applyRange(problems::signedTestRange);
    prepareTest();
}

void Form3::Command3_Click()
{
    applyRange(problems::unsignedTestRange);
    prepareTest();
}

void Form3::applyTrainingButton(Integer index)
{
    applyRange(problems::trainingRange(index));
}

void Form3::drawProblem()
{
    DrillState &state = Module1::drill();
    problems::SumProblem problem;
    problem.rangeMax = state.rangeMax;
    problem.signedMode = state.signedMode != False;
    // The previous problem's signText2 goes into the generator, and the new one is read back out
    // below.
    problem.signText2 = state.signText2;
    problems::generateSum(problem, [] { return Platform::current().nextRandom(); });
    state.operandA = problem.operandA;
    state.operandB = problem.operandB;
    state.operationKind = problem.operationKind;
    state.signText1 = problem.signText1;
    state.signText2 = problem.signText2;
    state.expectedAnswer = problem.expectedAnswer;
    Label4->setText(problem.text);
}

QString Form3::storedAnswer() const
{
    return Module1::drill().expectedAnswer;
}

QString Form3::correctionProblemText() const
{
    // The correction shows the problem exactly as Label4 shows it, so this has to be read before
    // the next drawProblem replaces it.
    return Label4->text();
}

} // namespace zorvan
