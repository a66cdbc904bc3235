// Boards for tests, written sparsely: only the rows that hold something, by number, in the
// notation of rules/board_text.h; every other row is an empty one. A test then shows its point
// instead of a screen of empty rows.
//
//     LoadRows({{5, ". GT.T........... ."}});                 // directly
//     const SparseBoard board = {{{0, "G ............... T"}}};  // in a table of cases
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "rules/board_text.h"
#include "rules/game_state.h"

inline constexpr const char* kEmptyRow = ". ............... .";

struct SparseBoard {
    struct Row {
        int row;
        const char* text;  // nullptr: an entry not used
    };
    Row rows[FieldRows];
};

// The ten rows of a sparse board.
inline void ExpandBoard(const SparseBoard& board, const char* (&text)[FieldRows]) {
    for (auto& t : text) t = kEmptyRow;
    for (const SparseBoard::Row& r : board.rows) {
        if (r.text != nullptr && r.row >= 0 && r.row < FieldRows) text[r.row] = r.text;
    }
}

// The board as BoardText writes it.
inline std::string BoardTextOf(const SparseBoard& board) {
    const char* text[FieldRows];
    ExpandBoard(board, text);
    std::string out;
    for (int r = 0; r < FieldRows; ++r)
        out += std::string(text[r]) + (r + 1 < FieldRows ? "\n" : "");
    return out;
}

inline void LoadSparseBoard(const SparseBoard& board) {
    const char* text[FieldRows];
    ExpandBoard(board, text);
    ASSERT_TRUE(LoadBoard(text)) << "malformed board";
}

// Loads a board; rows not given are empty. Each pair is (row, text of that row).
inline void LoadRows(std::initializer_list<std::pair<int, const char*>> rows) {
    const char* text[FieldRows];
    for (auto& t : text) t = kEmptyRow;
    for (const auto& [row, line] : rows) text[row] = line;
    ASSERT_TRUE(LoadBoard(text)) << "malformed board";
}

inline void SetDice(int first, int second) {
    gGameState.die[0] = first;
    gGameState.die[1] = second;
    // A spent die keeps the face it was rolled with; a test names only what is left.
    if (first != UsedDie) gGameState.rolled[0] = first;
    if (second != UsedDie) gGameState.rolled[1] = second;
}
