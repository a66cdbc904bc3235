// Where the machine keeps the font files the game draws its texts with: the Debian packages
// that the set-up installs and the package depends on (fonts-dejavu-core, fonts-dejavu-extra,
// fonts-liberation). The drawing registers them by path, so that the faces do not depend on
// what else the machine has.
#pragma once

namespace platform {

inline constexpr const char* const FontFiles[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationMono-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf",
};

}  // namespace platform
