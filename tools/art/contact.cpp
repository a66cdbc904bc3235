// vantaro-art-contact OUT.png: every sprite of the three sheets at 4x, with its name and
// rectangle; for a masked sprite also how it looks drawn masked on the board panel.
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <cstdio>

#include "art.h"
#include "preview.h"
#include "resources/images.h"
#include "resources/palette.h"
#include "resources/resource_ids.h"

namespace {

// All three sheets are loaded on the first call, whichever one is asked for, and the returned
// reference stays good until the program ends.
const QImage& SheetImage(art::Sheet s) {
    static QImage pieces = resources::Bitmap(BitmapPiecesSheet);
    static QImage masks = resources::Bitmap(BitmapMaskSheet);
    static QImage effects = resources::Bitmap(BitmapEffectsSheet);
    return s == art::Sheet::Pieces ? pieces : s == art::Sheet::Mask ? masks : effects;
}

const char* SheetName(art::Sheet s) {
    return s == art::Sheet::Pieces ? "pieces" : s == art::Sheet::Mask ? "mask" : "effects";
}

}  // namespace

// Works in two passes over the same list: the first measures the canvas, the second draws. Both
// must use the same gaps, or rows would fall outside the image. Returns 2 for wrong arguments and
// 1 when the image cannot be saved.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: vantaro-art-contact OUT.png\n");
        return 2;
    }
    // Qt needs the application object before fonts can be used to draw the labels.
    QGuiApplication app(argc, argv);
    const int zoom = 4, margin = 10, labelH = 18;
    const std::vector<art::SpriteInfo>& sprites = art::Sprites();

    // Each sprite: a label line, then its frames raw, then (masked sprites) drawn on the panel.
    int width = 0, height = margin;
    // A masked sprite takes two rows of frames: one that is 21 high needs 18 + 2 * (84 + 10) = 206
    // pixels.
    for (const art::SpriteInfo& s : sprites) {
        int framesW = s.frames * (s.w * zoom + 6);
        // At least 600 wide, because a label is often longer than the few small frames under it.
        width = std::max(width, std::max(margin + framesW + margin, 600));
        height += labelH + (s.masked ? 2 : 1) * (s.h * zoom + margin);
    }
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(0xFF2B2F36u);
    QPainter p(&sheet);
    QFont font("DejaVu Sans", 9);
    p.setFont(font);
    int y = margin;
    for (const art::SpriteInfo& s : sprites) {
        QString label = QString("%1   %2 (%3, %4) %5 x %6")
                            .arg(s.name)
                            .arg(SheetName(s.sheet))
                            .arg(s.x)
                            .arg(s.y)
                            .arg(s.w)
                            .arg(s.h);
        if (s.frames > 1)
            label += QString(", %1 frames every %2 rows").arg(s.frames).arg(s.frameStep);
        if (s.masked)
            label +=
                QString(", mask %1 (%2, %3)").arg(SheetName(s.maskSheet)).arg(s.maskX).arg(s.maskY);
        p.setPen(QColor(230, 230, 230));
        p.drawText(margin, y + 13, label);
        y += labelH;
        int x = margin;
        const QImage& src = SheetImage(s.sheet);
        for (int f = 0; f < s.frames; ++f) {
            QImage frame(s.w, s.h, QImage::Format_RGB32);
            frame.fill(0xFFFF00FFu);  // magenta: outside the sheet
            art::Copy(frame, 0, 0, src, s.x, s.y + f * s.frameStep, s.w, s.h);
            p.drawImage(x, y, art::Scaled(frame, zoom));
            x += s.w * zoom + 6;
        }
        if (s.masked) {
            x = margin;
            // Steps past the raw row; the step at the end of the loop then covers the masked row,
            // or the raw one if there is no mask.
            y += s.h * zoom + margin;
            for (int f = 0; f < s.frames; ++f) {
                QImage frame(s.w, s.h, QImage::Format_RGB32);
                frame.fill(FillPanel);
                // Sprite and mask advance by their own steps, so a maskStep of 0 would lay the
                // same mask over each frame.
                art::DrawMasked(frame, 0, 0, src, s.x, s.y + f * s.frameStep, s.w, s.h,
                                SheetImage(s.maskSheet), s.maskX, s.maskY + f * s.maskStep);
                p.drawImage(x, y, art::Scaled(frame, zoom));
                x += s.w * zoom + 6;
            }
        }
        y += s.h * zoom + margin;
    }
    // The painter must let go of the image before it is saved.
    p.end();
    // The file format follows from the suffix of the given name.
    if (!sheet.save(QString::fromLocal8Bit(argv[1]))) return 1;
    return 0;
}
