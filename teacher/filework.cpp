// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/filework.h"

#include <QFileSystemWatcher>
#include <QThread>
#include <QThreadPool>

#include <limits>

namespace zorvan::teacher {

namespace {

// No limit of the pool's own: each folder has at most one job out at a
// time (and the answer logs one between them), so the threads are as many
// as the folders that stopped answering, and a job of a folder that answers
// never waits behind them.
constexpr int fileSystemThreads = std::numeric_limits<int>::max();

// The thread every FileWatch's watcher lives on. Like the pool it is never
// stopped: one held by a share that stopped answering could not be.
QThread *watchingThread()
{
    static QThread *const thread = [] {
        auto *started = new QThread;
        started->setObjectName(QStringLiteral("fileWatch"));
        started->start();
        return started;
    }();
    return thread;
}

} // namespace

QThreadPool &fileSystemPool()
{
    static QThreadPool *const pool = [] {
        auto *made = new QThreadPool;
        made->setMaxThreadCount(fileSystemThreads);
        return made;
    }();
    return *pool;
}

FileWatch::FileWatch(QObject *parent) : QObject(parent), m_watcher(new QFileSystemWatcher)
{
    m_watcher->moveToThread(watchingThread());
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &FileWatch::fileChanged);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &FileWatch::directoryChanged);
}

FileWatch::~FileWatch()
{
    // Gone on its own thread, after what was asked of it before.
    m_watcher->deleteLater();
}

void FileWatch::watch(const QStringList &paths)
{
    QFileSystemWatcher *watcher = m_watcher;
    QMetaObject::invokeMethod(
        watcher,
        [watcher, paths] {
            const QStringList watched = watcher->files() + watcher->directories();
            QStringList added;
            for (const QString &path : paths) {
                if (!watched.contains(path) && !added.contains(path))
                    added << path;
            }
            if (!added.isEmpty())
                watcher->addPaths(added);
        },
        Qt::QueuedConnection);
}

void FileWatch::unwatch(const QStringList &paths)
{
    QFileSystemWatcher *watcher = m_watcher;
    QMetaObject::invokeMethod(
        watcher,
        [watcher, paths] {
            const QStringList watched = watcher->files() + watcher->directories();
            QStringList removed = paths;
            removed.removeIf([&watched](const QString &path) { return !watched.contains(path); });
            if (!removed.isEmpty())
                watcher->removePaths(removed);
        },
        Qt::QueuedConnection);
}

void FileWatch::unwatchAll()
{
    QFileSystemWatcher *watcher = m_watcher;
    QMetaObject::invokeMethod(
        watcher,
        [watcher] {
            const QStringList watched = watcher->files() + watcher->directories();
            if (!watched.isEmpty())
                watcher->removePaths(watched);
        },
        Qt::QueuedConnection);
}

} // namespace zorvan::teacher
