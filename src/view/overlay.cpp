#include "view/overlay.h"

#include <QRect>

#include "platform/screen.h"
#include "resources/palette.h"
#include "resources/resource_ids.h"
#include "rules/game_state.h"
#include "view/sprites.h"
#include "view/view.h"

namespace {

// Five flashes, each on for 240 and off for 160 paced milliseconds: a second at the default
// pace ("Medium Computer"), two at the slowest animation.
constexpr int HintFlashes = 5;
constexpr int HintOn = 240;
constexpr int HintOff = 160;

QImage& Window() {
    return platform::WindowPicture();
}

// A ring's place for the cell of a field column or a gutter slot: where a destination
// marker of that cell would be.
int RingX(int area, int column) {
    return CellX(area, column) - (ColumnX(0) - MarkerX(0));
}
int RingY(int row) {
    return MarkerY(row);
}

}  // namespace

int SnapshotPicture(PictureSnapshot* snapshot) {
    if (!GraphicsLive() || snapshot == nullptr) return 0;
    // The images share their pixels until either side draws.
    snapshot->traces = gTraces;
    snapshot->frameBuffer = FrameBuffer;
    snapshot->window = Window();
    snapshot->cursorFrames = CursorFrames;
    snapshot->markerStrip = MarkerStrip;
    snapshot->cursorFrame = CursorFrame;
    return 1;
}

int RestorePicture(const PictureSnapshot& snapshot) {
    if (!GraphicsLive() || snapshot.frameBuffer.isNull() || snapshot.window.isNull()) return 0;
    gTraces = snapshot.traces;
    FrameBuffer = snapshot.frameBuffer;
    CursorFrames = snapshot.cursorFrames;
    MarkerStrip = snapshot.markerStrip;
    CursorFrame = snapshot.cursorFrame;
    CopyBlock(Window(), 0, 0, platform::WindowWidth, platform::WindowHeight, snapshot.window, 0, 0);
    ShowOnWindow(0, 0, platform::WindowWidth, platform::WindowHeight);
    return 1;
}

namespace {

// A label's box: as wide as a column, under the landing's ring (over it on the last row).
constexpr int LabelHeight = 12;
QRect LabelBox(const HintLabel& label) {
    const int y = label.row == FieldRows - 1 ? MarkerY(label.row) - LabelHeight
                                             : MarkerY(label.row) + MarkerHeight;
    return QRect(ColumnX(label.column) - 4, y, 27, LabelHeight);
}

void DrawLabels(const HintLabel* labels, int count) {
    const int side = gGameState.currentPlayer;
    // The others first, so the best one is on top where two boxes meet.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < count; ++i) {
            const HintLabel& label = labels[i];
            if (label.best != (pass == 1)) continue;
            const QRect box = LabelBox(label);
            const QRgb fill = !label.best ? FillPanel : side == SideGold ? FillGold : FillTeal;
            const QRgb pen = !label.best ? PenPanel : side == SideGold ? PenGold : PenTeal;
            DrawBox(Window(), pen, fill, box.left(), box.top(), box.right() + 1,
                    box.bottom() + 1);
            DrawTextIn(Window(), label.text, *NameFont, pen, box.left() + 1, box.top(),
                       box.right(), box.bottom() + 1, AlignTextCentre);
        }
    }
}

int Flash(int area, int column, int row, int destColumn, int destRow, const HintLabel* labels,
          int count) {
    if (!GraphicsLive()) return 0;
    QImage before = MakeSurface(platform::WindowWidth, platform::WindowHeight);
    CopyBlock(before, 0, 0, platform::WindowWidth, platform::WindowHeight, Window(), 0, 0);
    const QImage strip = MarkerStrip;
    // The rings of a pressed destination, on a plain cell and on a token.
    BuildMarkerFrames(BitmapPiecesSheet, ShowRings, RingFrames.x, RingFrames.y);
    const int destHalf = HasToken(destColumn, destRow) ? MarkerWidth : 0;

    // The marble's cell: its ring with the marble drawn over it, as tall as both.
    const int mx = RingX(area, column);
    const int my = CellY(row);
    const int mw = MarkerWidth;
    const int mh = RingY(row) + MarkerHeight - my;
    const int dx = MarkerX(destColumn);
    const int dy = RingY(destRow);
    const SheetPoint marble = BoardMarble(gGameState.currentPlayer);
    QImage composed(mw, mh, QImage::Format_RGB32);

    for (int flash = 0; flash < HintFlashes; ++flash) {
        // The ring frames after the first, which is the resting ring a destination of the
        // selected marble may show already.
        const int frame = 1 + flash % (MarkerFrameCount - 1);
        {
            platform::PresentBatch together;
            CopyBlock(composed, 0, 0, mw, mh, before, mx, my);
            CopyBlock(composed, 0, RingY(row) - my, MarkerWidth, MarkerHeight, MarkerStrip, 0,
                      MarkerHeight * frame);
            DrawMasked(composed, CellX(area, column) - mx, 0, CellWidth, CellHeight, PiecesSheet,
                       marble.x, marble.y, MaskSheet, BoardMarbleMask.x, BoardMarbleMask.y);
            CopyBlock(Window(), mx, my, mw, mh, composed, 0, 0);
            ShowOnWindow(mx, my, mw, mh);
            CopyBlock(Window(), dx, dy, MarkerWidth, MarkerHeight, MarkerStrip, destHalf,
                      MarkerHeight * frame);
            ShowOnWindow(dx, dy, MarkerWidth, MarkerHeight);
            DrawLabels(labels, count);
            for (int i = 0; i < count; ++i) {
                const QRect box = LabelBox(labels[i]);
                ShowOnWindow(box.left(), box.top(), box.width(), box.height());
            }
        }
        PaceDelay(HintOn);
        if (!GraphicsLive()) return 0;
        {
            platform::PresentBatch together;
            CopyBlock(Window(), mx, my, mw, mh, before, mx, my);
            ShowOnWindow(mx, my, mw, mh);
            CopyBlock(Window(), dx, dy, MarkerWidth, MarkerHeight, before, dx, dy);
            ShowOnWindow(dx, dy, MarkerWidth, MarkerHeight);
            for (int i = 0; i < count; ++i) {
                const QRect box = LabelBox(labels[i]);
                CopyBlock(Window(), box.left(), box.top(), box.width(), box.height(), before,
                          box.left(), box.top());
                ShowOnWindow(box.left(), box.top(), box.width(), box.height());
            }
        }
        PaceDelay(HintOff);
        if (!GraphicsLive()) return 0;
    }
    MarkerStrip = strip;
    return 1;
}

}  // namespace

int FlashHint(int area, int column, int row, int destColumn, int destRow) {
    return Flash(area, column, row, destColumn, destRow, nullptr, 0);
}

int FlashHintWithChances(int area, int column, int row, int destColumn, int destRow,
                         const HintLabel* labels, int count) {
    return Flash(area, column, row, destColumn, destRow, labels, count);
}
