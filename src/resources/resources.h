// The program's own resources, served by number: the WAVE sounds here, the bitmaps and icons in
// images.h. The bytes are embedded in the executable at build time.
#pragma once

#include <cstddef>

namespace resources {

struct Blob {
    const unsigned char* data = nullptr;
    std::size_t size = 0;
};

// The WAVE file image of that number ({nullptr, 0} when there is none).
Blob Wave(int id);
// The embedded PNG file of that bitmap or icon number ({nullptr, 0} when there is none).
Blob BitmapFile(int id);
Blob IconFile(int id);
// What the picture of that bitmap or icon number shows, in words, for whoever cannot see it
// ("Gold marble", "Die showing 4") in the player's language; null for a picture that shows nothing to read (the sprite
// sheets) and for an unknown number.
const char* ImageName(int id);

}  // namespace resources
