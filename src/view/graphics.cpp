// Drawing objects, surfaces and the small drawing layer everything else is built on.
//
// The block operations are plain loops on RGB32 pixels rather than QPainter composition:
// exclusive-or and and must be exact on the colour bits, a source rectangle that runs past its
// sheet must leave the target alone there, and an empty rectangle must draw nothing. The
// rectangles are small, so the loops are also the fast way.
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cstring>

#include "platform/platform.h"
#include "shell/resources/resource_ids.h"
#include "shell/resources/resources.h"
#include "view/view.h"

QFont* NameFont = nullptr;
QFont* CountFont = nullptr;

QImage FrameBuffer;
QImage PiecesSheet;
QImage MaskSheet;
QImage EffectsSheet;
QImage CursorFrames;
QImage MarkerStrip;
QImage TokenWork;

namespace {

int gLive = 0;

// Every font file we draw with comes from the Debian packages the set-up installs; they are
// registered by path so that the faces do not depend on what else the machine has.
const char* const kFontFiles[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationMono-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf",
};

QFont* MakeFont(const QStringList& families, int pixelHeight, QFont::StyleHint hint) {
    QFont* font = new QFont();
    font->setFamilies(families);
    font->setStyleHint(hint, QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias |
                                                  QFont::PreferMatch));
    font->setHintingPreference(QFont::PreferFullHinting);
    font->setPixelSize(pixelHeight);
    font->setBold(true);
    font->setItalic(false);
    font->setUnderline(false);
    font->setStrikeOut(false);
    font->setKerning(false);
    return font;
}

QImage MakeSurface(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(0xFF000000u);  // black: what a fresh memory bitmap holds
    return image;
}

QImage AsSheet(const QImage& picture) {
    if (picture.isNull()) return QImage();
    if (picture.format() == QImage::Format_RGB32) return picture;
    return picture.convertToFormat(QImage::Format_RGB32);
}

enum class BlockOp { Copy, Xor, And };

// One block transfer; the overlap of the rectangle with both images takes part, nothing else.
int Transfer(QImage& target, int x, int y, int w, int h, const QImage& source, int sx, int sy,
             BlockOp op) {
    if (!gLive || w <= 0 || h <= 0 || target.isNull() || source.isNull()) return 0;
    // Clip against the source and the target at once, in terms of the offset (i, j) into the
    // rectangle.
    const int i0 = std::max({0, -sx, -x});
    const int j0 = std::max({0, -sy, -y});
    const int i1 = std::min({w, source.width() - sx, target.width() - x});
    const int j1 = std::min({h, source.height() - sy, target.height() - y});
    if (i1 <= i0 || j1 <= j0) return 1;
    const int n = i1 - i0;
    // Reading and writing the same image: take the source rows from a copy first.
    const QImage* from = &source;
    QImage detached;
    if (&source == &target) {
        detached = source.copy();
        from = &detached;
    }
    for (int j = j0; j < j1; ++j) {
        const QRgb* s = reinterpret_cast<const QRgb*>(from->constScanLine(sy + j)) + sx + i0;
        QRgb* d = reinterpret_cast<QRgb*>(target.scanLine(y + j)) + x + i0;
        switch (op) {
            case BlockOp::Copy:
                std::memcpy(d, s, sizeof(QRgb) * static_cast<size_t>(n));
                break;
            case BlockOp::Xor:
                for (int i = 0; i < n; ++i) d[i] = ((d[i] ^ s[i]) & 0x00FFFFFFu) | 0xFF000000u;
                break;
            case BlockOp::And:
                for (int i = 0; i < n; ++i) d[i] = (d[i] & s[i]) | 0xFF000000u;
                break;
        }
    }
    return 1;
}

}  // namespace

int CreateDrawingObjects() {
    if (NameFont && CountFont) return 1;
    for (const char* file : kFontFiles) QFontDatabase::addApplicationFont(QString::fromUtf8(file));
    // The condensed bold cut keeps a 14-letter name inside its banner at 10 pixels and still
    // reads as bold without antialiasing (the wide cut is the fallback). The bar numbers want
    // a fixed-pitch bold.
    NameFont = MakeFont({"DejaVu Sans", "Liberation Sans"}, 10, QFont::SansSerif);
    NameFont->setStretch(QFont::SemiCondensed);
    CountFont = MakeFont({"Liberation Mono", "DejaVu Sans Mono"}, 14, QFont::TypeWriter);
    CountFont->setFixedPitch(true);
    return 1;
}

int CreateGraphics() {
    CreateDrawingObjects();
    FrameBuffer = MakeSurface(FrameBufferWidth, FrameBufferHeight);
    PiecesSheet = AsSheet(resources::Bitmap(BitmapPiecesSheet));
    MaskSheet = AsSheet(resources::Bitmap(BitmapMaskSheet));
    EffectsSheet = AsSheet(resources::Bitmap(BitmapEffectsSheet));
    CursorFrames = MakeSurface(22, 102);
    MarkerStrip = MakeSurface(48, 55);
    TokenWork = MakeSurface(9, 11);
    gLive = 1;
    return 1;
}

int ReleaseGraphics() {
    gLive = 0;
    delete NameFont;
    delete CountFont;
    NameFont = nullptr;
    CountFont = nullptr;
    FrameBuffer = QImage();
    PiecesSheet = QImage();
    MaskSheet = QImage();
    EffectsSheet = QImage();
    CursorFrames = QImage();
    MarkerStrip = QImage();
    TokenWork = QImage();
    return 1;
}

int GraphicsLive() {
    return gLive;
}

int ReplaceSheet(int bitmap, const QImage& picture) {
    if (!gLive) return 0;
    switch (bitmap) {
        case BitmapPiecesSheet:
            PiecesSheet = AsSheet(picture);
            return 1;
        case BitmapMaskSheet:
            MaskSheet = AsSheet(picture);
            return 1;
        case BitmapEffectsSheet:
            EffectsSheet = AsSheet(picture);
            return 1;
        default:
            return 0;
    }
}

int CopyBlock(QImage& target, int x, int y, int w, int h, const QImage& source, int sx, int sy) {
    return Transfer(target, x, y, w, h, source, sx, sy, BlockOp::Copy);
}

int XorBlock(QImage& target, int x, int y, int w, int h, const QImage& source, int sx, int sy) {
    return Transfer(target, x, y, w, h, source, sx, sy, BlockOp::Xor);
}

int AndBlock(QImage& target, int x, int y, int w, int h, const QImage& source, int sx, int sy) {
    return Transfer(target, x, y, w, h, source, sx, sy, BlockOp::And);
}

int DrawMasked(QImage& target, int x, int y, int w, int h, const QImage& sprite, int sx, int sy,
               const QImage& mask, int mx, int my) {
    if (!gLive) return 0;
    XorBlock(target, x, y, w, h, sprite, sx, sy);
    AndBlock(target, x, y, w, h, mask, mx, my);
    XorBlock(target, x, y, w, h, sprite, sx, sy);
    return 1;
}

int FillBlock(QImage& target, int l, int t, int r, int b, QRgb fill) {
    if (!gLive || target.isNull()) return 0;
    l = std::max(l, 0);
    t = std::max(t, 0);
    r = std::min(r, target.width());
    b = std::min(b, target.height());
    if (r <= l || b <= t) return 1;
    const QRgb colour = fill | 0xFF000000u;
    for (int y = t; y < b; ++y) {
        QRgb* d = reinterpret_cast<QRgb*>(target.scanLine(y));
        std::fill(d + l, d + r, colour);
    }
    return 1;
}

int DrawBox(QImage& surface, QRgb outline, QRgb fill, int l, int t, int r, int b) {
    if (!gLive) return 0;
    if (r <= l || b <= t) return 1;
    FillBlock(surface, l, t, r, b, outline);
    FillBlock(surface, l + 1, t + 1, r - 1, b - 1, fill);
    return 1;
}

int DrawTextIn(QImage& target, const char* text, const QFont& font, QRgb colour, int l, int t,
               int r, int b, int align) {
    if (!gLive || target.isNull() || !text) return 0;
    if (r <= l || b <= t) return 1;
    QPainter painter(&target);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(colour));
    const QRect box(l, t, r - l, b - t);
    painter.setClipRect(box);
    int flags = Qt::TextSingleLine | Qt::AlignVCenter;
    if (align == AlignTextRight)
        flags |= Qt::AlignRight;
    else if (align == AlignTextCentre)
        flags |= Qt::AlignHCenter;
    else
        flags |= Qt::AlignLeft;
    painter.drawText(box, flags, QString::fromLatin1(text));
    return 1;
}

int ShowOnWindow(int x, int y, int w, int h) {
    if (!gLive) return 0;
    const int l = std::max(x, 0);
    const int t = std::max(y, 0);
    const int r = std::min(x + w, platform::WindowWidth);
    const int b = std::min(y + h, platform::WindowHeight);
    if (r <= l || b <= t) return 1;
    platform::Present(l, t, r - l, b - t);
    return 1;
}
