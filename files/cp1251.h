#pragma once

#include <QByteArray>
#include <QString>

namespace zorvan::files {

// The Cyrillic Windows code page. Decoding maps every byte to a character
// (0x98, which the code page leaves undefined, becomes U+FFFD); encoding
// writes "?" for each character the code page cannot hold.
QString fromWindows1251(QByteArrayView bytes);
QByteArray toWindows1251(QStringView text);

// Whether every character of `text` has a byte of its own in the code page.
bool fitsWindows1251(QStringView text);

} // namespace zorvan::files
