// Carrying out one move with all its consequences: captures along the path, the flight, a
// sinkhole or a token at the landing, then the end of the game or of the turn.

#include <cstdio>
#include <cstdlib>

#include "platform/language.h"
#include "resources/resource_ids.h"
#include "resources/sheet_layout.h"
#include "rules/errors.h"
#include "rules/flight.h"
#include "rules/geometry.h"
#include "rules/rules.h"
#include "rules/seam.h"
#include "settings/settings.h"

namespace {

constexpr int MessageBytes = 256;

bool OnBoard(int area, int column, int row) {
    if (area == AreaField) return CellAt(column, row) >= 0;
    if (area == AreaLeftGutter || area == AreaRightGutter) return row >= 0 && row < GutterSlots;
    return false;
}

int Sign(int v) {
    return (v > 0) - (v < 0);
}

FlightSpec Flight(int fromX, int fromY, int toX, int toY, sheet::Point sprite, int size,
                  sheet::Point mask, int delay) {
    return FlightSpec{fromX, fromY, toX,    toY,    sprite.x, sprite.y,
                      size,  size,  mask.x, mask.y, delay};
}

// The moving marble, in its side's colour.
FlightSpec MoveFlight(int area, int column, int row, int destColumn, int destRow) {
    return Flight(CellX(area, column) + 3, CellY(row), ColumnX(destColumn) + 3, CellY(destRow),
                  sheet::FlyingMarble(gGameState.currentPlayer), sheet::FlyingMarbleSize,
                  sheet::FlyingMarbleMask, 30);
}

// The shot that a capturing marble fires at each marble it passes.
FlightSpec CaptureShot(int area, int column, int row, int targetColumn, int targetRow) {
    return Flight(CellX(area, column) + 7, RowY(row) - 7, ColumnX(targetColumn) + 7,
                  RowY(targetRow) - 7, sheet::Shot, sheet::ShotSize, sheet::ShotMask, 40);
}

}  // namespace

int ExecuteMove(int area, int column, int row, int destColumn, int destRow) {
    GameState& g = gGameState;
    // Legality is the caller's business; this only keeps a stray move off the tables' ends.
    if (!OnBoard(area, column, row) || CellAt(destColumn, destRow) < 0) return 0;
    ClearSelection();
    CapturePath(area, column, row, destColumn, destRow);
    const FlightSpec flight = MoveFlight(area, column, row, destColumn, destRow);

    if (area == AreaField) {
        g.field[column][row] = Empty;
    } else {
        g.gutter[area == AreaLeftGutter ? SideGold : SideTeal][row] = Empty;
    }
    g.field[destColumn][destRow] = g.currentPlayer + 1;

    seam::EraseCell(area, column, row);
    seam::AnimateFlight(flight);
    seam::DrawMarbleAt(AreaField, destColumn, destRow);
    g.landed[destColumn][destRow] = 1;
    CheckSinkhole(destColumn, destRow);
    if (HasToken(destColumn, destRow)) CollectToken(destColumn, destRow);
    seam::NoteMoveDone(area, column, row, destColumn, destRow);

    // A move that ends the game spends no die.
    if (CheckGameOver() == 1) return 0;
    if (ConsumeDie(area, column, row, destColumn, destRow) == 0) return ReportNoMoves();
    PaceDelay(750);
    PassTurn();
    return 1;
}

int CapturePath(int area, int column, int row, int destColumn, int destRow) {
    GameState& g = gGameState;
    const int sourceColumn = SourceColumn(area, column);
    const int opponent = 2 - g.currentPlayer;
    const int dx = Sign(destColumn - sourceColumn);
    const int dy = Sign(destRow - row);
    const int length =
        destColumn != sourceColumn ? std::abs(destColumn - sourceColumn) : std::abs(destRow - row);

    // Only the cells passed over, nearest first; the landing cell is not one of them.
    for (int i = 0; i < length; ++i) {
        const int c = sourceColumn + dx * i;
        const int r = row + dy * i;
        if (CellAt(c, r) != opponent) continue;
        seam::AnimateFlight(CaptureShot(area, column, row, c, r));
        seam::EraseCell(AreaField, c, r);
        // The burst is drawn over the marble, which is still on the board meanwhile.
        seam::AnimateCaptureBurst(c, r);
        g.field[c][r] = Empty;
        AddToken(c, r);
        seam::DrawMarbleBar(1 - g.currentPlayer, Animated, -1);
        --g.marbleCount[1 - g.currentPlayer];
        seam::AddScore(g.currentPlayer, 100);
    }
    return 1;
}

int CheckSinkhole(int column, int row) {
    GameState& g = gGameState;
    const int count = SinkholesInForce();
    for (int i = 0; i < count; ++i) {
        if (g.sinkholeColumn[i] != column || g.sinkholeRow[i] != row) continue;
        g.field[column][row] = Empty;
        // Used up: from now on the cell is an ordinary hole.
        g.sinkholeColumn[i] = NoPosition;
        g.sinkholeRow[i] = NoPosition;
        ++g.sinkholesFound;
        seam::AnimateSinkOrForm(column, row, Sink);
        seam::DrawMarbleBar(g.currentPlayer, Animated, -1);
        --g.marbleCount[g.currentPlayer];
        break;
    }
    return 1;
}

int AddToken(int column, int row) {
    GameState& g = gGameState;
    // Marbles and tokens together never exceed twenty, so the list cannot fill while a
    // marble is moving; should it ever, the token is not kept rather than overrunning it.
    if (g.tokenCount < 0 || g.tokenCount >= TokenSlots) return 0;
    g.tokenColumn[g.tokenCount] = column;
    g.tokenRow[g.tokenCount] = row;
    ++g.tokenCount;
    seam::DrawTokenSparkle(column, row);
    return 1;
}

int CollectToken(int column, int row) {
    GameState& g = gGameState;
    int found = -1;
    for (int i = 0; i < TokenSlots; ++i) {
        if (g.tokenColumn[i] == column && g.tokenRow[i] == row) {
            found = i;
            break;
        }
    }
    if (found < 0) {
        seam::ReportError(ErrorTokenMissing, OwnerMainWindow);
        return 0;
    }
    // The list stays oldest first.
    for (int i = found; i < TokenSlots - 1; ++i) {
        g.tokenColumn[i] = g.tokenColumn[i + 1];
        g.tokenRow[i] = g.tokenRow[i + 1];
    }
    g.tokenColumn[TokenSlots - 1] = NoPosition;
    g.tokenRow[TokenSlots - 1] = NoPosition;

    const int side = g.currentPlayer;
    int slot = -1;
    for (int s = 0; s < GutterSlots; ++s) {
        if (g.gutter[side][s] == Empty) {
            slot = s;
            break;
        }
    }
    --g.tokenCount;
    seam::PlaySoundEffect(SoundFreeMarble);
    seam::AddScore(side, 50);

    if (slot >= 0) {
        g.gutter[side][slot] = side + 1;
        seam::AnimateSinkOrForm(0, slot, Form);
        seam::DrawMarbleBar(side, Animated, 1);
        ++g.marbleCount[side];
    } else {
        // No room: the free marble is lost, the points stay.
        seam::NoteNoFreeSlot(side);
        if (!(gSettings.ComputerPlayer != 0 && side == SideTeal)) {
            char text[MessageBytes];
            std::snprintf(
                text, sizeof text,
                platform::Translate("Messages",
                                    "Sorry %.14s, there was no place for the free marble to form."),
                gSettings.PlayerName[side]);
            seam::ShowMessage(OwnerMainWindow, IconSorry, SoundSorry, text,
                              platform::Translate("MessageBox", "OK"), nullptr);
        }
    }
    return 1;
}
