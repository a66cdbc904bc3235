// The computer's choice of one move (table, orderings, cascade; the move is not played) on a
// few mid-game boards. The choice must stay well under 20 microseconds, and it allocates
// nothing on the heap: the "allocations" counter must read 0.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "computer/candidates.h"
#include "computer/choice.h"
#include "rules/game_state.h"
#include "settings/settings.h"

namespace {
bool gCountAllocations = false;
long gAllocations = 0;
}  // namespace

// The replacements pair malloc with free; GCC cannot see that once it inlines them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    if (gCountAllocations) ++gAllocations;
    if (void* p = std::malloc(size != 0 ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

// Rows 0 to 9 as the tests write them: Gold's gutter slot, a space, the 15 field cells
// ('.', 'G', 'T', '*' for a token), a space, Teal's gutter slot.
struct Position {
    const char* rows[10];
    int die0, die1;
};

void Load(const Position& p) {
    GameState& g = gGameState;
    g = GameState{};
    for (int i = 0; i < TokenSlots; ++i) g.tokenColumn[i] = g.tokenRow[i] = NoPosition;
    for (int r = 0; r < FieldRows; ++r) {
        const char* line = p.rows[r];
        g.gutter[SideGold][r] = line[0] == 'G' ? Gold : Empty;
        g.gutter[SideTeal][r] = line[18] == 'T' ? Teal : Empty;
        for (int c = 0; c < FieldColumns; ++c) {
            const char ch = line[2 + c];
            g.field[c][r] = ch == 'G' ? Gold : ch == 'T' ? Teal : Empty;
            if (ch == '*' && g.tokenCount < TokenSlots) {
                g.tokenColumn[g.tokenCount] = c;
                g.tokenRow[g.tokenCount] = r;
                ++g.tokenCount;
            }
        }
    }
    g.die[0] = p.die0;
    g.die[1] = p.die1;
    g.currentPlayer = SideTeal;
    gSettings.SinkholeCount = 0;
    SeedRandom(1);
}

const Position kPositions[] = {
    // Early: most marbles still in the gutters, a first capture made.
    {{"G ............... T", ". ..G.........T.. T", "G ............... .", ". .....G....T.... T",
      "G ............... .", ". ...G...*..T.... T", "G ............... T", ". ........G...T.. .",
      "G ............... T", ". ............... ."},
     3,
     5},
    // Busy: marbles everywhere, threats both ways, doubles (both rows take part).
    {{". ...T....G...... .", ". .G....T...*.... T", "G ......G..T..... .", ". ..T.......G.T.. .",
      ". ....*..T....... .", "G .G.....G...T... .", ". .....T......... T", ". ..G......*..T.. .",
      ". ........T...... .", ". ....G.......... ."},
     4,
     4},
    // Late: few gold marbles, many tokens, the second move of a turn.
    {{". ............... T", ". ...*.....T..... .", ". ........G...... .", ". ..T...*........ T",
      ". ......T...G.... .", ". .*.......*..... .", ". ....G.....T.... T", ". ..........*.... .",
      ". .T............. .", "G ............... ."},
     UsedDie,
     2},
};

void BM_ChooseComputerMove(benchmark::State& state) {
    Load(kPositions[state.range(0)]);
    Candidate chosen;
    gAllocations = 0;
    gCountAllocations = true;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ChooseComputerMove(&chosen));
        benchmark::DoNotOptimize(chosen);
    }
    gCountAllocations = false;
    state.counters["allocations"] = static_cast<double>(gAllocations);
    if (gAllocations != 0) state.SkipWithError("the choice allocated on the heap");
}

BENCHMARK(BM_ChooseComputerMove)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
