// Whole games between the planned players on the game's Position, for the tools that fit and
// check the win chances and measure the players: the dice and the sinkholes come from each
// game's own seeded generator, so a game is the same on every run and every machine.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "computer/planner.h"
#include "rules/position.h"

namespace selfplay {

enum class Player { Strong, Expert, Master };
const char* Name(Player player);

struct Generator {
    uint32_t state;
    int Below(int n) {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 8) % static_cast<uint32_t>(n));
    }
};

// A new game: the marbles in their gutters, `sinkholes` hidden at random, the first side at
// random.
Position NewGame(Generator& random, int sinkholes, Sinkholes& holes);

// What Player::Master plans with: the Master's own way, unless a tool measures another.
extern planner::LookAhead gMasterLook;

planner::TurnPlan Plan(const Position& p, Player player);

struct Game {
    std::vector<Position> starts;  // each turn as it starts, its dice rolled
    std::vector<Position> ends;    // the same turn once played (its mover still to move)
    int winner = -1;               // -1 when cut short
};

// One game from `seed`; `onPlan`, when given, is told how long each plan took (ms).
Game Play(uint32_t seed, int sinkholes, Player gold, Player teal,
          const std::function<void(Player, double)>& onPlan = {});

// Runs job(i) for i in [0, count) on `threads` threads.
void Parallel(int count, int threads, const std::function<void(int)>& job);

}  // namespace selfplay
