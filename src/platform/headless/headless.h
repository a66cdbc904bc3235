// The headless machine: the virtual clock, silent sound, and the window's picture kept in
// memory (and snapshotted at every wait when asked). Tests and the self-play host run the
// real game on it.
#pragma once

#include <QImage>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/platform.h"
#include "platform/screen.h"
#include "platform/silent_sound.h"
#include "platform/virtual_clock.h"

namespace platform {

class HeadlessMachine : public VirtualClock, public SilentSound, public Screen {
  public:
    HeadlessMachine();

    QImage& WindowPicture() override { return picture_; }
    void Present(int x, int y, int w, int h) override;
    void SetCursorShape(CursorShape shape) override { cursor_ = shape; }
    void CaptureMouse() override { captured_ = true; }
    void ReleaseMouse() override { captured_ = false; }

    // Called at every wait with the length of the wait and the picture as it stands then
    // (it takes the clock's onWait).
    using SnapshotHook = std::function<void(uint32_t ms, const QImage& picture)>;
    void SetSnapshotHook(SnapshotHook hook);

    bool MouseCaptured() const { return captured_; }
    CursorShape Cursor() const { return cursor_; }
    uint64_t PresentCount() const { return presentCount_; }

    // Writes the window's picture to a PNG file; true when written.
    bool SavePicture(const std::string& path) const;

  private:
    uint64_t presentCount_ = 0;
    QImage picture_;
    CursorShape cursor_ = CursorShape::Arrow;
    bool captured_ = false;
};

}  // namespace platform
