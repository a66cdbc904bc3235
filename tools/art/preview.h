// The contact sheet's helpers: sprite drawing as the game does it, and enlarging.
#pragma once

#include <QImage>

namespace art {

// Masked drawing: sprite xor, mask and, sprite xor; parts below or right of a sheet's edge
// take no part, as in the game.
void DrawMasked(QImage& target, int tx, int ty, const QImage& sheet, int sx, int sy, int w, int h,
                const QImage& maskSheet, int mx, int my);
void Copy(QImage& target, int tx, int ty, const QImage& sheet, int sx, int sy, int w, int h);
QImage Scaled(const QImage& image, int factor);

}  // namespace art
