/*
 * Plays seeded games between planned players and spreads them over threads. Play seeds one
 * generator, which NewGame draws from first for the sinkholes and the starting side, and the dice
 * after that, so a changed order or number of draws gives different games for the same seed. Each
 * move goes through Plan, which reads the shared gMasterLook without a lock: set it before
 * Parallel starts.
 */
#include "selfplay.h"

#include <atomic>
#include <chrono>
#include <thread>


namespace selfplay {

const char* Name(Player player) {
    return player == Player::Strong ? "Strong" : player == Player::Expert ? "Expert" : "Master";
}

Position NewGame(Generator& random, int sinkholes, Sinkholes& holes) {
    Position p{};
    for (int s = 0; s < 2; ++s) {
        for (int slot = 0; slot < GutterSlots; ++slot) p.gutter[s][slot] = s + 1;
        p.marbleCount[s] = MarblesPerSide;
    }
    for (int t = 0; t < TokenSlots; ++t) p.tokenColumn[t] = p.tokenRow[t] = NoPosition;
    bool taken[FieldColumns][FieldRows] = {};
    holes = Sinkholes{};
    // A cell already taken is drawn again without counting, so the sinkholes are distinct; the
    // count must not exceed FieldCells or the loop never ends.
    for (int placed = 0; placed < sinkholes;) {
        const int i = random.Below(FieldCells);
        const int c = i / FieldRows;
        const int r = i % FieldRows;
        if (!taken[c][r]) {
            taken[c][r] = true;
            holes.column[placed] = c;
            holes.row[placed] = r;
            ++placed;
        }
    }
    holes.count = sinkholes;
    p.sinkholesHidden = sinkholes;
    p.currentPlayer = random.Below(2);
    return p;
}

planner::LookAhead gMasterLook = planner::MasterLookAhead();

planner::TurnPlan Plan(const Position& p, Player player) {
    if (player == Player::Master) return planner::PlanAhead(p, gMasterLook);
    return planner::PlanTurn(
        p, player == Player::Expert ? planner::Level::Expert : planner::Level::Strong);
}

// Games from neighbouring seeds would start alike (the generator's first draws from nearby
// states are close): each seed is scrambled first.
uint32_t Scrambled(uint32_t seed) {
    // Each step can be undone in 32-bit wrapping arithmetic, so different seeds keep different
    // states.
    uint32_t z = seed + 0x9E3779B9u;
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}

Game Play(uint32_t seed, int sinkholes, Player gold, Player teal,
          const std::function<void(Player, double)>& onPlan) {
    Generator random{Scrambled(seed)};
    Sinkholes holes;
    Game game;
    Position p = NewGame(random, sinkholes, holes);
    // The cap is tested only between turns: a turn begun at 2999 moves can end at 3001.
    for (int moves = 0; moves < 3000;) {
        p.die[0] = random.Below(6) + 1;
        p.die[1] = random.Below(6) + 1;
        p.rolled[0] = p.die[0];
        p.rolled[1] = p.die[1];
        game.starts.push_back(p);
        const Player player = p.currentPlayer == SideGold ? gold : teal;
        // The second move is planned again once the first has landed.
        for (int k = 0; k < 2 && HasLegalMove(p); ++k) {
            const auto start = std::chrono::steady_clock::now();
            const planner::TurnPlan plan = Plan(p, player);
            if (onPlan) {
                const auto end = std::chrono::steady_clock::now();
                onPlan(player, std::chrono::duration<double, std::milli>(end - start).count());
            }
            if (plan.count == 0) break;
            // The real sinkhole cells enter only here; Plan is given just the position.
            Apply(p, plan.move[0], holes);
            ++moves;
            if (p.marbleCount[0] == 0 || p.marbleCount[1] == 0) {
                // The winning turn is recorded too, so starts and ends stay paired index by index.
                game.ends.push_back(p);
                game.winner = p.marbleCount[0] != 0 ? 0 : 1;
                return game;
            }
        }
        game.ends.push_back(p);
        p.currentPlayer = 1 - p.currentPlayer;
    }
    return game;
}

void Parallel(int count, int threads, const std::function<void(int)>& job) {
    std::atomic<int> next{0};
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) {
        pool.emplace_back([&] {
            // The atomic counter gives each index to one thread; jobs overlap, so they must lock
            // what they share. With 10 jobs on 4 threads it stops at 14.
            for (int i = next++; i < count; i = next++) job(i);
        });
    }
    // The workers hold references to next, count and job, so they must finish before this returns.
    for (std::thread& t : pool) t.join();
}

}  // namespace selfplay
