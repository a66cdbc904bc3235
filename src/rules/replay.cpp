#include "rules/replay.h"

#include <string>
#include <utility>

#include "platform/clock.h"
#include "rules/recorder.h"
#include "rules/rules.h"
#include "rules/seam.h"
#include "settings/settings.h"

namespace {

using record::Event;
using record::Kind;

// The rules wait between moves; a replay does not.
class NoWaitClock final : public platform::Clock {
  public:
    explicit NoWaitClock(platform::Clock* real) : real_(real) {}
    uint32_t TickCount() override { return real_ != nullptr ? real_->TickCount() : 0u; }
    void Wait(uint32_t) override {}

  private:
    platform::Clock* real_;
};

// The generator one draw back: the inverse of Draw's step.
uint32_t StepBack(uint32_t state) {
    // 214013 times this is 1 modulo 2^32 (Newton's iteration for the inverse of an odd number).
    uint32_t inverse = 214013u;
    for (int i = 0; i < 5; ++i) inverse *= 2u - 214013u * inverse;
    return (state - 2531011u) * inverse;
}

// True when two dice drawn by RollDice, ending at `after`, come out as `d0` and `d1`. A die
// may take more than one draw (the rejection rule), so a few starting points are tried.
bool DiceEndAt(uint32_t after, int d0, int d1) {
    uint32_t start = StepBack(StepBack(after));
    for (int draws = 2; draws <= 6; ++draws, start = StepBack(start)) {
        RandomGenerator g{start};
        const int a = g.Below(6) + 1;
        const int b = g.Below(6) + 1;
        if (g.state == after && a == d0 && b == d1) return true;
    }
    return false;
}

struct Replay {
    const record::Record* record = nullptr;
    std::size_t next = 0;  // the next event of the record to be met
    ReplayResult result;
    bool failed = false;
    const ReplayOptions* options = nullptr;

    void Fail(int line, std::string message, record::Fault fault = record::Fault::NotLegal) {
        if (failed) return;
        failed = true;
        result.failure.line = line;
        result.failure.message = std::move(message);
        result.failure.fault = fault;
    }
    bool AtEnd() const { return next >= record->events.size(); }
    const Event& Expected() const { return record->events[next]; }
    int LastLine() const {
        return record->events.empty() ? 7 : record->events.back().line;
    }

    // The rules did `made`. Past the record's end of a game in progress it is kept as the
    // record's continuation; otherwise it must be the record's next event. `same` says
    // whether the record's event says the same thing.
    template <class Same>
    bool Meet(const Event& made, const char* what, Same same) {
        if (failed) return false;
        if (AtEnd()) {
            if (record->Ending() != nullptr) {
                Fail(LastLine(), std::string("the record ends, but the rules go on with ") + what);
                return false;
            }
            result.beyond.push_back(made);
            return false;
        }
        const Event& e = Expected();
        if (e.kind != made.kind || !same(e)) {
            Fail(e.line, std::string("the rules lead to ") + what + " here: " +
                             [&] {
                                 std::string s = record::FormatEvent(made);
                                 s.pop_back();
                                 return s;
                             }());
            return false;
        }
        ++next;
        return true;
    }

    // A "random" line after the event just met puts the generator where it stood.
    void TakeState() {
        if (failed || AtEnd() || Expected().kind != Kind::Random) return;
        gRandom.state = static_cast<uint32_t>(Expected().number);
        ++next;
    }

    void Played(int index) {
        if (!failed && options->afterEvent) options->afterEvent(index);
    }

    // The observers hear what the rules did, once it matched the record or went past its end.
    template <class Note, class... Args>
    void Tell(Note seam::Table::*note, Args&&... args) const {
        if (!failed && options->observers != nullptr && options->observers->*note != nullptr)
            (options->observers->*note)(std::forward<Args>(args)...);
    }
};

Replay* gReplay = nullptr;

void ReplayDiceRolled() {
    Replay& r = *gReplay;
    GameState& g = gGameState;
    Event made;
    made.kind = Kind::Roll;
    made.side = g.currentPlayer;
    made.value[0] = g.die[0];
    made.value[1] = g.die[1];
    if (r.failed) return;
    if (r.AtEnd()) {
        r.Meet(made, "a roll", [](const Event&) { return true; });
        r.Tell(&seam::Table::NoteDiceRolled);
        if (!r.failed) {
            Event state;
            state.kind = Kind::Random;
            state.number = gRandom.state;
            r.result.beyond.push_back(state);
        }
        return;
    }
    const Event& e = r.Expected();
    const std::size_t at = r.next;
    // The dice the game drew, after draws the replay does not make (the computer's, the
    // picture's), are those that end at the state the record gives after them.
    const bool stateFollows = at + 1 < r.record->events.size() &&
                              r.record->events[at + 1].kind == Kind::Random;
    if (e.kind == Kind::Roll && e.side == made.side && stateFollows) {
        const uint32_t after = static_cast<uint32_t>(r.record->events[at + 1].number);
        if (!DiceEndAt(after, e.value[0], e.value[1])) {
            r.Fail(e.line, "these dice were not drawn by the game's generator");
            return;
        }
        g.die[0] = e.value[0];
        g.die[1] = e.value[1];
        made.value[0] = e.value[0];
        made.value[1] = e.value[1];
    }
    if (!r.Meet(made, "a roll", [&](const Event& x) {
            return x.side == made.side && x.value[0] == made.value[0] &&
                   x.value[1] == made.value[1];
        }))
        return;
    r.Tell(&seam::Table::NoteDiceRolled);
    r.TakeState();
    r.Played(static_cast<int>(at));
}

void ReplayMoveDone(const Move& move, const Outcome& outcome) {
    Replay& r = *gReplay;
    const Event made = MoveEvent(move);
    const std::size_t at = r.next;
    if (!r.Meet(made, "a different outcome of the move", [&](const Event& x) {
            for (int i = 0; i < 5; ++i) {
                // A gutter's column is no part of its move (a click names 0 for either).
                if (i == 1 && made.value[0] != AreaField) continue;
                if (x.value[i] != made.value[i]) return false;
            }
            return x.side == made.side && x.score[0] == made.score[0] &&
                   x.score[1] == made.score[1] && x.marbles[0] == made.marbles[0] &&
                   x.marbles[1] == made.marbles[1] && x.tokens == made.tokens;
        })) {
        if (r.AtEnd()) r.Tell(&seam::Table::NoteMoveDone, move, outcome);
        return;
    }
    r.Tell(&seam::Table::NoteMoveDone, move, outcome);
    r.TakeState();
    r.Played(static_cast<int>(at));
}

using Note = void (*)(int);

// `note` is the observers' entry, told `argument`.
void ReplaySimple(Kind kind, int side, int value, const char* what, Note seam::Table::*note,
                  int argument) {
    Replay& r = *gReplay;
    Event made;
    made.kind = kind;
    made.side = side;
    made.value[0] = value;
    const std::size_t at = r.next;
    if (!r.Meet(made, what,
                [&](const Event& x) { return x.side == side && x.value[0] == value; })) {
        if (r.AtEnd()) r.Tell(note, argument);
        return;
    }
    r.Tell(note, argument);
    r.TakeState();
    r.Played(static_cast<int>(at));
}

void ReplayNoMoves(int side) {
    ReplaySimple(Kind::NoMoves, side, 0, "a side without moves", &seam::Table::NoteNoMoves, side);
}
void ReplayNoFreeSlot(int side) {
    ReplaySimple(Kind::NoFree, side, 0, "a token with no free slot", &seam::Table::NoteNoFreeSlot,
                 side);
}
void ReplayError(int number) {
    ReplaySimple(Kind::Error, 0, number, "an error", &seam::Table::NoteError, number);
}

void ReplayGameOver(int winner) {
    Replay& r = *gReplay;
    const GameState& g = gGameState;
    Event made;
    made.kind = Kind::Over;
    made.side = winner;
    made.score[0] = g.score[0];
    made.score[1] = g.score[1];
    const std::size_t at = r.next;
    // The clock is the self-play host's and not the rules': it is not compared.
    if (!r.Meet(made, "the end of the game", [&](const Event& x) {
            return x.side == winner && x.score[0] == made.score[0] &&
                   x.score[1] == made.score[1];
        }))
        return;
    r.Tell(&seam::Table::NoteGameOver, winner);
    r.Played(static_cast<int>(at));
}

void ReplayGameSetUp() {
    Replay& r = *gReplay;
    // Only the game the replay sets up itself; a game the rules would start after the end
    // (they are told to quit instead) is none of the record's.
    if (r.failed || r.next != 0 || !r.result.beyond.empty()) return;
    const GameState& g = gGameState;
    const record::Setup& s = r.record->setup;
    const int line = 7;
    if (g.openingRoll[0] != s.openingRoll[0] || g.openingRoll[1] != s.openingRoll[1] ||
        g.currentPlayer != s.first) {
        r.Fail(line, "the seed gives another opening roll");
        return;
    }
    for (std::size_t i = 0; i < s.sinkholes.size(); ++i) {
        if (g.sinkholes.column[i] != s.sinkholes[i].column ||
            g.sinkholes.row[i] != s.sinkholes[i].row) {
            r.Fail(line, "the seed gives other sinkholes");
            return;
        }
    }
    r.Tell(&seam::Table::NoteGameSetUp);
}

// The game-over question is answered "Quit", which in a replay quits nothing.
int ReplayShowMessage(int, int, int, const char*, const char*, const char*) {
    return 1;
}
int ReplayAskPlayAgain(int) {
    return 1;
}

// Is the record's move one the rules allow the side to move now?
bool Legal(const Event& e) {
    const GameState& g = gGameState;
    if (e.side != g.currentPlayer) return false;
    const int area = e.value[0], column = e.value[1], row = e.value[2];
    const int own = e.side + 1;
    if (area == AreaField) {
        if (CellAt(column, row) != own) return false;
    } else if (g.gutter[e.side][row] != own) {
        return false;
    }
    int columns[8], rows[8];
    DestinationsOf(area, column, row, columns, rows);
    for (int i = 0; i < 8; ++i) {
        if (columns[i] == e.value[3] && rows[i] == e.value[4]) return true;
    }
    return false;
}

const char* SideName(int side) {
    return side == SideGold ? "Gold" : "Teal";
}

}  // namespace

ReplayResult ReplayRecord(const record::Record& rec, const ReplayOptions& options) {
    Replay replay;
    replay.record = &rec;
    replay.options = &options;
    if (!rec.haveSetup) {
        replay.Fail(0, "the record has no game", record::Fault::CutShort);
        return replay.result;
    }
    if (rec.header.sinkholes > MaxSinkholes) {
        replay.Fail(5, "the game has no more than " + std::to_string(MaxSinkholes) + " sinkholes",
                    record::Fault::Damaged);
        return replay.result;
    }

    // Everything the replay borrows is given back, whatever happens.
    const seam::Table savedSeam = seam::gTable;
    const Settings savedSettings = gSettings;
    const GameState savedGame = gGameState;
    const RandomGenerator savedRandom = gRandom;
    platform::Clock* const savedClock = platform::InstalledClock();
    NoWaitClock clock(savedClock);
    Replay* const outer = gReplay;

    gReplay = &replay;
    platform::InstallClock(&clock);
    seam::gTable = seam::Quiet();
    seam::gTable.NoteDiceRolled = ReplayDiceRolled;
    seam::gTable.NoteMoveDone = ReplayMoveDone;
    seam::gTable.NoteNoMoves = ReplayNoMoves;
    seam::gTable.NoteNoFreeSlot = ReplayNoFreeSlot;
    seam::gTable.NoteGameOver = ReplayGameOver;
    seam::gTable.NoteError = ReplayError;
    seam::gTable.NoteGameSetUp = ReplayGameSetUp;
    seam::gTable.ShowMessage = ReplayShowMessage;
    seam::gTable.AskPlayAgain = ReplayAskPlayAgain;
    gSettings.SinkholeCount = rec.header.sinkholes;
    gSettings.ComputerPlayer = rec.header.player[SideTeal] != record::Player::Person ? 1 : 0;

    SeedRandom(rec.header.seed);
    StartNewGame();
    if (!replay.failed && options.afterEvent) options.afterEvent(-1);
    RollDice();

    while (!replay.failed && !replay.AtEnd()) {
        const Event& e = replay.Expected();
        if (e.kind == Kind::Cap) {
            ++replay.next;
            replay.Played(static_cast<int>(replay.next - 1));
            break;
        }
        if (e.kind == Kind::Random) {
            // A state on its own line: the game went on drawing (the computer thinking) with
            // nothing to show for it yet.
            gRandom.state = static_cast<uint32_t>(e.number);
            ++replay.next;
            continue;
        }
        // What a move brings about before its own line (a token with no free slot, an
        // error) is heard while the move is made.
        std::size_t moveAt = replay.next;
        while (moveAt < rec.events.size() && (rec.events[moveAt].kind == Kind::NoFree ||
                                               rec.events[moveAt].kind == Kind::Error))
            ++moveAt;
        if (moveAt >= rec.events.size() || rec.events[moveAt].kind != Kind::Move) {
            replay.Fail(e.line, std::string("the rules do not lead here; ") +
                                    SideName(gGameState.currentPlayer) + " is to move");
            break;
        }
        const Event& move = rec.events[moveAt];
        if (!Legal(move)) {
            replay.Fail(move.line, std::string("this is not a legal move: ") +
                                    SideName(gGameState.currentPlayer) + " is to move with " +
                                    std::to_string(gGameState.die[0] == UsedDie
                                                       ? 0
                                                       : gGameState.die[0]) +
                                    " and " +
                                    std::to_string(gGameState.die[1] == UsedDie
                                                       ? 0
                                                       : gGameState.die[1]));
            break;
        }
        ExecuteMove(move.value[0], move.value[1], move.value[2], move.value[3], move.value[4]);
        if (!replay.failed && replay.next <= moveAt) {
            replay.Fail(rec.events[replay.next < rec.events.size() ? replay.next : moveAt].line,
                        "the move does not bring this about");
        }
    }

    replay.result.ok = !replay.failed;
    gReplay = outer;
    platform::InstallClock(savedClock);
    seam::gTable = savedSeam;
    if (!options.keepGame || !replay.result.ok) {
        gSettings = savedSettings;
        gGameState = savedGame;
        gRandom = savedRandom;
    }
    return replay.result;
}

int DiceSpent() {
    return (gGameState.die[0] == UsedDie ? 1 : 0) + (gGameState.die[1] == UsedDie ? 1 : 0);
}
