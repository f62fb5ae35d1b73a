/*
 * Builds and runs one exercise window: the problem and answer, a correction display, a pupil
 * picker with a start button, and thirty test lamps. The mode actions (Command1_Click,
 * wholeTableDrill, prepareTest) set the flags in the shared DrillState and call NextProblem.
 * NextProblem clears the display and asks drawProblem for a new problem. Enter, passed on by
 * KeyPreview, reaches Form_KeyPress, which compares the typed answer with storedAnswer(). In
 * training, a wrong answer shows the correction. In a test, each answer lights the next lamp, and
 * the thirtieth calls FinishTest, which scores the test, appends a journal record and shows the
 * results.
 */
#include "drill/exercisewindow.h"

#include "app/pictures.h"
#include "drill/answer.h"
#include "drill/keypreview.h"
#include "drill/lamp.h"
#include "drill/results.h"
#include "files/journal.h"
#include "files/pupillist.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStringListModel>

#include <algorithm>

namespace zorvan {

namespace {

// Green marks the answer being typed and a lamp for a right answer. Red marks a wrong answer and
// its lamp.
const QColor green(0, 128, 0);
const QColor red(255, 0, 0);
const QColor darkRed(192, 0, 0);
const QColor pickerBlue(0, 0, 192);

// This is only edit text, not a list entry, so while it shows the picker's currentIndex stays -1
// and Command5_Click does nothing.
const QString pickerPrompt = QStringLiteral("Выбор учащегося");

// Short access to the drill state that all exercise windows share.
DrillState &d()
{
    return Module1::drill();
}

Platform &platform()
{
    return Platform::current();
}

// Works on a copy of the widget's palette and changes only the two given roles, so every other
// colour is kept.
void setColours(QWidget *widget, QPalette::ColorRole textRole, const QColor &text,
                QPalette::ColorRole backgroundRole, const QColor &background)
{
    QPalette palette = widget->palette();
    palette.setColor(textRole, text);
    palette.setColor(backgroundRole, background);
    widget->setPalette(palette);
}

// The problem and its answer: large green digits on the system window colour.
QLabel *makeProblemLabel(QWidget *parent, const char *name, const QRect &geometry, int points)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setFont(layoutFont(QStringLiteral("Arial"), points, true));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setBackgroundRole(QPalette::Base);
    label->setForegroundRole(QPalette::WindowText);
    label->setAutoFillBackground(true);
    setColours(label, QPalette::WindowText, green, QPalette::Base,
               parent->palette().color(QPalette::Base));
    return label;
}

// The box has no frame and no margins, so the typed digits sit flush in the same font and size as
// the problem label beside it.
QLineEdit *makeAnswerBox(QWidget *parent, const char *name, const QRect &geometry, int points)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(geometry);
    box->setFont(layoutFont(QStringLiteral("Arial"), points, true));
    box->setFrame(false);
    box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    box->setTextMargins(0, 0, 0, 0);
    setColours(box, QPalette::Text, green, QPalette::Base, parent->palette().color(QPalette::Base));
    return box;
}

} // namespace

// A resultsIcon choice that ignores whether the last answer was wrong.
MessageIcon alwaysInformation(bool)
{
    return MessageIcon::Information;
}

// Integer division by 15 turns twips into pixels at 96 dpi (1440 / 96 = 15), dropping any
// remainder. For example, 4305 × 5505 twips becomes 287 × 367 pixels.
QRect twips(int left, int top, int width, int height)
{
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

// The size is set in pixels at 96 per inch rather than in points, so text keeps its size against
// the twip-based geometry on any screen. For example, 8.25 pt gives qRound(11.0) = 11 px and 18 pt
// gives 24 px.
QFont layoutFont(const QString &family, double points, bool bold, bool italic)
{
    QFont font(family);
    font.setPixelSize(qRound(points * 96.0 / 72.0));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// Every widget except the problem and the answer box starts hidden. WA_DeleteOnClose deletes the
// window once a close is accepted.
ExerciseWindow::ExerciseWindow(const ExerciseTraits &traits, const DisplayLayout &layout)
    : QWidget(nullptr,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                  | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_traits(traits)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf16(traits.caption));
    setWindowIcon(windowIconPicture());
    setFixedSize(twips(0, 0, 4305, 5505).size());
    setFont(layoutFont(QStringLiteral("MS Sans Serif"), 8.25));
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    Label4 = makeProblemLabel(this, "Label4", layout.label4, layout.digitPoints);
    Text1 = makeAnswerBox(this, "Text1", layout.text1, layout.digitPoints);

    Label3 = new QLabel(QStringLiteral("З А П О М Н И !"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(layout.label3);
    Label3->setFont(layoutFont(QStringLiteral("Times New Roman"), 18, true, true));
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label3->setForegroundRole(QPalette::WindowText);
    setColours(Label3, QPalette::WindowText, darkRed, QPalette::Window,
               palette().color(QPalette::Button));
    Label2 = makeProblemLabel(this, "Label2", layout.label2, layout.digitPoints);
    Text2 = makeAnswerBox(this, "Text2", layout.text2, layout.digitPoints);
    // The right answer is there to be read, not typed over or tabbed into.
    Text2->setReadOnly(true);
    Text2->setFocusPolicy(Qt::NoFocus);
    // This must come after Label3, Label2 and Text2 exist, because showCorrection touches all
    // three.
    showCorrection(false);

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setGeometry(twips(240, 4680, 2895, 360));
    Combo1->setFont(layoutFont(QStringLiteral("MS Sans Serif"), 9.75));
    Combo1->setEditable(true);
    // Only an entry chosen from the list counts: typing neither adds to the
    // list nor picks an entry that happens to match.
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    // A combo box's default view is a QListView. Uniform item sizes spare it measuring every name
    // in a long list.
    static_cast<QListView *>(Combo1->view())->setUniformItemSizes(true);
    Combo1->setCompleter(nullptr);
    QObject::disconnect(Combo1->lineEdit(), &QLineEdit::editingFinished, Combo1, nullptr);
    Combo1->setEditText(pickerPrompt);
    setColours(Combo1, QPalette::Text, pickerBlue, QPalette::Base,
               palette().color(QPalette::ToolTipBase));
    Combo1->hide();

    Command5 = makeButton(this, "Command5", twips(3240, 4680, 855, 345), QStringLiteral("Начать"),
                          font());
    Command5->hide();
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });

    // There is one lamp per test answer, 120 twips apart along y 5160. Shape1[i] is lit by the
    // (i+1)th answer, through answeredCount.
    for (int i = 0; i < 30; ++i) {
        auto *lamp = new Lamp(this);
        lamp->setObjectName(QStringLiteral("Shape1(%1)").arg(i));
        lamp->setGeometry(twips(360 + 120 * i, 5160, 135, 135));
        lamp->hide();
        Shape1[std::size_t(i)] = lamp;
    }

    // Key codes go to Form_KeyPress, which acts only on 13 (Enter).
    new KeyPreview(this, [this](Integer &keyAscii) { Form_KeyPress(keyAscii); });
}

ExerciseWindow::~ExerciseWindow() = default;

QPushButton *ExerciseWindow::makeButton(QWidget *parent, const char *name, const QRect &geometry,
                                        const QString &text, const QFont &font)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->setFont(font);
    return button;
}

// Tab runs through the mode buttons, then the answer box, the picker and the start button.
// modeButtons must not be empty, because first() is called on it.
void ExerciseWindow::finishLayout(const QList<QWidget *> &modeButtons)
{
    QList<QWidget *> chain = modeButtons;
    chain << Text1 << Combo1 << Command5;
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain.at(i - 1), chain.at(i));
    // A keyboard user starts by choosing a mode.
    modeButtons.first()->setFocus();
}

// The main window's frame thickness is added to this window's size, and that outer rectangle is
// centred on the available screen area. The client area is then offset by the left and top
// margins. Without a screen, the position is left as it was.
void ExerciseWindow::centreOnScreen(const QWidget *mainWindow)
{
    // A window gets its frame only once it is on the screen; the main
    // window's frame tells how large this one's will be.
    const QRect outerMain = mainWindow->frameGeometry();
    const QRect innerMain = mainWindow->geometry();
    const QMargins frame(innerMain.left() - outerMain.left(), innerMain.top() - outerMain.top(),
                         outerMain.right() - innerMain.right(), outerMain.bottom() - innerMain.bottom());
    const QScreen *screen = mainWindow->screen();
    if (!screen)
        return;
    QRect outer(QPoint(), size().grownBy(frame));
    outer.moveCenter(screen->availableGeometry().center());
    setGeometry(QRect(outer.topLeft() + QPoint(frame.left(), frame.top()), size()));
}

// unloaded is emitted only when no handler refused the close.
void ExerciseWindow::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        Q_EMIT unloaded();
}

// Hides and unlights all thirty lamps, so leaving a test clears its marks.
void ExerciseWindow::resetLamps()
{
    for (Lamp *lamp : Shape1) {
        lamp->hide();
        lamp->setUnlit();
    }
}

void ExerciseWindow::showCorrection(bool shown)
{
    Label3->setVisible(shown);
    Label2->setVisible(shown);
    Text2->setVisible(shown);
}

void ExerciseWindow::setAnswerColour(const QColor &colour)
{
    QPalette palette = Text1->palette();
    palette.setColor(QPalette::Text, colour);
    Text1->setPalette(palette);
}

// Seeds the random generator from the time of day, fills the bank and loads the pupil list, in
// that order.
void ExerciseWindow::Form_Load()
{
    resetLamps();
    platform().seedRandom(platform().secondsSinceMidnight());
    fillBank();
    LoadPupilList();
}

void ExerciseWindow::LoadPupilList()
{
    const files::PupilListRead list = files::readPupilList(files::Folder::at(platform().programFolder()));
    // The names go in as one list, whatever their number; a model that
    // holds them as they are keeps a long class list quick to open.
    Combo1->setModel(new QStringListModel(list.names, Combo1));
    // A list that arrives selects its first entry; the picker starts with
    // nothing chosen and its prompt shown.
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(pickerPrompt);
    if (!list.problem.isEmpty())
        platform().showMessage(this, list.problem, QStringLiteral("Zorvan"), MessageIcon::Information);
}

// Clearing Label4 before drawProblem means that, until a new problem is shown, Form_KeyPress sees
// no problem on show and ignores Enter.
void ExerciseWindow::NextProblem()
{
    showCorrection(false);
    Label4->setText(QString());
    Text1->setText(QString());
    Text1->setFocus();
    setAnswerColour(green);
    drawProblem();
}

// Leaves test and whole-table mode, hides the test controls, and lets applyTrainingButton set up
// group or range Index before the first problem.
void ExerciseWindow::Command1_Click(Integer Index)
{
    d().testMode = False;
    d().wholeTable = False;
    Command5->hide();
    Combo1->hide();
    resetLamps();
    applyTrainingButton(Index);
    NextProblem();
}

void ExerciseWindow::wholeTableDrill()
{
    d().wholeTable = True;
    d().testMode = False;
    Command5->hide();
    Combo1->hide();
    resetLamps();
    NextProblem();
}

// The problem is cleared, so Enter does nothing until "Начать". The lamps are hidden but keep
// their colours until Command5_Click unlights them.
void ExerciseWindow::prepareTest()
{
    d().testMode = True;
    d().wholeTable = False;
    Label4->setText(QString());
    Text1->setText(QString());
    showCorrection(false);
    Combo1->setEnabled(true);
    Combo1->show();
    Command5->setEnabled(true);
    Command5->show();
    for (Lamp *lamp : Shape1)
        lamp->hide();
}

// The counters are reset even when no pupil is chosen. The early return then leaves the test set
// up, waiting for a choice.
void ExerciseWindow::Command5_Click()
{
    d().answeredCount = 0;
    d().errorCount = 0;
    const int chosen = Combo1->currentIndex();
    if (chosen < 0)
        return;
    // The entry as the list holds it, even if its text was edited since.
    d().pupilName = Combo1->itemText(chosen);
    for (Lamp *lamp : Shape1) {
        lamp->show();
        lamp->setUnlit();
    }
    // Start time, later passed to elapsedBetween in FinishTest.
    d().startTime = platform().secondsSinceMidnight();
    onTestStart();
    // Disabled so the test cannot be restarted partway. prepareTest enables both again.
    Combo1->setEnabled(false);
    Command5->setEnabled(false);
    NextProblem();
}

// The trait decides which check comes first. With correctionBeforeEmptyBox, Enter on a shown
// correction moves on even when the box is empty. Without it, an empty box is always ignored, so
// the correction stays until something is typed.
void ExerciseWindow::Form_KeyPress(Integer &KeyAscii)
{
    if (KeyAscii != 13)
        return;
    // Enter answers the problem on show; with none on show (a window just
    // opened, a test set up or finished) there is nothing to answer.
    if (Label4->text().isEmpty())
        return;

    const bool correctionShown = !Label3->isHidden();
    const bool empty = Text1->text().isEmpty();
    if (m_traits.correctionBeforeEmptyBox) {
        if (correctionShown) {
            NextProblem();
            return;
        }
        if (empty)
            return;
    } else {
        if (empty)
            return;
        if (correctionShown) {
            NextProblem();
            return;
        }
    }

    // NormalizeAnswer turns the typed text into the form storedAnswer() keeps before the two are
    // compared.
    const bool right = NormalizeAnswer(Text1->text()) == storedAnswer();

    // In training, a right answer moves on at once. A wrong one turns the answer red and shows the
    // problem with its answer, and the next Enter moves on by the rules above.
    if (d().testMode == False) {
        if (right) {
            NextProblem();
            return;
        }
        setAnswerColour(red);
        showCorrection(true);
        Label2->setText(correctionProblemText());
        Text2->setText(storedAnswer());
        return;
    }

    DrillState &state = d();
    // Keeps the lamp index inside the thirty lamps.
    if (state.answeredCount < 0 || state.answeredCount >= 30)
        return; // no lamp left to light
    // The lamp is chosen before the count goes up, so the first answer lights Shape1[0].
    Shape1[std::size_t(state.answeredCount)]->setFillColor(right ? green : red);
    ++state.answeredCount;
    if (!right) {
        // errorCount is clamped to 1..30 and used as the slot, so slots 1..errorCount hold the
        // wrong problems and slot 0 stays unused. For example, the third wrong answer goes to slot
        // 3.
        state.errorCount = Integer(std::clamp(state.errorCount + 1, 1, 30));
        state.errorProblems[std::size_t(state.errorCount)] = Label4->text();
    }
    // The thirtieth answer ends the test. !right tells FinishTest whether that last answer was
    // wrong, which resultsIcon uses.
    if (state.answeredCount == 30)
        FinishTest(!right);
    else
        NextProblem();
}

// The problem is cleared, so later Enters are ignored. Grade, percent and time are computed from
// errorCount and the start time, and the record is appended before any message is shown.
void ExerciseWindow::FinishTest(bool lastAnswerWrong)
{
    Label4->setText(QString());
    Text1->setText(QString());

    DrillState &state = d();
    state.gradeText = gradeFor(state.errorCount);
    state.percentScore = Integer(percentFor(state.errorCount));
    const Elapsed elapsed = elapsedBetween(state.startTime, platform().secondsSinceMidnight());
    state.elapsedMinutes = Integer(elapsed.minutes);
    state.elapsedSeconds = Integer(elapsed.seconds);
    const QString results = resultsText(state.pupilName, state.errorCount, state.percentScore,
                                        elapsed, state.gradeText);

    const files::AppendResult saved = AppendJournalRecord();

    // The window deletes itself on close, so it may be gone once the results box returns. The
    // QPointer turns null then, and the save warning is skipped.
    QPointer<ExerciseWindow> alive(this);
    platform().showMessage(this, results, QStringLiteral("Итоги тестирования"),
                           m_traits.resultsIcon(lastAnswerWrong));
    if (!saved.saved && alive) {
        platform().showMessage(
            this,
            QStringLiteral("Результат тестирования не сохранён в журнале «%1»: %2.")
                .arg(QDir::toNativeSeparators(journalPath()), saved.reason),
            QStringLiteral("Zorvan"), MessageIcon::Warning);
    }
}

// Used only to name the journal in the save warning, where it is shown with native separators.
QString ExerciseWindow::journalPath() const
{
    return platform().programFolder() + u'/' + QString::fromUtf16(m_traits.journalFileName);
}

// errorCount is clamped to 0..30. The error heading is set only when there are errors, and
// problems from slots 1..errors are shortened by the exercise's rule.
files::AppendResult ExerciseWindow::AppendJournalRecord()
{
    DrillState &state = d();
    files::JournalRecord record;
    record.date = platform().longDate();
    record.pupilName = state.pupilName;
    const int errors = std::clamp<int>(state.errorCount, 0, 30);
    record.errorCount = errors;
    record.percentScore = state.percentScore;
    if (errors > 0) {
        state.errorHeading = files::errorHeading(errors);
        record.errorHeading = state.errorHeading;
    }
    for (int k = 1; k <= errors; ++k)
        record.errorProblems << m_traits.shortProblemText(state.errorProblems[std::size_t(k)]);
    record.minutes = state.elapsedMinutes;
    record.seconds = state.elapsedSeconds;
    record.grade = state.gradeText;

    return files::appendJournalRecord(files::Folder::at(platform().programFolder()),
                                      QString::fromUtf16(m_traits.journalFileName), record);
}

} // namespace zorvan
