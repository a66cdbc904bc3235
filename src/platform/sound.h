// The machine's sound output: one WAVE effect at a time and the music device.
#pragma once

#include <cstddef>

namespace platform {

class SoundOutput {
  public:
    virtual ~SoundOutput() = default;

    // Plays a WAVE file image asynchronously, cutting off any effect still playing.
    virtual void PlayWave(const unsigned char* data, std::size_t size) = 0;
    // The music device's command language (open/play/stop/close); 1 when it succeeded.
    virtual int MusicCommand(const char* command) = 0;
    // The game means to make sound soon (effects or music are on): an output that takes a
    // while to get ready may start on it now, in the background. Nothing is heard.
    virtual void ExpectSound() {}
};

// Installs the sound output the calls below go to (nullptr: none). The caller keeps
// ownership.
void InstallSound(SoundOutput* sound);
// The installed one. A program that forgot to install one stops here with a message.
SoundOutput& CurrentSound();

inline void PlayWave(const unsigned char* data, std::size_t size) {
    CurrentSound().PlayWave(data, size);
}
inline int MusicCommand(const char* command) {
    return CurrentSound().MusicCommand(command);
}
inline void ExpectSound() {
    CurrentSound().ExpectSound();
}

}  // namespace platform
