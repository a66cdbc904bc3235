// What the shell's tests share: a Qt application on the offscreen platform with a private
// runtime directory, a temporary working directory, and a driver that acts on the desktop
// machine's dialogs while they run modally.
#pragma once

#include <QTimer>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace platform {
class DesktopMachine;
class DesktopDialog;
}  // namespace platform

// Creates the one QApplication of the test process (offscreen unless a platform was chosen).
void EnsureApplication();

// Acts on the dialogs of the desktop machine as they open: each step waits until the
// innermost running dialog is visible and built from its template, then acts on it. After
// ten seconds without the expected dialog the test fails and every dialog is closed.
class DialogDriver {
  public:
    using Act = std::function<void(platform::DesktopDialog& dialog)>;
    explicit DialogDriver(platform::DesktopMachine& machine);
    void Then(int dialog, Act act) { steps_.push_back(Step{dialog, std::move(act)}); }
    // Template numbers of the dialogs seen visible, in the order they showed.
    const std::vector<int>& Seen() const { return seen_; }
    int StepsLeft() const { return static_cast<int>(steps_.size()); }

  private:
    struct Step {
        int dialog;
        Act act;
    };
    void Poll();

    platform::DesktopMachine& machine_;
    std::deque<Step> steps_;
    std::vector<int> seen_;
    const void* lastSeen_ = nullptr;
    QTimer timer_;
    int ticks_ = 0;
};

// Small actions on a running dialog.
void Click(platform::DesktopDialog& dialog, int number);
void PressKey(platform::DesktopDialog& dialog, int qtKey);  // to the focused control
void TypeInto(platform::DesktopDialog& dialog, int number, const char* text);  // replaces
std::string TextOf(platform::DesktopDialog& dialog, int number);
#include "support/temp_dir.h"
