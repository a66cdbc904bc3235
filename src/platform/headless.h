// The headless machine: a virtual clock whose waits return at once and add up, the window's
// picture kept in memory (and snapshotted at every wait when asked), no sound. Tests and the
// self-play host run the real game on it.
#pragma once

#include <QImage>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace platform {

class HeadlessBackend : public Backend {
public:
    HeadlessBackend();

    uint32_t TickCount() override { return static_cast<uint32_t>(virtualTime_); }
    void Wait(uint32_t ms) override;
    QImage& WindowPicture() override { return picture_; }
    void Present(int x, int y, int w, int h) override;
    void SetCursorShape(CursorShape shape) override { cursor_ = shape; }
    void CaptureMouse() override { captured_ = true; }
    void ReleaseMouse() override { captured_ = false; }
    void PlayWave(const unsigned char* data, std::size_t size) override;
    int MusicCommand(const char* command) override;

    // Virtual time in milliseconds since the backend was made (64 bits: never wraps).
    uint64_t VirtualTime() const { return virtualTime_; }
    void SetVirtualTime(uint64_t ms) { virtualTime_ = ms; }
    uint64_t WaitCount() const { return waitCount_; }

    // Called at every wait with the length of the wait and the picture as it stands then.
    using SnapshotHook = std::function<void(uint32_t ms, const QImage& picture)>;
    void SetSnapshotHook(SnapshotHook hook) { snapshot_ = std::move(hook); }

    // Called for every wave played (the bytes) and every music command (the text).
    std::function<void(const unsigned char*, std::size_t)> onWave;
    std::function<int(const char*)> onMusicCommand;

    bool MouseCaptured() const { return captured_; }
    CursorShape Cursor() const { return cursor_; }
    uint64_t PresentCount() const { return presentCount_; }

    // Writes the window's picture to a PNG file; true when written.
    bool SavePicture(const std::string& path) const;

private:
    uint64_t virtualTime_ = 0;
    uint64_t waitCount_ = 0;
    uint64_t presentCount_ = 0;
    QImage picture_;
    SnapshotHook snapshot_;
    CursorShape cursor_ = CursorShape::Arrow;
    bool captured_ = false;
};

}  // namespace platform
