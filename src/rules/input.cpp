// The human player's mouse, by cell: selecting a marble, pressing one of its destinations and
// releasing on it to move. The view finds the cell under the pointer.

#include "rules/rules.h"
#include "rules/seam.h"
#include "settings/settings.h"

namespace {

bool Within(int v, int low, int high) {
    return v >= low && v <= high;
}

void ClearSlots(int from) {
    for (int i = from; i < SelectionSlots; ++i) {
        gGameState.selectionColumn[i] = NoPosition;
        gGameState.selectionRow[i] = NoPosition;
    }
}

}  // namespace

void PressBoard(int area, int column, int row) {
    if (area != AreaNone) HandleCellClick(area, column, row);
    gGameState.buttonDown = 1;
}

int HandleCellClick(int area, int column, int row) {
    GameState& g = gGameState;
    int content;
    if (area == AreaField) {
        content = CellAt(column, row);
    } else if ((area == AreaLeftGutter || area == AreaRightGutter) &&
               Within(row, 0, GutterSlots - 1)) {
        content = g.gutter[area == AreaLeftGutter ? SideGold : SideTeal][row];
    } else {
        return 1;
    }
    if (content < 0) return 1;

    if (content == Empty) {
        if (area == AreaField) PressDestination(column, row);
        return 1;
    }

    if (content == g.currentPlayer + 1) {
        const bool same = area == AreaField
                              ? g.selectedArea == AreaField && column == g.selectionColumn[0] &&
                                    row == g.selectionRow[0]
                              : g.selectedArea == area && row == g.selectionRow[0];
        if (same) {
            ClearSelection();
            return 0;
        }
        g.wrongClicks = 0;
        // The old cursor and rings are taken away while the old selection still names them.
        if (g.selectedArea != AreaNone) {
            seam::HideSelectionCursor();
            seam::ShowDestinationMarkers(HideRings);
        }
        seam::PlayCue(Cue::Select);
        g.selectedArea = area;
        g.selectionColumn[0] = column;
        g.selectionRow[0] = row;
        seam::ShowSelectionCursor(area, column, row);
        ComputeDestinations(area, column, row);
        seam::ShowDestinationMarkers(ShowRings);
        return 1;
    }

    // A marble of the side not to move: a beep, and from the third press on a word as well.
    ++g.wrongClicks;
    seam::PlayCue(Cue::Refuse);
    if (g.wrongClicks > 2) seam::TellWrongSide(g.currentPlayer);
    return 1;
}

void ClearSelection() {
    // The drawing reads the selection, so it goes before the selection is erased.
    seam::HideSelectionCursor();
    seam::ShowDestinationMarkers(HideRings);
    gGameState.selectedArea = AreaNone;
    ClearSlots(0);
}

int DestinationsOf(int area, int column, int row, int columns[8], int rows[8]) {
    const GameState& g = gGameState;
    for (int i = 0; i < 8; ++i) columns[i] = rows[i] = NoPosition;
    const int from = SourceColumn(area, column);
    const MoveList moves = LegalMoves(g);
    int found = 0;
    for (int i = 0; i < moves.count; ++i) {
        const Move& m = moves.move[i];
        if (m.fromColumn != from || m.fromRow != row) continue;
        // Slot 2k + 1 and 2k + 2 of direction k for the first and the second die: with a
        // double both slots of a direction name the same cell.
        for (int d = 0; d < 2; ++d) {
            if (g.die[d] != m.Length()) continue;
            const int slot = 2 * m.Heading() + d;
            columns[slot] = m.toColumn;
            rows[slot] = m.toRow;
            ++found;
        }
    }
    return found;
}

void ComputeDestinations(int area, int column, int row) {
    GameState& g = gGameState;
    DestinationsOf(area, column, row, g.selectionColumn + 1, g.selectionRow + 1);
}

bool IsDestination(int column, int row) {
    for (int i = 1; i < SelectionSlots; ++i) {
        if (gGameState.selectionColumn[i] == column && gGameState.selectionRow[i] == row)
            return true;
    }
    return false;
}

void PressDestination(int column, int row) {
    GameState& g = gGameState;
    if (IsDestination(column, row)) {
        // The release must reach us wherever it happens.
        seam::CaptureMouse();
        g.pressActive = 1;
        g.pressHover = 1;
        g.pressColumn = column;
        g.pressRow = row;
        g.pressOnToken = HasToken(column, row);
        seam::BuildPressedMarkerFrames();
        seam::AnimatePressedMarker();
    } else if (gSettings.ShowMovesOn == 0) {
        // With the rings shown the player can see there is nothing to press; without them
        // the beep says so.
        seam::PlayCue(Cue::Refuse);
    }
}

bool FollowPress(bool onMarker) {
    GameState& g = gGameState;
    if (g.buttonDown == 0 || g.pressActive == 0 || gSettings.ShowMovesOn == 0) return false;
    if (onMarker) {
        if (g.pressHover == 0) {
            g.pressHover = 1;
            seam::AnimatePressedMarker();
        }
    } else {
        g.pressHover = 0;
        seam::DrawRestingMarker();
    }
    return true;
}

void ReleasePress(bool onMarker) {
    GameState& g = gGameState;
    const bool pressed = g.pressActive == 1;
    if (pressed && gSettings.ShowMovesOn != 0) seam::DrawRestingMarker();
    // The button is up: the pointer goes free before the move, which may go on into the
    // computer's whole turn; held, it would keep the close box, the menus and every other
    // window from the player all that time.
    seam::ReleaseMouseCapture();
    if (pressed) {
        if (onMarker && g.selectedArea != AreaNone) {
            ExecuteMove(g.selectedArea, g.selectionColumn[0], g.selectionRow[0], g.pressColumn,
                        g.pressRow);
        }
        g.pressActive = 0;
        g.pressHover = 0;
    }
    // Only now: the move may have run the computer's whole turn or a new game meanwhile.
    g.buttonDown = 0;
}
