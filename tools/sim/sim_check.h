// What must always hold of the game state, checked by the self-play host after every move.
#pragma once

#include <string>

// How far the dice are checked: not at all (before a game's first roll they still hold the last
// game's values, or nothing at all), while a move is awaited (never both used), or just after
// a move (the second may have spent both: the turn passes next).
enum class DiceCheck { None, AwaitingMove, MoveMade };

// The first invariant the game state breaks, named in words, or nullptr when all hold.
const char* BrokenInvariant(DiceCheck dice);

// The same at the moment a game has been set up: the board of a new game and its opening roll.
const char* BrokenSetUpInvariant();

// The board for a person to read: its ten rows in the notation of rules/board_text.h, then
// the dice, the side to move, scores, marble counts, tokens and live sinkholes.
std::string DescribeBoard();
