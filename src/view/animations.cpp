// Board animations, the repaint rule and the two idle ticks. Passing frames go to the window
// only; whatever remains afterwards is in the FrameBuffer, put there by the operation itself
// or by the call its caller makes next.
#include "platform/screen.h"
#include "resources/resource_ids.h"
#include "rules/game_state.h"
#include "rules/seam.h"
#include "settings/settings.h"
#include "view/record.h"
#include "view/sprites.h"
#include "view/traces.h"
#include "view/view.h"

int FrameReady = 0;
int CursorFrame = 0;
int SparklePhase = 0;

namespace {

QImage& Window() {
    return platform::WindowPicture();
}

// The selection cursor sits around the selected marble.
int CursorX() {
    return SelectionCursorX(gGameState.selectedArea, gGameState.selectionColumn[0]);
}
int CursorY() {
    return SelectionCursorY(gGameState.selectionRow[0]);
}
// The pressed destination's marker.
int PressedMarkerX() {
    return MarkerX(gGameState.pressColumn);
}
int PressedMarkerY() {
    return MarkerY(gGameState.pressRow);
}

int SlotEmpty(int j) {
    return gGameState.selectionColumn[j] == NoPosition || gGameState.selectionRow[j] == NoPosition;
}
int SlotMarkerX(int j) {
    return MarkerX(gGameState.selectionColumn[j]);
}
int SlotMarkerY(int j) {
    return MarkerY(gGameState.selectionRow[j]);
}
int MarkerHalf(int token) {
    return token ? MarkerWidth : 0;
}

}  // namespace

int LetterX(int column) {
    return ColumnX(column) + 6;
}
int LetterY(int row) {
    return RowY(row) - 4;
}

void ComposeLetter(QImage& work, int x, int y, int frame) {
    const SheetPoint letter = TokenLetter(frame);
    CopyBlock(work, 0, 0, TokenWidth, TokenHeight, FrameBuffer, x, y);
    DrawMasked(work, 0, 0, TokenWidth, TokenHeight, EffectsSheet, letter.x, letter.y, EffectsSheet,
               TokenLetterMask.x, TokenLetterMask.y);
}

void DrawMarkerLetter(QImage& target, int x, int y, int frame) {
    const SheetPoint lower = TokenLetterLower(frame);
    DrawMasked(target, x + 8, y, 11, 8, EffectsSheet, lower.x, lower.y, EffectsSheet,
               TokenLetterLowerMask.x, TokenLetterLowerMask.y);
}

int SparkleFrame() {
    return SparklePhase <= 6 ? SparklePhase : 12 - SparklePhase;
}

int PaintWindow(int x, int y, int w, int h) {
    if (!GraphicsLive()) return 0;
    if (!FrameReady) {
        FillBlock(Window(), x, y, x + w, y + h, FillIdle);
        return 0;
    }
    CopyBlock(Window(), x, y, w, h, FrameBuffer, x, y);
    return 1;
}

int PaintWindow() {
    return PaintWindow(0, 0, platform::WindowWidth, platform::WindowHeight);
}

int WipeInScene() {
    if (!GraphicsLive()) return 0;
    int h = 0, v = 0;
    if (RandomBelow(2) != 0)
        v = 1 - 2 * RandomBelow(2);
    else
        h = 1 - 2 * RandomBelow(2);
    // The new scene slides over the old picture, which is never erased.
    for (int i = 0; i <= 20; ++i) {
        const int x = static_cast<int>(i * (-24.4 * h) + 488 * h);
        const int y = static_cast<int>(i * (-12.65 * v) + 253 * v);
        CopyBlock(Window(), x, y, SceneWidth, SceneHeight, FrameBuffer, 0, 0);
        if (i == 20) {
            // The scene in place: the row below it, which the slide leaves as it was, takes
            // the FrameBuffer's bottom row with the last step.
            CopyBlock(Window(), 0, SceneHeight, SceneWidth, 1, FrameBuffer, 0, SceneHeight);
            ShowOnWindow(x, y, SceneWidth, SceneHeight + 1);
        } else {
            ShowOnWindow(x, y, SceneWidth, SceneHeight);
        }
        PaceDelay(15);
        if (!GraphicsLive()) return 0;
    }
    return 1;
}

// --- The selection cursor

int BuildCursorFrames(int x, int y) {
    if (!GraphicsLive()) return 0;
    // The window's picture here is the FrameBuffer's plus whatever passing frames show now.
    for (int f = 0; f < CursorFrameCount; ++f)
        CopyBlock(CursorFrames, 0, CursorHeight * f, CursorWidth, CursorHeight, Window(), x, y);
    // The cursor's mask ends before the last frame, which therefore stays bare.
    DrawMasked(CursorFrames, 0, 0, CursorWidth, CursorStripHeight, PiecesSheet, CursorStrip.x,
               CursorStrip.y, MaskSheet, CursorMask.x, CursorMask.y);
    return 1;
}

int ShowSelectionCursor(int area, int column, int row) {
    if (!GraphicsLive()) return 0;
    const int x = SelectionCursorX(area, column);
    const int y = SelectionCursorY(row);
    CursorFrame = 0;
    BuildCursorFrames(x, y);
    ToBoth(x, y, CursorWidth, CursorHeight, CursorFrames, 0, 0);
    return 1;
}

int HideSelectionCursor() {
    if (!GraphicsLive() || gGameState.selectedArea == AreaNone) return 0;
    ToBoth(CursorX(), CursorY(), CursorWidth, CursorHeight, CursorFrames, 0,
           CursorHeight * (CursorFrameCount - 1));
    return 1;
}

int SelectionCursorTicking() {
    return GraphicsLive() && gGameState.selectedArea != AreaNone ? 1 : 0;
}

int TickSelectionCursor() {
    if (!SelectionCursorTicking()) return 0;
    ToWindow(CursorX(), CursorY(), CursorWidth, CursorHeight, CursorFrames, 0,
             CursorHeight * CursorFrame);
    CursorFrame = CursorFrame == 4 ? 0 : CursorFrame + 1;
    return 1;
}

// --- Destination markers

int BuildMarkerFrames(int sheet, Rings show, int sx, int sy) {
    if (!GraphicsLive()) return 0;
    const QImage& source = sheet == BitmapEffectsSheet ? EffectsSheet
                           : sheet == BitmapMaskSheet  ? MaskSheet
                                                       : PiecesSheet;
    const int framesHeight = MarkerFrameCount * MarkerHeight;
    CopyBlock(MarkerStrip, 0, 0, MarkerWidth, framesHeight, source, sx, sy);
    CopyBlock(MarkerStrip, MarkerWidth, 0, MarkerWidth, framesHeight, source, sx, sy);
    const SheetPoint resting = show == ShowRings ? RingFrames : PlainMarker;
    for (int half = 0; half < 2; ++half) {
        CopyBlock(MarkerStrip, MarkerWidth * half, MarkerRestingRow, MarkerWidth, MarkerHeight,
                  PiecesSheet, resting.x, resting.y);
    }
    // The token half carries the lower part of the letter, frozen in the frame of this moment.
    for (int row = 0; row <= MarkerRestingRow; row += MarkerHeight)
        DrawMarkerLetter(MarkerStrip, MarkerWidth, row, SparkleFrame());
    return 1;
}

int RevealMarkers(const int token[9]) {
    if (!GraphicsLive()) return 0;
    for (int f = 0; f < MarkerFrameCount; ++f) {
        for (int j = 1; j < SelectionSlots; ++j) {
            if (SlotEmpty(j)) continue;
            ToWindow(SlotMarkerX(j), SlotMarkerY(j), MarkerWidth, MarkerHeight, MarkerStrip,
                     MarkerHalf(token[j]), MarkerHeight * f);
            PaceDelay(15);
            if (!GraphicsLive()) return 0;
        }
    }
    return 1;
}

int ShowDestinationMarkers(Rings show) {
    if (!gSettings.ShowMovesOn) return 0;
    return DrawDestinationMarkers(show);
}

int DrawDestinationMarkers(Rings show) {
    if (!GraphicsLive()) return 0;
    const int letterFrame = SparkleFrame();
    BuildMarkerFrames(BitmapEffectsSheet, show, RevealFrames.x, RevealFrames.y);
    int token[SelectionSlots] = {};
    for (int j = 1; j < SelectionSlots; ++j)
        token[j] = HasToken(gGameState.selectionColumn[j], gGameState.selectionRow[j]);
    if (show == ShowRings) {
        RevealMarkers(token);
        if (!GraphicsLive()) return 0;
    }
    for (int j = 1; j < SelectionSlots; ++j) {
        if (SlotEmpty(j)) continue;
        ToBoth(SlotMarkerX(j), SlotMarkerY(j), MarkerWidth, MarkerHeight, MarkerStrip,
               MarkerHalf(token[j]), MarkerRestingRow);
        const int column = gGameState.selectionColumn[j], row = gGameState.selectionRow[j];
        if (CellAt(column, row) < 0) continue;
        HoleTrace& trace = gTraces.hole[column][row];
        trace.marker = show == ShowRings ? Rim::Rings : Rim::Plain;
        trace.markerOnTop = true;
        trace.markerLetter = static_cast<uint8_t>(letterFrame);
    }
    return 1;
}

int AnimatePressedMarker() {
    if (!GraphicsLive() || !gSettings.ShowMovesOn) return 0;
    for (int f = 0; f < MarkerFrameCount; ++f) {
        ToWindow(PressedMarkerX(), PressedMarkerY(), MarkerWidth, MarkerHeight, MarkerStrip,
                 MarkerHalf(gGameState.pressOnToken), MarkerHeight * f);
        PaceDelay(25);
        if (!GraphicsLive()) return 0;
    }
    return 1;
}

void DrawRestingMarker() {
    if (!GraphicsLive()) return;
    ToWindow(PressedMarkerX(), PressedMarkerY(), MarkerWidth, MarkerHeight, MarkerStrip,
             MarkerHalf(gGameState.pressOnToken), MarkerRestingRow);
}

int BuildPressedMarkerFrames() {
    return BuildMarkerFrames(BitmapPiecesSheet, ShowRings, RingFrames.x, RingFrames.y);
}

// --- Flights, bursts, sinking and forming

namespace {

FlightSpec Flight(int fromX, int fromY, int toX, int toY, SheetPoint sprite, int size,
                  SheetPoint mask, int delay) {
    return FlightSpec{fromX, fromY, toX,    toY,    sprite.x, sprite.y,
                      size,  size,  mask.x, mask.y, delay};
}

}  // namespace

// Both start from the marble's picture in its cell: a gutter's column is not read.
FlightSpec MoveFlightSpec(int side, int area, int column, int row, int toColumn, int toRow) {
    return Flight(CellX(area, column) + 3, CellY(row), ColumnX(toColumn) + 3, CellY(toRow),
                  FlyingMarble(side), FlyingMarbleSize, FlyingMarbleMask, 30);
}

FlightSpec CaptureShotSpec(int area, int column, int row, int atColumn, int atRow) {
    return Flight(CellX(area, column) + 7, RowY(row) - 7, ColumnX(atColumn) + 7, RowY(atRow) - 7,
                  Shot, ShotSize, ShotMask, 40);
}

int AnimateMoveFlight(int area, int column, int row, int toColumn, int toRow) {
    return AnimateFlight(
        MoveFlightSpec(gGameState.currentPlayer, area, column, row, toColumn, toRow));
}

int AnimateCaptureShot(int area, int column, int row, int atColumn, int atRow) {
    return AnimateFlight(CaptureShotSpec(area, column, row, atColumn, atRow));
}

int AnimateFlight(const FlightSpec& spec) {
    if (!GraphicsLive()) return 0;
    QImage saved = MakeSurface(spec.width, spec.height);
    QImage composed = MakeSurface(spec.width, spec.height);
    const double dx = (spec.toX - spec.fromX) / 15.0;
    const double dy = (spec.fromY - spec.toY) / 15.0;
    // Neither end is drawn: the caller erases the start before and draws the end after.
    for (int i = 1; i <= 14; ++i) {
        const int x = static_cast<int>(i * dx + spec.fromX);
        const int y = static_cast<int>((i * i - 15 * i) - i * dy + spec.fromY);
        CopyBlock(saved, 0, 0, spec.width, spec.height, Window(), x, y);
        CopyBlock(composed, 0, 0, spec.width, spec.height, Window(), x, y);
        DrawMasked(composed, 0, 0, spec.width, spec.height, PiecesSheet, spec.spriteX, spec.spriteY,
                   MaskSheet, spec.maskX, spec.maskY);
        ToWindow(x, y, spec.width, spec.height, composed, 0, 0);
        PaceDelay(spec.delay);
        if (!GraphicsLive()) return 0;
        ToWindow(x, y, spec.width, spec.height, saved, 0, 0);
    }
    return 1;
}

int AnimateCaptureBurst(int column, int row) {
    if (!GraphicsLive()) return 0;
    const int x = ColumnX(column) - 4;
    const int y = RowY(row) - 7;
    const int w = BurstWidth + 1;
    // The cell has been erased already: every frame starts from the empty hole.
    QImage strip = MakeSurface(w, BurstStripHeight);
    for (int k = 0; k < BurstFrameCount; ++k)
        CopyBlock(strip, 0, BurstFrameHeight * k, w, BurstFrameHeight, FrameBuffer, x, y);
    // The sheet ends inside frame 7, so frame 8 stays the bare hole and needs no clean-up.
    DrawMasked(strip, 0, 0, BurstWidth, BurstStripHeight, EffectsSheet, BurstStrip.x, BurstStrip.y,
               EffectsSheet, BurstMask.x, BurstMask.y);
    seam::PlaySoundEffect(SoundCapture);
    for (int k = 1; k < BurstFrameCount; ++k) {
        ToWindow(x, y, w, BurstFrameHeight, strip, 0, BurstFrameHeight * k);
        PaceDelay(75);
        if (!GraphicsLive()) return 0;
    }
    return 1;
}

int AnimateSinkOrForm(int column, int row, MarbleFate sink) {
    if (!GraphicsLive()) return 0;
    const int side = gGameState.currentPlayer;
    const int x = sink == Sink ? ColumnX(column) : GutterX(side + 1);
    const int y = CellY(row);
    constexpr int FrameHeight = DomeHeight;
    constexpr int Frames = DomeFrameCount;
    const SheetPoint background = CellBackgroundOf(row);
    const SheetPoint marble = FlyingMarble(side);
    QImage strip = MakeSurface(CellWidth, FrameHeight * Frames);
    for (int k = 0; k < Frames; ++k) {
        CopyBlock(strip, 0, FrameHeight * k, CellWidth, FrameHeight, PiecesSheet, background.x,
                  background.y);
    }
    // Copy k of the marble stands 2k rows lower in its frame than copy 0 does in frame 0;
    // dome mask k keeps only what is still above the hole's rim.
    for (int k = 0; k < Frames; ++k)
        XorBlock(strip, 2, 15 * k, DomeWidth, FrameHeight, PiecesSheet, marble.x, marble.y);
    AndBlock(strip, 2, 0, DomeWidth, FrameHeight * Frames, EffectsSheet, DomeMasks.x, DomeMasks.y);
    for (int k = 0; k < Frames; ++k)
        XorBlock(strip, 2, 15 * k, DomeWidth, FrameHeight, PiecesSheet, marble.x, marble.y);
    for (int k = 0; k < Frames; ++k) {
        record::Piece(strip, platform::smooth::Art::SinkingMarble, side, k,
                      QRect(2, FrameHeight * k + 2 * k, DomeWidth, FrameHeight),
                      QRect(0, FrameHeight * k, CellWidth, FrameHeight));
    }

    for (int n = 0; n < Frames; ++n) {
        const int k = sink == Sink ? n : Frames - 1 - n;
        PaceDelay(50);
        if (!GraphicsLive()) return 0;
        ToWindow(x, y, CellWidth, FrameHeight, strip, 0, FrameHeight * k);
    }
    // Only now does the FrameBuffer learn of it.
    if (sink == Sink) {
        EraseCell(AreaField, column, row);
        seam::PlaySoundEffect(SoundSinkhole);
    } else {
        DrawMarbleAt(side + 1, 0, row);
    }
    return 1;
}

// --- Token sparkle

int DrawTokenSparkle(int column, int row) {
    if (!GraphicsLive()) return 0;
    QImage work = MakeSurface(TokenWidth, TokenHeight);
    const int x = LetterX(column);
    const int y = LetterY(row);
    ComposeLetter(work, x, y, SparkleFrame());
    ToBoth(x, y, TokenWidth, TokenHeight, work, 0, 0);
    if (CellAt(column, row) >= 0) gTraces.hole[column][row].letter = SparkleFrame();
    return 1;
}

int TokensSparkling() {
    return GraphicsLive() && gGameState.tokenCount != 0 ? 1 : 0;
}

int TickTokenSparkle() {
    if (!TokensSparkling()) return 0;
    SparklePhase = SparklePhase == 12 ? 0 : SparklePhase + 1;
    // All the letters of one tick reach the screen in one update; a letter already showing
    // this frame (the sequence dwells two ticks on its first one) is not shown again.
    platform::PresentBatch batch;
    for (int t = 0; t < gGameState.tokenCount; ++t) {
        const int x = LetterX(gGameState.tokenColumn[t]);
        const int y = LetterY(gGameState.tokenRow[t]);
        ComposeLetter(TokenWork, x, y, SparkleFrame());
        ChangeOnWindow(x, y, TokenWidth, TokenHeight, TokenWork, 0, 0);
    }
    return 1;
}
