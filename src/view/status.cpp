// The status strip: the name banners with their scores, the marble bars above the board and
// the dice in their well. Each element is composed on off-screen layers and copied in one
// piece, so no half-drawn step is ever seen.
#include <QFont>
#include <cstdio>

#include "platform/screen.h"
#include "rules/game_state.h"
#include "settings/settings.h"
#include "view/sprites.h"
#include "view/traces.h"
#include "view/view.h"

namespace {

constexpr int BannerWidth = 200;
constexpr int BannerHeight = 20;
constexpr int BannerY = 227;
constexpr int BarWidth = 201;
constexpr int BarHeight = 11;
constexpr int BarY = 12;
constexpr int DiceY = 226;

constexpr int BannerX(int side) {
    return 6 + 277 * side;
}
constexpr int BarX(int side) {
    return 12 + 264 * side;
}
constexpr int DieX(int k) {
    return 222 + 24 * k;
}

QRgb SidePen(int side) {
    return side == SideGold ? PenGold : PenTeal;
}
QRgb SideFill(int side) {
    return side == SideGold ? FillGold : FillTeal;
}

void DrawName(QImage& layer, int side, QRgb text) {
    char name[PlayerNameBytes + 1] = {};
    for (int i = 0; i < PlayerNameBytes && gSettings.PlayerName[side][i]; ++i)
        name[i] = gSettings.PlayerName[side][i];
    DrawTextIn(layer, name, *NameFont, text, 21, 0, 185, 20, AlignTextLeft);
}

// Copies columns 0 to w - 1 of the active layer onto the idle one.
void Overlay(QImage& idle, const QImage& active, int w, int h) {
    if (w > 0) CopyBlock(idle, 0, 0, w, h, active, 0, 0);
}

void DrawBarText(QImage& layer, const char* text, QRgb colour) {
    // One row above the bar down to its bottom: the digits may lose a row at either edge.
    DrawTextIn(layer, text, *CountFont, colour, 0, -1, BarWidth, BarHeight, AlignTextCentre);
}

}  // namespace

int DrawPlayerIcon(QImage& layer, int side) {
    if (!GraphicsLive()) return 0;
    const bool computer = gSettings.ComputerPlayer && side == SideTeal;
    const SheetPoint icon = computer ? ComputerIcon : PersonIcon;
    const SheetPoint mask = computer ? ComputerIconMask : PersonIconMask;
    DrawMasked(layer, 3, 2, IconSize, IconSize, PiecesSheet, icon.x, icon.y, PiecesSheet, mask.x,
               mask.y);
    return 1;
}

int DrawScore(QImage& surface, int idle, int dx, int dy, int side, int score) {
    if (!GraphicsLive()) return 0;
    const bool idleLook = idle == 1 || side != gGameState.currentPlayer;
    const int l = dx + 164, t = dy + 1, r = dx + 195, b = dy + 18;
    FillBlock(surface, l, t, r, b, idleLook ? FillIdle : SideFill(side));
    char text[16];
    std::snprintf(text, sizeof text, "%d", score);
    DrawTextIn(surface, text, *NameFont, idleLook ? PenIdle : SidePen(side), l, t, r, b,
               AlignTextRight);
    return 1;
}

int ShowScore(int side, int score) {
    if (!GraphicsLive()) return 0;
    const int x = BannerX(side);
    DrawScore(FrameBuffer, ActiveLook, x, BannerY, side, score);
    DrawScore(platform::WindowPicture(), ActiveLook, x, BannerY, side, score);
    ShowOnWindow(x + 164, BannerY + 1, 31, 17);
    return 1;
}

int DrawPlayerBanner(int side, Motion animate) {
    if (!GraphicsLive()) return 0;
    QImage idle = MakeSurface(BannerWidth + 1, BannerHeight);
    QImage active = MakeSurface(BannerWidth + 1, BannerHeight);
    const int x = BannerX(side);
    QImage& window = platform::WindowPicture();

    DrawBox(idle, PenIdle, FillIdle, 0, 0, BannerWidth, BannerHeight);
    DrawPlayerIcon(idle, side);
    DrawName(idle, side, PenIdle);
    DrawScore(idle, IdleLook, 0, 0, side, gGameState.score[side]);

    if (side == gGameState.currentPlayer) {
        // The active look sweeps in from the left; a still banner takes the last step only,
        // and waits for it like the animated one does. A step's active layer is a box w wide
        // with the icon, name and score over it: left of the box's right edge that is the
        // whole active look, and on the edge column it is the same look over the outline
        // colour. Both are drawn once and each step takes its columns from them.
        DrawBox(active, SidePen(side), SideFill(side), 0, 0, BannerWidth, BannerHeight);
        DrawPlayerIcon(active, side);
        DrawName(active, side, SidePen(side));
        DrawScore(active, ActiveLook, 0, 0, side, gGameState.score[side]);
        QImage edge = MakeSurface(BannerWidth + 1, BannerHeight);
        DrawBox(edge, SidePen(side), SidePen(side), 0, 0, BannerWidth, BannerHeight);
        DrawPlayerIcon(edge, side);
        DrawName(edge, side, SidePen(side));
        DrawScore(edge, ActiveLook, 0, 0, side, gGameState.score[side]);
        for (int i = animate == Animated ? 0 : 20; i <= 20; ++i) {
            const int w = 10 * i;
            if (w > 0) {
                Overlay(idle, active, w - 1, BannerHeight);
                CopyBlock(idle, w - 1, 0, 1, BannerHeight, edge, w - 1, 0);
            }
            if (animate == Animated) {
                CopyBlock(window, x, BannerY, BannerWidth, BannerHeight, idle, 0, 0);
                ShowOnWindow(x, BannerY, BannerWidth, BannerHeight);
            }
            PaceDelay(15);
            if (!GraphicsLive()) return 0;
        }
        CopyBlock(FrameBuffer, x, BannerY, BannerWidth, BannerHeight, idle, 0, 0);
    } else {
        CopyBlock(FrameBuffer, x, BannerY, BannerWidth, BannerHeight, idle, 0, 0);
        if (animate == Animated) {
            CopyBlock(window, x, BannerY, BannerWidth, BannerHeight, idle, 0, 0);
            ShowOnWindow(x, BannerY, BannerWidth, BannerHeight);
        }
    }
    return 1;
}

namespace {

// A marble bar of `side` showing the number `shown`: the idle look, and the side's coloured
// part laid over it.
struct BarLayers {
    int side;
    char text[16];
    QImage idle = MakeSurface(BarWidth, BarHeight);
    QImage active = MakeSurface(BarWidth, BarHeight);
    BarLayers(int s, int shown) : side(s) { std::snprintf(text, sizeof text, "%d", shown); }
    void Idle() {
        DrawBox(idle, PenIdle, FillIdle, 0, 0, BarWidth, BarHeight);
        DrawBarText(idle, text, PenIdle);
    }
    void Active(int width) {
        DrawBox(active, SidePen(side), SideFill(side), 0, 0, width, BarHeight);
        DrawBarText(active, text, SidePen(side));
        Overlay(idle, active, width, BarHeight);
    }
};

}  // namespace

int DrawMarbleBar(int side, Motion animate, int count, int delta) {
    if (!GraphicsLive()) return 0;
    const int x = BarX(side);
    const int w0 = 10 * count;
    BarLayers bar(side, count + delta);
    QImage& window = platform::WindowPicture();

    bar.Idle();
    if (animate == Animated) {
        // The number changes at once; the coloured part moves a pixel per step.
        for (int i = 1; i <= 10; ++i) {
            bar.Idle();
            bar.Active(w0 + i * delta);
            CopyBlock(window, x, BarY, BarWidth, BarHeight, bar.idle, 0, 0);
            ShowOnWindow(x, BarY, BarWidth, BarHeight);
            PaceDelay(20);
            if (!GraphicsLive()) return 0;
        }
    } else if (count != 0) {
        bar.Active(w0 + 1);
    }
    CopyBlock(FrameBuffer, x, BarY, BarWidth, BarHeight, bar.idle, 0, 0);
    if (side == SideGold || side == SideTeal) gTraces.barMoved[side] = animate == Animated;
    return 1;
}

int DrawMovedMarbleBar(int side, int count) {
    if (!GraphicsLive()) return 0;
    // A movement ends a pixel short of where a still bar of the same count reaches.
    BarLayers bar(side, count);
    bar.Idle();
    bar.Active(10 * count);
    CopyBlock(FrameBuffer, BarX(side), BarY, BarWidth, BarHeight, bar.idle, 0, 0);
    if (side == SideGold || side == SideTeal) gTraces.barMoved[side] = true;
    return 1;
}

int SlideDie(DieSlide out, int side, int value, int k) {
    if (!GraphicsLive()) return 0;
    const SheetPoint face = value == UsedDie ? UsedDieFace(side) : DieFace(side, value);
    const int x = DieX(k);
    const int y0 = out == SlideOut ? DiceY : 256;
    const int step = out == SlideOut ? 2 : -2;
    QImage& window = platform::WindowPicture();
    int previous = y0;
    for (int i = 1; i <= 15; ++i) {
        const int y = y0 + step * i;
        FillBlock(window, x, previous, x + DieSize, previous + DieSize, FillStrip);
        CopyBlock(window, x, y, DieSize, DieSize, PiecesSheet, face.x, face.y);
        const int top = previous < y ? previous : y;
        ShowOnWindow(x, top, DieSize, DieSize + 2);
        previous = y;
        PaceDelay(5);
        if (!GraphicsLive()) return 0;
    }
    // A slide out ends below the picture: the FrameBuffer keeps the old face until the next
    // slide in or scene covers it.
    CopyBlock(FrameBuffer, x, y0 + 15 * step, DieSize, DieSize, PiecesSheet, face.x, face.y);
    return 1;
}

int DrawDiceStill() {
    if (!GraphicsLive()) return 0;
    const GameState& g = gGameState;
    // Before the game's first roll the strip holds no dice.
    if (g.rolled[0] == 0) return 1;
    for (int k = 0; k < 2; ++k) {
        const int value = g.die[k];
        const SheetPoint face =
            value == UsedDie ? UsedDieFace(g.currentPlayer) : DieFace(g.currentPlayer, value);
        CopyBlock(FrameBuffer, DieX(k), DiceY, DieSize, DieSize, PiecesSheet, face.x, face.y);
    }
    return 1;
}

int MarkDieUsed(int k, int side) {
    if (!GraphicsLive()) return 0;
    const SheetPoint face = UsedDieFace(side);
    const int x = DieX(k);
    ToBoth(x, DiceY, DieSize, DieSize, PiecesSheet, face.x, face.y);
    return 1;
}
