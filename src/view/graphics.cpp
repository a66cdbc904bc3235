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
#include <cstdint>
#include <cstring>

#include "platform/fonts.h"
#include "platform/screen.h"
#include "resources/images.h"
#include "resources/resource_ids.h"
#include "view/record.h"
#include "view/sprites.h"
#include "view/view.h"

void ForgetTextStamps();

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
    const int64_t before = platform::smooth::KeyOf(target);
    // Clip against the source and the target at once, in terms of the offset (i, j) into the
    // rectangle.
    const int i0 = std::max({0, -sx, -x});
    const int j0 = std::max({0, -sy, -y});
    const int i1 = std::min({w, source.width() - sx, target.width() - x});
    const int j1 = std::min({h, source.height() - sy, target.height() - y});
    if (i1 <= i0 || j1 <= j0) return 1;
    const int n = i1 - i0;
    // Reading and writing the same image: take the source rectangle from a copy first.
    const QImage* from = &source;
    QImage detached;
    int fx = sx;
    int fy = sy;
    if (&source == &target) {
        detached = source.copy(sx + i0, sy + j0, n, j1 - j0);
        from = &detached;
        fx = -i0;
        fy = -j0;
    }
    // Rows are reached through the first row and the stride: scanLine() checks for sharing
    // on every call.
    const uchar* fromBits = from->constBits();
    const qsizetype fromStride = from->bytesPerLine();
    uchar* toBits = target.bits();
    const qsizetype toStride = target.bytesPerLine();
    for (int j = j0; j < j1; ++j) {
        const QRgb* s = reinterpret_cast<const QRgb*>(fromBits + (fy + j) * fromStride) + fx + i0;
        QRgb* d = reinterpret_cast<QRgb*>(toBits + (y + j) * toStride) + x + i0;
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
    // Exclusive or and and only make sense as parts of a masked draw, which records itself.
    if (op == BlockOp::Copy && record::On()) {
        record::Block(before, target, QPoint(x, y), source, QRect(sx, sy, w, h),
                      QRect(x + i0, y + j0, n, j1 - j0), false);
    }
    return 1;
}

}  // namespace

QImage MakeSurface(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(0xFF000000u);  // black: what a fresh memory bitmap holds
    platform::smooth::Fresh(image);
    return image;
}

int CreateDrawingObjects() {
    if (NameFont && CountFont) return 1;
    for (const char* file : platform::FontFiles) QFontDatabase::addApplicationFont(QString::fromUtf8(file));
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
    // No drawing reaches the bottom row; in the strip's colour it reads as part of the strip
    // instead of a line along the window's bottom.
    const int64_t fresh = platform::smooth::KeyOf(FrameBuffer);
    for (int x = 0; x < FrameBufferWidth; ++x) FrameBuffer.setPixel(x, SceneHeight, FillStrip);
    platform::smooth::Fill(fresh, FrameBuffer, QRect(0, SceneHeight, FrameBufferWidth, 1),
                           platform::smooth::Tone::Strip, FillStrip);
    PiecesSheet = AsSheet(resources::Bitmap(BitmapPiecesSheet));
    MaskSheet = AsSheet(resources::Bitmap(BitmapMaskSheet));
    EffectsSheet = AsSheet(resources::Bitmap(BitmapEffectsSheet));
    CursorFrames = MakeSurface(CursorWidth, CursorHeight * CursorFrameCount);
    MarkerStrip = MakeSurface(2 * MarkerWidth, MarkerRestingRow + MarkerHeight);
    TokenWork = MakeSurface(TokenWidth, TokenHeight);
    gLive = 1;
    return 1;
}

int ReleaseGraphics() {
    gLive = 0;
    ForgetTextStamps();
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
    const int64_t before = platform::smooth::KeyOf(target);
    {
        record::Quiet parts;
        XorBlock(target, x, y, w, h, sprite, sx, sy);
        AndBlock(target, x, y, w, h, mask, mx, my);
        XorBlock(target, x, y, w, h, sprite, sx, sy);
    }
    if (record::On()) {
        // Shown where the sprite, its mask and the target all reach.
        const QRect shown = QRect(x, y, w, h) & target.rect() &
                            sprite.rect().translated(x - sx, y - sy) &
                            mask.rect().translated(x - mx, y - my);
        if (!shown.isEmpty())
            record::Block(before, target, QPoint(x, y), sprite, QRect(sx, sy, w, h), shown, true);
    }
    return 1;
}

int FillBlock(QImage& target, int l, int t, int r, int b, QRgb fill) {
    if (!gLive || target.isNull()) return 0;
    const int64_t before = platform::smooth::KeyOf(target);
    l = std::max(l, 0);
    t = std::max(t, 0);
    r = std::min(r, target.width());
    b = std::min(b, target.height());
    if (r <= l || b <= t) return 1;
    const QRgb colour = fill | 0xFF000000u;
    uchar* bits = target.bits();
    const qsizetype stride = target.bytesPerLine();
    for (int y = t; y < b; ++y) {
        QRgb* d = reinterpret_cast<QRgb*>(bits + y * stride);
        std::fill(d + l, d + r, colour);
    }
    if (record::On())
        platform::smooth::Fill(before, target, QRect(l, t, r - l, b - t), record::ToneOf(fill), fill);
    return 1;
}

int DrawBox(QImage& surface, QRgb outline, QRgb fill, int l, int t, int r, int b) {
    if (!gLive) return 0;
    if (r <= l || b <= t) return 1;
    const int64_t before = platform::smooth::KeyOf(surface);
    {
        record::Quiet parts;
        FillBlock(surface, l, t, r, b, outline);
        FillBlock(surface, l + 1, t + 1, r - 1, b - 1, fill);
    }
    if (record::On()) {
        platform::smooth::Box(before, surface, QRect(l, t, r - l, b - t), record::ToneOf(outline),
                              outline, record::ToneOf(fill), fill);
    }
    return 1;
}

namespace {

// Text is drawn without antialiasing, so a text is a fixed set of pixels relative to its
// rectangle. The banner sweep draws the same name and score 21 times a call; laying each
// text out once and stamping its pixels afterwards keeps the sweep cheap.
constexpr int StampWidth = 256;
constexpr int StampHeight = 32;
constexpr int StampTextBytes = 32;
constexpr int StampSlots = 16;

struct TextStamp {
    bool used = false;
    const QFont* font = nullptr;
    int width = 0;
    int height = 0;
    int align = 0;
    char text[StampTextBytes] = {};
    uint8_t covered[StampHeight][StampWidth] = {};
};

TextStamp gStamps[StampSlots];
int gNextStamp = 0;

}  // namespace

// The stamps belong to the fonts they were laid out with; the fonts go with the graphics.
void ForgetTextStamps() {
    for (TextStamp& stamp : gStamps) stamp.used = false;
    gNextStamp = 0;
}

namespace {

void LayOutText(QImage& target, const char* text, const QFont& font, QRgb colour, const QRect& box,
                int align) {
    QPainter painter(&target);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(colour));
    painter.setClipRect(box);
    int flags = Qt::TextSingleLine | Qt::AlignVCenter;
    if (align == AlignTextRight)
        flags |= Qt::AlignRight;
    else if (align == AlignTextCentre)
        flags |= Qt::AlignHCenter;
    else
        flags |= Qt::AlignLeft;
    // Names are kept as UTF-8.
    painter.drawText(box, flags, QString::fromUtf8(text));
}

const TextStamp& StampFor(const char* text, const QFont& font, int w, int h, int align) {
    for (const TextStamp& stamp : gStamps) {
        if (stamp.used && stamp.font == &font && stamp.width == w && stamp.height == h &&
            stamp.align == align && std::strcmp(stamp.text, text) == 0)
            return stamp;
    }
    TextStamp& stamp = gStamps[gNextStamp];
    gNextStamp = (gNextStamp + 1) % StampSlots;
    stamp.used = true;
    stamp.font = &font;
    stamp.width = w;
    stamp.height = h;
    stamp.align = align;
    std::strncpy(stamp.text, text, StampTextBytes - 1);
    stamp.text[StampTextBytes - 1] = 0;
    QImage scratch(w, h, QImage::Format_RGB32);
    scratch.fill(0);
    LayOutText(scratch, text, font, 0xFFFFFFFFu, QRect(0, 0, w, h), align);
    for (int y = 0; y < h; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        for (int x = 0; x < w; ++x) stamp.covered[y][x] = (row[x] & 0xFFFFFFu) != 0;
    }
    return stamp;
}

}  // namespace

namespace {

void StampText(QImage& target, const char* text, const QFont& font, QRgb colour, int l, int t,
               int w, int h, int align) {
    if (w > StampWidth || h > StampHeight || std::strlen(text) >= StampTextBytes) {
        LayOutText(target, text, font, colour, QRect(l, t, w, h), align);
        return;
    }
    const TextStamp& stamp = StampFor(text, font, w, h, align);
    const QRgb pixel = 0xFF000000u | colour;
    const int x0 = std::max(0, -l);
    const int x1 = std::min(w, target.width() - l);
    const int y0 = std::max(0, -t);
    const int y1 = std::min(h, target.height() - t);
    uchar* bits = target.bits();
    const qsizetype stride = target.bytesPerLine();
    for (int y = y0; y < y1; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(bits + (t + y) * stride) + l;
        const uint8_t* covered = stamp.covered[y];
        for (int x = x0; x < x1; ++x) {
            if (covered[x]) row[x] = pixel;
        }
    }
}

}  // namespace

int DrawTextIn(QImage& target, const char* text, const QFont& font, QRgb colour, int l, int t,
               int r, int b, int align) {
    if (!gLive || target.isNull() || !text) return 0;
    if (r <= l || b <= t) return 1;
    const int64_t before = platform::smooth::KeyOf(target);
    StampText(target, text, font, colour, l, t, r - l, b - t, align);
    if (record::On()) {
        using platform::smooth::TextAlign;
        const TextAlign place = align == AlignTextRight    ? TextAlign::Right
                                : align == AlignTextCentre ? TextAlign::Centre
                                                           : TextAlign::Left;
        const auto face = &font == CountFont ? platform::smooth::TextFont::Count
                                             : platform::smooth::TextFont::Name;
        const QRect box(l, t, r - l, b - t);
        platform::smooth::Text(before, target, text, face, place, record::ToneOf(colour), colour,
                               box, box);
    }
    return 1;
}

int ToWindow(int x, int y, int w, int h, const QImage& source, int sx, int sy) {
    CopyBlock(platform::WindowPicture(), x, y, w, h, source, sx, sy);
    return ShowOnWindow(x, y, w, h);
}

int ToBoth(int x, int y, int w, int h, const QImage& source, int sx, int sy) {
    CopyBlock(FrameBuffer, x, y, w, h, source, sx, sy);
    return ToWindow(x, y, w, h, source, sx, sy);
}

int ChangeOnWindow(int x, int y, int w, int h, const QImage& source, int sx, int sy) {
    const QImage& window = platform::WindowPicture();
    const bool inside = x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= window.width() &&
                        y + h <= window.height() && sx >= 0 && sy >= 0 &&
                        sx + w <= source.width() && sy + h <= source.height();
    if (gLive && inside && source.format() == window.format()) {
        const int pixel = window.depth() / 8;
        bool same = true;
        for (int row = 0; row < h && same; ++row)
            same = std::memcmp(window.constScanLine(y + row) + x * pixel,
                               source.constScanLine(sy + row) + sx * pixel,
                               std::size_t(w) * pixel) == 0;
        if (same) return 1;
    }
    return ToWindow(x, y, w, h, source, sx, sy);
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
