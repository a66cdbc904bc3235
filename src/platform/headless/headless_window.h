// The headless window system: a main window that exists only as state (its menu check marks,
// its timers, a queue of messages posted to it), and dialogs that run from a script instead
// of a person. Tests and the self-play host run the shell's real logic on it.
//
// Each dialog template number has its own queue of scripted actions. When a dialog waits for
// input, it takes the next action of its queue; when the queue is empty it gets its default
// answer (command 2, as Esc would send, unless SetDefaultCommand said otherwise). A dialog
// that is still open after a few default answers is ended with that command, so an
// unscripted run never hangs. A dialog whose own timer runs is ticked instead, on its period
// in real time, while its queue is empty (a few thousand ticks at most).
#pragma once

#include <utility>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/window.h"

namespace platform {

class HeadlessWindowSystem : public WindowSystem {
  public:
    struct Action {
        enum Kind { SetText, Click, Enter, Escape, Close, Key } kind;
        int number = 0;    // the control (SetText, Click), the DialogKey (Key)
        std::string text;  // SetText
    };

    // What one dialog showed and how it ended.
    struct DialogRecord {
        int number = 0;  // template
        int owner = 0;
        int result = 0;
        // The texts of the numbered items (and whether each was visible) when the dialog
        // first waited for input, after its initialisation.
        std::map<int, std::string> texts;
        std::map<int, bool> visible;
        int repaints = 0;  // RepaintItem and ShowNow calls during the dialog
    };

    HeadlessWindowSystem();

    // --- the script
    void Script(int dialog, Action action) { scripts_[dialog].push_back(std::move(action)); }
    // Typed as a player types it: a field with a byte limit keeps what fits of it, in whole
    // characters.
    void ScriptText(int dialog, int number, std::string text) {
        Script(dialog, {Action::SetText, number, std::move(text)});
    }
    void ScriptClick(int dialog, int number) { Script(dialog, {Action::Click, number, {}}); }
    void ScriptEnter(int dialog) { Script(dialog, {Action::Enter, 0, {}}); }
    void ScriptEscape(int dialog) { Script(dialog, {Action::Escape, 0, {}}); }
    void ScriptClose(int dialog) { Script(dialog, {Action::Close, 0, {}}); }
    // A key the dialog bound (nothing when it bound none).
    void ScriptKey(int dialog, DialogKey key) {
        Script(dialog, {Action::Key, static_cast<int>(key), {}});
    }
    void SetDefaultCommand(int dialog, int command) { defaults_[dialog] = command; }
    int ActionsLeft(int dialog) const;
    // Called whenever a dialog waits for input, before the script is consulted: a test may
    // look at the dialog and act on it (SetItemText, a click through the dialog's handler...).
    std::function<void(Dialog& dialog)> onWaiting;

    const std::vector<DialogRecord>& Dialogs() const { return records_; }
    void ClearDialogs() { records_.clear(); }

    // --- messages for the main window, delivered in order by RunMessageLoop
    void Post(const WindowMessage& message) { queue_.push_back(message); }
    void PostCommand(int command);
    void PostMouse(WindowEvent event, int x, int y);  // x, y taken as unsigned 16-bit
    void PostClose();
    void PostActivate(int active);
    void PostMusicTrackEnded();
    // Delivers a message to the main window now (nothing happens once it is destroyed).
    int Send(const WindowMessage& message);
    // Calls the timer's handler once, as a tick would (only when it was started).
    void FireTimer(int number);

    // --- the windows of lines: their lines, open or not, and how often one took the keyboard
    struct LineWindowState {
        std::string caption;
        std::vector<std::string> lines;
        bool open = false;
        int activations = 0;
    };
    const LineWindowState* LineWindow(int number) const {
        const auto found = lineWindows_.find(number);
        return found != lineWindows_.end() ? &found->second : nullptr;
    }

    // --- the main window's state
    int Created() const { return created_; }
    int Shown() const { return shown_; }
    int Destroyed() const { return destroyed_; }
    int TimerPeriod(int number) const;  // 0 when not started
    int QuitPosted() const { return quitPosted_; }
    const MainWindowSpec& Spec() const { return spec_; }
    // The next CreateMainWindow fails (as without a display).
    void FailCreation(bool fail) { failCreation_ = fail; }
    void SetScreenSize(int width, int height) {
        screenWidth_ = width;
        screenHeight_ = height;
    }

    // Returned by RunMessageLoop when the queue ran dry before a quit was posted.
    static constexpr int LoopRanDry = -1;

    // --- WindowSystem
    void SetImageSource(ImageSource) override {}
    int CreateMainWindow(const MainWindowSpec& spec) override;
    void ShowMainWindow() override { shown_ = 1; }
    void DestroyMainWindow() override;
    bool MainWindowExists() const override { return created_ && !destroyed_; }
    void StartTimer(int number, int periodMs, TimerHandler handler,
                    TimerWanted wanted = nullptr) override;
    void CheckMenuItem(int command, bool checked) override { checks_[command] = checked; }
    bool MenuItemChecked(int command) const override;
    void EnableMenuItem(int command, bool enabled) override { enabled_[command] = enabled; }
    bool MenuItemEnabled(int command) const override;
    int RunMessageLoop() override;
    void PostQuit(int code) override;
    int RunDialog(const DialogTemplate& dialog, int owner, DialogHandler handler) override;
    // The file a test has the player choose next ("" for none), and what was last asked.
    std::string ChooseFile(bool save, const char* caption, const char* filter,
                           const char* suggested) override {
        (void)caption, (void)filter, (void)suggested;
        lastChoiceWasSave_ = save;
        return std::exchange(chosenFile_, std::string());
    }
    void SetChosenFile(const std::string& path) { chosenFile_ = path; }
    bool LastChoiceWasSave() const { return lastChoiceWasSave_; }
    void ShowLineWindow(int number, const char* caption) override {
        LineWindowState& window = lineWindows_[number];
        window.caption = caption;
        window.open = true;
        ++window.activations;
    }
    void SetLines(int number, const std::vector<std::string>& lines) override {
        lineWindows_[number].lines = lines;
    }
    void AddLine(int number, const char* line) override {
        lineWindows_[number].lines.emplace_back(line);
    }
    void CloseLineWindow(int number) override { lineWindows_[number].open = false; }
    bool LineWindowOpen(int number) const override {
        const LineWindowState* window = LineWindow(number);
        return window != nullptr && window->open;
    }
    int ScreenWidth() const override { return screenWidth_; }
    int ScreenHeight() const override { return screenHeight_; }
    // The picture enlarged by the zoom, pixel for pixel; the window's frame and menu are those
    // of the window the placement was made for (6 x 43 pixels in all), the whole screen its room.
    void ZoomedClientSize(int zoom, int* width, int* height) const override;
    int LargestZoom() const override;
    int Zoom() const override { return zoom_; }
    int SetZoom(int zoom) override;
    void SetFullScreen(bool on) override { fullScreen_ = MainWindowExists() && on; }
    bool FullScreen() const override { return fullScreen_; }

  private:
    struct Timer {
        int period;
        TimerHandler handler;
    };

    std::map<int, std::deque<Action>> scripts_;
    std::map<int, int> defaults_;
    std::vector<DialogRecord> records_;
    std::deque<WindowMessage> queue_;
    std::map<int, Timer> timers_;
    std::map<int, bool> checks_;
    std::map<int, bool> enabled_;  // by command; an item not named is enabled
    MainWindowSpec spec_{};
    int created_ = 0;
    int shown_ = 0;
    int destroyed_ = 0;
    int quitPosted_ = 0;
    int quitCode_ = 0;
    bool failCreation_ = false;
    int screenWidth_ = 1024;
    int screenHeight_ = 768;
    int depth_ = 0;
    int zoom_ = 1;
    bool fullScreen_ = false;
    std::map<int, LineWindowState> lineWindows_;
    std::string chosenFile_;
    bool lastChoiceWasSave_ = false;
};

}  // namespace platform
