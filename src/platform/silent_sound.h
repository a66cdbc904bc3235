// The headless sound output: nothing sounds; a test may listen to what would have.
#pragma once

#include <cstddef>
#include <functional>

#include "platform/sound.h"

namespace platform {

class SilentSound : public SoundOutput {
  public:
    void PlayWave(const unsigned char* data, std::size_t size) override {
        if (onWave) onWave(data, size);
    }
    // 0 (refused) unless onMusicCommand answers.
    int MusicCommand(const char* command) override {
        return onMusicCommand ? onMusicCommand(command) : 0;
    }

    void ExpectSound() override {
        if (onExpectSound) onExpectSound();
    }

    // Called for every wave played (the bytes), every music command (the text) and every
    // notice that sound is coming.
    std::function<void(const unsigned char*, std::size_t)> onWave;
    std::function<int(const char*)> onMusicCommand;
    std::function<void()> onExpectSound;
};

}  // namespace platform
