// Shared helpers of the two looking tools: sprite drawing as the game does it.
#pragma once

#include <QImage>

namespace art {

// Masked drawing: sprite xor, mask and, sprite xor; parts below or right of a sheet's edge
// take no part, as in the game.
void DrawMasked(QImage& target, int tx, int ty, const QImage& sheet, int sx, int sy, int w, int h,
                const QImage& maskSheet, int mx, int my);
void Copy(QImage& target, int tx, int ty, const QImage& sheet, int sx, int sy, int w, int h);
// A box: one-pixel outline, fill inside; r and b exclusive.
void Box(QImage& target, QRgb outline, QRgb fill, int l, int t, int r, int b);
void Fill(QImage& target, QRgb fill, int l, int t, int r, int b);
QImage Scaled(const QImage& image, int factor);

}  // namespace art
