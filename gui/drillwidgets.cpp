// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/drillwidgets.h"

#include "drill/answerlogwriter.h"
#include "gui/layoutunits.h"
#include "gui/messageboxes.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QStringListModel>
#include <QValidator>

namespace zorvan {

namespace {

const QColor darkRed(192, 0, 0);
const QColor pickerBlue(0, 0, 192);

void setColours(QWidget *widget, QPalette::ColorRole textRole, const QColor &text,
                QPalette::ColorRole backgroundRole, const QColor &background)
{
    QPalette palette = widget->palette();
    palette.setColor(textRole, text);
    palette.setColor(backgroundRole, background);
    widget->setPalette(palette);
}

// Text typed into the picker is never a choice: only an entry taken from
// its list is. A picker whose text can never be acceptable input does not
// look the typed text up in its list when editing finishes.
class ListChoiceOnly final : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString & /*input*/, int & /*position*/) const override { return Intermediate; }
};

} // namespace

QLabel *makeProblemLabel(QWidget *parent, const char *name, const QRect &geometry, int points)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setTextFormat(Qt::PlainText);
    label->setFont(layoutFont(QStringLiteral("Arial"), points, true));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setBackgroundRole(QPalette::Base);
    label->setForegroundRole(QPalette::WindowText);
    label->setAutoFillBackground(true);
    setColours(label, QPalette::WindowText, drillGreen, QPalette::Base,
               parent->palette().color(QPalette::Base));
    return label;
}

QString pickerPrompt()
{
    return QCoreApplication::translate("zorvan::DrillWidgets", "Выбор учащегося");
}

QLineEdit *makeAnswerBox(QWidget *parent, const char *name, const QRect &geometry, int points)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(geometry);
    box->setFont(layoutFont(QStringLiteral("Arial"), points, true));
    box->setFrame(false);
    box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    box->setTextMargins(0, 0, 0, 0);
    setColours(box, QPalette::Text, drillGreen, QPalette::Base, parent->palette().color(QPalette::Base));
    return box;
}

QLabel *makeCorrectionCaption(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *caption = new QLabel(QCoreApplication::translate("zorvan::DrillWidgets", "З А П О М Н И !"),
                               parent);
    caption->setObjectName(QString::fromLatin1(name));
    caption->setGeometry(geometry);
    caption->setFont(layoutFont(QStringLiteral("Times New Roman"), 18, true, true));
    caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    caption->setForegroundRole(QPalette::WindowText);
    caption->setBackgroundRole(QPalette::Base);
    caption->setAutoFillBackground(true);
    setColours(caption, QPalette::WindowText, darkRed, QPalette::Base,
               parent->palette().color(QPalette::Base));
    caption->setAccessibleName(QCoreApplication::translate("zorvan::DrillWidgets", "Запомни!"));
    return caption;
}

QPushButton *makeButton(QWidget *parent, const QString &name, const QRect &geometry, const QString &text,
                        const QFont &font)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setFont(font);
    return button;
}

QComboBox *makePupilPicker(QWidget *parent, const char *name, const QRect &geometry,
                           const QString &description)
{
    auto *picker = new QComboBox(parent);
    picker->setObjectName(QString::fromLatin1(name));
    picker->setGeometry(geometry);
    picker->setFont(layoutFont(QStringLiteral("MS Sans Serif"), 9.75));
    picker->setEditable(true);
    // Only an entry chosen from the list counts: typing neither adds to the
    // list nor picks an entry that happens to match.
    picker->setInsertPolicy(QComboBox::NoInsert);
    picker->setCompleter(nullptr);
    picker->setValidator(new ListChoiceOnly(picker));
    static_cast<QListView *>(picker->view())->setUniformItemSizes(true);
    picker->setEditText(pickerPrompt());
    picker->setAccessibleName(pickerPrompt());
    // On Linux a combo box is read by its text, the chosen name; the
    // description says what it is for.
    picker->setAccessibleDescription(description);
    // The text field inside the picker is a control of its own to a screen
    // reader, reached by the keyboard: it says what the picker says.
    picker->lineEdit()->setAccessibleName(pickerPrompt());
    picker->lineEdit()->setAccessibleDescription(description);
    setColours(picker, QPalette::Text, pickerBlue, QPalette::Base,
               parent->palette().color(QPalette::ToolTipBase));
    return picker;
}

void fillPupilPicker(QComboBox *picker, const QStringList &names)
{
    // The names go in as one list, whatever their number; a model that
    // holds them as they are keeps a long class list quick to open.
    picker->setModel(new QStringListModel(names, picker));
    // A list that arrives selects its first entry; the picker starts with
    // nothing chosen and its prompt shown.
    picker->setCurrentIndex(-1);
    picker->setEditText(pickerPrompt());
}

std::optional<QString> chosenPupil(const QComboBox *picker)
{
    const int chosen = picker->currentIndex();
    return chosen < 0 ? std::nullopt : std::optional<QString>(picker->itemText(chosen));
}

void markAnswer(QLineEdit *answerBox, bool wrong)
{
    QPalette palette = answerBox->palette();
    palette.setColor(QPalette::Text, wrong ? drillRed : drillGreen);
    answerBox->setPalette(palette);
}

LogWarnings::LogWarnings(AnswerLogWriter &answerLog, QWidget *window, MessageBoxes &messages)
    : QObject(window), m_window(window), m_messages(messages)
{
    connect(&answerLog, &AnswerLogWriter::failed, this, &LogWarnings::tell);
}

void LogWarnings::aroundResults(const std::function<void()> &show)
{
    const QPointer<LogWarnings> alive(this);
    m_resultsOpen = true;
    show();
    if (alive)
        resultsDropped();
}

void LogWarnings::resultsDropped()
{
    m_resultsOpen = false;
    if (m_waiting) {
        const auto [warning, reason] = *std::exchange(m_waiting, std::nullopt);
        tell(warning, reason);
    }
}

void LogWarnings::journalFailed(const QString &reason)
{
    m_toldReasons << reason;
}

void LogWarnings::tell(const QString &warning, const QString &reason)
{
    if (m_resultsOpen) {
        m_waiting.emplace(warning, reason);
        return;
    }
    if (m_toldReasons.contains(reason))
        return;
    QWidget *front = QApplication::activeWindow();
    m_messages.show(front != nullptr ? front : m_window, warning, QStringLiteral("Zorvan"),
                    MessageIcon::Warning);
}

} // namespace zorvan
