// The player's preferences that the options file has no room for (the window's zoom, for
// one): whole numbers by name, kept apart from settings.stg, whose layout stays as it is. The
// desktop keeps them in a file of the player's configuration directory (FilePreferences,
// desktop/preferences_file.h); tests and tools keep them in memory (MemoryPreferences).
//
// Preferences never stand in the way: a missing, unreadable or corrupt store reads as the
// defaults, silently, and a write that fails loses nothing but itself.
#pragma once

#include <map>
#include <string>

namespace platform {

class Preferences {
  public:
    virtual ~Preferences() = default;

    // The stored value of `name` when it is a whole number from `least` to `most`; `fallback`
    // when nothing usable is stored.
    virtual int Number(const char* name, int least, int most, int fallback) const = 0;
    // Stores the value; 1 when it was kept, 0 when it could not be.
    virtual int SetNumber(const char* name, int value) = 0;
};

// Preferences that live as long as the object.
class MemoryPreferences final : public Preferences {
  public:
    int Number(const char* name, int least, int most, int fallback) const override {
        const auto it = values_.find(name);
        if (it == values_.end() || it->second < least || it->second > most) return fallback;
        return it->second;
    }
    int SetNumber(const char* name, int value) override {
        values_[name] = value;
        return 1;
    }

  private:
    std::map<std::string, int> values_;
};

// Installs the preferences that the calls below go to (nullptr: none). The caller keeps
// ownership.
void InstallPreferences(Preferences* preferences);
// The installed ones. A program that forgot to install them stops here with a message.
Preferences& CurrentPreferences();

}  // namespace platform
