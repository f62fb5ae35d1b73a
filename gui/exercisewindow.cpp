// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/exercisewindow.h"
#include "drill/exercisecaption.h"

#include "drill/controlnames.h"
#include "drill/spoken.h"
#include "gui/drillwidgets.h"
#include "gui/keypreview.h"
#include "gui/lamp.h"
#include "gui/layoutunits.h"
#include "gui/messageboxes.h"
#include "gui/pictures.h"
#include "gui/readaloud.h"
#include "platform/environment.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

namespace zorvan {

// The build steps come before the tab chain and render. Render reads every control plus
// m_readAloud, so all of them must exist by then.
ExerciseWindow::ExerciseWindow(const ExerciseDefinition &exercise, DrillState &state,
                               Environment &environment, AnswerLogWriter &answerLog, LogWarnings &logWarnings,
                               MessageBoxes &messages)
    : QWidget(nullptr,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                  | Qt::MSWindowsFixedSizeDialogHint),
      m_drill(exercise, state, environment, answerLog), m_logWarnings(logWarnings), m_messages(messages)
{
    // Closing deletes the window. This is why the destructor and showFinishedTest allow for the
    // window having gone while something it started is still pending.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(exercise.objectName);
    setWindowTitle(exerciseCaption(exercise.exercise));
    setWindowIcon(windowIconPicture());
    setFixedSize(twips(QRect(QPoint(), sizeInTwips)).size());
    setFont(layoutFont(QStringLiteral("MS Sans Serif"), 8.25));
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    buildModeButtons();
    buildDisplay();
    buildPicker();
    buildLamps();

    // Tab goes through the mode buttons, then the answer box and the picker.
    QList<QWidget *> chain(m_modeButtons.cbegin(), m_modeButtons.cend());
    // Lamps and the correction answer stay out of the chain; the correction answer takes no focus
    // at all.
    chain << m_answerEdit << m_pupilPicker << m_startButton;
    // Each widget is linked to the one before it. With two mode buttons the chain holds five
    // widgets and makes four setTabOrder calls.
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain.at(i - 1), chain.at(i));
    // A keyboard user starts by choosing a mode.
    m_modeButtons.first()->setFocus();

    // Only a carriage return is acted on here; it goes to handleEnter as the pupil's submission.
    new KeyPreview(this, [this](char16_t key) {
        if (key == u'\r')
            handleEnter();
    });
    // This must exist before render, which hands shown problems and corrections to it.
    m_readAloud = new ReadAloud(this, environment.readingAloud);
    // Keep leaves the answer box alone, so the first render neither clears it nor reads a problem
    // aloud.
    render(AnswerBoxChange::Keep);
}

ExerciseWindow::~ExerciseWindow()
{
    // The flag is still set if the window went before saveRecord's callback came. Without this
    // call, LogWarnings would keep any log warning waiting for a results box that never opens.
    if (m_resultsComing)
        m_logWarnings.resultsDropped();
}

void ExerciseWindow::buildModeButtons()
{
    const ExerciseDefinition &exercise = m_drill.exercise();
    // The frames first, so that a button standing in front of one is not
    // hidden by it.
    QList<QGroupBox *> frames;
    for (const FrameLayout &spec : exercise.frames) {
        auto *frame = new QGroupBox(spec.title, this);
        frame->setObjectName(spec.name);
        frame->setGeometry(twips(spec.geometry));
        frame->setFont(layoutFont(spec.font));
        if (!spec.accessibleName.isEmpty())
            frame->setAccessibleName(spec.accessibleName);
        frames << frame;
    }
    for (const ButtonLayout &spec : exercise.modeButtons) {
        QWidget *parent = this;
        // There is no break, so when several frames share a name the last one wins. A button
        // naming no existing frame stays on the window itself.
        for (QGroupBox *frame : frames) {
            if (frame->objectName() == spec.frame)
                parent = frame;
        }
        QPushButton *button = makeButton(parent, spec.name, twips(spec.geometry), spec.caption,
                                         layoutFont(spec.font));
        button->setAccessibleName(spec.accessibleName);
        // The action is copied into the slot, so each button keeps its own action after the layout
        // spec is gone.
        const ModeAction action = spec.action;
        connect(button, &QPushButton::clicked, this, [this, action] { handleModeButton(action); });
        m_modeButtons << button;
    }
}

void ExerciseWindow::buildDisplay()
{
    const DisplayLayout &display = m_drill.exercise().display;
    m_problemLabel = makeProblemLabel(this, names::problemLabel, twips(display.problem), display.digitPoints);
    m_problemLabel->setAccessibleName(tr("Пример"));
    m_answerEdit = makeAnswerBox(this, names::answerBox, twips(display.answer), display.digitPoints);
    m_answerEdit->setAccessibleName(tr("Ответ"));
    // Only the pupil's own keys: the window's clearing of the box is no edit.
    connect(m_answerEdit, &QLineEdit::textEdited, this,
            [this](const QString &typed) { m_drill.edited(typed); });

    m_correctionCaption = makeCorrectionCaption(this, names::correctionCaption,
                                                twips(display.correctionCaption));
    m_correctionProblem = makeProblemLabel(this, names::correctionProblem, twips(display.correctionProblem),
                                           display.digitPoints);
    m_correctionAnswer = makeAnswerBox(this, names::correctionAnswer, twips(display.correctionAnswer),
                                       display.digitPoints);
    m_correctionProblem->setAccessibleName(tr("Пример с ошибкой"));
    m_correctionAnswer->setAccessibleName(tr("Правильный ответ"));
    // The right answer is there to be read, not typed over or tabbed into.
    m_correctionAnswer->setReadOnly(true);
    m_correctionAnswer->setFocusPolicy(Qt::NoFocus);
}

void ExerciseWindow::buildPicker()
{
    m_pupilPicker = makePupilPicker(this, names::pupilPicker, twips(240, 4680, 2895, 360),
                                    tr("Выбор учащегося для теста"));

    m_startButton = makeButton(this, QString::fromLatin1(names::startButton), twips(3240, 4680, 855, 345),
                               tr("Начать"), font());
    m_startButton->setAccessibleName(tr("Начать тест"));
    connect(m_startButton, &QPushButton::clicked, this, &ExerciseWindow::handleStart);
}

void ExerciseWindow::buildLamps()
{
    for (int i = 0; i < files::testLength; ++i) {
        auto *lamp = new Lamp(this);
        lamp->setObjectName(names::lamp(i));
        // Lamp i stands 360 + 120·i twips from the left; for example, the third lamp (i = 2)
        // stands at 600.
        lamp->setGeometry(twips(360 + 120 * i, 5160, 135, 135));
        m_lamps.at(std::size_t(i)) = lamp;
    }
}

void ExerciseWindow::centreOnScreen(const QWidget *mainWindow)
{
    // A window gets its frame only once it is on the screen; the main
    // window's frame tells how large this one's will be.
    const QRect outerMain = mainWindow->frameGeometry();
    const QRect innerMain = mainWindow->geometry();
    const QMargins frame(innerMain.left() - outerMain.left(), innerMain.top() - outerMain.top(),
                         outerMain.right() - innerMain.right(), outerMain.bottom() - innerMain.bottom());
    const QScreen *screen = mainWindow->screen();
    // With no screen to centre on, the window keeps its position.
    if (!screen)
        return;
    // The outer rectangle (client size grown by the frame) is centred on the screen's available
    // area. The client area is then placed inside it, offset by the left and top frame widths.
    QRect outer(QPoint(), size().grownBy(frame));
    outer.moveCenter(screen->availableGeometry().center());
    setGeometry(QRect(outer.topLeft() + QPoint(frame.left(), frame.top()), size()));
}

void ExerciseWindow::closeEvent(QCloseEvent *event)
{
    // The base handler accepts the event, and the signal goes only when the close is accepted.
    // Deletion on close follows only after this handler returns.
    QWidget::closeEvent(event);
    if (event->isAccepted())
        Q_EMIT closedByUser();
}

void ExerciseWindow::load(ClassListNotices &notices)
{
    // The drill is loaded and shown first. The class list then arrives later through the callback,
    // with this window as its context.
    m_drill.load();
    render(AnswerBoxChange::Keep);
    // The notices outlive every exercise window.
    m_drill.readPupilList(this, [this, &notices](const files::PupilListRead &list) {
        fillPupilPicker(m_pupilPicker, list.names);
        // An empty message means there is nothing to tell about this list.
        if (const QString message = notices.messageFor(list); !message.isEmpty())
            m_messages.show(this, message, QStringLiteral("Zorvan"), MessageIcon::Information);
    });
}

void ExerciseWindow::handleModeButton(const ModeAction &action)
{
    // The drill's answer tells render whether to keep the answer box, clear it, or clear and focus
    // it.
    render(m_drill.choose(action));
}

void ExerciseWindow::handleStart()
{
    // An empty optional means no entry was chosen from the list; the drill decides what a start
    // without a pupil does.
    render(m_drill.start(chosenPupil(m_pupilPicker)));
}

void ExerciseWindow::handleEnter()
{
    EnterOutcome outcome = m_drill.enter(m_answerEdit->text());
    // An ignored Enter changes nothing on screen.
    if (outcome.kind == EnterOutcome::Ignored)
        return;
    // Rendering comes first, so the last lamp shows its colour before the results box appears.
    render(outcome.answerBox);
    if (outcome.finished) {
        // The answers are on their way to the log already: a failure there
        // waits for the results.
        m_resultsComing = true;
        // Both flags are set before saveRecord, so a log failure arriving during the save waits.
        // The callback clears the window's flag, and aroundResults then holds any warning until
        // the results box closes.
        m_logWarnings.resultsComing();
        m_drill.saveRecord(*outcome.finished, this, [this](const TestResult &result) {
            m_resultsComing = false;
            showFinishedTest(result);
        });
    }
}

void ExerciseWindow::showFinishedTest(const TestResult &result)
{
    // The boxes below are modal; the window can be deleted while one is open, and `alive` tells
    // whether it still exists.
    const QPointer<ExerciseWindow> alive(this);
    // The journal's warning, and the log's, come after the results box;
    // one of them when both have the same reason.
    if (!result.saved)
        m_logWarnings.journalFailed(result.unsavedReason);
    // journalFailed is called before this, so a log warning with the same reason as the journal's
    // is skipped. Any other waiting log warning is shown once this lambda returns.
    m_logWarnings.aroundResults([&] {
        m_messages.show(this, result.resultsText, tr("Итоги тестирования"),
                        result.informationIcon ? MessageIcon::Information : MessageIcon::None);
        // The window may have gone while the box was open.
        if (!result.saved && alive)
            m_messages.show(this, result.unsavedWarning, QStringLiteral("Zorvan"), MessageIcon::Warning);
        if (!result.sharedWarning.isEmpty() && alive)
            m_messages.show(this, result.sharedWarning, QStringLiteral("Zorvan"), MessageIcon::Warning);
    });
}

void ExerciseWindow::render(AnswerBoxChange answerBox)
{
    // The label's description gives a screen reader the problem in spoken form, refreshed on every
    // render.
    m_problemLabel->setText(m_drill.problem());
    m_problemLabel->setAccessibleDescription(spokenProblem(m_drill.problem()));
    // Both Clear and ClearAndFocus empty the box; only ClearAndFocus also moves focus into it.
    if (answerBox != AnswerBoxChange::Keep)
        m_answerEdit->clear();
    if (answerBox == AnswerBoxChange::ClearAndFocus)
        m_answerEdit->setFocus();
    // The box is cleared for a new problem, and when none follows.
    if (answerBox != AnswerBoxChange::Keep)
        m_readAloud->problemShown(m_drill.problem());
    // The colour is set again on every render, so it always follows the drill's current verdict.
    markAnswer(m_answerEdit, m_drill.answerMarkedWrong());

    const bool correction = m_drill.correctionShown();
    m_correctionCaption->setVisible(correction);
    m_correctionProblem->setVisible(correction);
    m_correctionAnswer->setVisible(correction);
    // Hidden correction widgets keep their last text; they are refilled, and handed to ReadAloud,
    // only while the correction is shown.
    if (correction) {
        m_correctionProblem->setText(m_drill.correctionProblem());
        m_correctionProblem->setAccessibleDescription(spokenProblem(m_drill.correctionProblem()));
        m_correctionAnswer->setText(m_drill.correctionAnswer());
        m_readAloud->correctionShown(m_drill.correctionProblem(), m_drill.correctionAnswer());
    }

    // The picker and Start are shown, and enabled, together, each following its own flag from the
    // drill.
    m_pupilPicker->setVisible(m_drill.pickerShown());
    m_pupilPicker->setEnabled(m_drill.pickerEnabled());
    m_startButton->setVisible(m_drill.pickerShown());
    m_startButton->setEnabled(m_drill.pickerEnabled());

    for (int i = 0; i < files::testLength; ++i) {
        Lamp *lamp = m_lamps.at(std::size_t(i));
        QString state;
        switch (m_drill.lamp(i)) {
        case LampState::Unlit:
            lamp->setUnlit();
            state = tr("ещё не решён");
            break;
        case LampState::Right:
            lamp->setFillColor(drillGreen);
            state = tr("верно");
            break;
        case LampState::Wrong:
            lamp->setFillColor(drillRed);
            state = tr("неверно");
            break;
        }
        // For example, a wrong first problem gives "Пример 1: неверно".
        const QString name = tr("Пример %1: %2").arg(i + 1).arg(state);
        // Setting the name only when it differs keeps a render that changes nothing from
        // announcing a new name to screen readers.
        if (lamp->accessibleName() != name)
            lamp->setAccessibleName(name);
        // All lamps are shown or hidden together.
        lamp->setVisible(m_drill.lampsShown());
    }
}

} // namespace zorvan
