/*
 * Holds the game state and random generator that the rules share, with lookups that accept
 * positions off the field and a wait scaled by the pace setting.
 */
#include "rules/game_state.h"

#include "platform/clock.h"
#include "settings/settings.h"

GameState gGameState = {};
RandomGenerator gRandom = {};

int CellAt(int column, int row) {
    if (column < 0 || row < 0 || column > FieldColumns - 1 || row > FieldRows - 1) return -1;
    return gGameState.field[column][row];
}

int HasToken(int column, int row) {
    // Without this check, position (15, 15) would match the unused slots.
    if (CellAt(column, row) < 0) return 0;
    // Every slot past tokenCount holds NoPosition, so scanning all of them is safe.
    for (int i = 0; i < TokenSlots; ++i) {
        if (gGameState.tokenColumn[i] == column && gGameState.tokenRow[i] == row) return 1;
    }
    return 0;
}

int SinkholesInForce() {
    return ClampSinkholes(gSettings.SinkholeCount);
}

int RandomGenerator::Draw() {
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 32767u);
}

int RandomGenerator::Below(int n) {
    if (n < 1) n = 1;
    if (n > 32767) n = 32767;
    const int q = 32767 / n;
    for (;;) {
        const int r = Draw();
        // For n = 10, q is 3276: draws from 32760 up would give 10, so they are drawn again.
        if (r > 32765 || r / q >= n) continue;
        return r / q;
    }
}

int SeedRandom(uint32_t seed) {
    gRandom.state = seed;
    return 1;
}

int RandomBelow(int n) { return gRandom.Below(n); }

int PaceDelay(int n) {
    const double w = static_cast<double>(n) / gSettings.PaceFactor;
    // A negative quotient becomes no wait, before the conversion to unsigned.
    const uint32_t ms = w > 0.0 ? static_cast<uint32_t>(w) : 0u;
    platform::Wait(ms);
    return 1;
}
