/*
 * Moves rectangles of sprite pixels between QImages one pixel at a time, dropping whatever falls
 * outside the target. Source offsets must not be negative, since only the right and bottom edges
 * of a sheet are tested.
 */
#include "preview.h"

namespace art {

void DrawMasked(QImage& target, int tx, int ty, const QImage& sheet, int sx, int sy, int w, int h,
                const QImage& maskSheet, int mx, int my) {
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) {
            int x = tx + c, y = ty + r;
            if (x < 0 || y < 0 || x >= target.width() || y >= target.height()) continue;
            bool hasSprite = sx + c < sheet.width() && sy + r < sheet.height();
            bool hasMask = mx + c < maskSheet.width() && my + r < maskSheet.height();
            QRgb s = hasSprite ? sheet.pixel(sx + c, sy + r) & 0xFFFFFF : 0;
            QRgb m = hasMask ? maskSheet.pixel(mx + c, my + r) & 0xFFFFFF : 0xFFFFFF;
            QRgb t = target.pixel(x, y) & 0xFFFFFF;
            // Where the mask is white, the two xors with s cancel and t survives; where it is
            // black, s replaces t. A missing mask pixel counts as white and so keeps the target,
            // while a missing sprite pixel draws black under a black mask.
            target.setPixel(x, y, 0xFF000000u | (((t ^ s) & m) ^ s));
        }
}

void Copy(QImage& target, int tx, int ty, const QImage& sheet, int sx, int sy, int w, int h) {
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) {
            int x = tx + c, y = ty + r;
            if (x < 0 || y < 0 || x >= target.width() || y >= target.height()) continue;
            if (sx + c >= sheet.width() || sy + r >= sheet.height()) continue;
            target.setPixel(x, y, sheet.pixel(sx + c, sy + r));
        }
}

QImage Scaled(const QImage& image, int factor) {
    return image.scaled(image.width() * factor, image.height() * factor, Qt::IgnoreAspectRatio,
                        Qt::FastTransformation);
}

}  // namespace art
