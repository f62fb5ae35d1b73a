// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes, as the class list: reading never fails, no entry holds a line
// end or is longer than a name may be, a list without line ends is exactly
// one entry, the list decoded by its encoding rule (cut to a name's
// length), and a list of nothing but a byte-order mark is empty.

#include "files/pupillist.h"

#include <cstdint>
#include <cstdlib>

namespace {

qsizetype characters(const QString &text)
{
    return text.toUcs4().size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace zorvan::files;
    const QByteArrayView bytes(data, qsizetype(size));
    const QStringList names = splitPupilList(bytes);
    for (const QString &name : names) {
        if (name.contains(u'\r') || name.contains(u'\n'))
            std::abort();
        if (characters(name) > longestPupilName)
            std::abort();
    }
    if (size == 0 && !names.isEmpty())
        std::abort();
    const bool onlyMark = bytes == QByteArrayView("\xEF\xBB\xBF") || bytes == QByteArrayView("\xFF\xFE")
        || bytes == QByteArrayView("\xFE\xFF");
    if (onlyMark && !names.isEmpty())
        std::abort();
    if (size > 0 && !onlyMark && !bytes.contains('\r') && !bytes.contains('\n')) {
        if (names.size() != 1 || names.first() != shortenedName(decodePupilList(bytes)))
            std::abort();
    }
    return 0;
}
