#pragma once

#include "app/platform.h"
#include "drill/drillstate.h"
#include "files/journal.h"

#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zorvan {

class Lamp;

// What sets one exercise window apart from the others, apart from its
// problem source and its mode buttons, which its class supplies.
struct ExerciseTraits
{
    const char16_t *caption;
    const char16_t *journalFileName;
    // How the journal's error line shortens a problem text.
    QString (*shortProblemText)(const QString &problem);
    // Whether Enter leaves the correction display even with an empty answer
    // box (it is otherwise checked for an empty box first).
    bool correctionBeforeEmptyBox;
    MessageIcon (*resultsIcon)(bool lastAnswerWrong);
};

// The results box of most exercises shows the information icon whatever
// the last answer was.
MessageIcon alwaysInformation(bool lastAnswerWrong);

// Where the problem, the answer box and the correction display stand, and
// how large their digits are.
struct DisplayLayout
{
    QRect label4, text1, label3, label2, text2;
    int digitPoints;
};

// Twips, the unit of the layouts, to pixels at 96 dots per inch.
QRect twips(int left, int top, int width, int height);
// A font of the given family and size in points, fixed in pixels so that
// the text keeps to the layout whatever the screen's resolution.
QFont layoutFont(const QString &family, double points, bool bold = false, bool italic = false);

// The exercise window all three exercises share: the problem and the answer
// box, the correction display, the pupil picker with "Начать" and the row
// of 30 lamps; training, the test and its completion. A derived window adds
// its mode buttons and its problem source.
class ExerciseWindow : public QWidget
{
    Q_OBJECT

public:
    ~ExerciseWindow() override;

    // The load step: lamps reset, generator seeded, bank filled, pupil list read.
    void Form_Load();

    void Command1_Click(Integer Index);
    virtual void Command2_Click() = 0;
    virtual void Command3_Click() = 0;
    void Command5_Click();
    void Form_KeyPress(Integer &KeyAscii);
    void NextProblem();

    // Places the window, frame and all, in the middle of the screen that
    // shows the main window; for its first showing.
    void centreOnScreen(const QWidget *mainWindow);

Q_SIGNALS:
    // The user closed the window with its close box.
    void unloaded();

protected:
    ExerciseWindow(const ExerciseTraits &traits, const DisplayLayout &layout);

    // The problem source.
    virtual void fillBank() {}
    virtual void drawProblem() = 0; // shows a new problem in Label4 and records its answer
    virtual QString storedAnswer() const = 0;
    virtual QString correctionProblemText() const = 0;
    // What a training button sets besides the flags.
    virtual void applyTrainingButton(Integer index) = 0;
    virtual void onTestStart() {}

    // The two things the buttons Command2 and Command3 can mean.
    void wholeTableDrill();
    void prepareTest();

    QPushButton *makeButton(QWidget *parent, const char *name, const QRect &geometry,
                            const QString &text, const QFont &font);
    // Called by a derived window once its buttons exist, in the order Tab
    // takes them; the answer box and the picker follow.
    void finishLayout(const QList<QWidget *> &modeButtons);

    void closeEvent(QCloseEvent *event) override;

    // The controls, named as in the layout.
    std::array<QPushButton *, 8> Command1{};
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command5 = nullptr;
    QLabel *Label4 = nullptr;
    QLineEdit *Text1 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *Text2 = nullptr;
    QComboBox *Combo1 = nullptr;
    std::array<Lamp *, 30> Shape1{};

private:
    void LoadPupilList();
    void FinishTest(bool lastAnswerWrong);
    files::AppendResult AppendJournalRecord();
    QString journalPath() const;

    void resetLamps();
    void showCorrection(bool shown);
    void setAnswerColour(const QColor &colour);

    const ExerciseTraits &m_traits;
};

} // namespace zorvan
