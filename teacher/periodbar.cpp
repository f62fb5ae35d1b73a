// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/periodbar.h"

#include "teacher/texts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>

#include <algorithm>
#include <chrono>

namespace zorvan::teacher {

PeriodBar::PeriodBar(QWidget *parent)
    : QWidget(parent), m_choice(new QComboBox), m_from(new QDateEdit), m_to(new QDateEdit),
      m_newDay(new QTimer(this))
{
    // A window left open overnight moves "the last 7 days" on at midnight,
    // on screen and in print alike.
    m_newDay->setObjectName(QStringLiteral("newDay"));
    // Single-shot, because update() starts the timer again for the next midnight each time it
    // runs.
    m_newDay->setSingleShot(true);
    connect(m_newDay, &QTimer::timeout, this, &PeriodBar::update);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(Texts::tr("&Период:"));
    label->setBuddy(m_choice);
    m_choice->addItems({Texts::tr("за всё время"), Texts::tr("последние 7 дней"),
                        Texts::tr("последние 30 дней"), Texts::tr("учебный год (с 1 сентября)"),
                        Texts::tr("с … по …")});
    m_choice->setAccessibleName(Texts::tr("Период"));
    for (QDateEdit *edit : {m_from, m_to}) {
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        // Both date edits start on today, so choosing «с … по …» first shows a one-day period.
        edit->setDate(QDate::currentDate());
    }
    m_from->setAccessibleName(Texts::tr("Начало периода"));
    m_to->setAccessibleName(Texts::tr("Конец периода"));
    auto *fromLabel = new QLabel(Texts::tr("&с"));
    fromLabel->setBuddy(m_from);
    auto *toLabel = new QLabel(Texts::tr("п&о"));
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
    // The first period is worked out here, and periodChanged is emitted once before any choice is
    // made.
    update();
}

records::Period PeriodBar::period() const
{
    return m_period;
}

// The ranges count today as their last day: the last 7 days go back 6 days. A school year runs
// from 1 September to 31 August, so a day in March counts from September of the year before. Dates
// given in reverse order are swapped. All time gives a default-built Period.
records::Period PeriodBar::periodOn(const QDate &today) const
{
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
    // Setting the same index again emits no currentIndexChanged, and so causes no update().
    m_choice->setCurrentIndex(choice);
}

void PeriodBar::setDates(const QDate &from, const QDate &to)
{
    // The blockers keep each setDate() from running update() with half-set dates; the explicit
    // update() below covers the case where the choice was already «с … по …» and the index change
    // emits nothing.
    const QSignalBlocker blockFrom(m_from);
    const QSignalBlocker blockTo(m_to);
    m_from->setDate(from);
    m_to->setDate(to);
    m_choice->setCurrentIndex(Dates);
    update();
}

void PeriodBar::setToday(const QDate &today)
{
    // A valid fixed day is used instead of the clock, and it also stops the midnight timer; an
    // invalid one goes back to the clock.
    m_today = today;
    update();
}

void PeriodBar::update()
{
    const bool dates = m_choice->currentIndex() == Dates;
    m_from->setEnabled(dates);
    m_to->setEnabled(dates);
    const QDateTime now = QDateTime::currentDateTime();
    m_period = periodOn(m_today.isValid() ? m_today : now.date());
    // Only the last week, the last month and the school year move with the calendar, so only they
    // need the midnight timer.
    const bool countsFromToday = m_choice->currentIndex() != AllTime && !dates;
    if (countsFromToday && !m_today.isValid()) {
        // A second past midnight, so that the new day has surely begun.
        using namespace std::chrono_literals;
        // Example: at 23:59:30 the timer is set to 30 s + 1 s = 31 s. The clamp keeps the wait
        // between 1 second and 25 hours, whatever the calculation gives.
        const std::chrono::milliseconds untilNewDay{now.msecsTo(now.date().addDays(1).startOfDay())};
        m_newDay->start(std::clamp<std::chrono::milliseconds>(untilNewDay + 1s, 1s, 25h));
    } else {
        m_newDay->stop();
    }
    // Emitted on every call, even when the period is unchanged.
    Q_EMIT periodChanged();
}

} // namespace zorvan::teacher
