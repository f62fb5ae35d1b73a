// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes, as the class list: reading never fails, no entry holds a line
// end, and a list without line ends is exactly one entry, decoded by the
// list's encoding rule.

#include "files/pupillist.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    const QStringList names = zorvan::files::splitPupilList(bytes);
    for (const QString &name : names) {
        if (name.contains(u'\r') || name.contains(u'\n'))
            std::abort();
    }
    if (size == 0 && !names.isEmpty())
        std::abort();
    if (size > 0 && !bytes.contains('\r') && !bytes.contains('\n')) {
        if (names.size() != 1 || names.first() != zorvan::files::decodePupilList(bytes))
            std::abort();
    }
    return 0;
}
