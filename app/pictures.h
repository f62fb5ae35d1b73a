#pragma once

#include <QIcon>
#include <QPixmap>

namespace zorvan {

// The window icon all four windows share: a small grey handheld device.
QIcon windowIconPicture();
// The boy writing numerals, 140 x 181.
QPixmap boyPicture();
// "Учимся считать!", 250 x 184.
QPixmap titlePicture();

} // namespace zorvan
