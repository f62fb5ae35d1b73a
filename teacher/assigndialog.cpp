// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/assigndialog.h"

#include "drill/exercisecaption.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zorvan::teacher {

// The assignment starts with the items handed in and a last day one week after today, so the
// fields below open on these values.
AssignDialog::AssignDialog(Exercise exercise, const QList<files::AssignmentItem> &items, const QDate &today,
                           QWidget *parent)
    : QDialog(parent), m_assignment{exercise, items, today.addDays(7)}, m_facts(new QLineEdit),
      m_until(new QDateEdit), m_error(new QLabel)
{
    setObjectName(QStringLiteral("assignDialog"));
    setWindowTitle(QCoreApplication::translate("zorvan::teacher::Texts", "Задание для повторения"));

    auto *intro = new QLabel(
        QCoreApplication::translate("zorvan::teacher::Texts",
                                    "%1. Строки и столбцы таблицы — как «6×», «×6», «:8», «=7»; "
                                    "отдельные примеры — как «3 × 8»; через запятую.")
            .arg(exerciseCaption(exercise)));
    intro->setWordWrap(true);
    m_facts->setObjectName(QStringLiteral("assignFacts"));
    m_facts->setAccessibleName(QCoreApplication::translate("zorvan::teacher::Texts", "Примеры задания"));
    // The items handed in are written out in the facts line's own form, for the teacher to edit.
    m_facts->setText(files::itemsText(m_assignment));
    m_facts->setMinimumWidth(m_facts->fontMetrics().averageCharWidth() * 40);
    m_until->setObjectName(QStringLiteral("assignUntil"));
    m_until->setAccessibleName(
        QCoreApplication::translate("zorvan::teacher::Texts", "Последний день задания"));
    m_until->setCalendarPopup(true);
    // The date is shown in the assignment file's date format, and no day before today can be
    // picked.
    m_until->setDisplayFormat(QString::fromUtf16(files::assignmentDateFormat));
    m_until->setMinimumDate(today);
    m_until->setDate(m_assignment.until);
    m_error->setObjectName(QStringLiteral("assignError"));
    m_error->setWordWrap(true);
    // Plain text keeps the message shown as written. The label stays hidden until OK finds
    // something wrong.
    m_error->setTextFormat(Qt::PlainText);
    m_error->setStyleSheet(QStringLiteral("color: #C62828"));
    m_error->hide();

    auto *form = new QFormLayout;
    form->addRow(QCoreApplication::translate("zorvan::teacher::Texts", "&Примеры:"), m_facts);
    form->addRow(QCoreApplication::translate("zorvan::teacher::Texts", "&До (включительно):"), m_until);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)
        ->setText(QCoreApplication::translate("zorvan::teacher::Texts", "Задать"));
    buttons->button(QDialogButtonBox::Cancel)
        ->setText(QCoreApplication::translate("zorvan::teacher::Texts", "Отмена"));
    // OK goes to the overridden accept(), which may keep the dialog open.
    connect(buttons, &QDialogButtonBox::accepted, this, &AssignDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &AssignDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addWidget(m_error);
    layout->addWidget(buttons);
}

void AssignDialog::accept()
{
    QList<files::AssignmentItem> items;
    // readItems() fills items and returns the reason the text could not be read; the reason is
    // empty when it could.
    QString error = files::readItems(m_assignment.exercise, m_facts->text(), items);
    // Text that reads without error but names nothing, such as an empty line, is still refused.
    if (error.isEmpty() && items.isEmpty())
        error = QCoreApplication::translate("zorvan::teacher::Texts",
                                            "Выберите в сетке строки, столбцы или клетки, или впишите их.");
    if (!error.isEmpty()) {
        m_error->setText(error);
        m_error->show();
        // The dialog stays open, with the message under the field and the cursor back in it;
        // m_assignment is left as it was.
        m_facts->setFocus();
        return;
    }
    // Only a successful read replaces the items and the last day, which assignment() then gives.
    m_assignment.items = items;
    m_assignment.until = m_until->date();
    QDialog::accept();
}

} // namespace zorvan::teacher
