// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The files' system calls on Windows (systemfile.h): the wide (UTF-16)
// calls, so that "СтатистикаТУ.txt" is the name on the disk whatever the
// computer's code page, and handles that never translate a byte.

#include "files/systemfile.h"

#include <QDir>
#include <QFileInfo>

#include <fcntl.h>
#include <memory>
#include <utility>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
// Windows 10, the oldest that Qt 6 runs on.
#ifndef _WIN32_WINNT
#define _WIN32_WINNT 0x0A00
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <aclapi.h>

namespace zorvan::files {

namespace {

HANDLE handleOf(const SystemFile &file)
{
    return reinterpret_cast<HANDLE>(file.handle());
}

SystemFile owned(HANDLE handle)
{
    return SystemFile(handle == INVALID_HANDLE_VALUE ? SystemFile::none
                                                     : reinterpret_cast<SystemFile::Handle>(handle));
}

// The name as Windows takes it: backslashes, UTF-16.
std::wstring native(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

// ERROR_DISK_QUOTA_EXCEEDED, which mingw-w64's headers lack.
constexpr DWORD diskQuotaExceeded = 1295;

// FileDispositionInfoEx and its flags (Windows 10 1607), which mingw-w64's
// headers give only to a build for a later _WIN32_WINNT than Qt's.
constexpr auto dispositionInfoEx = FILE_INFO_BY_HANDLE_CLASS(21);
constexpr DWORD dispositionDelete = 0x1;
constexpr DWORD dispositionPosixSemantics = 0x2;

// The errno value of the same cause as a Windows error code.
int errnoOf(DWORD error)
{
    switch (error) {
    case ERROR_SUCCESS:
        return 0;
    case ERROR_ACCESS_DENIED:
    case ERROR_NETWORK_ACCESS_DENIED:
    case ERROR_PRIVILEGE_NOT_HELD:
    case ERROR_INVALID_OWNER:
    case ERROR_CANNOT_MAKE:
        return EACCES;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case diskQuotaExceeded:
        return ENOSPC;
    case ERROR_FILE_TOO_LARGE:
        return EFBIG;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_DEV_NOT_EXIST:
    case ERROR_DIRECTORY:
        return ENOENT;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_BUSY:
    case ERROR_DELETE_PENDING:
    case ERROR_USER_MAPPED_FILE:
        return EBUSY;
    case ERROR_TOO_MANY_OPEN_FILES:
        return EMFILE;
    case ERROR_CANT_RESOLVE_FILENAME:
        return ELOOP;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return ENOMEM;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_NOT_SUPPORTED:
    case ERROR_INVALID_FUNCTION:
        return EOPNOTSUPP;
    default:
        // The network gone (ERROR_NETNAME_DELETED, ERROR_UNEXP_NET_ERR),
        // a bad sector, a device that failed ...
        return EIO;
    }
}

int lastError()
{
    return errnoOf(::GetLastError());
}

// The last error of a call that opened `path` by name, told as Linux
// tells it: a folder under the name, refused as "access denied", is a
// folder (EISDIR), and a file where the path has a folder is ENOTDIR rather
// than a missing file, which would be created.
int openingError(const std::wstring &path)
{
    const DWORD error = ::GetLastError();
    if (error == ERROR_ACCESS_DENIED) {
        const DWORD attributes = ::GetFileAttributesW(path.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0
            && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)
            return EISDIR;
    }
    if (error == ERROR_PATH_NOT_FOUND || error == ERROR_DIRECTORY) {
        const std::wstring::size_type slash = path.find_last_of(L'\\');
        const DWORD parent = slash == std::wstring::npos
            ? INVALID_FILE_ATTRIBUTES
            : ::GetFileAttributesW(path.substr(0, slash).c_str());
        if (parent != INVALID_FILE_ATTRIBUTES && (parent & FILE_ATTRIBUTE_DIRECTORY) == 0)
            return ENOTDIR;
    }
    return errnoOf(error);
}

// Others may read, write, rename and delete a file the program holds open,
// as on Linux: the teacher's program reads the journals the pupils' hold,
// and a journal may be moved away or deleted while a copy has it open.
constexpr DWORD shareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

enum class LookAt { Entry, Target };
enum class Owner { Unasked, Asked };

// Opens `path` for nothing but its attributes and identity, and its owner
// when asked: a link itself, or what it leads to.
SystemFile openToLookAt(const std::wstring &path, LookAt what, Owner owner = Owner::Unasked)
{
    const DWORD flags = FILE_FLAG_BACKUP_SEMANTICS
        | (what == LookAt::Entry ? FILE_FLAG_OPEN_REPARSE_POINT : 0);
    const DWORD access = FILE_READ_ATTRIBUTES | (owner == Owner::Asked ? READ_CONTROL : 0);
    return owned(::CreateFileW(path.c_str(), access, shareAll, nullptr, OPEN_EXISTING, flags, nullptr));
}

// What makes a file itself: its volume and its number on it.
struct FileIdentity
{
    DWORD volume = 0;
    DWORD high = 0;
    DWORD low = 0;
    bool operator==(const FileIdentity &) const = default;
};

bool identityOf(HANDLE handle, FileIdentity &identity)
{
    BY_HANDLE_FILE_INFORMATION information = {};
    if (::GetFileInformationByHandle(handle, &information) == 0)
        return false;
    identity = FileIdentity{information.dwVolumeSerialNumber, information.nFileIndexHigh,
                            information.nFileIndexLow};
    return true;
}

// Whether the entry open at `handle` is a link: a symbolic link or a
// junction. Other reparse points (a file a cloud drive keeps only its
// name of, a deduplicated file) are files like any other.
bool isLinkHandle(HANDLE handle)
{
    FILE_ATTRIBUTE_TAG_INFO tag = {};
    return ::GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &tag, sizeof tag) != 0
        && (tag.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0
        && (tag.ReparseTag == IO_REPARSE_TAG_SYMLINK || tag.ReparseTag == IO_REPARSE_TAG_MOUNT_POINT);
}

struct LocalFreer
{
    void operator()(void *memory) const { ::LocalFree(memory); }
};
using SecurityDescriptor = std::unique_ptr<void, LocalFreer>;

// The owner of the open file `handle`, or of the file `path` names; null
// when it cannot be told. The descriptor holds the owner's SID.
PSID ownerOf(HANDLE handle, SecurityDescriptor &descriptor)
{
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR security = nullptr;
    if (::GetSecurityInfo(handle, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr, nullptr,
                          nullptr, &security)
        != ERROR_SUCCESS)
        return nullptr;
    descriptor.reset(security);
    return owner;
}

// Whether `sid` is this process's user, or the owner it gives the files it
// makes (the Administrators group, for an administrator).
bool isThisUser(PSID sid)
{
    HANDLE token = nullptr;
    if (::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token) == 0)
        return false;
    bool same = false;
    for (const TOKEN_INFORMATION_CLASS kind : {TokenUser, TokenOwner}) {
        DWORD size = 0;
        ::GetTokenInformation(token, kind, nullptr, 0, &size);
        std::unique_ptr<char[]> buffer(new char[size]);
        if (size > 0 && ::GetTokenInformation(token, kind, buffer.get(), size, &size) != 0) {
            const PSID known = kind == TokenUser ? reinterpret_cast<TOKEN_USER *>(buffer.get())->User.Sid
                                                 : reinterpret_cast<TOKEN_OWNER *>(buffer.get())->Owner;
            same = same || ::EqualSid(sid, known) != 0;
        }
    }
    ::CloseHandle(token);
    return same;
}

// Whether the link open at `link` may be followed: as on Linux, only one
// made by this user or by the folder's owner. Any user may make links
// where Windows lets users make them (the developer mode), and one that
// another pupil planted would have the program write to a file of whoever
// runs it that the link's maker chose.
bool mayFollow(HANDLE link, const Folder &folder)
{
    SecurityDescriptor linkSecurity;
    const PSID linkOwner = ownerOf(link, linkSecurity);
    if (linkOwner == nullptr)
        return false;
    if (isThisUser(linkOwner))
        return true;
    const SystemFile container = openToLookAt(native(folder.path), LookAt::Target, Owner::Asked);
    SecurityDescriptor folderSecurity;
    const PSID folderOwner = container.isOpen() ? ownerOf(handleOf(container), folderSecurity) : nullptr;
    return folderOwner != nullptr && ::EqualSid(linkOwner, folderOwner) != 0;
}

// Where the link `path` points, as far as it can be told.
QString linkTarget(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).symLinkTarget());
}

DWORD accessOf(int access)
{
    switch (access & O_ACCMODE) {
    case O_WRONLY:
        return GENERIC_WRITE;
    case O_RDWR:
        return GENERIC_READ | GENERIC_WRITE;
    default:
        return GENERIC_READ;
    }
}

// The one byte every copy locks: far beyond the end of any file the program
// writes, so that a reader, which takes no lock, is never refused the bytes
// themselves (a lock on Windows keeps other handles from reading what it
// covers), and where a lock that Linux takes on the whole of a file on a
// file server (flock on an SMB mount) covers it too.
constexpr DWORD lockOffsetHigh = 0x7FFF'FFFF;
constexpr DWORD lockOffsetLow = 0;

int lock(const SystemFile &file, DWORD flags)
{
    OVERLAPPED where = {};
    where.Offset = lockOffsetLow;
    where.OffsetHigh = lockOffsetHigh;
    if (::LockFileEx(handleOf(file), LOCKFILE_EXCLUSIVE_LOCK | flags, 0, 1, 0, &where) != 0)
        return 0;
    return ::GetLastError() == ERROR_LOCK_VIOLATION ? lockIsHeld : lastError();
}

} // namespace

SystemFile &SystemFile::operator=(SystemFile &&other) noexcept
{
    if (this != &other) {
        close();
        m_handle = std::exchange(other.m_handle, none);
    }
    return *this;
}

void SystemFile::close()
{
    if (m_handle != none)
        ::CloseHandle(reinterpret_cast<HANDLE>(m_handle));
    m_handle = none;
}

FileStatus fileStatus(const SystemFile &file)
{
    const HANDLE handle = handleOf(file);
    const DWORD kind = ::GetFileType(handle);
    if (kind == FILE_TYPE_UNKNOWN && ::GetLastError() != NO_ERROR)
        return FileStatus{lastError()};
    if (kind != FILE_TYPE_DISK)
        return FileStatus{0, FileType::Other, 0};
    FILE_STANDARD_INFO standard = {};
    if (::GetFileInformationByHandleEx(handle, FileStandardInfo, &standard, sizeof standard) == 0)
        return FileStatus{lastError()};
    return FileStatus{0, standard.Directory != 0 ? FileType::Folder : FileType::Regular,
                      qint64(standard.EndOfFile.QuadPart)};
}

qint64 readSome(const SystemFile &file, char *data, qint64 size, int &error)
{
    DWORD got = 0;
    if (::ReadFile(handleOf(file), data, DWORD(std::min<qint64>(size, 1 << 30)), &got, nullptr) != 0)
        return got;
    if (::GetLastError() == ERROR_HANDLE_EOF || ::GetLastError() == ERROR_BROKEN_PIPE)
        return 0;
    error = lastError();
    return -1;
}

bool readAt(const SystemFile &file, qint64 offset, char *data, qint64 size)
{
    while (size > 0) {
        OVERLAPPED where = {};
        where.Offset = DWORD(quint64(offset) & 0xFFFF'FFFF);
        where.OffsetHigh = DWORD(quint64(offset) >> 32);
        DWORD got = 0;
        if (::ReadFile(handleOf(file), data, DWORD(std::min<qint64>(size, 1 << 30)), &got, &where) == 0
            || got == 0)
            return false;
        offset += got;
        data += got;
        size -= got;
    }
    return true;
}

WrittenAtEnd writeAtEnd(const SystemFile &file, QByteArrayView bytes)
{
    const HANDLE handle = handleOf(file);
    WrittenAtEnd written;
    LARGE_INTEGER size = {};
    if (::GetFileSizeEx(handle, &size) == 0) {
        written.error = lastError();
        return written;
    }
    const char *data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        // Both halves of the offset all ones: at the end of the file, as it
        // is when the bytes go out.
        OVERLAPPED atEnd = {};
        atEnd.Offset = 0xFFFF'FFFF;
        atEnd.OffsetHigh = 0xFFFF'FFFF;
        DWORD count = 0;
        if (::WriteFile(handle, data, DWORD(std::min<qsizetype>(left, 1 << 30)), &count, &atEnd) == 0) {
            written.error = lastError();
            break;
        }
        if (count == 0) {
            written.error = ENOSPC;
            break;
        }
        // Under the lock nobody else writes: the file's end was its size.
        if (written.start < 0)
            written.start = qint64(size.QuadPart);
        written.count += count;
        data += count;
        left -= count;
    }
    return written;
}

int flushToDisk(const SystemFile &file)
{
    return ::FlushFileBuffers(handleOf(file)) != 0 ? 0 : lastError();
}

int cutTo(const SystemFile &file, qint64 size)
{
    FILE_END_OF_FILE_INFO end = {};
    end.EndOfFile.QuadPart = size;
    return ::SetFileInformationByHandle(handleOf(file), FileEndOfFileInfo, &end, sizeof end) != 0
        ? 0
        : lastError();
}

int tryLock(const SystemFile &file)
{
    return lock(file, LOCKFILE_FAIL_IMMEDIATELY);
}

int waitForLock(const SystemFile &file)
{
    // A handle opened for synchronous use: the call returns once the lock
    // is this file's.
    const int error = lock(file, 0);
    return error == lockIsHeld ? EBUSY : error;
}

SystemFile duplicated(const SystemFile &file, int &error)
{
    HANDLE copy = nullptr;
    const HANDLE process = ::GetCurrentProcess();
    if (::DuplicateHandle(process, handleOf(file), process, &copy, 0, FALSE, DUPLICATE_SAME_ACCESS) == 0) {
        error = lastError();
        return {};
    }
    return owned(copy);
}

bool isNamed(const SystemFile &file, const QString &path)
{
    const SystemFile named = openToLookAt(native(path), LookAt::Target);
    FileIdentity opened;
    FileIdentity now;
    return named.isOpen() && identityOf(handleOf(file), opened) && identityOf(handleOf(named), now)
        && opened == now;
}

bool sameFile(const QString &path, const QString &other)
{
    const SystemFile first = openToLookAt(native(path), LookAt::Target);
    const SystemFile second = openToLookAt(native(other), LookAt::Target);
    FileIdentity one;
    FileIdentity two;
    return first.isOpen() && second.isOpen() && identityOf(handleOf(first), one)
        && identityOf(handleOf(second), two) && one == two;
}

bool nameTaken(const QString &path)
{
    return ::GetFileAttributesW(native(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

int removeName(const QString &path)
{
    return ::DeleteFileW(native(path).c_str()) != 0 ? 0 : lastError();
}

void removeMadeFile(const SystemFile &file, const QString &path)
{
    // Through the handle, which was made with the right to delete: the name
    // goes with the file this call made, never with one put in its place,
    // and goes at once where the disk allows (the POSIX way), rather than
    // once the last copy that waited for its lock has closed it.
    Q_UNUSED(path);
    DWORD deleteNow = dispositionDelete | dispositionPosixSemantics;
    if (::SetFileInformationByHandle(handleOf(file), dispositionInfoEx, &deleteNow, sizeof deleteNow) != 0)
        return;
    FILE_DISPOSITION_INFO later = {};
    later.DeleteFile = TRUE;
    ::SetFileInformationByHandle(handleOf(file), FileDispositionInfo, &later, sizeof later);
}

int makeFolderAt(const QString &path)
{
    // Without a security descriptor of its own, the folder inherits the
    // permissions of the folder it lies in.
    return ::CreateDirectoryW(native(path).c_str(), nullptr) != 0 ? 0 : lastError();
}

SystemFile openToRead(const QString &path, int &error)
{
    const std::wstring name = native(path);
    SystemFile file = owned(::CreateFileW(name.c_str(), GENERIC_READ, shareAll, nullptr, OPEN_EXISTING,
                                          FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.isOpen())
        error = openingError(name);
    return file;
}

FolderEntry openFolderEntry(const Folder &folder, const QString &fileName, int access)
{
    FolderEntry entry;
    const QString path = folder.filePath(fileName);
    const std::wstring name = native(path);
    const DWORD desired = accessOf(access);
    const auto opened = [&entry](SystemFile file, Opened how) {
        entry.file = std::move(file);
        entry.how = how;
        return std::move(entry);
    };
    const auto failed = [&entry](Opened how, int error, const QString &target = {}) {
        entry.how = how;
        entry.error = error;
        entry.linkTarget = target;
        return std::move(entry);
    };
    // Another program may create or remove the file between the steps
    // below; each round starts again from what is there.
    for (int round = 0; round < 3; ++round) {
        // The entry itself, a link not followed.
        SystemFile file = owned(::CreateFileW(name.c_str(), desired, shareAll, nullptr, OPEN_EXISTING,
                                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
        int error = file.isOpen() ? 0 : openingError(name);
        if (file.isOpen() && !isLinkHandle(handleOf(file)))
            return opened(std::move(file), Opened::File);
        file.close();
        const SystemFile link = openToLookAt(name, LookAt::Entry, Owner::Asked);
        if (link.isOpen() && isLinkHandle(handleOf(link))) {
            if (!mayFollow(handleOf(link), folder))
                return failed(Opened::ForeignLink, EPERM, linkTarget(path));
            FileIdentity before;
            identityOf(handleOf(link), before);
            file = owned(::CreateFileW(name.c_str(), desired, shareAll, nullptr, OPEN_EXISTING,
                                       FILE_ATTRIBUTE_NORMAL, nullptr));
            if (!file.isOpen()) {
                error = openingError(name);
                // A link to nothing is never followed to create its target,
                // which could lie anywhere.
                if (error == ENOENT)
                    return failed(Opened::DanglingLink, ENOENT, linkTarget(path));
                return failed(Opened::Failed, error);
            }
            // Still the same link: one put in its place is looked at afresh.
            const SystemFile now = openToLookAt(name, LookAt::Entry);
            FileIdentity after;
            if (now.isOpen() && identityOf(handleOf(now), after) && after == before)
                return opened(std::move(file), Opened::File);
            continue;
        }
        if (error != ENOENT)
            return failed(Opened::Failed, error);
        // CREATE_NEW makes the file under this very name or not at all; it
        // does not follow a link that appeared meanwhile. The right to
        // delete it is kept, to take back a file whose first write failed.
        file = owned(::CreateFileW(name.c_str(), desired | DELETE, shareAll, nullptr, CREATE_NEW,
                                   FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
        if (file.isOpen())
            return opened(std::move(file), Opened::Created);
        error = openingError(name);
        if (error != EEXIST)
            return failed(Opened::FailedToCreate, error);
    }
    return failed(Opened::Failed, EBUSY);
}

void ignoreFileSizeSignal()
{
    // Windows has no such signal: a write past a limit simply fails.
}

} // namespace zorvan::files
