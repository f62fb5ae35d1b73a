// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "files/folder.h"
#include "files/systemfile.h"

#include <QString>

namespace zorvan::files {

// A file of the program's folder, opened or created by openInFolder().
// Owns it.
class FolderFile
{
public:
    bool isOpen() const { return m_file.isOpen(); }
    const SystemFile &file() const { return m_file; }
#ifndef _WIN32
    // The descriptor, for code that calls Linux itself.
    int descriptor() const
    {
        return int(m_file.handle());
    }
#endif
    // Whether this call made the file: it did not exist before.
    bool wasCreated() const
    {
        return m_created;
    }
    // When not open: whether it was the creating that failed (the name was
    // free), the errno value, and the reason.
    bool failedToCreate() const
    {
        return m_failedToCreate;
    }
    int error() const
    {
        return m_error;
    }
    const QString &reason() const
    {
        return m_reason;
    }

    // Removes the file again when this call created it and it is still
    // empty and still under its name, so that a failed first write leaves
    // the folder as it was. Closes it.
    void removeIfCreatedAndEmpty(const QString &path);
    void close()
    {
        m_file.close();
    }

private:
    friend FolderFile openInFolder(const Folder &folder, const QString &fileName, int access);

    SystemFile m_file;
    bool m_created = false;
    bool m_failedToCreate = false;
    int m_error = 0;
    QString m_reason;
};

// Opens `fileName` in `folder` with `access` (O_RDONLY, O_RDWR, O_WRONLY and
// O_APPEND of <fcntl.h>), and creates it empty first when nothing has that
// name. A symbolic link under the name is followed to a file that exists,
// but nothing is ever created at its target: a file is created only inside
// the folder. Only a link made by the program's user or by the folder's
// owner is followed, as Linux does in a sticky folder. Pipes and devices are
// opened without waiting (O_NONBLOCK), so that one without a partner cannot
// hang the window; the caller checks that what it opened is a regular file.
// On Windows, other programs may read, write, rename and delete the file
// while it is open, as on Linux: the teacher's program reads a journal that
// a pupil's holds open.
FolderFile openInFolder(const Folder &folder, const QString &fileName, int access);

// Makes `folder` when it is missing, with the permissions of the folder it
// lies in, so that every user who may write there may write in it too. Its
// parent is never made. Empty when the folder is there; otherwise why not,
// naming it.
QString makeFolder(const Folder &folder);

} // namespace zorvan::files
