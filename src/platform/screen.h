// The window's picture and how a part of it reaches the screen, the pointer's shape and the
// mouse capture. The picture is a QImage, so whatever draws or shows it needs QtGui; this
// header only names the type.
#pragma once

#include <cstdint>

class QImage;

namespace platform {

// Size of the window's client picture: the scene of 489 x 253 pixels plus one spare row.
constexpr int WindowWidth = 489;
constexpr int WindowHeight = 254;
// The picture's colour (0xAARRGGBB) before the game first draws on it: the game's idle grey.
constexpr uint32_t WindowBackground = 0xFFD7D7D7;

enum class CursorShape { Arrow, Wait };

class Screen {
  public:
    virtual ~Screen() = default;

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
};

// Installs the screen the calls below go to (nullptr: none). The caller keeps ownership.
void InstallScreen(Screen* screen);
// The installed one. A program that forgot to install one stops here with a message.
Screen& CurrentScreen();

inline QImage& WindowPicture() {
    return CurrentScreen().WindowPicture();
}
inline void Present(int x, int y, int w, int h) {
    CurrentScreen().Present(x, y, w, h);
}
// Presents everything of one scope in one update (see Screen::BeginPresentBatch).
class PresentBatch {
  public:
    PresentBatch() { CurrentScreen().BeginPresentBatch(); }
    ~PresentBatch() { CurrentScreen().EndPresentBatch(); }
    PresentBatch(const PresentBatch&) = delete;
    PresentBatch& operator=(const PresentBatch&) = delete;
};

inline void SetCursorShape(CursorShape shape) {
    CurrentScreen().SetCursorShape(shape);
}
inline void CaptureMouse() {
    CurrentScreen().CaptureMouse();
}
inline void ReleaseMouse() {
    CurrentScreen().ReleaseMouse();
}

}  // namespace platform
