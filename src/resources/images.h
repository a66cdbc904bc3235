// The program's bitmaps (sprite sheets, pictures) and icons by number, decoded with QtGui.
#pragma once

#include <QImage>

namespace resources {

// The bitmap of that number as an RGB32 image (null image when there is none).
QImage Bitmap(int id);
// The icon of that number with its transparency, ARGB32 (null image when there is none).
QImage Icon(int id);

}  // namespace resources
