/*
 * Turns the command line into a SimOptions in one pass from left to right, then checks the rules
 * that span several flags. Each value is checked as its flag is met, so the first bad argument is
 * the one reported. Everything is gathered in a local copy that reaches the caller only after the
 * last check, so a failed parse leaves the caller's options as they were and sets just the error
 * text.
 */
#include "sim_options.h"

#include <cstring>
#include <string>

#include "settings/settings.h"

#include "settings/preferences.h"

namespace {

// A decimal number of digits only, no sign, at most `limit`.
int ReadUnsigned(const char* text, uint64_t limit, uint64_t& value) {
    if (text == nullptr || *text == '\0') return 0;
    uint64_t v = 0;
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p < '0' || *p > '9') return 0;
        v = v * 10 + static_cast<uint64_t>(*p - '0');
        // Testing after each digit keeps `v` within `limit` before the next multiplication, so
        // with the 32-bit limits used here the 64-bit sum can't wrap. With limit 4294967295, the
        // text 4294967296 passes nine digits and is refused at the tenth.
        if (v > limit) return 0;
    }
    value = v;
    return 1;
}

}  // namespace

int ParseSimArguments(int argc, const char* const* argv, SimOptions& options, std::string& error) {
    // Starts from the defaults in SimOptions; a repeated flag overwrites the earlier value, so
    // `--games 2 --games 5` plays 5.
    SimOptions parsed;
    bool haveSeed = false;
    for (int i = 1; i < argc; ++i) {
        const char* flag = argv[i];
        const bool takesValue = std::strcmp(flag, "--seed") == 0 ||
                                std::strcmp(flag, "--games") == 0 ||
                                std::strcmp(flag, "--sinkholes") == 0 ||
                                std::strcmp(flag, "--cap") == 0 || std::strcmp(flag, "--png") == 0 ||
                                std::strcmp(flag, "--teal") == 0 || std::strcmp(flag, "--gold") == 0 ||
                                std::strcmp(flag, "--record") == 0 ||
                                std::strcmp(flag, "--replay") == 0;
        if (std::strcmp(flag, "--check") == 0) {
            parsed.check = 1;
            continue;
        }
        if (std::strcmp(flag, "--keep") == 0) {
            parsed.keep = 1;
            continue;
        }
        if (!takesValue) {
            error = std::string("unknown argument: ") + flag;
            return 0;
        }
        if (i + 1 >= argc) {
            error = std::string(flag) + " needs a value";
            return 0;
        }
        // The next word is taken as the value even if it looks like a flag: `--seed --check` fails
        // as a bad seed and never turns checking on.
        const char* value = argv[++i];
        uint64_t number = 0;
        if (std::strcmp(flag, "--seed") == 0) {
            if (!ReadUnsigned(value, UINT32_MAX, number)) {
                error =
                    std::string("--seed must be an unsigned 32-bit number, not '") + value + "'";
                return 0;
            }
            parsed.seed = static_cast<uint32_t>(number);
            haveSeed = true;
        } else if (std::strcmp(flag, "--games") == 0) {
            if (!ReadUnsigned(value, INT32_MAX, number) || number < 1) {
                error = std::string("--games must be a whole number of at least 1, not '") + value +
                        "'";
                return 0;
            }
            parsed.games = static_cast<int>(number);
        } else if (std::strcmp(flag, "--sinkholes") == 0) {
            if (!ReadUnsigned(value, MaxSinkholes, number)) {
                error = "--sinkholes must be from " + std::to_string(MinSinkholes) + " to " +
                        std::to_string(MaxSinkholes) + ", not '" + value + "'";
                return 0;
            }
            parsed.sinkholes = static_cast<int>(number);
        } else if (std::strcmp(flag, "--cap") == 0) {
            // Zero passes here, unlike for `--games`.
            if (!ReadUnsigned(value, INT32_MAX, number)) {
                error = std::string("--cap must be a whole number, not '") + value + "'";
                return 0;
            }
            parsed.cap = static_cast<int>(number);
        } else if (std::strcmp(flag, "--teal") == 0) {
            if (!StrengthFromName(value, &parsed.teal)) {
                error = std::string("--teal must be classic, strong or expert, not '") + value +
                        "'";
                return 0;
            }
        } else if (std::strcmp(flag, "--gold") == 0) {
            // Read into a local first, because the name "classic" is known but refused for Gold,
            // while Teal may have it.
            int strength = 0;
            if (std::strcmp(value, "random") == 0) {
                parsed.gold = GoldRandom;
            } else if (StrengthFromName(value, &strength) && strength != StrengthClassic) {
                parsed.gold = strength;
            } else {
                error = std::string("--gold must be random, strong or expert, not '") + value +
                        "'";
                return 0;
            }
        } else if (std::strcmp(flag, "--record") == 0) {
            if (*value == '\0') {
                error = "--record needs a directory";
                return 0;
            }
            parsed.recordDirectory = value;
        } else if (std::strcmp(flag, "--replay") == 0) {
            if (*value == '\0') {
                error = "--replay needs a file";
                return 0;
            }
            parsed.replayFile = value;
        } else {
            // Only `--png` gets here, since `takesValue` has turned away unknown flags. A new flag
            // added to that list needs its own branch above, or its value would become the picture
            // directory.
            if (*value == '\0') {
                error = "--png needs a directory";
                return 0;
            }
            parsed.pngDirectory = value;
        }
    }
    if (!parsed.replayFile.empty()) {
        // Three words are the program name, the flag and the file, so `--replay FILE --check`,
        // with four, is refused. A replay also skips the seed test below.
        if (argc != 3) {
            error = "--replay takes no other argument";
            return 0;
        }
    } else if (parsed.keep && !parsed.recordDirectory.empty()) {
        error = "--keep and --record go one at a time";
        return 0;
    } else if (!haveSeed) {
        error = "--seed is required";
        return 0;
    }
    // The only write to the caller's options.
    options = parsed;
    return 1;
}
