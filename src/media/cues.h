// How the rules' happenings sound and look: the sound of each cue, and the icon and sound of
// each kind of message the rules give the player.
#pragma once

#include "resources/resource_ids.h"
#include "rules/seam.h"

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

constexpr int NoticeIcon(Notice notice) {
    switch (notice) {
        case Notice::Refusal:
            return IconWarning;
        case Notice::Apology:
            return IconSorry;
        case Notice::Question:
            return IconQuestion;
    }
    return 0;
}

// A refusal sounds like the refusing beep the press before it made.
constexpr int NoticeSound(Notice notice) {
    switch (notice) {
        case Notice::Refusal:
            return SoundRefuse;
        case Notice::Apology:
            return SoundSorry;
        case Notice::Question:
            return SoundQuestion;
    }
    return 0;
}
