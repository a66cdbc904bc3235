// How the rules' cues sound.
#pragma once

#include "resources/resource_ids.h"
#include "rules/seam.h"

// Maps a cue from the rules to a sound resource id; a value matching no case gives 0.
constexpr int CueSound(Cue cue) {
    switch (cue) {
        case Cue::Select:
            return SoundSelect;
        case Cue::Refuse:
            return SoundRefuse;
        case Cue::FreeMarble:
            return SoundFreeMarble;
    }
    return 0;
}
