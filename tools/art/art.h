// The game's pictures, drawn in code: the three sprite sheets, the icons, the marble pictures,
// the title picture and the desktop icon. Every function is deterministic.
#pragma once

#include <QImage>
#include <QString>
#include <string>
#include <vector>

namespace art {

enum class Sheet { Pieces, Mask, Effects };

// One sprite of the sheets, as the drawing code uses it. A strip of frames lies at
// (x, y + k * frameStep) for k below frames; its mask at (maskX, maskY + k * maskStep).
struct SpriteInfo {
    const char* name;
    Sheet sheet;
    int x, y, w, h;
    int frames, frameStep;
    bool masked;
    Sheet maskSheet;
    int maskX, maskY, maskStep;
};
const std::vector<SpriteInfo>& Sprites();

QImage DrawPiecesSheet();   // 87 x 141, Indexed8
QImage DrawMaskSheet();     // 37 x 100, Mono (black 0, white 1)
QImage DrawEffectsSheet();  // 78 x 141, Indexed8

QImage DrawIcon(int id);    // ARGB32: the icons of resource_ids.h
QImage DrawBitmap(int id);  // the bitmaps of resource_ids.h (the three sheets and the pictures)
QImage DrawDesktopIcon(int size);

// Where each picture goes, relative to the project's root.
struct Output {
    std::string path;
    QImage image;
};
std::vector<Output> AllOutputs();

// Places where two sprites of one sheet overlap yet want different pixels. The sheets are
// built so that this stays empty; the generator refuses to write when it is not.
const std::vector<std::string>& Conflicts();

// Where the pips of a die face sit: for face v, entry 0 is the number of pips and the rest are
// cells of a 3 x 3 grid, numbered row by row from the top left.
inline constexpr int PipLayout[7][7] = {{0},
                                        {1, 4},
                                        {2, 0, 8},
                                        {3, 0, 4, 8},
                                        {4, 0, 2, 6, 8},
                                        {5, 0, 2, 4, 6, 8},
                                        {6, 0, 2, 3, 5, 6, 8}};

}  // namespace art
