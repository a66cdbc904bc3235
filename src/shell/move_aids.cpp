#include "shell/move_aids.h"

#include "computer/chances.h"
#include "computer/strength.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "rules/game_state.h"
#include "rules/recorder.h"
#include "rules/rules.h"
#include "rules/seam.h"
#include "settings/preferences.h"
#include "settings/settings.h"
#include "shell/kept_games.h"
#include "shell/shell.h"
#include "view/overlay.h"
#include "view/traces.h"
#include "view/view.h"

namespace {

// The game as it stood before a move that can be taken back, with the generator's state and
// the board's traces: what play had left on its picture besides the position, from which the
// picture is drawn again as it was.
struct UndoStep {
    GameState before;
    RandomGenerator random;
    Traces traces;
    bool rings = false;  // the picture showed the selection's rings (Show Moves was on)
};

// The moves that can be taken back, the latest last. Only the turn's first move can be, so
// the stack holds one step at most; a press keeps a step in waiting until its release shows
// whether it made a move.
struct MovesToUndo {
    static constexpr int Depth = 1;
    UndoStep step[Depth];
    int count = 0;
    bool pending = false;  // step[count] was kept at a press
    // The turn the move left, to know that it has not moved on since.
    int side = 0;
    int die[2] = {0, 0};
    int sinkholesHidden = 0;
};

MovesToUndo gUndo;

bool BothDiceToPlay(const GameState& g) {
    return g.die[0] != UsedDie && g.die[1] != UsedDie;
}

bool OneDieSpent(const GameState& g) {
    return (g.die[0] == UsedDie) != (g.die[1] == UsedDie);
}

// The computer's turn as the computer wired it, played by the one below.
void (*gComputersOwnTurn)() = nullptr;

// Nothing can be taken back or hinted while the computer plays: the menu says so for as long
// as its turn lasts.
void ComputerTurnWithGameMenuGreyed() {
    UpdateGameMenu();
    gComputersOwnTurn();
    UpdateGameMenu();
}

// The best turn and the next two.
constexpr int HintTurns = 3;

// A chance in whole percents; only a certain one shows as 0 or 100.
int WholePercent(double chance) {
    if (chance <= 0.0) return 0;
    if (chance >= 1.0) return 100;
    const int p = static_cast<int>(chance * 100.0 + 0.5);
    return p < 1 ? 1 : p > 99 ? 99 : p;
}

int StrengthCommand(int strength) {
    return strength == StrengthExpert   ? CommandExpertComputer
           : strength == StrengthStrong ? CommandStrongComputer
                                        : CommandClassicComputer;
}

}  // namespace

void NoteBeforePress() {
    const GameState& g = gGameState;
    gUndo.pending = false;
    if (BothDiceToPlay(g)) gUndo.count = 0;  // a turn with no move made yet
    // Only the turn's first move can be taken back: it is the one made while both dice are
    // still to play, by pressing on a destination of the selected marble.
    if (!FrameReady || !GraphicsLive() || ComputerPlays(g.currentPlayer) ||
        g.selectedArea == AreaNone || !BothDiceToPlay(g) || gUndo.count >= MovesToUndo::Depth)
        return;
    UndoStep& step = gUndo.step[gUndo.count];
    step.before = g;
    step.random = gRandom;
    step.traces = gTraces;
    step.rings = gSettings.ShowMovesOn != 0;
    gUndo.pending = true;
}

void NoteAfterRelease() {
    if (!gUndo.pending) return;
    gUndo.pending = false;
    const GameState& g = gGameState;
    const GameState& before = gUndo.step[gUndo.count].before;
    if (BothDiceToPlay(g) && g.currentPlayer == before.currentPlayer &&
        g.sinkholesHidden == before.sinkholesHidden)
        return;  // no move was made: whatever could be taken back still can
    // A move was made. It can be taken back only while its turn goes on: the same side with
    // one die spent, and no sinkhole found by it.
    if (g.currentPlayer == before.currentPlayer && OneDieSpent(g) &&
        g.sinkholesHidden == before.sinkholesHidden) {
        ++gUndo.count;
    } else {
        gUndo.count = 0;
    }
    gUndo.side = g.currentPlayer;
    gUndo.die[0] = g.die[0];
    gUndo.die[1] = g.die[1];
    gUndo.sinkholesHidden = g.sinkholesHidden;
}

void ForgetMoveToUndo() {
    gUndo = MovesToUndo{};
}

int CanUndoMove() {
    const GameState& g = gGameState;
    return gUndo.count > 0 && FrameReady && GraphicsLive() && g.currentPlayer == gUndo.side &&
                   !ComputerPlays(g.currentPlayer) && g.die[0] == gUndo.die[0] &&
                   g.die[1] == gUndo.die[1] && g.sinkholesHidden == gUndo.sinkholesHidden
               ? 1
               : 0;
}

int UndoMove() {
    if (!CanUndoMove()) return 0;
    const UndoStep& step = gUndo.step[--gUndo.count];
    GameState restored = step.before;
    // Where a marble has landed stays known to every player: that the move's landing held no
    // sinkhole was seen, and is not taken back.
    restored.landedCount = 0;
    for (int c = 0; c < FieldColumns; ++c) {
        for (int r = 0; r < FieldRows; ++r) {
            restored.landed[c][r] |= gGameState.landed[c][r];
            restored.landedCount += restored.landed[c][r];
        }
    }
    // As before the press that made the move.
    restored.pressActive = 0;
    restored.pressHover = 0;
    restored.buttonDown = 0;
    gGameState = restored;
    gRandom = step.random;
    RecordMoveTakenBack();
    DrawPosition(step.traces);
    // The rings show as Show Moves is now, whatever it was when the picture was kept.
    const bool rings = gSettings.ShowMovesOn != 0;
    if (step.rings != rings) DrawDestinationMarkers(rings ? ShowRings : HideRings);
    AnnounceMoveTakenBack();
    return 1;
}

int CanGiveHint() {
    return FrameReady && GraphicsLive() && !ComputerPlays(gGameState.currentPlayer) ? 1 : 0;
}

int GiveHint() {
    if (!CanGiveHint()) return 0;
    // The turns with the best chances, as every player could work them out: the hidden
    // sinkholes play no part.
    // Worked out aside, on a copy, as the computer's plans are: the window answers meanwhile.
    chances::Turn turns[HintTurns];
    const Position position = gGameState;
    int found = 0;
    platform::WaitFor([&] { found = chances::BestTurns(position, turns, HintTurns); });
    if (found == 0 || turns[0].count == 0) return 0;
    HintTurn hinted[HintTurns];
    HintLabel labels[HintTurns];
    int labelled = 0;
    for (int i = 0; i < found; ++i) {
        hinted[i] = HintTurn{{turns[i].move[0], turns[i].move[1]}, turns[i].count,
                             WholePercent(turns[i].chance)};
        // Two turns may start with the same move: its landing shows the better one's chance.
        bool shown = false;
        for (int j = 0; j < labelled; ++j) {
            shown = shown || (labels[j].column == turns[i].move[0].toColumn &&
                              labels[j].row == turns[i].move[0].toRow);
        }
        if (shown || turns[i].count == 0) continue;
        HintLabel& label = labels[labelled++];
        label.column = turns[i].move[0].toColumn;
        label.row = turns[i].move[0].toRow;
        label.best = i == 0;
        PercentText(hinted[i].percent, label.text, sizeof label.text);
    }
    AnnounceHintWithChances(hinted, found);
    const Move& m = turns[0].move[0];
    return FlashHintWithChances(m.FromArea(), m.AreaColumn(), m.fromRow, m.toColumn, m.toRow,
                                labels, labelled);
}

int UpdateGameMenu() {
    platform::WindowSystem& windows = platform::Windows();
    if (!windows.MainWindowExists()) return 1;
    windows.EnableMenuItem(CommandUndoMove, CanUndoMove());
    windows.EnableMenuItem(CommandHint, CanGiveHint());
    return 1;
}

int WireGameMenu() {
    if (seam::gTable.ComputerTurn != ComputerTurnWithGameMenuGreyed) {
        gComputersOwnTurn = seam::gTable.ComputerTurn;
        seam::gTable.ComputerTurn = ComputerTurnWithGameMenuGreyed;
    }
    return 1;
}

int LoadComputerStrength() {
    gPreferences.ComputerStrength = platform::CurrentPreferences().Number(
        preference::ComputerStrength, StrengthClassic, StrengthExpert, StrengthStrong);
    return CheckStrengthItems();
}

int ChooseStrength(int command) {
    const int strength = command == CommandExpertComputer   ? StrengthExpert
                         : command == CommandStrongComputer ? StrengthStrong
                                                            : StrengthClassic;
    gPreferences.ComputerStrength = strength;
    CheckStrengthItems();
    platform::CurrentPreferences().SetNumber(preference::ComputerStrength, strength);
    KeepStrengthChosen();
    return 1;
}

int CheckStrengthItems() {
    platform::WindowSystem& windows = platform::Windows();
    for (int strength : {StrengthClassic, StrengthStrong, StrengthExpert}) {
        windows.CheckMenuItem(StrengthCommand(strength), gPreferences.ComputerStrength == strength);
    }
    return 1;
}
