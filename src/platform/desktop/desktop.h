// The desktop machine: the real clock, the Qt Widgets main window whose canvas shows the
// window's picture (and the keyboard cursor's frame on it), modal dialogs laid out from the
// program's templates, the sound device, and the board in words for assistive technology.
//
// The picture reaches the screen through QWidget::repaint() of the changed rectangle, which
// draws at once even while the game waits.
//
// Every message to the main window's procedure runs on the game's strand (platform/strand.h).
// When the game waits (Wait, WaitFor) the strand stops and the procedure returns to the event
// loop; a precise timer (or the end of the work waited for) takes the strand up again where
// it stopped, and the last two milliseconds of a wait are kept on the clock, so every wait
// keeps its length. Meanwhile the window is painted when exposed, assistive technology gets
// its answers and the window manager its pings; but nothing reaches the game: the player's
// input, messages for the main window, timer ticks, dialog commands and the game's share of a
// repaint are held and delivered, in order, once the game's work has ended. A wait inside a
// modal dialog that the game runs (an event loop on the strand) runs the event loop there
// instead, holding the same things back. Messages for the main window that come from the
// event loop (menu commands, the close box, activation, the end of a music track) are posted
// and delivered in order by whatever loop runs, a dialog's included. A quit asked for by the
// game's work ends the loop only once that work has ended.
#pragma once

#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QSize>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/desktop/audio_device.h"
#include "platform/desktop/desktop_access.h"
#include "platform/desktop/desktop_scheme.h"
#include "platform/desktop/scene_canvas.h"
#include "platform/platform.h"
#include "platform/strand.h"
#include "platform/system_clock.h"
#include "platform/window.h"

class QAction;
class QObject;
class QWidget;

namespace platform {

class DesktopMainWindow;
class DesktopDialog;
class DesktopLineWindow;
class DesktopReceiver;

class DesktopMachine final : public Clock,
                             public SoundOutput,
                             public Screen,
                             public Access,
                             public WindowSystem {
  public:
    // Adds the headless platform as a fallback behind whatever Qt platform is asked for (by
    // -platform or QT_QPA_PLATFORM), so that a missing display becomes a failure to create the
    // main window instead of an abort. When none is asked for, the session's own comes first:
    // Wayland where a compositor is named (WAYLAND_DISPLAY, or a Wayland session), then the X
    // display. Nothing is added when the headless platform itself is asked for. `storage`
    // keeps the arguments alive.
    static void PrepareArguments(int& argc, char**& argv, std::vector<char*>& storage);

    // Needs a live QApplication.
    DesktopMachine();
    ~DesktopMachine() override;
    DesktopMachine(const DesktopMachine&) = delete;
    DesktopMachine& operator=(const DesktopMachine&) = delete;

    // Lets the sound device open once sound is wanted: in the background after the main
    // window is on the screen when the game expects sound (ExpectSound), at once for an effect
    // or a track otherwise. Without this call everything stays silent. `soundFontRoot` stands
    // for "/" where the soundfonts are looked for (nullptr: "/").
    void EnableAudio(const char* soundFontRoot = nullptr);
    // False when Qt runs without a screen only because no display could be reached.
    bool DisplayAvailable() const;

    // --- Clock, SoundOutput, Screen
    uint32_t TickCount() override { return clock_.TickCount(); }
    void Wait(uint32_t ms) override;
    void WaitFor(const std::function<void()>& work) override;
    QImage& WindowPicture() override { return picture_; }
    void Present(int x, int y, int w, int h) override;
    void BeginPresentBatch() override { ++batchDepth_; }
    void EndPresentBatch() override;
    void SetCursorShape(CursorShape shape) override;
    void CaptureMouse() override;
    void ReleaseMouse() override;
    void PlayWave(const unsigned char* data, std::size_t size) override;
    int MusicCommand(const char* command) override;
    void ExpectSound() override;

    // --- Access (assistive technology and the keyboard cursor's frame)
    void SetBoardWords(const BoardWords& words) override { access_.SetBoardWords(words); }
    void BoardChanged() override { access_.BoardChanged(); }
    void StatusChanged() override { access_.StatusChanged(); }
    void Announce(const char* text) override {
        if (onAnnounce) onAnnounce(text);
        access_.Announce(text);
    }
    void FocusCell(int row, int column) override { access_.FocusCell(row, column); }
    void ShowKeyboardFrame(int x, int y, int w, int h) override {
        access_.ShowKeyboardFrame(x, y, w, h);
    }
    DesktopAccess& AccessPart() { return access_; }

    // --- WindowSystem
    void SetImageSource(ImageSource source) override { images_ = source; }
    int CreateMainWindow(const MainWindowSpec& spec) override;
    void ShowMainWindow() override;
    void DestroyMainWindow() override;
    bool MainWindowExists() const override;
    void StartTimer(int number, int periodMs, TimerHandler handler,
                    TimerWanted wanted = nullptr) override;
    void CheckMenuItem(int command, bool checked) override;
    bool MenuItemChecked(int command) const override;
    void EnableMenuItem(int command, bool enabled) override;
    bool MenuItemEnabled(int command) const override;
    int RunMessageLoop() override;
    void PostQuit(int code) override;
    void RunGameWork(void (*work)()) override;
    int RunDialog(const DialogTemplate& dialog, int owner, DialogHandler handler) override;
    std::string ChooseFile(bool save, const char* caption, const char* filter,
                           const char* suggested) override;
    void ShowLineWindow(int number, const char* caption) override;
    void SetLines(int number, const std::vector<std::string>& lines) override;
    void AddLine(int number, const char* line) override;
    void CloseLineWindow(int number) override;
    bool LineWindowOpen(int number) const override;
    int ScreenWidth() const override;
    int ScreenHeight() const override;
    void ZoomedClientSize(int zoom, int* width, int* height) const override;
    int LargestZoom() const override;
    int Zoom() const override;
    int SetZoom(int zoom) override;
    void SetFullScreen(bool on) override;
    bool FullScreen() const override;
    void SetLook(int look, int scheme) override;
    // The look and scheme last set, and whether the smooth look draws dark now.
    int Look() const { return look_; }
    int LookScheme() const { return scheme_; }
    bool DrawsDark() const override;

    // For tests: told of every wait as it begins (its length), of every sound played and of
    // every announcement.
    std::function<void(uint32_t ms)> onWait;
    std::function<void(const unsigned char* data, std::size_t size)> onWave;
    std::function<void(const char* text)> onAnnounce;

    // For tests: the running dialogs, innermost last, and the main window's widget.
    const std::vector<DesktopDialog*>& RunningDialogs() const { return dialogs_; }
    QWidget* MainWidget() const;
    SceneCanvas* Canvas() const;
    // The window of lines of that number (nullptr until one of its calls made it).
    DesktopLineWindow* LineWindow(int number) const;

    // --- used by the widgets of this machine
    QImage Icon(int number) const;
    QImage Bitmap(int number) const;
    // What the icon or bitmap of that number shows, in words ("" when nothing).
    QString ImageName(int number) const;
    // Shows a window and returns once it is exposed (or after a second at most), handling
    // meanwhile only what it takes to show it: no input, no timers, no game messages.
    void ShowAndWaitForExposure(QWidget* window);
    // Posts a message for the main window, delivered in order from the event loop.
    void PostToMainWindow(const WindowMessage& message);
    // Delivers it now, or once no wait runs (a no-op once the window is destroyed).
    void DeliverPosted(const WindowMessage& message);
    // True while the game waits (or a window is being shown): nothing may reach the game.
    bool Waiting() const { return waitDepth_ > 0; }
    // True while the game's work has begun and not ended (running, or stopped at a wait).
    bool GameBusy() const { return strand_.Busy(); }
    // Runs `action` now, or once no wait runs any more, after everything held before it.
    void AfterWaits(std::function<void()> action);
    void RunHeld();
    int SendToMainWindow(const WindowMessage& message);
    void Tick(int qtTimer);
    void MenuTriggered(QAction* action, int command);
    bool Presenting() const { return presenting_; }
    void MainWindowStateChanged();
    void MainWindowResized();

  private:
    // The frame's and the menu's share of the window's outer size.
    QSize WindowExtra() const;
    void ResizeKeepingCentre(QSize size);

    SystemClock clock_;
    QImage picture_;
    DesktopAccess access_;
    ImageSource images_{nullptr, nullptr, nullptr};
    AudioDevice audio_;
    bool audioEnabled_ = false;
    bool soundExpected_ = false;
    bool windowShown_ = false;

    std::unique_ptr<DesktopReceiver> receiver_;
    QPointer<DesktopMainWindow> window_;
    MainWindowSpec spec_{};
    bool destroyed_ = false;
    int zoom_ = 1;
    qint64 largestArea_ = 0;  // of the main window since memory was last handed back
    QSize pendingSize_;      // the zoom's size, once the window is back in its normal state
    bool resizing_ = false;  // the machine itself is resizing the window
    std::map<int, QAction*> actions_;  // by command
    std::map<int, bool> checks_;       // by command
    std::map<int, bool> enabled_;      // by command; an item not named is enabled
    // A timer asleep has no Qt timer: nothing wakes the thread for it. Before the thread next
    // waits for events, a sleeping timer whose ticks are wanted again starts on its own beat
    // (a whole number of periods after it was started), its first tick a single shot.
    struct Timer {
        int periodMs = 0;
        TimerHandler handler = nullptr;
        TimerWanted wanted = nullptr;
        int qtId = 0;  // 0 while asleep
        bool firstBeat = false;
        std::chrono::steady_clock::time_point origin;
        bool tickHeld = false;  // a tick came during a wait and is yet to be delivered
    };
    void KillQtTimer(Timer& timer);
    bool TimerTicks(const Timer& timer) const;  // wanted, and the window on the screen
    void WakeWantedTimers();
    std::map<int, int> timerNumbers_;  // Qt timer id -> timer number
    std::map<int, Timer> timers_;      // by timer number
    QMetaObject::Connection wakeTimers_;

    std::vector<DesktopDialog*> dialogs_;
    int nextHandle_ = 100;
    // Owned by the main window, and gone with it.
    DesktopLineWindow* MakeLineWindow(int number);
    std::map<int, QPointer<DesktopLineWindow>> lineWindows_;

    // Handles events, all but the player's input, until `done` answers true; with a wake-up
    // at `wakeAt` where it is given (nothing else may come to end the loop).
    void AnswerWhile(const std::function<bool()>& done,
                     const std::chrono::steady_clock::time_point* wakeAt);
    // The end of a wait: what was held back is delivered once no wait runs.
    void EndWait();
    // Whether a wait may stop the strand: it runs on it, no other wait runs, and no event
    // loop was begun on it since it was last taken up.
    bool CanStopStrand() const;
    // Stops the strand until TakeUpStrand; the caller has counted the wait.
    void StopStrand();
    void TakeUpStrand();
    // What follows the end of the game's work: a quit it asked for, what was held back.
    void GameWorkEnded();
    Strand strand_;
    int levelTakenUp_ = 0;
    bool quitAfterWork_ = false;
    int waitDepth_ = 0;
    uint32_t wakeAtom_ = 0;
    std::deque<std::function<void()>> held_;
    bool presenting_ = false;
    int batchDepth_ = 0;
    QRegion batched_;
    bool active_ = false;  // the program is in the foreground
    bool waitCursor_ = false;

    // The look: Classic until the game sets one. The desktop's preference is asked for only
    // once the smooth look follows it.
    void ApplyLook();
    int look_ = LookClassic;
    int scheme_ = SchemeDesktop;
    mutable DesktopScheme desktopScheme_{[this] { ApplyLook(); }};

    bool loopRunning_ = false;
    bool quitPosted_ = false;
    int quitCode_ = 0;
};

}  // namespace platform
