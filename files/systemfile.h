// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The calls into the operating system that the files take, one file a
// system: systemfile_posix.cpp (Linux) and systemfile_windows.cpp. What to
// do with them — the rules, the messages — lives in the files that call
// them, once for both.
//
// A failure is given as an errno value on both systems: on Windows the
// system's error code is turned into the errno value of the same cause
// (a sharing violation is EBUSY, a full disk ENOSPC ...), so that
// describeFileError() (fileerror.h) says the same on either.

#include "files/folder.h"

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <cerrno>
#include <cstdint>

namespace zorvan::files {

// An open file of the system: a descriptor on Linux, a HANDLE on Windows,
// either of which fits one integer, with -1 for none on both. Closed when
// this goes.
class SystemFile
{
public:
    using Handle = std::intptr_t;
    static constexpr Handle none = -1;

    SystemFile() = default;
    explicit SystemFile(Handle handle) : m_handle(handle) { }
    ~SystemFile() { close(); }
    SystemFile(SystemFile &&other) noexcept : m_handle(other.m_handle) { other.m_handle = none; }
    SystemFile &operator=(SystemFile &&other) noexcept;
    SystemFile(const SystemFile &) = delete;
    SystemFile &operator=(const SystemFile &) = delete;

    bool isOpen() const { return m_handle != none; }
    Handle handle() const { return m_handle; }
    void close();

private:
    Handle m_handle = none;
};

enum class FileType { Regular, Folder, Other };

struct FileStatus
{
    int error = 0; // when not 0, the rest says nothing
    FileType type = FileType::Other;
    qint64 size = 0;
};

FileStatus fileStatus(const SystemFile &file);

// Reads up to `size` bytes from where the file stands: how many came, 0 at
// its end, -1 with `error` set.
qint64 readSome(const SystemFile &file, char *data, qint64 size, int &error);

// Reads `size` bytes at `offset`; whether all of them came. (On Windows the
// file then stands after them; nothing here reads on from where it stands.)
bool readAt(const SystemFile &file, qint64 offset, char *data, qint64 size);

struct WrittenAtEnd
{
    int error = 0;
    qint64 start = -1; // where the first byte went; -1 when none went out
    qint64 count = 0;  // how many went out
};

// Writes `bytes` at the end of the file, each write put at the end the
// moment it goes out (O_APPEND; the end-of-file offset on Windows), and
// never through a text mode: the bytes arrive as they are.
WrittenAtEnd writeAtEnd(const SystemFile &file, QByteArrayView bytes);

// Has what was written on the disk (fsync, FlushFileBuffers): 0 or the error.
int flushToDisk(const SystemFile &file);

// Cuts the file to `size` bytes: 0 or the error.
int cutTo(const SystemFile &file, qint64 size);

// The file's exclusive lock, as every copy of the program takes it: one on
// the open file that dies with the process (flock; on Windows LockFileEx of
// one byte far beyond any journal's end, so that readers are never refused
// the bytes themselves). It belongs to the open file, not to the handle: a
// copy from duplicated() shares it.
// Takes the lock when it is free: 0, lockIsHeld when another has it, or the
// error.
inline constexpr int lockIsHeld = EWOULDBLOCK;
int tryLock(const SystemFile &file);
// Waits for the lock as long as it takes: 0 or the error.
int waitForLock(const SystemFile &file);
// Another handle of the same open file (its lock included); not open, with
// `error` set, when there is none.
SystemFile duplicated(const SystemFile &file, int &error);

// Whether the open file is the one `path` names now (links followed).
bool isNamed(const SystemFile &file, const QString &path);
// Whether `path` and `other` name the same file (links followed).
bool sameFile(const QString &path, const QString &other);
// Whether something, a dangling link included, has the name `path`.
bool nameTaken(const QString &path);

// Removes the name `path`: 0 or the error.
int removeName(const QString &path);
// Removes the file `file` that a call made under `path`, unless another
// file has taken the name meanwhile.
void removeMadeFile(const SystemFile &file, const QString &path);

// Makes the folder `path` (not its parent), with the permissions of the
// folder it lies in: 0, or the error (EEXIST when the name is taken).
int makeFolderAt(const QString &path);

// Opens the file `path` only to read it: never locked, and without waiting
// for a partner of a pipe. Not open, with `error` set, when it cannot be.
SystemFile openToRead(const QString &path, int &error);

// What opening a file of the program's folder found (folderfile.h).
enum class Opened {
    File,
    Created,
    Failed,
    FailedToCreate,
    ForeignLink,  // a link that another user made, not followed
    DanglingLink, // a link to nothing
};

struct FolderEntry
{
    SystemFile file;
    Opened how = Opened::Failed;
    int error = 0;      // for Failed and FailedToCreate
    QString linkTarget; // for the links, as far as it can be told
};

// Opens `fileName` in `folder` as openInFolder() (folderfile.h) says.
FolderEntry openFolderEntry(const Folder &folder, const QString &fileName, int access);

// Makes a write past the process's file-size limit fail with EFBIG instead
// of ending the program (SIGXFSZ, Linux only).
void ignoreFileSizeSignal();

} // namespace zorvan::files
