// The game's view of the machine: a millisecond clock and its waits, the window's picture and
// how a part of it reaches the screen, the pointer, sound output. Everything here is in the
// game's own terms; the backend behind it is either the desktop (real clock, Qt window, SDL
// audio) or the headless one (virtual clock, picture in memory, no sound).
#pragma once

#include <cstddef>
#include <cstdint>

class QImage;

namespace platform {

// Size of the window's client picture: the scene of 489 x 253 pixels plus one spare row.
constexpr int WindowWidth = 489;
constexpr int WindowHeight = 254;

enum class CursorShape { Arrow, Wait };

class Backend {
  public:
    virtual ~Backend() = default;

    // Milliseconds since some start, wrapping at 2^32.
    virtual uint32_t TickCount() = 0;
    // Returns after `ms` milliseconds. Handles no events meanwhile.
    virtual void Wait(uint32_t ms) = 0;

    // The window's picture (RGB32). Drawing "on the window" draws here, then calls Present.
    virtual QImage& WindowPicture() = 0;
    // The rectangle of the window's picture must reach the screen now.
    virtual void Present(int x, int y, int w, int h) = 0;
    // Between these two, rectangles presented reach the screen together at the end, in one
    // update: for frames that draw several places with no wait in between. Batches nest.
    virtual void BeginPresentBatch() {}
    virtual void EndPresentBatch() {}

    virtual void SetCursorShape(CursorShape shape) = 0;
    virtual void CaptureMouse() = 0;
    virtual void ReleaseMouse() = 0;

    // Plays a WAVE file image asynchronously, cutting off any effect still playing.
    virtual void PlayWave(const unsigned char* data, std::size_t size) = 0;
    // The music device's command language (open/play/stop/close); 1 when it succeeded.
    virtual int MusicCommand(const char* command) = 0;
};

// Installs the backend that every call below goes to. The caller keeps ownership.
void Install(Backend* backend);
Backend& Current();
bool Installed();

inline uint32_t TickCount() {
    return Current().TickCount();
}
inline void Wait(uint32_t ms) {
    Current().Wait(ms);
}
inline QImage& WindowPicture() {
    return Current().WindowPicture();
}
inline void Present(int x, int y, int w, int h) {
    Current().Present(x, y, w, h);
}
// Presents everything of one scope in one update (see Backend::BeginPresentBatch).
class PresentBatch {
  public:
    PresentBatch() { Current().BeginPresentBatch(); }
    ~PresentBatch() { Current().EndPresentBatch(); }
    PresentBatch(const PresentBatch&) = delete;
    PresentBatch& operator=(const PresentBatch&) = delete;
};

inline void SetCursorShape(CursorShape shape) {
    Current().SetCursorShape(shape);
}
inline void CaptureMouse() {
    Current().CaptureMouse();
}
inline void ReleaseMouse() {
    Current().ReleaseMouse();
}
inline void PlayWave(const unsigned char* data, std::size_t size) {
    Current().PlayWave(data, size);
}
inline int MusicCommand(const char* command) {
    return Current().MusicCommand(command);
}

}  // namespace platform
