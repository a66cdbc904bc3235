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
    int teal = 0;              // the computer's strength (StrengthClassic, Strong or Expert)
    int gold = -1;             // GoldRandom, or the strength of a computer playing Gold
    std::string recordDirectory;  // empty: no record files; else one file a game there
    std::string replayFile;       // not empty: replay this record instead of playing
    int keep = 0;  // keep the game in progress as the game does, and continue a kept one
};

// Gold moves at random, with the host's own generator.
constexpr int GoldRandom = -1;

// Reads `vantaro-sim --seed S [--games N] [--sinkholes K] [--cap M] [--check] [--png DIR]
// [--teal classic|strong|expert] [--gold random|strong|expert] [--record DIR | --keep]`, or
// `vantaro-sim --replay FILE`.
// 1 when the line is good; 0 with a one-line explanation (naming the argument) in `error`.
int ParseSimArguments(int argc, const char* const* argv, SimOptions& options, std::string& error);
