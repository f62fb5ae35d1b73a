// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// File-system faults, made real: a folder the program may not write to, a
// file it may not read, a disk that fills up after a few bytes.

#include <QFile>
#include <QString>
#include <QtGlobal>

#ifndef Q_OS_WIN
#include <csignal>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace zorvan::testing {

// While it lives, file access is checked as for an ordinary user, even when
// the tests run as root (who could otherwise write anywhere). Only this
// thread's file access changes.
#ifdef Q_OS_WIN
// Windows: the tests run as an ordinary user already, and have nothing to
// change; a user-provided constructor keeps a variable of it "used".
class AsOrdinaryUser
{
public:
    AsOrdinaryUser() { }
    ~AsOrdinaryUser() { }
    AsOrdinaryUser(const AsOrdinaryUser &) = delete;
    AsOrdinaryUser &operator=(const AsOrdinaryUser &) = delete;
};
#else
class AsOrdinaryUser
{
public:
    AsOrdinaryUser()
    {
        if (::geteuid() == 0)
            m_previous = ::setfsuid(65534); // nobody
    }
    ~AsOrdinaryUser()
    {
        if (m_previous >= 0)
            ::setfsuid(uid_t(m_previous));
    }
    AsOrdinaryUser(const AsOrdinaryUser &) = delete;
    AsOrdinaryUser &operator=(const AsOrdinaryUser &) = delete;

private:
    int m_previous = -1;
};

// While it lives, no file of this process may grow beyond `bytes`: a write
// that would pass the limit writes what fits and then fails, as on a full
// disk.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_signal);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_previous{};
    void (*m_signal)(int) = nullptr;
};
#endif

// Folder modes for the tests: everyone may look in, and only the owner
// (never the ordinary user above) may change it.
inline bool makeReadOnly(const QString &path)
{
    return QFile::setPermissions(path,
                                 QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                                     | QFile::ReadOther | QFile::ExeOther);
}

inline bool makeOpen(const QString &path)
{
    return QFile::setPermissions(path,
                                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                     | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
}

inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

inline bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace zorvan::testing
