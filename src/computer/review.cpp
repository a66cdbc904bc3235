/*
 * Replays a recorded game into turns and judges each by the winning chances it offered and left.
 * TurnsOfRecord carries one Position through the events and cuts it into Turns; Analyse hands
 * these to Judge across threads. Each Judgement depends on its own Turn alone, so the order of
 * judging does not matter.
 */
#include "computer/review.h"

#include <mutex>
#include <thread>

#include "computer/evaluate.h"

namespace review {

namespace {

Judgement Judge(const Turn& t) {
    Judgement j{};
    j.mover = t.start.currentPlayer;
    chances::Turn best[1];
    chances::BestTurns(t.start, best, 1);
    j.bestTurn = best[0];
    j.best = best[0].chance;
    // Weighed from the start position and the chosen moves alone, so how the landings turned out
    // shows only in goldAfter.
    j.played = chances::TurnChance(t.start, t.move, t.count);
    // The search may value the same turn a hair apart along two roads to it.
    if (j.played > j.best) j.played = j.best;
    // With a best of 0.62, a turn played at 0.55 is marked and one at 0.58 is not.
    j.marked = j.best - j.played >= MarkedLoss;
    const double mine = chances::AfterTurn(t.end, j.mover);
    // The chance is the mover's: 0.7 for the other side is 0.3 for Gold.
    j.goldAfter = j.mover == SideGold ? mine : 1.0 - mine;
    return j;
}

Position OpeningPosition(const record::Record& game) {
    Position p{};
    for (int side = 0; side < 2; ++side) {
        for (int slot = 0; slot < GutterSlots; ++slot) p.gutter[side][slot] = side + 1;
        p.marbleCount[side] = MarblesPerSide;
    }
    // Zero is a real column and row, so empty slots need NoPosition.
    for (int t = 0; t < TokenSlots; ++t) p.tokenColumn[t] = p.tokenRow[t] = NoPosition;
    p.sinkholesHidden = game.header.sinkholes;
    p.currentPlayer = game.setup.first;
    p.die[0] = p.die[1] = UsedDie;
    return p;
}

bool IsLegal(const Position& p, const Move& m) {
    const MoveList all = LegalMoves(p);
    for (int i = 0; i < all.count; ++i) {
        if (all.move[i] == m) return true;
    }
    return false;
}

}  // namespace

bool TurnsOfRecord(const record::Record& game, std::vector<Turn>& turns) {
    turns.clear();
    if (!game.haveSetup) return false;
    Position p = OpeningPosition(game);
    bool open = false;
    // Must run before a Roll changes the side and dice in p, or the turn would end with the next
    // turn's. Does nothing when no turn is open.
    auto close = [&] {
        if (!open) return;
        turns.back().end = p;
        open = false;
    };
    for (const record::Event& e : game.events) {
        switch (e.kind) {
            case record::Kind::Roll:
                close();
                p.currentPlayer = e.side;
                p.die[0] = p.rolled[0] = e.value[0];
                p.die[1] = p.rolled[1] = e.value[1];
                turns.push_back(Turn{p, {}, 0, p});
                open = true;
                break;
            case record::Kind::Move: {
                if (!open || e.side != p.currentPlayer || turns.back().count >= 2) return false;
                const Move m = MoveFrom(p, e.value[0], e.value[1], e.value[2], e.value[3],
                                        e.value[4]);
                if (!IsLegal(p, m)) return false;
                // Apply changes p in place, so a second try needs the position from before the
                // move.
                Position kept = p;
                Apply(p, m, false);
                if (p.marbleCount[e.side] != e.marbles[e.side]) {
                    // The record counts one marble fewer: a sinkhole took it.
                    p = kept;
                    Apply(p, m, true);
                }
                if (p.marbleCount[0] != e.marbles[0] || p.marbleCount[1] != e.marbles[1] ||
                    p.score[0] != e.score[0] || p.score[1] != e.score[1])
                    return false;
                Turn& t = turns.back();
                t.move[t.count++] = m;
                break;
            }
            case record::Kind::Over:
            case record::Kind::Cap:
                close();
                return true;
            default:
                break;
        }
    }
    // A record that breaks off mid-game still gets its last turn closed.
    close();
    return true;
}

Analysis Analyse(const std::vector<Turn>& turns, int threads,
                 const std::function<void(int judged)>& progress,
                 const std::atomic<bool>* stop) {
    Analysis analysis;
    // Sized before the threads start: each then writes only its own element, without a lock.
    analysis.turns.resize(turns.size());
    const int count = static_cast<int>(turns.size());
    std::atomic<int> next{0};
    std::atomic<int> judged{0};
    std::mutex telling;
    auto work = [&] {
        for (int i = next++; i < count; i = next++) {
            if (stop != nullptr && stop->load()) return;
            analysis.turns[i] = Judge(turns[i]);
            // Counted and told under one lock, so the counts arrive in order.
            std::lock_guard<std::mutex> hold(telling);
            const int done = ++judged;
            if (progress) progress(done);
        }
    };
    if (threads < 1) threads = 1;
    std::vector<std::thread> pool;
    // The calling thread works too: 4 threads for 3 turns start 2 more.
    for (int t = 1; t < threads && t < count; ++t) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
    // A stop that arrives once every turn has been taken still leaves the analysis complete.
    analysis.complete = judged.load() == count;
    if (!analysis.complete) analysis.turns.resize(0);
    return analysis;
}

}  // namespace review
