/*
 * Turns what the rules report through the seam into the lines of a game record. Setting up starts
 * an empty record, the finished set-up opens it for events, and rolls, moves and notices are then
 * appended until an ending or a cap closes it. Everything shares gRecorder. An observer updates
 * the record and tells the `changed` hook before calling the entry it displaced, so
 * InstallRecorder has to save the old table before it writes its own entries.
 */
#include "rules/recorder.h"

#include "rules/game_state.h"
#include "rules/seam.h"
#include "settings/settings.h"

namespace {

using record::Event;
using record::Kind;

struct Recorder {
    bool installed = false;
    seam::Table before{};  // the observers the recorder's own stand in front of
    RecorderHooks hooks;
    record::Record current;
    // Numbers the games: the next set-up takes this plus one.
    int games = 0;
    bool ended = false;
};

Recorder gRecorder;

void Tell() {
    if (gRecorder.hooks.changed) gRecorder.hooks.changed(gRecorder.current, gRecorder.ended);
}

// Drops the event silently before the set-up is noted and after the game has ended.
void Add(const Event& e) {
    if (gRecorder.ended || !gRecorder.current.haveSetup) return;
    gRecorder.current.events.push_back(e);
}

Event Simple(Kind kind, int side) {
    Event e;
    e.kind = kind;
    e.side = side;
    return e;
}

void Say(Kind kind, int side) {
    Add(Simple(kind, side));
    // Set only after Add, which would otherwise refuse the closing line itself.
    if (kind == Kind::Over || kind == Kind::Cap) gRecorder.ended = true;
    Tell();
}

Event StateNow() {
    Event e;
    e.kind = Kind::Random;
    e.number = gRandom.state;
    return e;
}

// --- The recorder's observers: each notes, then passes the moment on.

void KeepGameSettingUp() {
    record::Record r;
    if (gRecorder.hooks.header) r.header = gRecorder.hooks.header();
    // A replay seeds the generator with this and sets the game up again, so it must be the state
    // before any set-up draw. Assigned after the hook, it overrides whatever seed the hook
    // returned.
    r.header.seed = gRandom.state;
    r.header.sinkholes = SinkholesInForce();
    gRecorder.current = std::move(r);
    gRecorder.ended = false;
    gRecorder.before.NoteGameSettingUp();
}

void KeepGameSetUp() {
    const GameState& g = gGameState;
    record::Record& r = gRecorder.current;
    r.haveSetup = true;
    r.setup = record::Setup{};
    r.setup.number = ++gRecorder.games;
    r.setup.first = g.currentPlayer;
    r.setup.openingRoll[0] = g.openingRoll[SideGold];
    r.setup.openingRoll[1] = g.openingRoll[SideTeal];
    // Slot order is kept because a replay compares the sinkholes slot by slot. They are copied now
    // because Apply blanks a slot once it has swallowed a marble.
    for (int i = 0; i < g.sinkholes.count; ++i) {
        r.setup.sinkholes.push_back({g.sinkholes.column[i], g.sinkholes.row[i]});
    }
    Tell();
    gRecorder.before.NoteGameSetUp();
}

void KeepDiceRolled() {
    const GameState& g = gGameState;
    Event e = Simple(Kind::Roll, g.currentPlayer);
    e.value[0] = g.die[0];
    e.value[1] = g.die[1];
    Add(e);
    // Must directly follow the roll: a replay looks for the state in the very next event to check
    // the dice and go on from there.
    Add(StateNow());
    Tell();
    gRecorder.before.NoteDiceRolled();
}

void KeepMoveDone(const Move& move, const Outcome& outcome) {
    Add(MoveEvent(move));
    Tell();
    gRecorder.before.NoteMoveDone(move, outcome);
}

void KeepNoMoves(int side) {
    Say(Kind::NoMoves, side);
    gRecorder.before.NoteNoMoves(side);
}

void KeepNoFreeSlot(int side) {
    Say(Kind::NoFree, side);
    gRecorder.before.NoteNoFreeSlot(side);
}

void KeepError(int number) {
    Event e = Simple(Kind::Error, 0);
    e.value[0] = number;
    Add(e);
    Tell();
    gRecorder.before.NoteError(number);
}

void KeepGameOver(int winner) {
    const GameState& g = gGameState;
    Event e = Simple(Kind::Over, winner);
    e.score[0] = g.score[0];
    e.score[1] = g.score[1];
    e.number = gRecorder.hooks.clock ? gRecorder.hooks.clock() : 0;
    Add(e);
    gRecorder.ended = true;
    Tell();
    gRecorder.before.NoteGameOver(winner);
}

}  // namespace

// Reads gGameState, so call it once the move is applied but before the turn passes. Gold entering
// from gutter slot 3 to column 4 gives the values 1, 0, 3, 4, 3.
record::Event MoveEvent(const Move& move) {
    const GameState& g = gGameState;
    Event e = Simple(Kind::Move, g.currentPlayer);
    e.value[0] = move.FromArea();
    e.value[1] = move.AreaColumn();
    e.value[2] = move.fromRow;
    e.value[3] = move.toColumn;
    e.value[4] = move.toRow;
    for (int s = 0; s < 2; ++s) {
        e.score[s] = g.score[s];
        e.marbles[s] = g.marbleCount[s];
    }
    e.tokens = g.tokenCount;
    return e;
}

void InstallRecorder(RecorderHooks hooks) {
    // Saving the table a second time would store the recorder's own observers in `before`, and
    // each would then call itself without end.
    if (!gRecorder.installed) {
        gRecorder.before = seam::gTable;
        seam::gTable.NoteGameSettingUp = KeepGameSettingUp;
        seam::gTable.NoteGameSetUp = KeepGameSetUp;
        seam::gTable.NoteDiceRolled = KeepDiceRolled;
        seam::gTable.NoteMoveDone = KeepMoveDone;
        seam::gTable.NoteNoMoves = KeepNoMoves;
        seam::gTable.NoteNoFreeSlot = KeepNoFreeSlot;
        seam::gTable.NoteGameOver = KeepGameOver;
        seam::gTable.NoteError = KeepError;
        gRecorder.installed = true;
    }
    gRecorder.hooks = std::move(hooks);
}

void RemoveRecorder() {
    if (!gRecorder.installed) return;
    const seam::Table& b = gRecorder.before;
    // Only the eight entries taken over are restored, so changes to the rest of the table survive.
    seam::gTable.NoteGameSettingUp = b.NoteGameSettingUp;
    seam::gTable.NoteGameSetUp = b.NoteGameSetUp;
    seam::gTable.NoteDiceRolled = b.NoteDiceRolled;
    seam::gTable.NoteMoveDone = b.NoteMoveDone;
    seam::gTable.NoteNoMoves = b.NoteNoMoves;
    seam::gTable.NoteNoFreeSlot = b.NoteNoFreeSlot;
    seam::gTable.NoteGameOver = b.NoteGameOver;
    seam::gTable.NoteError = b.NoteError;
    gRecorder = Recorder{};
}

const record::Record& CurrentRecord() {
    return gRecorder.current;
}

// Works on a copy, so the running record gains no state line. Right after a roll the last line
// already holds this state and is not repeated.
record::Record RecordToKeep() {
    record::Record r = gRecorder.current;
    if (!gRecorder.ended && r.haveSetup) {
        const bool same = !r.events.empty() && r.events.back().kind == Kind::Random &&
                          r.events.back().number == gRandom.state;
        if (!same) r.events.push_back(StateNow());
    }
    return r;
}

void ContinueRecord(const record::Record& record, const std::vector<record::Event>& beyond) {
    gRecorder.current = record;
    // Where the generator stood when the game was kept is said again whenever it is next
    // kept; the record goes on as if it had never stopped.
    std::vector<Event>& events = gRecorder.current.events;
    // A state straight after a roll belongs to that roll and stays. Roll, Random, Move, Random
    // loses only its last line. The size test keeps `size() - 2` from wrapping.
    if (!events.empty() && events.back().kind == Kind::Random &&
        (events.size() == 1 || events[events.size() - 2].kind != Kind::Roll))
        events.pop_back();
    events.insert(events.end(), beyond.begin(), beyond.end());
    // Asked after `beyond` is added, so that an ending there counts too.
    gRecorder.ended = gRecorder.current.Ending() != nullptr;
    if (gRecorder.current.setup.number > gRecorder.games) {
        gRecorder.games = gRecorder.current.setup.number;
    }
}

void AmendHeader(const std::function<void(record::Header& header)>& amend) {
    if (gRecorder.current.haveSetup) amend(gRecorder.current.header);
}

void RecordCap() {
    Say(Kind::Cap, 0);
}

// Cuts from the last move to the end of the list. Roll, Random, NoFree, Move becomes Roll, Random.
void RecordMoveTakenBack() {
    std::vector<Event>& events = gRecorder.current.events;
    for (std::size_t i = events.size(); i-- > 0;) {
        if (events[i].kind == Kind::Roll) return;  // nothing of this turn was moved
        if (events[i].kind == Kind::Move) {
            // What the move brought about before its own line goes with it.
            while (i > 0 && (events[i - 1].kind == Kind::NoFree || events[i - 1].kind == Kind::Error))
                --i;
            events.resize(i);
            Tell();
            return;
        }
    }
}

// Reads the record because the position's own dice turn into UsedDie as they are spent.
void LastRoll(int rolled[2]) {
    rolled[0] = rolled[1] = 0;
    const std::vector<Event>& events = gRecorder.current.events;
    for (std::size_t i = events.size(); i-- > 0;) {
        if (events[i].kind != Kind::Roll) continue;
        rolled[0] = events[i].value[0];
        rolled[1] = events[i].value[1];
        return;
    }
}
