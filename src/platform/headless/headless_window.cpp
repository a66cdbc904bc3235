/*
 * Keeps the main window as plain state and runs dialogs from scripts, so the shell's handlers can
 * be driven without a display. CreateMainWindow stores the spec with its handler; posted messages
 * wait in queue_ until RunMessageLoop passes them to that handler through Send, and main-window
 * timers run when FireTimer is called. StartTimer, SetZoom and Send have no effect before the
 * window is created or after it is destroyed. RunDialog builds a HeadlessDialog, sends it Init,
 * then feeds it scripted actions, timer ticks or default commands until End is called. Scripts,
 * defaults and records live in the window system and outlast the dialog that uses them.
 */
#include "platform/headless/headless_window.h"

#include <QImage>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>
#include <map>

#include "platform/screen.h"

namespace platform {

namespace {

// How many default answers an open dialog gets before it is ended with that command.
constexpr int PatienceForDefaults = 3;
// How many ticks of its own timer a dialog gets with nothing scripted before it is answered
// as it would be without one.
constexpr int PatienceForTicks = 2000;

bool IsButton(ControlKind kind) {
    return kind == ControlKind::PushButton || kind == ControlKind::DefaultPushButton;
}

// One open dialog, held as a list of items copied from its template. The handler changes it
// through the Dialog interface, while RunDialog plays the person through Type, Click, KeyCommand
// and EnterCommand. It keeps a reference to the template and pointers to its controls, so the
// template must outlive it.
class HeadlessDialog : public Dialog {
  public:
    struct Item {
        const ControlTemplate* control;
        std::string text;
        bool checked = false;
        bool readOnly = false;
        int byteLimit = 0;  // 0: none
        bool visible = true;
        int x = 0, y = 0;
        int icon = 0;
        int group = 0;  // index of the control that starts its group
        int done = 0, total = 0;  // a progress bar's
        std::vector<std::string> headings;  // a table's
        std::vector<std::vector<std::string>> rows;
        int chosen = -1;
        int pictureWidth = 0, pictureHeight = 0;  // the picture the program gave, device pixels
    };

    HeadlessDialog(const DialogTemplate& dialog, int handle) : template_(dialog), handle_(handle) {
        int group = 0;
        for (int i = 0; i < dialog.controlCount; ++i) {
            const ControlTemplate& control = dialog.controls[i];
            // A group runs from a flagged control up to the next flagged one. With flags on
            // controls 0 and 3 of five, the groups are 0, 0, 0, 3, 3. Controls before the first
            // flag count as group 0.
            if (control.flags & ControlGroupStart) group = i;
            Item item;
            item.control = &control;
            item.text = control.text;
            item.readOnly = (control.flags & ControlReadOnly) != 0;
            item.x = DialogUnitsToPixelsX(control.x);
            item.y = DialogUnitsToPixelsY(control.y);
            item.icon = control.image;
            item.group = group;
            items_.push_back(item);
        }
    }

    int Handle() const override { return handle_; }
    const DialogTemplate& Template() const override { return template_; }

    // Copies at most size - 1 bytes and always ends them with a zero when size is positive; the
    // result leaves out that zero. "abcdef" with size 4 gives "abc" and 3. An unknown number gives
    // an empty text, and a size of 0 or less leaves the buffer untouched.
    int ItemText(int number, char* text, int size) const override {
        if (size <= 0) return 0;
        const Item* item = Find(number);
        const std::string value = item ? item->text : std::string();
        int n = static_cast<int>(value.size());
        if (n > size - 1) n = size - 1;
        std::memcpy(text, value.data(), static_cast<std::size_t>(n));
        text[n] = 0;
        return n;
    }
    void SetItemText(int number, const char* text) override {
        if (Item* item = Find(number)) item->text = text ? text : "";
    }
    void SetItemSpokenText(int, const char*) override {}  // nothing here reads aloud
    bool IsChecked(int number) const override {
        const Item* item = Find(number);
        return item && item->checked;
    }
    void SetChecked(int number, bool checked) override {
        Item* item = Find(number);
        if (!item) return;
        // Checking a radio button first clears its whole group, itself included, and the
        // assignment after the loop then sets it, so at most one stays checked. Unchecking one
        // leaves the others alone, so a group may have none checked.
        if (item->control->kind == ControlKind::RadioButton && checked) {
            for (Item& other : items_) {
                if (other.group == item->group && other.control->kind == ControlKind::RadioButton)
                    other.checked = false;
            }
        }
        item->checked = checked;
    }
    void SetReadOnly(int number, bool readOnly) override {
        if (Item* item = Find(number)) item->readOnly = readOnly;
    }
    // The limit applies to Type alone; text the program sets through SetItemText is stored whole.
    void SetItemByteLimit(int number, int bytes) override {
        if (Item* item = Find(number)) item->byteLimit = bytes;
    }
    // The player typing `text` into a field in place of what it held: a field with a byte
    // limit refuses each character that would not fit whole, as the desktop's field does.
    void Type(int number, const std::string& text) {
        Item* item = Find(number);
        if (item == nullptr) return;
        std::size_t kept = text.size();
        // In UTF-8 a continuation byte has 10 as its top bits. For "aé" (bytes 61 C3 A9) and a
        // limit of 2, the cut falls before A9, a continuation byte, so it moves back to before C3
        // and "a" is kept. The index stays in range because the cut is shorter than the text here.
        if (item->byteLimit > 0 && kept > static_cast<std::size_t>(item->byteLimit)) {
            kept = static_cast<std::size_t>(item->byteLimit);
            // Back to the start of the character the limit cuts.
            while (kept > 0 && (static_cast<unsigned char>(text[kept]) & 0xC0) == 0x80) --kept;
        }
        item->text = text.substr(0, kept);
    }
    void ShowItem(int number, bool show) override {
        if (Item* item = Find(number)) item->visible = show;
    }
    void MoveItem(int number, int x, int y) override {
        if (Item* item = Find(number)) {
            item->x = x;
            item->y = y;
        }
    }
    void SetItemIcon(int number, int icon) override {
        if (Item* item = Find(number)) item->icon = icon;
    }
    void RepaintItem(int) override { ++repaints_; }
    // Only the size is kept, which is enough to tell what was given without holding the pixels.
    void SetItemPicture(int number, const QImage& picture, int) override {
        if (Item* item = Find(number)) {
            item->pictureWidth = picture.width();
            item->pictureHeight = picture.height();
        }
    }
    int PixelScale() const override { return 1; }
    void SetItemProgress(int number, int done, int total) override {
        if (Item* item = Find(number)) {
            item->done = done;
            item->total = total;
        }
    }
    int ItemProgress(int number) const override {
        const Item* item = Find(number);
        return item ? item->done : 0;
    }
    void SetTableColumns(int number, const std::vector<std::string>& headings) override {
        if (Item* item = Find(number)) item->headings = headings;
    }
    void SetTableRows(int number, const std::vector<std::vector<std::string>>& rows) override {
        Item* item = Find(number);
        if (item == nullptr) return;
        item->rows = rows;
        // The choice is kept by position, not by content: row 1 stays chosen when other rows take
        // its place, while row 4 is dropped when three rows remain.
        if (item->chosen >= static_cast<int>(rows.size())) item->chosen = -1;
    }
    int TableRowCount(int number) const override {
        const Item* item = Find(number);
        return item ? static_cast<int>(item->rows.size()) : 0;
    }
    // Rows may differ in length, so the column is checked against its own row and not against the
    // headings. Anything out of range reads as an empty cell.
    std::string TableCell(int number, int row, int column) const override {
        const Item* item = Find(number);
        if (item == nullptr || row < 0 || row >= static_cast<int>(item->rows.size())) return "";
        const std::vector<std::string>& cells = item->rows[row];
        return column >= 0 && column < static_cast<int>(cells.size()) ? cells[column] : "";
    }
    int ChosenRow(int number) const override {
        const Item* item = Find(number);
        return item ? item->chosen : -1;
    }
    // A row outside the table is ignored, so passing -1 does not clear the choice.
    void ChooseRow(int number, int row) override {
        Item* item = Find(number);
        if (item != nullptr && row >= 0 && row < static_cast<int>(item->rows.size()))
            item->chosen = row;
    }
    // A period of 0 or less stops the timer, since RunDialog ticks a dialog only while TimerPeriod
    // is above 0.
    void StartTimer(int periodMs) override { timerPeriod_ = periodMs > 0 ? periodMs : 0; }
    int TimerPeriod() const { return ended_ ? 0 : timerPeriod_; }
    void Place(int left, int top) override {
        left_ = left;
        top_ = top;
    }
    void ShowNow() override {
        shown_ = true;
        ++repaints_;
    }
    // Only marks the dialog as ended; the handler that called it still runs to its end, and
    // RunDialog leaves its loop afterwards. A second call replaces the result.
    void End(int result) override {
        ended_ = true;
        result_ = result;
    }
    void BindKey(DialogKey key, int command) override { keys_[key] = command; }
    // The command the key was bound to; 0 when none.
    int KeyCommand(DialogKey key) const {
        const auto found = keys_.find(key);
        return found != keys_.end() ? found->second : 0;
    }

    // A click as the person would make it: automatic boxes change first, then the command.
    void Click(int number, DialogHandler handler) {
        Item* item = Find(number);
        // A hidden control cannot be clicked. The scripted action is used up all the same.
        if (!item || !item->visible) return;
        // The mark changes before the handler is called, so a handler that asks IsChecked sees the
        // new state.
        if (item->control->kind == ControlKind::CheckBox) SetChecked(number, !item->checked);
        if (item->control->kind == ControlKind::RadioButton) SetChecked(number, 1);
        handler(*this, DialogEvent::Command, number);
    }
    // The button that Enter presses: the focused one (the first visible tab stop, when it is
    // a button), else the default button.
    int EnterCommand() const {
        for (const Item& item : items_) {
            if (!item.visible || !(item.control->flags & ControlTabStop)) continue;
            if (IsButton(item.control->kind)) return item.control->number;
            // Only the first visible tab stop can hold the focus here. When it is a text field,
            // say, the search stops and the default button is taken.
            break;
        }
        for (const Item& item : items_) {
            if (item.control->kind == ControlKind::DefaultPushButton) return item.control->number;
        }
        // With no default button, Enter still sends a command, 1.
        return 1;
    }

    bool ended() const { return ended_; }
    int result() const { return result_; }
    int repaints() const { return repaints_; }
    const std::vector<Item>& items() const { return items_; }

  private:
    const Item* Find(int number) const {
        // Controls without a number of their own share NoControlNumber, so looking it up would
        // pick an arbitrary one of them. For other numbers the first match in template order wins.
        if (number == NoControlNumber) return nullptr;
        for (const Item& item : items_) {
            if (item.control->number == number) return &item;
        }
        return nullptr;
    }
    Item* Find(int number) {
        // Casting const away is valid because this overload is called on a dialog that is not
        // const.
        return const_cast<Item*>(static_cast<const HeadlessDialog*>(this)->Find(number));
    }

    const DialogTemplate& template_;
    int handle_;
    std::vector<Item> items_;
    bool ended_ = false;
    int result_ = 0;
    int repaints_ = 0;
    bool shown_ = false;
    int left_ = 0, top_ = 0;
    int timerPeriod_ = 0;
    std::map<DialogKey, int> keys_;
};

}  // namespace

HeadlessWindowSystem::HeadlessWindowSystem() = default;

// Actions that a dialog left unused when it ended stay in the queue for the next dialog with the
// same template number, so a count above 0 shows that a script was not played out.
int HeadlessWindowSystem::ActionsLeft(int dialog) const {
    auto it = scripts_.find(dialog);
    return it == scripts_.end() ? 0 : static_cast<int>(it->second.size());
}

void HeadlessWindowSystem::PostCommand(int command) {
    WindowMessage message{};
    message.event = WindowEvent::Command;
    message.value = command;
    Post(message);
}

void HeadlessWindowSystem::PostMouse(WindowEvent event, int x, int y) {
    WindowMessage message{};
    message.event = event;
    // The cast wraps negative positions: -1 arrives as 65535, and the handler has to turn it back
    // if it wants the sign.
    message.x = static_cast<uint16_t>(x);
    message.y = static_cast<uint16_t>(y);
    Post(message);
}

void HeadlessWindowSystem::PostClose() {
    WindowMessage message{};
    message.event = WindowEvent::Close;
    Post(message);
}

void HeadlessWindowSystem::PostActivate(int active) {
    WindowMessage message{};
    message.event = WindowEvent::ActivateApp;
    message.value = active ? 1 : 0;
    Post(message);
}

void HeadlessWindowSystem::PostMusicTrackEnded() {
    WindowMessage message{};
    message.event = WindowEvent::MusicTrackEnded;
    Post(message);
}

// Gives back the handler's own result, or 0 when there is no window or no handler to ask.
int HeadlessWindowSystem::Send(const WindowMessage& message) {
    if (!MainWindowExists() || spec_.handler == nullptr) return 0;
    return spec_.handler(message);
}

// The period plays no part: one call is one tick, and the timer stays started for the next.
void HeadlessWindowSystem::FireTimer(int number) {
    auto it = timers_.find(number);
    if (it == timers_.end() || !MainWindowExists()) return;
    it->second.handler(number);
}

int HeadlessWindowSystem::TimerPeriod(int number) const {
    auto it = timers_.find(number);
    return it == timers_.end() ? 0 : it->second.period;
}

int HeadlessWindowSystem::CreateMainWindow(const MainWindowSpec& spec) {
    // Checked before anything changes, so a failed creation leaves the earlier state as it was.
    // The switch stays on until FailCreation(false).
    if (failCreation_) return 0;
    spec_ = spec;
    zoom_ = std::clamp(spec.zoom, 1, MaxZoom);
    fullScreen_ = false;
    created_ = 1;
    shown_ = 0;
    destroyed_ = 0;
    // A new window starts with no check marks and no timers. Messages already in queue_ are kept,
    // so they may be posted before the window exists.
    checks_.clear();
    timers_.clear();
    return 1;
}

void HeadlessWindowSystem::ZoomedClientSize(int zoom, int* width, int* height) const {
    zoom = std::clamp(zoom, 1, MaxZoom);
    *width = WindowWidth * zoom;
    *height = WindowHeight * zoom;
}

int HeadlessWindowSystem::LargestZoom() const {
    int zoom = 1;
    // Steps up while the next zoom still fits with the frame (6 wide, 43 high). On the default
    // 1024 x 768 screen, zoom 2 needs a doubled picture of at most 1018 x 725. Zoom 1 is the
    // answer even when the screen is too small for it.
    while (zoom < MaxZoom && WindowWidth * (zoom + 1) + 6 <= screenWidth_ &&
           WindowHeight * (zoom + 1) + 43 <= screenHeight_)
        ++zoom;
    return zoom;
}

int HeadlessWindowSystem::SetZoom(int zoom) {
    if (!MainWindowExists()) return zoom_;
    // The request is held to what the screen has room for, so callers must use the returned zoom
    // and not the one they asked for. Setting a zoom also leaves full screen.
    zoom_ = std::clamp(zoom, 1, LargestZoom());
    fullScreen_ = false;
    return zoom_;
}

void HeadlessWindowSystem::DestroyMainWindow() {
    if (!MainWindowExists()) return;
    WindowMessage message{};
    message.event = WindowEvent::Destroy;
    // The handler runs while the window still exists, so it can use the window one last time.
    // Timers it starts and messages it posts are cleared just after, but a PostQuit made here
    // survives, because quitting is a flag and not a queued message.
    if (spec_.handler) spec_.handler(message);
    destroyed_ = 1;
    timers_.clear();
    queue_.clear();
}

void HeadlessWindowSystem::StartTimer(int number, int periodMs, TimerHandler handler, TimerWanted) {
    // Every tick comes on the virtual clock, wanted or not: what the host records depends on
    // nothing but the game.
    if (!MainWindowExists()) return;
    // Starting a number that already runs replaces its period and handler.
    timers_[number] = Timer{periodMs, handler};
}

bool HeadlessWindowSystem::MenuItemChecked(int command) const {
    auto it = checks_.find(command);
    return it != checks_.end() && it->second;
}

bool HeadlessWindowSystem::MenuItemEnabled(int command) const {
    // An item nobody has set is enabled, the reverse of MenuItemChecked, where an unset item is
    // unchecked.
    auto it = enabled_.find(command);
    return it == enabled_.end() || it->second;
}

int HeadlessWindowSystem::RunMessageLoop() {
    // The quit flag is tested before each message, so messages behind the one that posted the quit
    // stay undelivered. The flag is not reset, and a later call returns the same code at once.
    while (!quitPosted_) {
        if (queue_.empty()) return LoopRanDry;
        // Copied and removed before delivery, because the handler may post more messages or
        // destroy the window, which clears the queue.
        WindowMessage message = queue_.front();
        queue_.pop_front();
        Send(message);
    }
    return quitCode_;
}

void HeadlessWindowSystem::PostQuit(int code) {
    quitPosted_ = 1;
    quitCode_ = code;
}

int HeadlessWindowSystem::RunDialog(const DialogTemplate& dialog, int owner,
                                    DialogHandler handler) {
    ++depth_;
    // Handles follow the nesting depth: the outermost dialog gets 101, one opened from its handler
    // 102. Dialogs opened one after another share a handle.
    HeadlessDialog running(dialog, 100 + depth_);
    // The record is reached by index and not by reference, because a handler may open another
    // dialog, whose push_back can move the records. ClearDialogs must therefore wait until no
    // dialog is open.
    const std::size_t index = records_.size();
    records_.push_back(DialogRecord{});
    records_[index].number = dialog.number;
    records_[index].owner = owner;

    // Init may already call End; the loop is then skipped and the record holds no texts.
    handler(running, DialogEvent::Init, 0);
    bool noted = false;
    int defaultsGiven = 0;
    int ticksGiven = 0;
    // A map keeps its elements in place, so this reference stays valid when nested dialogs add
    // queues. A nested dialog with the same template number draws from the same queue.
    std::deque<Action>& script = scripts_[dialog.number];
    while (!running.ended()) {
        if (!noted) {
            for (const auto& item : running.items()) {
                if (item.control->number == NoControlNumber) continue;
                records_[index].texts[item.control->number] = item.text;
                records_[index].visible[item.control->number] = item.visible;
            }
            noted = true;
        }
        if (onWaiting) {
            onWaiting(running);
            // The hook may have ended the dialog, and an ended dialog must not use up a scripted
            // action. The hook may also add actions, which are seen in this same pass.
            if (running.ended()) break;
        }
        // Ticks are counted over the dialog's whole life, so scripted actions do not renew the
        // patience. At a period of 50 ms, 2000 ticks take at least 100 seconds before the default
        // answers begin.
        if (script.empty() && running.TimerPeriod() > 0 && ticksGiven < PatienceForTicks) {
            // A dialog with its timer running waits for it as for a person who does nothing.
            ++ticksGiven;
            std::this_thread::sleep_for(std::chrono::milliseconds(running.TimerPeriod()));
            handler(running, DialogEvent::Timer, 0);
            continue;
        }
        if (script.empty()) {
            auto it = defaults_.find(dialog.number);
            const int command = it == defaults_.end() ? 2 : it->second;
            // The first three passes send the command to the handler, which may refuse it, for
            // instance by asking for a missing entry. The fourth ends the dialog with the command
            // as its result, without asking the handler.
            if (++defaultsGiven > PatienceForDefaults) {
                running.End(command);
                break;
            }
            handler(running, DialogEvent::Command, command);
            continue;
        }
        Action action = script.front();
        script.pop_front();
        switch (action.kind) {
            case Action::SetText:
                running.Type(action.number, action.text);
                break;
            case Action::Click:
                running.Click(action.number, handler);
                break;
            case Action::Enter:
                handler(running, DialogEvent::Command, running.EnterCommand());
                break;
            case Action::Escape:
            case Action::Close:
                handler(running, DialogEvent::Command, 2);
                break;
            case Action::Key:
                // A key bound to no command gives 0 and does nothing, though its action is used
                // up.
                if (const int command = running.KeyCommand(static_cast<DialogKey>(action.number)))
                    handler(running, DialogEvent::Command, command);
                break;
        }
    }
    records_[index].result = running.result();
    records_[index].repaints = running.repaints();
    --depth_;
    return running.result();
}

}  // namespace platform
