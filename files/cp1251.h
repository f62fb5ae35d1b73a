// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace zorvan::files {

// The Cyrillic Windows code page. Decoding maps every byte to a character
// (0x98, which the code page leaves undefined, becomes U+FFFD); encoding
// writes "?" for each character the code page cannot hold.
QString fromWindows1251(QByteArrayView bytes);
QByteArray toWindows1251(QStringView text);

// Whether every character of `text` has a byte in the code page, so that
// toWindows1251() writes it as itself and not as "?".
bool fitsWindows1251(QStringView text);

} // namespace zorvan::files
