// vantaro-art-scene OUT.png [ZOOM]: a sample board put together from the sprite sheets the way
// the game draws its scene: frame, panel, rails, gutters, holes, marbles in their cells, tokens,
// destination rings, the selection hoop, a marble in flight, a burst, banners, bars and dice.
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <cstdio>
#include <cstdlib>

#include "preview.h"
#include "shell/resources/resource_ids.h"
#include "shell/resources/images.h"

namespace {

// Shared by all the helpers below: main must load the three sheets and create gScene before
// calling any of them.
QImage gPieces, gMasks, gEffects, gScene;

int ColumnX(int col) {
    return 27 * col + 45;
}
int RowY(int row) {
    return 17 * row + 31;
}
// Area 1 starts at x 13 and area 2 at x 456, so callers holding a side of 0 or 1 pass side + 1.
int GutterX(int area) {
    return 443 * area - 430;
}

void Cell(int x, int row) {
    // The background begins 5 rows above the hole, hence the offset. It is opaque, so this also
    // erases whatever stood in the cell; row 0 has its own picture.
    art::Copy(gScene, x, RowY(row) - 5, gPieces, 61, row == 0 ? 112 : 126, 20, 14);
}

// Background and marble are joined in a buffer first, so the opaque copy replaces the old cell
// contents whatever they were.
void Marble(int x, int row, int side) {
    QImage cell(20, 14, QImage::Format_RGB32);
    art::Copy(cell, 0, 0, gPieces, 61, row == 0 ? 112 : 126, 20, 14);
    art::DrawMasked(cell, 0, 0, gPieces, 57, 14 * side, 20, 14, gMasks, 16, 0);
    art::Copy(gScene, x, RowY(row) - 5, cell, 0, 0, 20, 14);
}

void Token(int col, int row, int frame) {
    Cell(ColumnX(col), row);
    // The frames are stacked 11 rows apart and share one mask at 77, right below the seventh.
    art::DrawMasked(gScene, ColumnX(col) + 6, RowY(row) - 4, gEffects, 53, 11 * frame, 9, 11,
                    gEffects, 53, 77);
}

void Ring(int col, int row, int frame, int tokenFrame = -1) {
    QImage marker(24, 11, QImage::Format_RGB32);
    art::Copy(marker, 0, 0, gPieces, 41, 31 + 11 * frame, 24, 11);
    // The opaque marker will cover the token from its fourth row down, so those rows are redrawn
    // into it. Skipping 3 rows in both sprite and mask, and starting at x 8, matches Token: 8 - 2
    // = 6 across and 3 - 4 = -1 down from the cell's origin.
    if (tokenFrame >= 0)
        art::DrawMasked(marker, 8, 0, gEffects, 53, 11 * tokenFrame + 3, 11, 8, gEffects, 53, 80);
    art::Copy(gScene, ColumnX(col) - 2, RowY(row) - 1, marker, 0, 0, 24, 11);
}

void Banner(QPainter& p, int side, bool active, const char* name, int score) {
    const QRgb fills[2] = {0xCBC787, 0x1FBFA7}, pens[2] = {0x7B5F2B, 0x004343};
    int x = 6 + 277 * side;
    // The side that is not active loses its own colours for grey, in the frame and the text alike.
    QRgb pen = active ? pens[side] : 0x808080, fill = active ? fills[side] : 0xD7D7D7;
    art::Box(gScene, pen, fill, x, 227, x + 200, 247);
    bool computer = side == 1;
    art::DrawMasked(gScene, x + 3, 229, gPieces, 42, computer ? 91 : 75, 16, 16, gPieces, 42,
                    computer ? 123 : 107);
    p.setPen(QColor(pen));
    p.drawText(QRect(x + 21, 227, 143, 20), Qt::AlignVCenter | Qt::AlignLeft, name);
    p.drawText(QRect(x + 164, 228, 31, 17), Qt::AlignVCenter | Qt::AlignRight,
               QString::number(score));
}

void Bar(QPainter& p, int side, bool active, int count) {
    const QRgb fills[2] = {0xCBC787, 0x1FBFA7}, pens[2] = {0x7B5F2B, 0x004343};
    int x = 12 + 264 * side;
    art::Box(gScene, 0x808080, 0xD7D7D7, x, 12, x + 201, 23);
    // Drawn over the grey track, 10 pixels per marble plus 1 for the border: 9 marbles give 91,
    // and 20 would fill all 201.
    art::Box(gScene, pens[side], fills[side], x, 12, x + 10 * count + 1, 23);
    p.setPen(QColor(active ? pens[side] : 0x808080));
    p.drawText(QRect(x, 11, 201, 12), Qt::AlignCenter, QString::number(count));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: vantaro-art-scene OUT.png [ZOOM]\n");
        return 2;
    }
    // Qt needs the application object before fonts and text can be used.
    QGuiApplication app(argc, argv);
    gPieces = resources::Bitmap(BitmapPiecesSheet);
    gMasks = resources::Bitmap(BitmapMaskSheet);
    gEffects = resources::Bitmap(BitmapEffectsSheet);
    gScene = QImage(489, 253, QImage::Format_RGB32);

    art::Box(gScene, 0x137BB7, 0x8BDBE7, 0, 0, 489, 220);
    art::Fill(gScene, 0xC0C0C0, 0, 220, 489, 253);
    art::Box(gScene, 0x000000, 0xE3E3E3, 9, 9, 480, 212);
    art::Fill(gScene, 0xC7C7C7, 10, 195, 479, 196);
    art::Fill(gScene, 0xABABAB, 10, 196, 479, 211);
    art::Box(gScene, 0x808080, 0xD7D7D7, 12, 25, 477, 29);
    art::Box(gScene, 0x7B5F2B, 0xCBC787, 37, 31, 41, 193);
    art::Box(gScene, 0x004343, 0x1FBFA7, 448, 31, 452, 193);
    for (int side = 0; side < 2; ++side)
        for (int slot = 0; slot < 10; ++slot)
            art::DrawMasked(gScene, GutterX(side + 1), RowY(slot) - 5, gPieces, 57, 14 * side, 20,
                            14, gMasks, 16, 0);
    for (int c = 0; c < 15; ++c)
        for (int r = 0; r < 10; ++r)
            art::Copy(gScene, ColumnX(c), RowY(r), gPieces, 61, 131, 20, 9);

    // A game under way: some marbles have left the gutters, some were captured.
    for (int slot : {0, 2, 3, 7}) Cell(GutterX(1), slot);
    // Both gutters were filled completely above, so empty slots are made by painting the bare cell
    // over them.
    for (int slot : {1, 4, 5, 8, 9}) Cell(GutterX(2), slot);
    Marble(GutterX(1), 0, 0);
    const int gold[][2] = {{2, 0}, {4, 3}, {6, 7}, {9, 2}, {3, 8}};
    const int teal[][2] = {{12, 1}, {10, 5}, {7, 4}, {13, 8}, {5, 5}, {11, 9}};
    for (auto& g : gold) Marble(ColumnX(g[0]), g[1], 0);
    for (auto& t : teal) Marble(ColumnX(t[0]), t[1], 1);
    Token(8, 6, 0);
    Token(2, 4, 3);
    Token(12, 6, 6);

    // Gold has selected the marble at (4, 3): hoop frame 0 and rings on the destinations.
    QImage hoop(22, 17, QImage::Format_RGB32);
    // The hoop is laid over a copy of the scene as it stands, so the marble beneath must already
    // be drawn.
    art::Copy(hoop, 0, 0, gScene, ColumnX(4) - 1, RowY(3) - 7, 22, 17);
    art::DrawMasked(hoop, 0, 0, gPieces, 65, 28, 22, 17, gMasks, 0, 16);
    art::Copy(gScene, ColumnX(4) - 1, RowY(3) - 7, hoop, 0, 0, 22, 17);
    Ring(4, 6, 0);
    Ring(8, 3, 0);
    // Token frame 3 repeats the one drawn at (2, 4), so the redrawn lower part joins the upper
    // part still visible above the marker.
    Ring(2, 4, 0, 3);
    Ring(4, 0, 2);

    // A teal marble in flight from (13, 8) towards (10, 8), at step 6 of 14.
    {
        double fromX = ColumnX(13) + 3, toX = ColumnX(10) + 3, fromY = RowY(8) - 5;
        int i = 6;
        int x = static_cast<int>(i * (toX - fromX) / 15 + fromX);
        // The offset is zero at steps 0 and 15 and reaches -56 at steps 7 and 8, which makes the
        // arc. Step 6 gives 36 - 90 = -54, so the marble is drawn at (366, 108).
        int y = static_cast<int>((i * i - 15 * i) + fromY);
        art::DrawMasked(gScene, x, y, gPieces, 41, 15, 16, 16, gMasks, 0, 0);
    }
    // A shot on its way to (7, 4), and a burst at (9, 7).
    art::DrawMasked(gScene, ColumnX(6) + 7, RowY(2) - 7, gPieces, 59, 91, 5, 5, gMasks, 22, 14);
    Cell(ColumnX(9), 7);
    // Frame 3 of the burst; each mask lies 26 pixels, one frame width, to the right of its
    // picture.
    art::DrawMasked(gScene, ColumnX(9) - 4, RowY(7) - 7, gEffects, 1, 19 * 3, 26, 19, gEffects, 27,
                    19 * 3);

    QPainter p(&gScene);
    QFont name("Liberation Sans", 7, QFont::Bold);
    // The pixel size replaces the point size given above, so the text does not grow with the
    // screen's resolution.
    name.setPixelSize(10);
    p.setFont(name);
    Banner(p, 0, true, "Alexandra", 350);
    Banner(p, 1, false, "Computer", 200);
    QFont count("Liberation Mono", 7, QFont::Bold);
    count.setPixelSize(14);
    p.setFont(count);
    Bar(p, 0, true, 9);
    Bar(p, 1, false, 8);
    // Painting has to finish before the image is changed directly and saved.
    p.end();
    art::Copy(gScene, 222, 226, gPieces, 0, 20 * 4, 21, 21);  // a five
    art::Copy(gScene, 246, 226, gPieces, 0, 120, 21, 21);     // a used die

    int zoom = argc > 2 ? std::atoi(argv[2]) : 3;
    // atoi yields 0 for text that is no number, so such a zoom, like a negative one, becomes 1. A
    // failed save ends with status 1, apart from the 2 for wrong usage.
    if (!art::Scaled(gScene, zoom < 1 ? 1 : zoom).save(QString::fromLocal8Bit(argv[1]))) return 1;
    return 0;
}
