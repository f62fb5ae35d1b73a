// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/periodbar.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>

namespace zorvan::teacher {

PeriodBar::PeriodBar(QWidget *parent)
    : QWidget(parent), m_choice(new QComboBox), m_from(new QDateEdit), m_to(new QDateEdit)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(QStringLiteral("&Период:"));
    label->setBuddy(m_choice);
    m_choice->addItems({QStringLiteral("за всё время"), QStringLiteral("последние 7 дней"),
                        QStringLiteral("последние 30 дней"), QStringLiteral("учебный год (с 1 сентября)"),
                        QStringLiteral("с … по …")});
    m_choice->setAccessibleName(QStringLiteral("Период"));
    for (QDateEdit *edit : {m_from, m_to}) {
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        edit->setDate(QDate::currentDate());
    }
    m_from->setAccessibleName(QStringLiteral("Начало периода"));
    m_to->setAccessibleName(QStringLiteral("Конец периода"));
    auto *fromLabel = new QLabel(QStringLiteral("&с"));
    fromLabel->setBuddy(m_from);
    auto *toLabel = new QLabel(QStringLiteral("п&о"));
    toLabel->setBuddy(m_to);
    layout->addWidget(label);
    layout->addWidget(m_choice);
    layout->addWidget(fromLabel);
    layout->addWidget(m_from);
    layout->addWidget(toLabel);
    layout->addWidget(m_to);
    layout->addStretch();
    connect(m_choice, &QComboBox::currentIndexChanged, this, &PeriodBar::update);
    connect(m_from, &QDateEdit::dateChanged, this, &PeriodBar::update);
    connect(m_to, &QDateEdit::dateChanged, this, &PeriodBar::update);
    update();
}

records::Period PeriodBar::period() const
{
    // Today as the period is asked for: a window left open overnight counts from the new day.
    const QDate today = m_today.isValid() ? m_today : QDate::currentDate();
    switch (Choice(m_choice->currentIndex())) {
    case LastWeek:
        return {today.addDays(-6), today};
    case LastMonth:
        return {today.addDays(-29), today};
    case SchoolYear: {
        const int year = today.month() >= 9 ? today.year() : today.year() - 1;
        return {QDate(year, 9, 1), QDate(year + 1, 8, 31)};
    }
    case Dates:
        return {std::min(m_from->date(), m_to->date()), std::max(m_from->date(), m_to->date())};
    case AllTime:
        break;
    }
    return {};
}

void PeriodBar::choose(Choice choice)
{
    m_choice->setCurrentIndex(choice);
}

void PeriodBar::setDates(const QDate &from, const QDate &to)
{
    const QSignalBlocker blockFrom(m_from);
    const QSignalBlocker blockTo(m_to);
    m_from->setDate(from);
    m_to->setDate(to);
    m_choice->setCurrentIndex(Dates);
    update();
}

void PeriodBar::setToday(const QDate &today)
{
    m_today = today;
    update();
}

void PeriodBar::update()
{
    const bool dates = m_choice->currentIndex() == Dates;
    m_from->setEnabled(dates);
    m_to->setEnabled(dates);
    Q_EMIT periodChanged();
}

} // namespace zorvan::teacher
