// The headless machine: the virtual clock, silent sound, the window's picture kept in memory
// (and snapshotted at every wait when asked), and the access part noted for tests (what was
// announced, where the keyboard cursor is). Tests and the self-play host run the real game on
// it.
#pragma once

#include <QImage>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/access.h"
#include "platform/platform.h"
#include "platform/screen.h"
#include "platform/silent_sound.h"
#include "platform/virtual_clock.h"

namespace platform {

class HeadlessMachine : public VirtualClock, public SilentSound, public Screen, public Access {
  public:
    HeadlessMachine();

    QImage& WindowPicture() override { return picture_; }
    void Present(int x, int y, int w, int h) override;
    void SetCursorShape(CursorShape shape) override { cursor_ = shape; }
    void CaptureMouse() override { captured_ = true; }
    void ReleaseMouse() override { captured_ = false; }

    void SetBoardWords(const BoardWords& words) override { words_ = words; }
    void BoardChanged() override { ++boardChanges_; }
    void StatusChanged() override { ++statusChanges_; }
    void Announce(const char* text) override { announcements_.emplace_back(text ? text : ""); }
    void FocusCell(int row, int column) override {
        focusRow_ = row;
        focusColumn_ = column;
    }
    void ShowKeyboardFrame(int x, int y, int w, int h) override {
        frame_[0] = x;
        frame_[1] = y;
        frame_[2] = w;
        frame_[3] = h;
    }

    // Called at every wait with the length of the wait and the picture as it stands then
    // (it takes the clock's onWait).
    using SnapshotHook = std::function<void(uint32_t ms, const QImage& picture)>;
    void SetSnapshotHook(SnapshotHook hook);

    bool MouseCaptured() const { return captured_; }
    CursorShape Cursor() const { return cursor_; }
    uint64_t PresentCount() const { return presentCount_; }

    // What the game told the access part.
    const BoardWords& Words() const { return words_; }
    int BoardChanges() const { return boardChanges_; }
    int StatusChanges() const { return statusChanges_; }
    const std::vector<std::string>& Announcements() const { return announcements_; }
    void ClearAnnouncements() { announcements_.clear(); }
    int FocusRow() const { return focusRow_; }
    int FocusColumn() const { return focusColumn_; }
    // The keyboard frame's rectangle (x, y, w, h), w 0 while hidden.
    const int* KeyboardFrame() const { return frame_; }

    // Writes the window's picture to a PNG file; true when written.
    bool SavePicture(const std::string& path) const;

  private:
    uint64_t presentCount_ = 0;
    QImage picture_;
    CursorShape cursor_ = CursorShape::Arrow;
    bool captured_ = false;
    BoardWords words_{};
    int boardChanges_ = 0;
    int statusChanges_ = 0;
    std::vector<std::string> announcements_;
    int focusRow_ = -1;
    int focusColumn_ = -1;
    int frame_[4] = {0, 0, 0, 0};
};

}  // namespace platform
