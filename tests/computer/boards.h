// Small helpers for the computer's tests: boards written row by row in the fixture's text
// notation, starting from an empty board so that a test names only the rows it cares about.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "rules/board_text.h"
#include "rules/game_state.h"

inline constexpr const char* kEmptyRow = ". ............... .";

// Loads a board; rows not given are empty. Each pair is (row, text of that row).
inline void LoadRows(std::initializer_list<std::pair<int, const char*>> rows) {
    const char* text[10];
    for (auto& t : text) t = kEmptyRow;
    for (const auto& [row, line] : rows) text[row] = line;
    ASSERT_TRUE(LoadBoard(text)) << "malformed board";
}

inline void SetDice(int first, int second) {
    gGameState.die[0] = first;
    gGameState.die[1] = second;
}
