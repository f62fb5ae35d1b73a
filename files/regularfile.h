// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Reading a whole file the program only reads (the class list, a journal),
// with the messages that say what went wrong and where.

#include "files/systemfile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <functional>

namespace zorvan::files {

// A kind of file, as its messages name it, and the most it may hold.
struct FileKind
{
    // Both marked for translation in the context "zorvan::files::FileKind".
    const char *name; // "журнал": "Не удалось прочитать журнал «…»"
    const char *tooLargeFor; // "журнала": "файл слишком велик для журнала (больше 256 МБ)"
    qint64 largest = 0; // in bytes; a larger file is not read
};

enum class FileStep { Open, Create, Read };

// "Не удалось прочитать журнал «/srv/2а/СтатистикаТУ.txt»: <reason>." for
// the file at `path`.
QString fileMessage(FileStep step, const FileKind &kind, const QString &path, const QString &reason);

struct FileBytes
{
    QByteArray bytes;
    QString error; // empty, or fileMessage() of what went wrong
};

// Reads the open file `file` to its end: the bytes it held when opened,
// and whatever arrives while it is read, for a program may be adding to it
// right now. Only a regular file is read (not a folder, a pipe or a
// device), and only up to kind.largest bytes: a larger file, or one that
// grows beyond that, is refused with a message, so that it cannot exhaust
// the memory.
FileBytes readRegularFile(const SystemFile &file, const FileKind &kind, const QString &path);

// The same, piece after piece: each piece read is handed to `take`, and
// none is kept. Gives fileMessage() of what went wrong (perhaps after some
// pieces were taken), or nothing once the file is read to its end.
QString readRegularFile(const SystemFile &file, const FileKind &kind, const QString &path,
                        const std::function<void(QByteArrayView)> &take);

// A file the program only reads, opened: never locked, and a pipe under
// its name opens at once (to be refused as no regular file) instead of
// waiting for a writer. Closed again when this goes. Where it could not be
// opened: whether it is simply not there yet (its folder is), or why not.
class FileToRead
{
public:
    explicit FileToRead(const QString &path);
    ~FileToRead() = default;
    FileToRead(const FileToRead &) = delete;
    FileToRead &operator=(const FileToRead &) = delete;
    FileToRead(FileToRead &&) = delete;
    FileToRead &operator=(FileToRead &&) = delete;

    bool isOpen() const { return m_file.isOpen(); }
    const SystemFile &file() const { return m_file; }
    // Not there, in a folder that is: nothing written yet.
    bool missing() const { return m_missing; }
    // Why it could not be opened, when it is neither open nor missing.
    const QString &reason() const { return m_reason; }

private:
    SystemFile m_file;
    bool m_missing = false;
    QString m_reason;
};

// A reading failure's errno value in words, a ring of links included.
QString describeReadError(int error);

} // namespace zorvan::files
