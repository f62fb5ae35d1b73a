// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The parts a window that drills a pupil is made of, so that every such
// window looks and answers alike: the problem in large green digits on
// white, the answer box, the correction's heading, the pupil picker and
// its button.

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

class QComboBox;
class QFont;
class QLabel;
class QLineEdit;
class QPushButton;
class QRect;
class QWidget;

namespace zorvan {

class AnswerLogWriter;
class MessageBoxes;

inline const QColor drillGreen(0, 128, 0);
inline const QColor drillRed(255, 0, 0);

// The picker's prompt, also its name to a screen reader.
QString pickerPrompt();

// The problem, or the problem answered wrongly: large green digits on the
// system window colour.
QLabel *makeProblemLabel(QWidget *parent, const char *name, const QRect &geometry, int points);
QLineEdit *makeAnswerBox(QWidget *parent, const char *name, const QRect &geometry, int points);
// «З А П О М Н И !» in dark red on the same white strip.
QLabel *makeCorrectionCaption(QWidget *parent, const char *name, const QRect &geometry);
QPushButton *makeButton(QWidget *parent, const QString &name, const QRect &geometry, const QString &text,
                        const QFont &font);
// A pupil picker: only an entry chosen from its list counts, its prompt
// shows until one is, and a screen reader is told what it is for.
QComboBox *makePupilPicker(QWidget *parent, const char *name, const QRect &geometry,
                           const QString &description);
// Fills a picker with the class list, nothing chosen and its prompt shown.
void fillPupilPicker(QComboBox *picker, const QStringList &names);
// The name chosen from the list, even if its text was edited since.
std::optional<QString> chosenPupil(const QComboBox *picker);
// Colours the answer's digits red while it is marked wrong, else green.
void markAnswer(QLineEdit *answerBox, bool wrong);

// The answer log's failure, told once a run in a warning box over the
// window in front (or `window`): at once, unless a results box is open,
// when it waits until that box is closed; and not at all when the
// journal's own warning has given the same reason (a read-only folder),
// so that one cause makes one warning.
class LogWarnings final : public QObject
{
public:
    LogWarnings(AnswerLogWriter &answerLog, QWidget *window, MessageBoxes &messages);

    // A results box is on its way (a finished test's record is being
    // saved): a warning that comes meanwhile waits for it.
    void resultsComing() { m_resultsOpen = true; }
    // Shows a results box by `show`; a warning that comes meanwhile, or
    // since resultsComing(), waits until it is closed.
    void aroundResults(const std::function<void()> &show);
    // The results box that was coming will not come (its window closed):
    // a warning that waits is told now.
    void resultsDropped();
    // The journal's warning, given for `reason`, is being shown.
    void journalFailed(const QString &reason);

private:
    void tell(const QString &warning, const QString &reason);

    QWidget *m_window;
    MessageBoxes &m_messages;
    bool m_resultsOpen = false;
    std::optional<std::pair<QString, QString>> m_waiting; // warning, reason
    QStringList m_toldReasons;
};

} // namespace zorvan
