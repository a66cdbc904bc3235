// The static board: the scene of a new game, and the cells that change during play.
#include "platform/screen.h"
#include "rules/game_state.h"
#include "view/sprites.h"
#include "view/traces.h"
#include "view/view.h"

// Paints the resting board into the FrameBuffer and keeps gTraces, the notes on how each cell came
// to look as it does. DrawBoardScene lays a starting scene; DrawPosition lays that same scene and
// then corrects it cell by cell from gGameState and a set of traces. During play EraseCell and
// DrawMarbleAt redraw single cells and note the change in gTraces. Those notes let DrawPosition
// reproduce differences that the game state does not hold, such as a hole that was emptied
// earlier.
Traces gTraces;

// Fills every slot whatever gGameState.gutter holds; DrawPosition covers the empty ones
// afterwards. The marbles are masked onto what the FrameBuffer already shows, so the panel must be
// there first. The gutter's area number is the side plus one.
int DrawGutterMarbles(int side) {
    if (!GraphicsLive()) return 0;
    const SheetPoint marble = BoardMarble(side);
    for (int slot = 0; slot < GutterSlots; ++slot) {
        DrawMasked(FrameBuffer, GutterX(side + 1), CellY(slot), CellWidth, CellHeight, PiecesSheet,
                   marble.x, marble.y, MaskSheet, BoardMarbleMask.x, BoardMarbleMask.y);
    }
    return 1;
}

// The field comes out as bare holes even when gGameState has marbles on it. Later boxes lie inside
// earlier ones, so their order matters.
int DrawBoardScene() {
    if (!GraphicsLive()) return 0;
    // The old notes describe a picture about to be painted over. DrawPosition puts its own set in
    // place once its drawing is done.
    gTraces = Traces{};
    DrawBox(FrameBuffer, PenFrame, FillFrame, 0, 0, 489, 220);  // outer frame
    FillBlock(FrameBuffer, 0, 220, 489, 253, FillStrip);        // status strip
    DrawBox(FrameBuffer, PenPanel, FillPanel, 9, 9, 480, 212);  // board panel
    FillBlock(FrameBuffer, 10, 195, 479, 196, FillLine);
    FillBlock(FrameBuffer, 10, 196, 479, 211, FillBand);
    DrawBox(FrameBuffer, PenIdle, FillIdle, 12, 25, 477, 29);    // top rail
    DrawBox(FrameBuffer, PenGold, FillGold, 37, 31, 41, 193);    // gold rail
    DrawBox(FrameBuffer, PenTeal, FillTeal, 448, 31, 452, 193);  // teal rail

    // Full gutters stand directly on the panel: a slot gets its hole only once it has been
    // emptied.
    DrawGutterMarbles(SideGold);
    DrawGutterMarbles(SideTeal);

    for (int column = 0; column < FieldColumns; ++column) {
        for (int row = 0; row < FieldRows; ++row) {
            CopyBlock(FrameBuffer, ColumnX(column), RowY(row), CellWidth, HoleHeight, PiecesSheet,
                      Hole.x, Hole.y);
        }
    }

    DrawPlayerBanner(SideGold, Still);
    DrawPlayerBanner(SideTeal, Still);
    DrawMarbleBar(SideGold, Still, gGameState.marbleCount[SideGold], 0);
    DrawMarbleBar(SideTeal, Still, gGameState.marbleCount[SideTeal], 0);
    return 1;
}

namespace {

// A cell's background with the marble of `side` on it, as a landing leaves it.
QImage MarbleCell(int side, int row) {
    const SheetPoint background = CellBackgroundOf(row);
    const SheetPoint marble = BoardMarble(side);
    QImage cell(CellWidth, CellHeight, QImage::Format_RGB32);
    CopyBlock(cell, 0, 0, CellWidth, CellHeight, PiecesSheet, background.x, background.y);
    DrawMasked(cell, 0, 0, CellWidth, CellHeight, PiecesSheet, marble.x, marble.y, MaskSheet,
               BoardMarbleMask.x, BoardMarbleMask.y);
    return cell;
}

// A cell drawn whole, empty or with a marble: what it showed before is gone but a marker's rim.
void NoteCellDrawn(int area, int column, int row, bool marble) {
    if (area == AreaField && CellAt(column, row) >= 0) {
        HoleTrace& trace = gTraces.hole[column][row];
        // A landing marble leaves this flag alone, so it still tells of an earlier emptying.
        if (!marble) trace.left = true;
        trace.markerOnTop = false;
    } else if ((area == AreaLeftGutter || area == AreaRightGutter) && row >= 0 &&
               row < GutterSlots) {
        // The area number less one is the side, the reverse of the side + 1 used when drawing
        // gutters.
        gTraces.formed[area - 1][row] = marble;
    }
}

// A resting marker as the destination markers leave it, on the FrameBuffer.
void DrawRestingMarkerAt(int column, int row, Rim rim, bool token, int letterFrame) {
    const SheetPoint resting = rim == Rim::Rings ? RingFrames : PlainMarker;
    const int x = MarkerX(column), y = MarkerY(row);
    CopyBlock(FrameBuffer, x, y, MarkerWidth, MarkerHeight, PiecesSheet, resting.x, resting.y);
    if (token) DrawMarkerLetter(FrameBuffer, x, y, letterFrame);
}

}  // namespace

// Rebuilds the picture that the given traces describe. They must not be gTraces itself, because
// DrawBoardScene clears that before they are read here.
int DrawPosition(const Traces& traces) {
    if (!GraphicsLive()) return 0;
    const GameState& g = gGameState;
    DrawBoardScene();
    for (int side = 0; side < 2; ++side) {
        if (traces.barMoved[side]) DrawMovedMarbleBar(side, g.marbleCount[side]);
        for (int slot = 0; slot < GutterSlots; ++slot) {
            const int x = CellX(side + 1, 0), y = CellY(slot);
            if (g.gutter[side][slot] != Empty) {
                // A marble there from the start keeps the scene's look, straight on the panel. One
                // formed later needs the cell background behind it, so the whole cell is replaced.
                if (traces.formed[side][slot])
                    CopyBlock(FrameBuffer, x, y, CellWidth, CellHeight, MarbleCell(side, slot), 0, 0);
                continue;
            }
            // The scene has put a marble in this slot, so the background must cover it.
            const SheetPoint background = CellBackgroundOf(slot);
            CopyBlock(FrameBuffer, x, y, CellWidth, CellHeight, PiecesSheet, background.x,
                      background.y);
        }
    }
    // Each hole's layers in the order play drew them: a marker the cell was drawn over since
    // (its rim shows), the cell itself, its token's letter, a marker drawn over all that.
    for (int column = 0; column < FieldColumns; ++column) {
        for (int row = 0; row < FieldRows; ++row) {
            const HoleTrace& trace = traces.hole[column][row];
            const bool token = HasToken(column, row) != 0;
            // Drawn without a letter: the cell may cover it, and the token's letter is composed
            // further down.
            if (trace.marker != Rim::None && !trace.markerOnTop)
                DrawRestingMarkerAt(column, row, trace.marker, false, 0);
            const int held = g.field[column][row];
            const int x = ColumnX(column), y = CellY(row);
            if (held == Gold || held == Teal) {
                // The cell's value less one is the marble's side. A hole with neither a marble nor
                // the left flag keeps what the scene drew.
                CopyBlock(FrameBuffer, x, y, CellWidth, CellHeight, MarbleCell(held - 1, row), 0, 0);
            } else if (trace.left) {
                const SheetPoint background = CellBackgroundOf(row);
                CopyBlock(FrameBuffer, x, y, CellWidth, CellHeight, PiecesSheet, background.x,
                          background.y);
            }
            if (token) {
                QImage letter = MakeSurface(TokenWidth, TokenHeight);
                // ComposeLetter takes its backdrop from the FrameBuffer, so the cell and any
                // marker beneath must already be drawn.
                ComposeLetter(letter, LetterX(column), LetterY(row), trace.letter);
                CopyBlock(FrameBuffer, LetterX(column), LetterY(row), TokenWidth, TokenHeight,
                          letter, 0, 0);
            }
            // The marker carries its own letter frame, frozen when it was drawn, which can differ
            // from trace.letter.
            if (trace.marker != Rim::None && trace.markerOnTop)
                DrawRestingMarkerAt(column, row, trace.marker, token, trace.markerLetter);
        }
    }
    DrawDiceStill();
    // DrawBoardScene emptied gTraces, so the notes are restored to match the finished picture.
    gTraces = traces;
    ToWindow(0, 0, FrameBufferWidth, FrameBufferHeight, FrameBuffer, 0, 0);
    // The cursor's frames are copied from the window, so the board has to be shown there first.
    if (g.selectedArea != AreaNone)
        ShowSelectionCursor(g.selectedArea, g.selectionColumn[0], g.selectionRow[0]);
    return 1;
}

// Draws the position as if nothing had been moved yet: no marker rims, no formed marbles, and
// letters in the sparkle's current frame.
int DrawPosition() {
    if (!GraphicsLive()) return 0;
    const GameState& g = gGameState;
    Traces fresh;
    for (int t = 0; t < g.tokenCount && t < TokenSlots; ++t) {
        if (CellAt(g.tokenColumn[t], g.tokenRow[t]) >= 0)
            fresh.hole[g.tokenColumn[t]][g.tokenRow[t]].letter = SparkleFrame();
    }
    DrawPosition(fresh);
    // Has to follow the redraw, which would otherwise wipe the markers and replace the notes they
    // leave in gTraces.
    if (g.selectedArea != AreaNone) ShowDestinationMarkers(ShowRings);
    return 1;
}

// With graphics not live nothing is drawn and nothing noted, so gTraces stays in step with the
// picture. gGameState is not touched.
int EraseCell(int area, int column, int row) {
    if (!GraphicsLive()) return 0;
    const int x = CellX(area, column);
    const int y = CellY(row);
    const SheetPoint background = CellBackgroundOf(row);
    ToBoth(x, y, CellWidth, CellHeight, PiecesSheet, background.x, background.y);
    NoteCellDrawn(area, column, row, false);
    return 1;
}

// The colour comes from gGameState.currentPlayer, not from the area or the cell's contents, so
// call it while the marble's owner is still the current player.
int DrawMarbleAt(int area, int column, int row) {
    if (!GraphicsLive()) return 0;
    const int x = CellX(area, column);
    const int y = CellY(row);
    const QImage cell = MarbleCell(gGameState.currentPlayer, row);
    ToBoth(x, y, CellWidth, CellHeight, cell, 0, 0);
    NoteCellDrawn(area, column, row, true);
    return 1;
}
