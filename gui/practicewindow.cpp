// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/practicewindow.h"

#include "drill/controlnames.h"
#include "drill/spoken.h"
#include "files/pupillist.h"
#include "gui/drillwidgets.h"
#include "gui/keypreview.h"
#include "gui/layoutunits.h"
#include "gui/messageboxes.h"
#include "gui/pictures.h"
#include "gui/readaloud.h"
#include "platform/environment.h"
#include "records/records.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace zorvan {

namespace {

QString title()
{
    return QCoreApplication::translate("zorvan::PracticeWindow", "Повторение");
}
constexpr int digitPoints = 36;

struct ExerciseButton
{
    Exercise exercise;
    const char *name;
    const char *caption;
};

const std::array<ExerciseButton, 3> exerciseButtons{{
    {Exercise::Multiplication, names::practiceMultiplication,
     QT_TRANSLATE_NOOP("zorvan::PracticeWindow", "Таблица умножения")},
    {Exercise::Division, names::practiceDivision,
     QT_TRANSLATE_NOOP("zorvan::PracticeWindow", "Таблица деления")},
    {Exercise::Sums, names::practiceSums,
     QT_TRANSLATE_NOOP("zorvan::PracticeWindow", "Сложение и вычитание")},
}};

// A fact with its answer, as the closing box lists it: "7 x 8 = 56".
QString withAnswer(const problems::Fact &fact)
{
    return fact.text + u' ' + QString::number(fact.answer);
}

} // namespace

PracticeWindow::PracticeWindow(Environment &environment, MessageBoxes &messages)
    : QWidget(nullptr,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                  | Qt::MSWindowsFixedSizeDialogHint),
      m_environment(environment), m_messages(messages), m_answerLog(environment)
{
    reportFailures(m_answerLog, this, m_messages);
    setObjectName(QString::fromLatin1(names::practiceWindow));
    setWindowTitle(title());
    setWindowIcon(windowIconPicture());
    setFixedSize(twips(QRect(QPoint(), sizeInTwips)).size());
    setFont(layoutFont(QStringLiteral("MS Sans Serif"), 8.25));
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    m_pupilPicker = makePupilPicker(this, names::pupilPicker, twips(240, 240, 3855, 360),
                                    tr("Выбор учащегося для повторения"));
    m_exerciseButtons = new QButtonGroup(this);
    int top = 720;
    for (const ExerciseButton &spec : exerciseButtons) {
        QPushButton *button = makeButton(this, QString::fromLatin1(spec.name), twips(240, top, 3855, 375),
                                         tr(spec.caption),
                                         layoutFont(QStringLiteral("MS Sans Serif"), 9.75, true));
        button->setCheckable(true);
        button->setAccessibleName(tr(spec.caption));
        m_exerciseButtons->addButton(button, int(spec.exercise));
        top += 420;
    }
    m_startButton = makeButton(this, QString::fromLatin1(names::startButton), twips(1605, 2040, 1095, 375),
                               tr("Начать"), font());
    m_startButton->setAccessibleName(tr("Начать повторение"));
    connect(m_startButton, &QPushButton::clicked, this, &PracticeWindow::handleStart);

    m_problemLabel = makeProblemLabel(this, names::problemLabel, twips(240, 2640, 2895, 855), digitPoints);
    m_problemLabel->setAccessibleName(tr("Пример"));
    m_answerEdit = makeAnswerBox(this, names::answerBox, twips(3120, 2640, 975, 855), digitPoints);
    m_answerEdit->setAccessibleName(tr("Ответ"));
    connect(m_answerEdit, &QLineEdit::textEdited, this, [this](const QString &typed) {
        if (m_session && !m_session->correcting())
            m_timer.edited(m_environment.steadyTime(), typed.size());
    });
    m_correctionCaption = makeCorrectionCaption(this, names::correctionCaption, twips(840, 3540, 2655, 375));
    m_correctionProblem = makeProblemLabel(this, names::correctionProblem, twips(240, 4020, 2895, 855),
                                           digitPoints);
    m_correctionProblem->setAccessibleName(tr("Пример с ошибкой"));
    m_correctionAnswer = makeAnswerBox(this, names::correctionAnswer, twips(3120, 4020, 975, 855),
                                       digitPoints);
    m_correctionAnswer->setAccessibleName(tr("Правильный ответ"));
    m_correctionAnswer->setReadOnly(true);
    m_correctionAnswer->setFocusPolicy(Qt::NoFocus);

    QList<QWidget *> chain{m_pupilPicker};
    for (QAbstractButton *button : m_exerciseButtons->buttons())
        chain << button;
    chain << m_startButton << m_answerEdit;
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain.at(i - 1), chain.at(i));
    m_pupilPicker->setFocus();

    m_timeLimit = new QTimer(this);
    m_timeLimit->setSingleShot(true);
    m_timeLimit->setInterval(records::PracticeSession::longest);
    connect(m_timeLimit, &QTimer::timeout, this, [this] {
        if (m_session) {
            m_session->stop();
            finishSession();
        }
    });

    new KeyPreview(this, [this](char16_t key) {
        if (key == u'\r')
            handleEnter();
    });
    m_readAloud = new ReadAloud(this, environment.readingAloud);
    render();
}

PracticeWindow::~PracticeWindow() = default;

void PracticeWindow::load()
{
    const files::PupilListRead list = files::readPupilList(m_environment.classFolder());
    fillPupilPicker(m_pupilPicker, list.names);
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

QList<files::Folder> PracticeWindow::historyFolders() const
{
    // A pupil answers on whichever computer is free: every computer's
    // folder of the class counts, and this computer's wherever it is, once
    // its first file has made it.
    QList<files::Folder> folders = records::journalFolders(m_environment.classFolder());
    const files::Folder own = m_environment.journalFolder();
    if (QFileInfo(own.path).isDir())
        folders << own;
    return records::distinctFolders(folders);
}

void PracticeWindow::handleStart()
{
    const std::optional<QString> pupil = chosenPupil(m_pupilPicker);
    if (!pupil) {
        m_messages.show(this, tr("Выбери своё имя в списке."), title(), MessageIcon::Information);
        m_pupilPicker->setFocus();
        return;
    }
    if (m_exerciseButtons->checkedId() < 0) {
        m_messages.show(this,
                        tr("Выбери, что повторять: таблицу умножения, таблицу деления "
                           "или сложение и вычитание."),
                        title(), MessageIcon::Information);
        m_exerciseButtons->buttons().constFirst()->setFocus();
        return;
    }
    const auto exercise = Exercise(m_exerciseButtons->checkedId());
    const records::PracticeRead read = records::readPracticeHistory(historyFolders(), *pupil, exercise);
    if (!read.problems.isEmpty()) {
        m_messages.show(this,
                        tr("Не всё из прошлых ответов удалось прочитать:\n%1").arg(read.problems.join(u'\n')),
                        title(), MessageIcon::Warning);
    }
    const QList<problems::Fact> targets = records::practiceTargets(exercise, read.history,
                                                                   m_environment.today());
    if (targets.isEmpty()) {
        const bool noHistory = read.history.logged.isEmpty() && read.history.missed.isEmpty();
        m_messages.show(this,
                        noHistory ? tr("Здесь пока нет твоих ответов. Пройди тест, и программа "
                                       "подберёт примеры, которые стоит повторить.")
                                  : tr("Молодец! Повторять пока нечего: ошибок в этом упражнении "
                                       "у тебя нет. Пройди тест, чтобы проверить себя."),
                        title(), MessageIcon::Information);
        return;
    }
    const problems::NextDraw next = [this] { return m_environment.nextRandom(); };
    m_session = std::make_unique<records::PracticeSession>(
        targets, records::practiceKnownFacts(exercise, read.history, targets, next), next);
    m_pupil = *pupil;
    m_exercise = exercise;
    m_sessionStart = m_environment.steadyTime();
    m_sessionStartTime = timeOfDay(m_environment);
    m_timeLimit->start();
    m_answerEdit->clear();
    showProblem();
    render();
    m_answerEdit->setFocus();
}

void PracticeWindow::handleEnter()
{
    if (!m_session || m_session->finished())
        return;
    const std::chrono::milliseconds now = m_environment.steadyTime();
    const QString typed = m_answerEdit->text();
    const records::PracticeOutcome outcome = m_session->enter(typed, m_timer.answered(now).enterMs,
                                                              now - m_sessionStart);
    if (outcome.kind == records::PracticeOutcome::Ignored)
        return;
    logAnswer(outcome, typed);
    m_answerEdit->clear();
    if (outcome.kind == records::PracticeOutcome::Right || outcome.kind == records::PracticeOutcome::Retyped)
        showProblem();
    render();
    if (outcome.finished)
        finishSession();
}

void PracticeWindow::showProblem()
{
    m_timer.problemShown(m_environment.steadyTime());
    m_readAloud->problemShown(m_session->problem().text);
}

void PracticeWindow::logAnswer(const records::PracticeOutcome &outcome, const QString &typed)
{
    // Only scored answers: typing the right one again under the correction
    // is not an answer.
    if (outcome.kind != records::PracticeOutcome::Right && outcome.kind != records::PracticeOutcome::Wrong)
        return;
    files::Answer answer = answerNow(m_environment, m_timer);
    answer.pupil = files::journalPupilName(m_pupil);
    answer.exercise = m_exercise;
    answer.mode = files::AnswerMode::Review;
    answer.start = m_sessionStartTime;
    answer.number = outcome.number;
    answer.problem = outcome.fact.text;
    answer.answer = typed;
    answer.rightAnswer = QString::number(outcome.fact.answer);
    answer.right = outcome.kind == records::PracticeOutcome::Right;
    m_answerLog.keep(answer);
}

void PracticeWindow::finishSession()
{
    m_timeLimit->stop();
    m_answerLog.flush();
    QStringList lines{tr("Повторение окончено!"), QString()};
    for (const records::PracticeTarget &target : m_session->results()) {
        lines << withAnswer(target.fact) + QStringLiteral(" — ")
                + (target.learnt ? tr("выучено") : tr("ещё повторим"));
    }
    m_session.reset();
    m_readAloud->problemShown(QString());
    render();
    m_messages.show(this, lines.join(u'\n'), title(), MessageIcon::Information);
    m_startButton->setFocus();
}

void PracticeWindow::render()
{
    const bool running = m_session != nullptr;
    m_pupilPicker->setEnabled(!running);
    for (QAbstractButton *button : m_exerciseButtons->buttons())
        button->setEnabled(!running);
    m_startButton->setEnabled(!running);
    m_answerEdit->setEnabled(running);

    const QString problem = running ? m_session->problem().text : QString();
    m_problemLabel->setText(problem);
    m_problemLabel->setAccessibleDescription(spokenProblem(problem));

    const bool correction = running && m_session->correcting();
    m_correctionCaption->setVisible(correction);
    m_correctionProblem->setVisible(correction);
    m_correctionAnswer->setVisible(correction);
    if (correction) {
        m_correctionProblem->setText(problem);
        m_correctionProblem->setAccessibleDescription(spokenProblem(problem));
        m_correctionAnswer->setText(QString::number(m_session->problem().answer));
        m_readAloud->correctionShown(problem, m_correctionAnswer->text());
    }
}

} // namespace zorvan
