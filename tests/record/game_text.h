// The self-play host's game the record tests share (games/seed54.vrec), and a line of it
// damaged.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "support/temp_dir.h"

inline std::string Game() {
    std::ifstream in(SourceDir() / "tests/record/games/seed54.vrec", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces line `number` (from 1) of `text`; an empty replacement removes it.
inline std::string WithLine(std::string text, int number, const std::string& line) {
    std::size_t at = 0;
    for (int i = 1; i < number; ++i) at = text.find('\n', at) + 1;
    const std::size_t end = text.find('\n', at);
    text.replace(at, end - at + 1, line.empty() ? "" : line + "\n");
    return text;
}
