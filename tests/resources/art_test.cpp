// The sprite sheets as the game loads them: sizes, colours, masks, blank frames, the holes
// that must line up and the sprites that share pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <set>

#include "resources/images.h"
#include "resources/resource_ids.h"
#include "resources/sheet_layout.h"

namespace {

constexpr QRgb kBlack = 0x000000, kWhite = 0xFFFFFF, kPanel = 0xE3E3E3, kIdle = 0xD7D7D7,
               kRailGrey = 0x808080, kStrip = 0xC0C0C0;

QRgb Px(const QImage& image, int x, int y) {
    return image.pixel(x, y) & 0xFFFFFF;
}

struct Rect {
    int x, y, w, h;
};

class Sheets : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        pieces = new QImage(resources::Bitmap(BitmapPiecesSheet));
        masks = new QImage(resources::Bitmap(BitmapMaskSheet));
        effects = new QImage(resources::Bitmap(BitmapEffectsSheet));
    }
    static void TearDownTestSuite() {
        delete pieces;
        delete masks;
        delete effects;
    }
    static QImage* pieces;
    static QImage* masks;
    static QImage* effects;
};
QImage* Sheets::pieces = nullptr;
QImage* Sheets::masks = nullptr;
QImage* Sheets::effects = nullptr;

// Masked drawing as the game does it: sprite xor, mask and, sprite xor. Whatever lies below
// the last row (or beyond the last column) of a sheet takes no part.
void DrawMasked(QImage& target, int tx, int ty, const QImage& sheet, Rect sprite,
                const QImage& maskSheet, int mx, int my) {
    for (int r = 0; r < sprite.h; ++r)
        for (int c = 0; c < sprite.w; ++c) {
            int x = tx + c, y = ty + r;
            if (x < 0 || y < 0 || x >= target.width() || y >= target.height()) continue;
            bool hasSprite = sprite.x + c < sheet.width() && sprite.y + r < sheet.height();
            bool hasMask = mx + c < maskSheet.width() && my + r < maskSheet.height();
            QRgb s = hasSprite ? Px(sheet, sprite.x + c, sprite.y + r) : 0;
            QRgb m = hasMask ? Px(maskSheet, mx + c, my + r) : 0xFFFFFF;
            QRgb t = Px(target, x, y);
            target.setPixel(x, y, 0xFF000000u | (((t ^ s) & m) ^ s));
        }
}

QImage Filled(int w, int h, QRgb colour) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(0xFF000000u | colour);
    return image;
}

bool SameRegion(const QImage& a, Rect ra, const QImage& b, int bx, int by) {
    for (int y = 0; y < ra.h; ++y)
        for (int x = 0; x < ra.w; ++x)
            if (Px(a, ra.x + x, ra.y + y) != Px(b, bx + x, by + y)) return false;
    return true;
}

std::set<QRgb> Colours(const QImage& image) {
    std::set<QRgb> set;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) set.insert(Px(image, x, y));
    return set;
}

TEST_F(Sheets, HaveTheirSizesAndColourCounts) {
    ASSERT_FALSE(pieces->isNull());
    ASSERT_FALSE(masks->isNull());
    ASSERT_FALSE(effects->isNull());
    EXPECT_EQ(pieces->size(), QSize(sheet::PiecesWidth, sheet::PiecesHeight));
    EXPECT_EQ(masks->size(), QSize(sheet::MaskWidth, sheet::MaskHeight));
    EXPECT_EQ(effects->size(), QSize(sheet::EffectsWidth, sheet::EffectsHeight));
    EXPECT_LE(Colours(*pieces).size(), 256u);
    EXPECT_LE(Colours(*effects).size(), 256u);
    EXPECT_EQ(Colours(*masks), (std::set<QRgb>{kBlack, kWhite}));
}

// Every mask is pure black and white, and every masked sprite is black outside its mask, so
// that xor / and / xor leaves exactly the sprite where the mask is black.
struct MaskedSprite {
    const char* name;
    bool onEffects;    // the sprite's sheet: pieces or effects
    bool maskOnSheet;  // mask on the sprite's own sheet (else on the mask sheet)
    Rect sprite;
    int mx, my;
};

// A sprite's rectangle and its mask's place, from the sheet layout.
constexpr Rect At(sheet::Point at, int w, int h) {
    return {at.x, at.y, w, h};
}
namespace L = sheet;
const MaskedSprite kMasked[] = {
    {"gold board marble", false, false, At(L::BoardMarble(0), L::CellWidth, L::CellHeight),
     L::BoardMarbleMask.x, L::BoardMarbleMask.y},
    {"teal board marble", false, false, At(L::BoardMarble(1), L::CellWidth, L::CellHeight),
     L::BoardMarbleMask.x, L::BoardMarbleMask.y},
    {"gold flying marble", false, false,
     At(L::FlyingMarble(0), L::FlyingMarbleSize, L::FlyingMarbleSize), L::FlyingMarbleMask.x,
     L::FlyingMarbleMask.y},
    {"teal flying marble", false, false,
     At(L::FlyingMarble(1), L::FlyingMarbleSize, L::FlyingMarbleSize), L::FlyingMarbleMask.x,
     L::FlyingMarbleMask.y},
    {"shot ball", false, false, At(L::Shot, L::ShotSize, L::ShotSize), L::ShotMask.x,
     L::ShotMask.y},
    // The mask covers the first five frames but for frame 4's last row.
    {"cursor frames (the rows the mask covers)", false, false,
     At(L::CursorStrip, L::CursorWidth, 5 * L::CursorHeight - 1), L::CursorMask.x,
     L::CursorMask.y},
    {"person icon", false, true, At(L::PersonIcon, L::IconSize, L::IconSize),
     L::PersonIconMask.x, L::PersonIconMask.y},
    {"computer icon", false, true, At(L::ComputerIcon, L::IconSize, L::IconSize),
     L::ComputerIconMask.x, L::ComputerIconMask.y},
    {"burst (the rows in the sheet)", true, true,
     At(L::BurstStrip, L::BurstWidth, L::EffectsHeight - L::BurstStrip.y), L::BurstMask.x,
     L::BurstMask.y},
    {"token letter 0", true, true, At(L::TokenLetter(0), L::TokenWidth, L::TokenHeight),
     L::TokenLetterMask.x, L::TokenLetterMask.y},
    {"token letter 3", true, true, At(L::TokenLetter(3), L::TokenWidth, L::TokenHeight),
     L::TokenLetterMask.x, L::TokenLetterMask.y},
    {"token letter 6", true, true, At(L::TokenLetter(6), L::TokenWidth, L::TokenHeight),
     L::TokenLetterMask.x, L::TokenLetterMask.y},
    // Its two right columns lie on the dome masks; its mask is white there (tested below).
    {"token letter 6, lower part", true, true,
     At(L::TokenLetterLower(6), L::TokenWidth, L::TokenHeight - 3), L::TokenLetterLowerMask.x,
     L::TokenLetterLowerMask.y},
};

TEST_F(Sheets, MaskedSpritesAreBlackOutsideTwoColourMasks) {
    for (const MaskedSprite& m : kMasked) {
        SCOPED_TRACE(m.name);
        const QImage& sheet = m.onEffects ? *effects : *pieces;
        const QImage& maskSheet = m.maskOnSheet ? sheet : *masks;
        int shown = 0, strays = 0, grey = 0;
        for (int y = 0; y < m.sprite.h; ++y)
            for (int x = 0; x < m.sprite.w; ++x) {
                QRgb mask = Px(maskSheet, m.mx + x, m.my + y);
                if (mask != kBlack && mask != kWhite) ++grey;
                if (mask == kBlack) ++shown;
                if (mask != kBlack && Px(sheet, m.sprite.x + x, m.sprite.y + y) != kBlack) ++strays;
            }
        EXPECT_EQ(grey, 0) << "mask pixels neither black nor white";
        EXPECT_EQ(strays, 0) << "sprite pixels outside the mask that are not black";
        EXPECT_GT(shown, 0) << "the mask shows nothing";
    }
}

// Dome mask k is the marble's outline moved down 2k rows, cut at row 12 of the frame.
TEST_F(Sheets, DomeMasksFollowTheSinkingMarble) {
    for (int k = 0; k < 7; ++k)
        for (int r = 0; r < 13; ++r)
            for (int c = 0; c < 16; ++c) {
                bool marble = r >= 2 * k && Px(*masks, c, r - 2 * k) == kBlack;
                QRgb want = marble ? kBlack : kWhite;
                ASSERT_EQ(Px(*effects, 62 + c, 13 * k + r), want)
                    << "frame " << k << " row " << r << " column " << c;
            }
    // The marble's own mask covers its top 13 rows, which is what sinks.
    int top = 0;
    for (int c = 0; c < 16; ++c) top += Px(*masks, c, 0) == kBlack;
    EXPECT_GT(top, 0);
}

// The sinking animation composes seven frames exactly as the game does and each frame must
// show the marble lowered 2k rows, clipped to the dome, over the cell's background.
TEST_F(Sheets, SinkingFramesShowTheMarbleLoweredAndClipped) {
    for (int side = 0; side < 2; ++side) {
        QImage work(20, 91, QImage::Format_RGB32);
        for (int k = 0; k < 7; ++k)
            for (int r = 0; r < 13; ++r)
                for (int c = 0; c < 20; ++c)
                    work.setPixel(c, 13 * k + r, pieces->pixel(61 + c, 126 + r));
        QImage before = work.copy();
        auto xorMarbles = [&] {
            for (int k = 0; k < 7; ++k)
                for (int r = 0; r < 13; ++r)
                    for (int c = 0; c < 16; ++c) {
                        int y = 15 * k + r;
                        if (y >= 91) continue;
                        work.setPixel(2 + c, y,
                                      0xFF000000u | (Px(work, 2 + c, y) ^
                                                     Px(*pieces, 41 + c, 15 * side + r)));
                    }
        };
        xorMarbles();
        for (int r = 0; r < 91; ++r)
            for (int c = 0; c < 16; ++c)
                work.setPixel(2 + c, r,
                              0xFF000000u | (Px(work, 2 + c, r) & Px(*effects, 62 + c, r)));
        xorMarbles();
        for (int k = 0; k < 7; ++k)
            for (int r = 0; r < 13; ++r)
                for (int c = 0; c < 20; ++c) {
                    bool dome = c >= 2 && c < 18 && Px(*effects, 62 + c - 2, 13 * k + r) == kBlack;
                    QRgb want = dome ? Px(*pieces, 41 + c - 2, 15 * side + r - 2 * k)
                                     : Px(before, c, 13 * k + r);
                    ASSERT_EQ(Px(work, c, 13 * k + r), want)
                        << "side " << side << " frame " << k << " row " << r << " column " << c;
                }
    }
}

TEST_F(Sheets, CursorShowsOnFramesZeroToFourOnly) {
    const QRgb background = 0x3366CC;
    QImage frames = Filled(22, 102, background);
    DrawMasked(frames, 0, 0, *pieces, {65, 28, 22, 101}, *masks, 0, 16);
    for (int f = 0; f < 6; ++f) {
        int changed = 0, lastRowChanged = 0;
        for (int y = 0; y < 17; ++y)
            for (int x = 0; x < 22; ++x)
                if (Px(frames, x, 17 * f + y) != background) {
                    ++changed;
                    if (y == 16) ++lastRowChanged;
                }
        if (f == 5) {
            EXPECT_EQ(changed, 0) << "frame 5 must be the bare picture";
        } else {
            EXPECT_GT(changed, 8) << "frame " << f << " shows no hoop";
        }
        if (f == 4) {
            EXPECT_EQ(lastRowChanged, 0) << "the mask ends before frame 4's last row";
        }
    }
    // The hoop turns: frame 0 spans the cell, frames 1 and 2 lie left of the middle, 3 and 4
    // right of it, and the strokes of frames 2 and 3 are narrower than the arcs of 1 and 4.
    struct Extent {
        int left = 22, right = -1;
        double meanX = 0;
    };
    auto extent = [&](int f) {
        Extent e;
        int n = 0;
        for (int y = 0; y < 17; ++y)
            for (int x = 0; x < 22; ++x)
                if (Px(frames, x, 17 * f + y) != background) {
                    e.left = std::min(e.left, x), e.right = std::max(e.right, x);
                    e.meanX += x, ++n;
                }
        e.meanX /= n;
        return e;
    };
    Extent e[5];
    for (int f = 0; f < 5; ++f) e[f] = extent(f);
    const double middle = 10.5;
    EXPECT_LE(e[0].left, 1);
    EXPECT_GE(e[0].right, 20);
    EXPECT_NEAR(e[0].meanX, middle, 1.0);
    EXPECT_LT(e[1].meanX, middle - 3);
    EXPECT_LT(e[2].meanX, middle - 1);
    EXPECT_GT(e[3].meanX, middle + 1);
    EXPECT_GT(e[4].meanX, middle + 3);
    EXPECT_LT(e[2].right - e[2].left, e[1].right - e[1].left);
    EXPECT_LT(e[3].right - e[3].left, e[4].right - e[4].left);
}

// Frame 7 lies across the sheet's end: only its top 8 rows exist, and they must hold the
// last specks of the burst, not nothing.
TEST_F(Sheets, BurstThinsOutFrameSevenKeepsItsTopRowsAndFrameEightIsBlank) {
    const QRgb background = 0x3366CC;
    QImage strip = Filled(27, 171, background);
    DrawMasked(strip, 0, 0, *effects, {1, 0, 26, 171}, *effects, 27, 0);
    int counts[9] = {};
    for (int k = 0; k < 9; ++k)
        for (int y = 0; y < 19; ++y)
            for (int x = 0; x < 27; ++x)
                if (Px(strip, x, 19 * k + y) != background) {
                    ++counts[k];
                    if (k == 7) {
                        EXPECT_LT(y, 8) << "frame 7 has only its top 8 rows in the sheet";
                    }
                }
    EXPECT_EQ(counts[8], 0);
    for (int k = 1; k < 7; ++k) EXPECT_GT(counts[k], 4) << "frame " << k;
    EXPECT_GT(counts[7], 0) << "frame 7's top rows hold the last specks";
    EXPECT_LT(counts[7], counts[6]) << "frame 7 keeps only the last specks";
    EXPECT_GT(counts[2], counts[6]) << "the specks thin out";
    for (int y = 0; y < 171; ++y)
        ASSERT_EQ(Px(strip, 26, y), background) << "the 27th column stays bare";
}

// The hole sits at the same place in everything that is drawn around or over a cell.
TEST_F(Sheets, HoleLinesUpInCellsMarkersRingsAndRevealFrames) {
    const Rect hole{61, 131, 20, 9};
    int pit = 0;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 20; ++x) pit += Px(*pieces, 61 + x, 131 + y) != kPanel;
    ASSERT_GT(pit, 100) << "the hole should be a pit, not panel";

    EXPECT_TRUE(SameRegion(*pieces, hole, *pieces, 61, 112 + 5)) << "cell background, row 0";
    EXPECT_TRUE(SameRegion(*pieces, hole, *pieces, 61, 126 + 5)) << "cell background, rows 1-9";
    EXPECT_TRUE(SameRegion(*pieces, hole, *pieces, 59 + 2, 130 + 1)) << "plain marker";

    struct Frame {
        const char* name;
        const QImage* sheet;
        int x, y;
    };
    std::vector<Frame> frames;
    for (int f = 0; f < 4; ++f) {
        frames.push_back({"ring frame", pieces, 41, 31 + 11 * f});
        frames.push_back({"reveal frame", effects, 53, 91 + 11 * f});
    }
    for (const Frame& fr : frames) {
        SCOPED_TRACE(std::string(fr.name) + " at y " + std::to_string(fr.y));
        int ring = 0;
        for (int y = 0; y < 11; ++y)
            for (int x = 0; x < 24; ++x) {
                bool inHole = x >= 2 && x < 22 && y >= 1 && y < 10;
                QRgb h = inHole ? Px(*pieces, 61 + x - 2, 131 + y - 1) : kPanel;
                QRgb p = Px(*fr.sheet, fr.x + x, fr.y + y);
                if (h != kPanel)
                    ASSERT_EQ(p, h) << "pit pixel moved at " << x << ", " << y;
                else if (p != kPanel)
                    ++ring;
            }
        EXPECT_GT(ring, 20) << "no ring around the hole";
    }
}

TEST_F(Sheets, MarkerAndCellBackgroundsFrameTheHoleWithTheScenesColours) {
    for (int x = 0; x < 24; ++x) {
        EXPECT_EQ(Px(*pieces, 59 + x, 130), kPanel);
        EXPECT_EQ(Px(*pieces, 59 + x, 140), kPanel);
    }
    for (int y = 0; y < 11; ++y)
        for (int x : {0, 1, 22, 23}) EXPECT_EQ(Px(*pieces, 59 + x, 130 + y), kPanel);
    // Row 0's background continues the top rail above the hole.
    const QRgb top[5] = {kIdle, kIdle, kRailGrey, kPanel, kPanel};
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 20; ++x) {
            EXPECT_EQ(Px(*pieces, 61 + x, 112 + y), top[y]) << "row 0 background, row " << y;
            EXPECT_EQ(Px(*pieces, 61 + x, 126 + y), kPanel) << "background, row " << y;
        }
}

TEST_F(Sheets, DieFacesShareBlackBordersWithGreyCorners) {
    for (int side = 0; side < 2; ++side)
        for (int face = 0; face < 7; ++face) {
            int x0 = 20 * side, y0 = 20 * face;
            for (int i = 0; i <= 20; ++i)
                for (auto [x, y] :
                     {std::pair{x0 + i, y0}, {x0 + i, y0 + 20}, {x0, y0 + i}, {x0 + 20, y0 + i}}) {
                    bool corner = (x == x0 || x == x0 + 20) && (y == y0 || y == y0 + 20);
                    ASSERT_EQ(Px(*pieces, x, y), corner ? kStrip : kBlack)
                        << "side " << side << " face " << face << " at " << x << ", " << y;
                }
        }
}

// Faces differ in their pips; the used die shows red.
TEST_F(Sheets, DieFacesAreDistinctAndTheUsedDieIsRed) {
    for (int side = 0; side < 2; ++side) {
        std::set<std::vector<QRgb>> faces;
        for (int face = 0; face < 7; ++face) {
            std::vector<QRgb> px;
            for (int y = 1; y < 20; ++y)
                for (int x = 1; x < 20; ++x)
                    px.push_back(Px(*pieces, 20 * side + x, 20 * face + y));
            faces.insert(px);
        }
        EXPECT_EQ(faces.size(), 7u);
        QRgb centre = Px(*pieces, 20 * side + 10, 130);
        EXPECT_GT(qRed(centre), 2 * qGreen(centre)) << "the cross of the used die";
        EXPECT_GT(qRed(centre), 2 * qBlue(centre));
    }
}

TEST_F(Sheets, StackedFlyingMarblesShareAnOutlineRow) {
    // Gold's last row is Teal's first: outside the mask or outline, it is black for both.
    for (int x = 0; x < 16; ++x) EXPECT_EQ(Px(*pieces, 41 + x, 15), kBlack) << x;
}

TEST_F(Sheets, TokenLowerPartIsTheLettersLowerRows) {
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 9; ++x)
            EXPECT_EQ(Px(*effects, 53 + x, 80 + y), Px(*effects, 53 + x, 77 + 3 + y));
        for (int x = 9; x < 11; ++x)
            EXPECT_EQ(Px(*effects, 53 + x, 80 + y), kWhite) << "its two right columns draw nothing";
    }
}

// Gold is warm and Teal cool wherever a side's colour shows: marbles, flying marbles, dice.
TEST_F(Sheets, SidesAreToldApartByColour) {
    struct Piece {
        const char* name;
        Rect gold, teal;
        int mx, my;  // mask on the mask sheet, or -1 for the whole rectangle
    };
    const Piece pieceList[] = {
        {"board marble", {57, 0, 20, 14}, {57, 14, 20, 14}, 16, 0},
        {"flying marble", {41, 0, 16, 16}, {41, 15, 16, 16}, 0, 0},
        {"die", {1, 1, 19, 19}, {21, 1, 19, 19}, -1, -1},
    };
    for (const Piece& p : pieceList) {
        SCOPED_TRACE(p.name);
        auto mean = [&](Rect r, double* red, double* green, double* blue) {
            double n = 0;
            *red = *green = *blue = 0;
            for (int y = 0; y < r.h; ++y)
                for (int x = 0; x < r.w; ++x) {
                    if (p.mx >= 0 && Px(*masks, p.mx + x, p.my + y) != kBlack) continue;
                    QRgb c = Px(*pieces, r.x + x, r.y + y);
                    *red += qRed(c), *green += qGreen(c), *blue += qBlue(c), ++n;
                }
            *red /= n, *green /= n, *blue /= n;
        };
        double r, g, b;
        mean(p.gold, &r, &g, &b);
        EXPECT_GT(r, b + 40) << "gold is warm";
        mean(p.teal, &r, &g, &b);
        EXPECT_GT(g, r + 40) << "teal is green-blue";
        EXPECT_GT(b, r + 20);
    }
}

}  // namespace
