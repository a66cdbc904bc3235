// The self-play host's command line.
#pragma once

#include <cstdint>
#include <string>

struct SimOptions {
    uint32_t seed = 0;
    int games = 1;             // endings to play before stopping
    int sinkholes = 15;        // SinkholeCount in force
    int cap = 3000;            // moves after which a game is cut short
    int check = 0;             // verify the board's invariants after every move
    std::string pngDirectory;  // empty: no pictures
};

// Reads `vantaro-sim --seed S [--games N] [--sinkholes K] [--cap M] [--check] [--png DIR]`.
// 1 when the line is good; 0 with a one-line explanation (naming the argument) in `error`.
int ParseSimArguments(int argc, const char* const* argv, SimOptions& options, std::string& error);
