// The program's own resources, served by number: bitmaps (sprite sheets, pictures), icons,
// and WAVE sounds. The bytes are embedded in the executable at build time.
#pragma once

#include <QImage>
#include <cstddef>

namespace resources {

struct Blob {
    const unsigned char* data = nullptr;
    std::size_t size = 0;
};

// The bitmap of that number as an RGB32 image (null image when there is none).
QImage Bitmap(int id);
// The icon of that number with its transparency, ARGB32 (null image when there is none).
QImage Icon(int id);
// The WAVE file image of that number ({nullptr, 0} when there is none).
Blob Wave(int id);

}  // namespace resources
