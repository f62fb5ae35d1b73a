// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/journalformat.h"

namespace zorvan::files {

QStringView errorHeading(int errors)
{
    return errors == 1 ? singularHeading : pluralHeading;
}

int percentFor(int errors)
{
    // In whole numbers: rounded down, never to nearest, and free of
    // floating-point surprises.
    return (testLength - errors) * 100 / testLength;
}

QString gradeFor(int errors)
{
    // The texts are literals: a record's grade shares them, and reading a
    // journal of many records allocates none.
    if (errors == 0)
        return QStringLiteral("5");
    if (errors <= 2)
        return QStringLiteral("4");
    if (errors <= 5)
        return QStringLiteral("3");
    return QStringLiteral("2");
}

} // namespace zorvan::files
