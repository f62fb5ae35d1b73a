// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/environment.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <memory>
#include <utility>

namespace zorvan {

// How many results of runOffThread() are yet to come to the interface
// thread, which alone changes the count: a test waits until there are none
// before it reads what the windows show.
inline int &offThreadResultsDue()
{
    static int due = 0;
    return due;
}

// Runs `work` through environment.runFileWork(), away from the interface,
// and hands what it returns to `done` in the interface thread, unless
// `context` has gone by then: a window closed while its file was read
// gets nothing. `work` must take its folders and names as values, since
// it runs beside the thread that owns the environment.
template<typename Work, typename Done>
void runOffThread(Environment &environment, QObject *context, Work work, Done done)
{
    // The guard is made, looked at and dropped in the interface thread
    // alone; the job only carries it there.
    auto guard = std::make_shared<QPointer<QObject>>(context);
    ++offThreadResultsDue();
    environment.runFileWork(
        [guard = std::move(guard), work = std::move(work), done = std::move(done)]() mutable {
            auto result = work();
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [guard = std::move(guard), done = std::move(done), result = std::move(result)]() mutable {
                    --offThreadResultsDue();
                    if (!guard->isNull())
                        done(std::move(result));
                },
                Qt::QueuedConnection);
        });
}

} // namespace zorvan
