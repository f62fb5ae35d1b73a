// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Work on the file system, kept off the interface thread. A file server that
// stopped answering holds any call that touches it (a stat, a read, even
// adding a path to a file watcher) for many seconds or for good, so the
// teacher's window asks only these.

#include <QObject>
#include <QStringList>

QT_BEGIN_NAMESPACE
class QFileSystemWatcher;
class QThreadPool;
QT_END_NAMESPACE

namespace zorvan::teacher {

// The threads that check folders, read journals and logs, and save files.
// Unlike Qt's global pool it has a thread for every job given it, so that a
// call held by a share that stopped answering does not keep the others
// waiting, and no one waits for its jobs when the program closes: each job
// holds only copies. Whoever gives it jobs keeps them to one a folder.
QThreadPool &fileSystemPool();

// A QFileSystemWatcher that lives on a thread of its own: adding a path
// stats it. Paths are added and removed in the order asked, and a change is
// reported back on the thread the FileWatch lives on.
class FileWatch : public QObject
{
    Q_OBJECT

public:
    explicit FileWatch(QObject *parent = nullptr);
    ~FileWatch() override;

    // Watches those of `paths` not watched yet (files and folders alike).
    // Give it paths just found to be there: one that is not is left out.
    void watch(const QStringList &paths);
    // Stops watching those of `paths` that are watched.
    void unwatch(const QStringList &paths);
    void unwatchAll();

Q_SIGNALS:
    // A watched file changed, was replaced or removed (it is then no longer watched).
    void fileChanged(const QString &path);
    // A watched folder gained or lost an entry.
    void directoryChanged(const QString &path);

private:
    QFileSystemWatcher *m_watcher; // lives on the watching thread
};

} // namespace zorvan::teacher
