// The self-play host: plays whole games of the program's own rules, computer player and
// picture on the headless machine, Gold moved by a scripted mouse, and writes the record.
#pragma once

#include <cstdio>

#include "sim_options.h"

namespace platform {
class HeadlessMachine;
}

// Plays until the options' number of games has ended, writing the record to `record`, then
// flushes it and ends the process with code 0 (a game that ends by game-over ends deep inside
// the rules, with its question still open, so the host does not return from there). On a
// broken invariant (with `check`) it ends the process with code 3 after a report on standard
// error. Returns only when the host cannot go on at all (exit code to use).
int RunSelfPlay(const SimOptions& options, platform::HeadlessMachine& backend, FILE* record);
