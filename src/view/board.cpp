// The static board: the scene of a new game, and the cells that change during play.
#include "platform/screen.h"
#include "rules/game_state.h"
#include "view/sprites.h"
#include "view/view.h"

int DrawGutterMarbles(int side) {
    if (!GraphicsLive()) return 0;
    const SheetPoint marble = BoardMarble(side);
    for (int slot = 0; slot < GutterSlots; ++slot) {
        DrawMasked(FrameBuffer, GutterX(side + 1), CellY(slot), CellWidth, CellHeight, PiecesSheet,
                   marble.x, marble.y, MaskSheet, BoardMarbleMask.x, BoardMarbleMask.y);
    }
    return 1;
}

int DrawBoardScene() {
    if (!GraphicsLive()) return 0;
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

}  // namespace

int DrawPosition() {
    if (!GraphicsLive()) return 0;
    const GameState& g = gGameState;
    DrawBoardScene();
    for (int side = 0; side < 2; ++side) {
        for (int slot = 0; slot < GutterSlots; ++slot) {
            if (g.gutter[side][slot] != Empty) continue;
            const SheetPoint background = CellBackgroundOf(slot);
            CopyBlock(FrameBuffer, CellX(side + 1, 0), CellY(slot), CellWidth, CellHeight,
                      PiecesSheet, background.x, background.y);
        }
    }
    for (int column = 0; column < FieldColumns; ++column) {
        for (int row = 0; row < FieldRows; ++row) {
            const int held = g.field[column][row];
            if (held != Gold && held != Teal) continue;
            CopyBlock(FrameBuffer, ColumnX(column), CellY(row), CellWidth, CellHeight,
                      MarbleCell(held - 1, row), 0, 0);
        }
    }
    DrawDiceStill();
    ToWindow(0, 0, FrameBufferWidth, FrameBufferHeight, FrameBuffer, 0, 0);
    for (int t = 0; t < g.tokenCount && t < TokenSlots; ++t)
        DrawTokenSparkle(g.tokenColumn[t], g.tokenRow[t]);
    if (g.selectedArea != AreaNone) {
        ShowSelectionCursor(g.selectedArea, g.selectionColumn[0], g.selectionRow[0]);
        ShowDestinationMarkers(ShowRings);
    }
    return 1;
}

int EraseCell(int area, int column, int row) {
    if (!GraphicsLive()) return 0;
    const int x = CellX(area, column);
    const int y = CellY(row);
    const SheetPoint background = CellBackgroundOf(row);
    ToBoth(x, y, CellWidth, CellHeight, PiecesSheet, background.x, background.y);
    return 1;
}

int DrawMarbleAt(int area, int column, int row) {
    if (!GraphicsLive()) return 0;
    const int x = CellX(area, column);
    const int y = CellY(row);
    const QImage cell = MarbleCell(gGameState.currentPlayer, row);
    ToBoth(x, y, CellWidth, CellHeight, cell, 0, 0);
    return 1;
}
