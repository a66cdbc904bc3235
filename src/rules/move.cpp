// Carrying out one move with all its consequences: captures along the path, the flight, a
// sinkhole or a token at the landing, then the end of the game or of the turn.

#include <cstdlib>

#include "rules/rules.h"
#include "rules/seam.h"
#include "settings/settings.h"

namespace {

bool OnBoard(int area, int column, int row) {
    if (area == AreaField) return CellAt(column, row) >= 0;
    if (area == AreaLeftGutter || area == AreaRightGutter) return row >= 0 && row < GutterSlots;
    return false;
}

}  // namespace

int ExecuteMove(int area, int column, int row, int destColumn, int destRow) {
    // Legality is the caller's business; this only keeps a stray move off the tables' ends.
    if (!OnBoard(area, column, row) || CellAt(destColumn, destRow) < 0) return 0;
    return ExecuteMove(MoveFrom(gGameState, area, column, row, destColumn, destRow));
}

int ExecuteMove(const Move& move) {
    GameState& g = gGameState;
    ClearSelection();
    const Position before = g;
    Position after = before;
    const Outcome out = Apply(after, move, g.sinkholes);

    // What the move did is shown step by step from the position before it; the game takes
    // the position after it once everything has been shown but the words that follow.
    const int side = before.currentPlayer;
    const int other = 1 - side;
    const int area = move.FromArea();
    const int column = move.AreaColumn();
    const int row = move.fromRow;
    int score = before.score[side];
    int marbles = before.marbleCount[side];
    int theirs = before.marbleCount[other];
    for (int i = 0; i < out.captured && i < MaxCaptures; ++i) {
        const int c = out.capturedColumn[i];
        const int r = out.capturedRow[i];
        seam::AnimateCaptureShot(area, column, row, c, r);
        seam::EraseCell(AreaField, c, r);
        // The burst is drawn over the marble, which is still on the board meanwhile.
        seam::AnimateCaptureBurst(c, r);
        seam::DrawTokenSparkle(c, r);
        seam::DrawMarbleBar(other, Animated, theirs, -1);
        --theirs;
        score += 100;
        seam::ShowScore(side, score);
    }
    seam::EraseCell(area, column, row);
    seam::AnimateMoveFlight(area, column, row, move.toColumn, move.toRow);
    seam::DrawMarbleAt(AreaField, move.toColumn, move.toRow);
    if (out.swallowed) {
        seam::AnimateSinkOrForm(move.toColumn, move.toRow, Sink);
        seam::DrawMarbleBar(side, Animated, marbles, -1);
        --marbles;
    }
    if (out.collected) {
        seam::PlayCue(Cue::FreeMarble);
        seam::ShowScore(side, score + 50);
        if (out.formedSlot >= 0) {
            seam::AnimateSinkOrForm(0, out.formedSlot, Form);
            seam::DrawMarbleBar(side, Animated, marbles, 1);
        }
    }
    static_cast<Position&>(g) = after;
    // No room in the gutter: the free marble is lost, the points stay.
    if (out.collected && out.formedSlot < 0) {
        seam::NoteNoFreeSlot(side);
        seam::TellNoFreeSlot(side);
    }
    seam::NoteMoveDone(move, out);

    if (out.gameOver) {
        CheckGameOver();
        return 0;
    }
    if (out.dieSpent >= 0) seam::MarkDieUsed(out.dieSpent, side);
    if (!(g.die[0] == UsedDie && g.die[1] == UsedDie)) return ReportNoMoves();
    PaceDelay(750);
    PassTurn();
    return 1;
}
