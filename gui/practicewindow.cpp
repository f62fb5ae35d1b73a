// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/practicewindow.h"

#include "drill/controlnames.h"
#include "drill/exercisecaption.h"
#include "drill/spoken.h"
#include "files/pupillist.h"
#include "gui/drillwidgets.h"
#include "gui/keypreview.h"
#include "gui/layoutunits.h"
#include "gui/messageboxes.h"
#include "gui/myfactswindow.h"
#include "gui/pictures.h"
#include "gui/readaloud.h"
#include "platform/environment.h"
#include "platform/offthread.h"
#include "records/assignment.h"
#include "records/records.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace zorvan {

namespace {

// A free function has no tr(), so it names the class's translation context itself, sharing the
// window's translations.
QString title()
{
    return QCoreApplication::translate("zorvan::PracticeWindow", "Повторение");
}
// The point size of the problem, answer and correction digits.
constexpr int digitPoints = 36;

struct ExerciseButton
{
    Exercise exercise;
    const char *name;
};

// Each button's id in the group is its Exercise value, which choice() turns back into an Exercise.
const std::array<ExerciseButton, 3> exerciseButtons{{
    {Exercise::Multiplication, names::practiceMultiplication},
    {Exercise::Division, names::practiceDivision},
    {Exercise::Sums, names::practiceSums},
}};

// A fact with its answer, as the closing box lists it: "7 x 8 = 56".
QString withAnswer(const problems::Fact &fact)
{
    return fact.text + u' ' + QString::number(fact.answer);
}

// The tick after a right answer: a green check mark drawn to the label's
// height, so that it needs no font with the sign in it and grows with the
// window's scale. To a screen reader it is a text, «Верно!».
class TickMark final : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent * /*event*/) override
    {
        // The mark is drawn in the largest square centred in the label. For the tick's 257 x 89
        // pixels, the side is 89, the corner is (84, 0) and the stroke is about 11.6 pixels wide.
        // Only the path is painted, never QLabel's own text.
        const qreal side = std::min(width(), height());
        const QPointF corner((width() - side) / 2, (height() - side) / 2);
        QPainterPath mark;
        mark.moveTo(corner + QPointF(0.20, 0.55) * side);
        mark.lineTo(corner + QPointF(0.42, 0.78) * side);
        mark.lineTo(corner + QPointF(0.82, 0.22) * side);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(drillGreen, side * 0.13, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(mark);
    }
};

} // namespace

// The KeyPreview, timers, buttons and labels made below are all children of this window and go
// with it.
PracticeWindow::PracticeWindow(Environment &environment, MessageBoxes &messages)
    : QWidget(nullptr,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                  | Qt::MSWindowsFixedSizeDialogHint),
      m_environment(environment), m_messages(messages), m_answerLog(environment),
      m_logWarnings(new LogWarnings(m_answerLog, this, m_messages)), m_practice(environment, m_answerLog)
{
    setObjectName(QString::fromLatin1(names::practiceWindow));
    setWindowTitle(title());
    setWindowIcon(windowIconPicture());
    // sizeInTwips converts to a fixed pixel size; the window cannot be resized.
    setFixedSize(twips(QRect(QPoint(), sizeInTwips)).size());
    setFont(layoutFont(QStringLiteral("MS Sans Serif"), 8.25));
    // The window is filled in the button colour instead of the usual window colour.
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    m_pupilPicker = makePupilPicker(this, names::pupilPicker, twips(240, 240, 3855, 360),
                                    tr("Выбор учащегося для повторения"));
    m_exerciseButtons = new QButtonGroup(this);
    // Buttons are 375 twips tall and start 420 twips apart, leaving a 45-twip (3-pixel) gap. They
    // stand at 720, 1140 and 1560 twips, which is 48, 76 and 104 pixels.
    int top = 720;
    for (const ExerciseButton &spec : exerciseButtons) {
        QPushButton *button = makeButton(this, QString::fromLatin1(spec.name), twips(240, top, 3855, 375),
                                         exerciseCaption(spec.exercise),
                                         layoutFont(QStringLiteral("MS Sans Serif"), 9.75, true));
        button->setCheckable(true);
        button->setAccessibleName(exerciseCaption(spec.exercise));
        m_exerciseButtons->addButton(button, int(spec.exercise));
        top += 420;
    }
    m_startButton = makeButton(this, QString::fromLatin1(names::startButton), twips(240, 2040, 1815, 375),
                               tr("Начать"), font());
    m_startButton->setAccessibleName(tr("Начать повторение"));
    connect(m_startButton, &QPushButton::clicked, this, &PracticeWindow::handleStart);
    m_myFactsButton = makeButton(this, QString::fromLatin1(names::practiceMyFacts),
                                 twips(2280, 2040, 1815, 375), tr("Мои примеры"), font());
    m_myFactsButton->setAccessibleName(tr("Мои примеры"));
    m_myFactsButton->setAccessibleDescription(tr("Показать твои примеры: что ты уже знаешь наизусть"));
    connect(m_myFactsButton, &QPushButton::clicked, this, &PracticeWindow::handleMyFacts);
    // Choosing a pupil can enable «Мои примеры», which needs one, so the controls are rendered
    // again.
    connect(m_pupilPicker, &QComboBox::currentIndexChanged, this, [this] { render(); });

    // How far the session has come: no clock, no countdown.
    m_progress = new QLabel(this);
    m_progress->setObjectName(QString::fromLatin1(names::practiceProgress));
    m_progress->setGeometry(twips(240, 2460, 3855, 540));
    m_progress->setFont(layoutFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    m_progress->setAlignment(Qt::AlignCenter);

    m_problemLabel = makeProblemLabel(this, names::problemLabel, twips(240, 3030, 2895, 855), digitPoints);
    m_problemLabel->setAccessibleName(tr("Пример"));
    m_answerEdit = makeAnswerBox(this, names::answerBox, twips(3120, 3030, 975, 855), digitPoints);
    m_answerEdit->setAccessibleName(tr("Ответ"));
    connect(m_answerEdit, &QLineEdit::textEdited, this,
            [this](const QString &typed) { m_practice.edited(typed); });
    m_correctionCaption = makeCorrectionCaption(this, names::correctionCaption, twips(840, 3930, 2655, 375));
    m_correctionProblem = makeProblemLabel(this, names::correctionProblem, twips(240, 4410, 2895, 855),
                                           digitPoints);
    m_correctionProblem->setAccessibleName(tr("Пример с ошибкой"));
    m_correctionAnswer = makeAnswerBox(this, names::correctionAnswer, twips(3120, 4410, 975, 855),
                                       digitPoints);
    m_correctionAnswer->setAccessibleName(tr("Правильный ответ"));
    // The correction answer is shown, not typed: it takes no typing and no focus, so Tab and
    // clicks pass it by.
    m_correctionAnswer->setReadOnly(true);
    m_correctionAnswer->setFocusPolicy(Qt::NoFocus);
    // Where the correction goes, which a right answer never shows.
    m_tick = new TickMark(this);
    m_tick->setObjectName(QString::fromLatin1(names::practiceTick));
    // This spans 3930 to 5265 twips, which is exactly the correction's caption, problem and answer
    // together.
    m_tick->setGeometry(twips(240, 3930, 3855, 1335));
    m_tick->setAccessibleName(tr("Верно!"));
    // Where the correction goes, which no session shows while the history
    // is read.
    m_readingLabel = new QLabel(tr("Читаю твои ответы…"), this);
    m_readingLabel->setObjectName(QString::fromLatin1(names::practiceReading));
    m_readingLabel->setGeometry(twips(240, 2460, 3855, 540)); // where the progress goes
    m_readingLabel->setAlignment(Qt::AlignCenter);

    QList<QWidget *> chain{m_pupilPicker};
    for (QAbstractButton *button : m_exerciseButtons->buttons())
        chain << button;
    // The Tab order runs: picker, the three exercise buttons, Start, «Мои примеры», then the
    // answer box.
    chain << m_startButton << m_myFactsButton << m_answerEdit;
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain.at(i - 1), chain.at(i));
    m_pupilPicker->setFocus();

    m_timeLimit = new QTimer(this);
    // The timer is started only when a session begins, so it limits the whole session, not each
    // problem; finishSession stops it.
    m_timeLimit->setSingleShot(true);
    m_timeLimit->setInterval(Practice::longest);
    connect(m_timeLimit, &QTimer::timeout, this, [this] {
        // A session that has already ended when the timer fires is left alone.
        if (m_practice.running())
            render(m_practice.timeUp());
    });

    // Enter typed anywhere in the window reaches handleEnter first, whatever control has the
    // focus. Other characters are let through untouched.
    new KeyPreview(this, [this](char16_t key) {
        if (key == u'\r')
            handleEnter();
    });
    m_readAloud = new ReadAloud(this, environment.readingAloud);
    // With no session running, the choosers start enabled and the answer box disabled.
    render();
}

PracticeWindow::~PracticeWindow() = default;

void PracticeWindow::load()
{
    // The folder is captured by value, so the read needs nothing of the window.
    runOffThread(
        m_environment, this, [folder = m_environment.classFolder()] { return files::readPupilList(folder); },
        [this](const files::PupilListRead &list) { showPupilList(list); });
}

void PracticeWindow::showPupilList(const files::PupilListRead &list)
{
    fillPupilPicker(m_pupilPicker, list.names);
    // A reading problem takes precedence over the empty-list notice; only one box is shown. The
    // picker is filled either way with whatever names came back.
    if (!list.problem.isEmpty()) {
        m_messages.show(this, list.problem, title(), MessageIcon::Warning);
    } else if (list.names.isEmpty()) {
        m_messages.show(
            this,
            tr("В списке учащихся нет ни одного имени. Учитель может вписать имена "
               "в файл «%1», по одному в строке.")
                .arg(m_environment.classFolder().shownPath(QString::fromUtf16(files::pupilListName))),
            title(), MessageIcon::Information);
    }
}

std::optional<std::pair<QString, Exercise>> PracticeWindow::choice()
{
    // The pupil is checked before the exercise. The first missing choice gets a box and the focus,
    // and nothing is returned.
    const std::optional<QString> pupil = chosenPupil(m_pupilPicker);
    if (!pupil) {
        m_messages.show(this, tr("Выбери своё имя в списке."), title(), MessageIcon::Information);
        m_pupilPicker->setFocus();
        return std::nullopt;
    }
    if (m_exerciseButtons->checkedId() < 0) {
        m_messages.show(this,
                        tr("Выбери, что повторять: таблицу умножения, таблицу деления "
                           "или сложение и вычитание."),
                        title(), MessageIcon::Information);
        // The focus goes to the first exercise button, multiplication.
        m_exerciseButtons->buttons().constFirst()->setFocus();
        return std::nullopt;
    }
    return std::pair{*pupil, Exercise(m_exerciseButtons->checkedId())};
}

void PracticeWindow::handleMyFacts()
{
    if (const auto chosen = choice()) {
        // Assigning a new window destroys the previous one, so there is at most one «Мои примеры»
        // window.
        m_myFacts = std::make_unique<MyFactsWindow>(m_environment, chosen->first, chosen->second, this);
        m_myFacts->show();
    }
}

void PracticeWindow::handleStart()
{
    const auto chosen = choice();
    if (!chosen)
        return;
    const QString pupil = chosen->first;
    const Exercise exercise = chosen->second;
    // A long history on a slow file server takes a while: the window
    // answers meanwhile and says what it does.
    m_reading = true;
    render();
    runOffThread(
        m_environment, this,
        [classFolder = m_environment.classFolder(), own = m_environment.journalFolder(), pupil, exercise] {
            return records::readPractice(classFolder, own, pupil, exercise);
        },
        [this, pupil, exercise](const records::PracticeRead &read) {
            m_reading = false;
            render();
            beginSession(pupil, exercise, read);
        });
}

void PracticeWindow::beginSession(const QString &pupil, Exercise exercise, const records::PracticeRead &read)
{
    // Unreadable parts are reported, but the session still starts with what was read.
    if (!read.problems.isEmpty()) {
        m_messages.show(this,
                        tr("Не всё из прошлых ответов удалось прочитать:\n%1").arg(read.problems.join(u'\n')),
                        title(), MessageIcon::Warning);
    }
    // The fluency read now is kept until the session ends, so finishSession can count facts known
    // by heart before and after the session.
    m_fluency = read.fluency;
    // The teacher's words above the problem while the assignment steers the session.
    const std::optional<files::Assignment> assignment = records::holdingAssignment(read.assignment, exercise,
                                                                                   m_environment.today());
    // Without an assignment holding for today, the words stay empty and renderProblem adds nothing
    // above the progress.
    m_assignmentWords = assignment ? records::assignmentWords(*assignment) : QString();
    m_practice.start(pupil, exercise,
                     records::practicePlan(
                         exercise, read.history, m_environment.today(),
                         [this] { return m_environment.nextRandom(); }, read.assignment));
    m_timeLimit->start();
    // The problem is drawn and read aloud before the answer box takes the focus.
    m_answerEdit->clear();
    render();
    m_readAloud->problemShown(m_practice.problem().text);
    m_answerEdit->setFocus();
}

void PracticeWindow::handleEnter()
{
    // Enter during the tick goes on to the next problem at once. The
    // answer box takes no typing then, so no answer is lost or scored twice.
    if (m_ticking) {
        endTick();
        return;
    }
    // An Ignored step changes nothing on screen.
    const PracticeStep step = m_practice.enter(m_answerEdit->text());
    if (step.kind == PracticeStep::Ignored)
        return;
    render(step);
}

void PracticeWindow::render(const PracticeStep &step)
{
    // A tick callback still waiting afterwards finds m_ticking false and does nothing.
    m_ticking = false; // a tick the time ran out in
    // A right answer that does not end the session keeps the answer on screen under the tick. A
    // right answer that ends it goes straight on to the results.
    if (step.kind == PracticeStep::Right && !step.finished) {
        showTick();
        return;
    }
    m_answerEdit->clear();
    render();
    // Only these steps bring a new problem here. After a tick, endTick is what reads the next one
    // aloud.
    const bool nextProblem = step.kind == PracticeStep::Checked || step.kind == PracticeStep::Retyped;
    if (nextProblem && !step.finished)
        m_readAloud->problemShown(m_practice.problem().text);
    if (step.finished) {
        finishSession(step);
    } else if (step.checkEnd == PracticeStep::AllRightAndQuick) {
        m_messages.show(this, allRightText(), title(), MessageIcon::Information);
        m_answerEdit->setFocus();
    }
}

// The answer stays on show with the tick beside it; the next problem's
// time starts when it shows. The first check has no tick: it shows neither
// right nor wrong.
void PracticeWindow::showTick()
{
    m_ticking = true;
    render();
    // Each tick gets its own number. Say Enter ends tick 3 and tick 4 begins: when tick 3's timer
    // fires it sees m_ticks at 4 and does nothing, so it cannot cut tick 4 short.
    const int tick = ++m_ticks;
    m_environment.callAfter(tickTime, this, [this, tick] {
        if (m_ticking && tick == m_ticks)
            endTick();
    });
}

void PracticeWindow::endTick()
{
    m_ticking = false;
    m_answerEdit->clear();
    // The practice learns the next problem is on screen before render() draws it.
    m_practice.problemShown();
    render();
    m_readAloud->problemShown(m_practice.problem().text);
}

QString PracticeWindow::allRightText()
{
    return tr("Молодец! В проверке всё верно и быстро. Теперь выучим новые примеры.");
}

void PracticeWindow::finishSession(const PracticeStep &step)
{
    // Stopped first, so the time limit cannot fire once the results are showing.
    m_timeLimit->stop();
    // The lines are: heading, blank, an optional praise line and blank, one line per target, a
    // blank, then the counts.
    QStringList lines{tr("Повторение окончено!"), QString()};
    if (step.checkEnd == PracticeStep::AllRightAndQuick)
        lines << tr("Молодец! В проверке всё верно и быстро.") << QString();
    const QList<PracticeTarget> results = m_practice.results();
    for (const PracticeTarget &target : results) {
        lines << withAnswer(target.fact) + QStringLiteral(" — ")
                + (target.learnt ? tr("выучено") : tr("ещё повторим"));
    }
    if (!results.isEmpty())
        lines << QString();
    const QString pupil = m_practice.pupil();
    const Exercise exercise = m_practice.exercise();
    // Both counts come from the fluency read at Start: without answers for "before", and with this
    // session's answers for "after". For example: «Наизусть: 12 из 64. До повторения: 10 из 64.»
    const records::FluentCount before = records::fluentCountWith(m_fluency, pupil, exercise, {});
    const records::FluentCount after = records::fluentCountWith(m_fluency, pupil, exercise,
                                                                m_practice.answers());
    lines << tr("Наизусть: %1 из %2. До повторения: %3 из %4.")
                 .arg(after.fluent)
                 .arg(after.of)
                 .arg(before.fluent)
                 .arg(before.of);
    // The fluency is dropped; the next Start reads it again.
    m_fluency = records::Fluency();
    m_readAloud->problemShown(QString());
    // The window behind the results box already shows its state after the session.
    render();
    // The results box is shown through LogWarnings::aroundResults, which gets the showing as a
    // callable.
    m_logWarnings->aroundResults(
        [&] { m_messages.show(this, lines.join(u'\n'), title(), MessageIcon::Information); });
    // Once the box is closed, the focus is left on Start for another session.
    m_startButton->setFocus();
}

void PracticeWindow::render()
{
    const bool running = m_practice.running();
    // Choosing is disabled both while a session runs and while the history is read.
    m_pupilPicker->setEnabled(!running && !m_reading);
    for (QAbstractButton *button : m_exerciseButtons->buttons())
        button->setEnabled(!running && !m_reading);
    m_startButton->setEnabled(!running && !m_reading);
    // «Мои примеры» also needs a chosen pupil.
    m_myFactsButton->setEnabled(!running && !m_reading && chosenPupil(m_pupilPicker).has_value());
    m_readingLabel->setVisible(m_reading);
    m_answerEdit->setEnabled(running);
    // During the tick, the answer box keeps the answer just scored and takes no typing.
    m_answerEdit->setReadOnly(m_ticking);
    // Said where the focus is, as well as by the tick itself.
    m_answerEdit->setAccessibleDescription(m_ticking ? m_tick->accessibleName() : QString());
    m_tick->setVisible(m_ticking);
    // While ticking, the problem and progress are left as they were, so the answered problem stays
    // beside the tick.
    if (!m_ticking)
        renderProblem();
}

void PracticeWindow::renderProblem()
{
    const bool running = m_practice.running();
    const QString problem = running ? m_practice.problem().text : QString();
    m_problemLabel->setText(problem);
    m_problemLabel->setAccessibleDescription(spokenProblem(problem));

    QString progress;
    QString spokenProgress;
    // While checking, progress reads like «Проверка: пример 3 из 10»; otherwise like «Пример 5
    // Выучено: 2 из 6». The spoken form swaps the three spaces for ". " so a screen reader pauses
    // there.
    if (m_practice.checking()) {
        progress =
            tr("Проверка: пример %1 из %2").arg(m_practice.problemNumber()).arg(m_practice.checkSize());
        spokenProgress = progress;
    } else if (running) {
        const QString number = tr("Пример %1").arg(m_practice.problemNumber());
        const QString learnt = tr("Выучено: %1 из %2").arg(m_practice.learnt()).arg(m_practice.targets());
        progress = number + QStringLiteral("   ") + learnt;
        spokenProgress = number + QStringLiteral(". ") + learnt;
    }
    if (running && !m_assignmentWords.isEmpty()) {
        // The assignment's words take a line of their own above the progress.
        progress = m_assignmentWords + u'\n' + progress;
        spokenProgress = m_assignmentWords + QStringLiteral(". ") + spokenProgress;
    }
    m_progress->setText(progress);
    m_progress->setAccessibleName(spokenProgress);

    const bool correction = m_practice.correcting();
    m_correctionCaption->setVisible(correction);
    m_correctionProblem->setVisible(correction);
    m_correctionAnswer->setVisible(correction);
    // The correction shows the current problem again with its right answer, and both go to the
    // reader.
    if (correction) {
        m_correctionProblem->setText(problem);
        m_correctionProblem->setAccessibleDescription(spokenProblem(problem));
        m_correctionAnswer->setText(QString::number(m_practice.problem().answer));
        m_readAloud->correctionShown(problem, m_correctionAnswer->text());
    }
}

} // namespace zorvan
