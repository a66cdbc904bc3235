// The window and dialog services of the machine, in the game's own terms: one main window
// with a menu and a client picture of 489 x 254 pixels, its messages delivered to one handler,
// numbered timers, check marks in the menu, the message loop, and modal dialogs
// built from the program's templates with a dialog handler and item access by number.
//
// Two machines implement it: the desktop (Qt Widgets, src/platform/desktop) and the headless
// one (scripted answers, src/platform/headless/headless_window.h), so that the shell's real logic
// runs in the desktop program, in the self-play host and in tests alike.
//
// The game runs on one thread. Nothing reaches it while it waits (Clock::Wait), though the
// desktop's window goes on answering: messages that arrive meanwhile are delivered
// afterwards, in order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class QImage;

namespace platform {

// ---------------------------------------------------------------------------------------
// Templates: dialogs, the menu and the accelerators as the program's resources hold them.
// Dialog positions and sizes are in dialog units of the 8-point dialog font: one unit is
// 1.5 pixels across and 1.625 pixels down (base units 6 x 13, four and eight per unit).

constexpr int DialogBaseUnitX = 6;
constexpr int DialogBaseUnitY = 13;

// Dialog units to pixels, rounded to the nearest pixel.
constexpr int DialogUnitsToPixelsX(int units) {
    return (units * DialogBaseUnitX + (units >= 0 ? 2 : -2)) / 4;
}
constexpr int DialogUnitsToPixelsY(int units) {
    return (units * DialogBaseUnitY + (units >= 0 ? 4 : -4)) / 8;
}

enum class ControlKind : uint8_t {
    PushButton,
    DefaultPushButton,  // the button Enter presses unless another button has the focus
    CheckBox,           // automatic: a click toggles it, then the command arrives
    RadioButton,        // automatic: a click chooses it within its group
    Edit,
    StaticText,
    GroupBox,
    Icon,     // shows an icon by number at its own size, from the control's top-left
    Picture,  // shows a bitmap by number at its own size, from the control's top-left, or a
              // picture the program drew (SetItemPicture); its text names it for a screen reader
    Progress,  // a bar showing how much of a long piece of work is done
    // Rows of cells under column headings, one row chosen at a time with the keys or the
    // mouse (choosing one sends its number as a command); its text names it.
    Table,
};

enum ControlFlag : uint32_t {
    ControlGroupStart = 1u << 0,  // starts a group (radio buttons, tab groups)
    ControlCentred = 1u << 1,     // centred text
    ControlBorder = 1u << 2,
    ControlAutoHScroll = 1u << 3,  // a one-line field whose text scrolls sideways
    ControlReadOnly = 1u << 4,
    ControlDigitsOnly = 1u << 5,  // only the digits 0 to 9 can be typed
    ControlMultiline = 1u << 6,
    ControlVScroll = 1u << 7,      // a vertical scroll bar
    ControlAutoVScroll = 1u << 8,  // scrolls down by itself while text is typed
    ControlWantReturn = 1u << 9,   // Return is text, not the default button
    ControlWrap = 1u << 10,        // static text wraps at the control's right edge
    ControlTabStop = 1u << 11,     // Tab stops here; the first tab stop gets the focus
};

constexpr int NoControlNumber = -1;  // a control that the program never addresses

struct ControlTemplate {
    ControlKind kind;
    int number;               // the control's number, or NoControlNumber
    const char* text;         // caption or initial text ("" when none)
    int image;                // icon or bitmap number for Icon and Picture, else 0
    int x, y, width, height;  // dialog units
    uint32_t flags;
};

enum DialogStyle : uint32_t {
    DialogCentred = 1u << 0,     // centred on the screen when it opens
    DialogVisible = 1u << 1,     // visible from its creation (shown after initialisation)
    DialogSystemMenu = 1u << 2,  // caption bar with a close box
    DialogModalFrame = 1u << 3,
};

struct DialogTemplate {
    int number;
    const char* caption;
    int width, height;  // of the client area, dialog units
    uint32_t style;
    int pointSize;                    // the dialog font's size
    const ControlTemplate* controls;  // in template order: tab order, and the first on top
    int controlCount;
    // The context its caption and texts are translated in (language.h); nullptr: none is.
    const char* context;
};

enum class MenuEntryKind : uint8_t { Popup, Item, Separator };

// One entry of a menu, in menu order; `level` 0 is the menu bar, 1 a popup of the bar, 2 a
// popup inside that. Each Popup opens the entries of the next level that follow it.
struct MenuEntry {
    int level;
    MenuEntryKind kind;
    const char* text;  // with its mnemonic "&"
    int command;       // for items; 0 otherwise
    // The item's shortcut keys, "; " between several ("Ctrl++; Ctrl+="); the first shows in
    // the menu. None when null.
    const char* keys = nullptr;
};

struct MenuTemplate {
    int number;
    const MenuEntry* entries;
    int entryCount;
    const char* context;  // the context its texts are translated in (language.h)
};

// A key combination that sends a command: a character (not a key) with Alt held, or on its
// own with no modifier at all (Esc is the character 27).
struct Accelerator {
    char character;
    bool alt;
    int command;
};

struct AcceleratorTable {
    int number;
    const Accelerator* entries;
    int entryCount;
};

// ---------------------------------------------------------------------------------------
// The main window's messages.

enum class WindowEvent : uint8_t {
    Paint,            // part of the client area must be drawn again: rect
    Close,            // the close box, Alt+F4, the system menu: the window stays unless destroyed
    Destroy,          // the window is being destroyed (delivered once, synchronously)
    ActivateApp,      // value 1: the program came to the foreground, 0: it went to the background
    Command,          // value: the command number from the menu or an accelerator
    LeftButtonDown,   // x, y
    MouseMove,        // x, y
    LeftButtonUp,     // x, y
    MusicTrackEnded,  // the music device reported the end of the current track
    BoardKey,         // value: the GameKey pressed on the board; 0 from the handler leaves
                      // the key to the window (the menu bar, the accelerators)
};

// The keys the board takes, as a BoardKey message's value.
enum GameKey : int {
    KeyLeft = 1,
    KeyRight,
    KeyUp,
    KeyDown,
    KeyNext,      // Tab
    KeyPrevious,  // Shift+Tab
    KeyPress,     // Space, Return, Enter: a press and release of the left button
    KeyEscape,
};

struct WindowMessage {
    WindowEvent event;
    int value;
    // Pointer positions in client pixels as unsigned 16-bit values: a pointer left of or
    // above the window (possible while the mouse is captured) gives large numbers.
    uint16_t x, y;
    // The rectangle of a Paint, client pixels.
    int left, top, width, height;
};

// The main window's handler of its messages: 1 when it handled the message, 0 to leave it to the default
// (which does nothing for a command, and nothing for Close either).
using WindowHandler = int (*)(const WindowMessage& message);
using TimerHandler = void (*)(int timer);
// Whether a timer's next tick has anything to do: 0 when its handler would return at once,
// changing nothing (no marble selected for the cursor, no token for the sparkle). A timer
// given one only animates the picture.
using TimerWanted = int (*)();

// The looks of the main window's picture: Classic shows the picture itself enlarged, each of
// its pixels a square of whole device pixels; Smooth draws the same scene again at the screen's
// own resolution, filling the window at any factor.
constexpr int LookClassic = 0;
constexpr int LookSmooth = 1;
// The smooth look's colours: the desktop's preference (light where it states none), or one.
constexpr int SchemeDesktop = 0;
constexpr int SchemeLight = 1;
constexpr int SchemeDark = 2;

// How many times the main window shows its picture enlarged, in the desktop's own pixels: 1 to
// MaxZoom. Whatever the zoom, each picture pixel shows as a square of whole device pixels.
constexpr int MaxZoom = 6;

struct MainWindowSpec {
    const char* caption;
    int icon;       // the window's icon by number
    int smallIcon;  // its small icon
    int left, top;  // outer top-left, screen pixels
    // The picture's size; the client area is that size enlarged by the zoom (1 when 0), and the
    // window can be resized, maximised and made full screen: the picture then shows at the
    // largest whole factor that fits, centred.
    int clientWidth, clientHeight;
    int zoom;
    const MenuTemplate* menu;
    const AcceleratorTable* accelerators;
    WindowHandler handler;
};

// ---------------------------------------------------------------------------------------
// Dialogs.

// Owners of a dialog: none, the main window, or a running dialog by its handle.
constexpr int OwnerIsNone = 0;
constexpr int OwnerIsMainWindow = 1;

// Keys a dialog may bind to its commands.
enum class DialogKey : uint8_t { Home, End, Left, Right };

// A running dialog, as its handler sees it. Items are addressed by control number; an
// unknown number is ignored (reads give "" and 0).
class Dialog {
  public:
    virtual ~Dialog() = default;

    // The dialog's handle, to name it as the owner of another dialog (never 0 or 1).
    virtual int Handle() const = 0;
    virtual const DialogTemplate& Template() const = 0;

    // The item's text as UTF-8, cut to fit `size` bytes with its terminating zero; returns
    // the number of bytes stored.
    virtual int ItemText(int number, char* text, int size) const = 0;
    virtual void SetItemText(int number, const char* text) = 0;
    // What assistive technology reads for the item in place of what it shows (a picture's
    // name, a text's words); an empty text goes back to what it shows.
    virtual void SetItemSpokenText(int number, const char* text) = 0;
    virtual bool IsChecked(int number) const = 0;
    // Ticks or clears a check box; choosing a radio button clears the others of its group.
    virtual void SetChecked(int number, bool checked) = 0;
    virtual void SetReadOnly(int number, bool readOnly) = 0;
    // A one-line field takes at most `bytes` bytes of UTF-8 from the player: typing or pasting
    // more is refused, so the field never shows what would not be kept. (What the program
    // sets with SetItemText is not checked.)
    virtual void SetItemByteLimit(int number, int bytes) = 0;
    virtual void ShowItem(int number, bool show) = 0;
    // Moves the item's top-left to (x, y) in client pixels, keeping its size and stacking.
    virtual void MoveItem(int number, int x, int y) = 0;
    virtual void SetItemIcon(int number, int icon) = 0;
    // Draws the item on the screen now.
    virtual void RepaintItem(int number) = 0;
    // A Picture shows `picture` in place of its bitmap, at the picture's own size in device
    // pixels divided by `scale` (a picture drawn at twice the size, scale 2, is sharp on a
    // screen of two device pixels a pixel).
    virtual void SetItemPicture(int number, const QImage& picture, int scale) = 0;
    // How many device pixels a pixel of the dialog takes on its screen, rounded up: the scale
    // to draw a picture at.
    virtual int PixelScale() const = 0;
    // A Progress bar shows `done` of `total`.
    virtual void SetItemProgress(int number, int done, int total) = 0;
    virtual int ItemProgress(int number) const = 0;
    // A Table's headings and rows (each row as many cells as there are headings); the row
    // chosen is kept where it still exists.
    virtual void SetTableColumns(int number, const std::vector<std::string>& headings) = 0;
    virtual void SetTableRows(int number, const std::vector<std::vector<std::string>>& rows) = 0;
    virtual int TableRowCount(int number) const = 0;
    // "" outside the table.
    virtual std::string TableCell(int number, int row, int column) const = 0;
    // The row chosen, -1 when none is; choosing one here sends no command.
    virtual int ChosenRow(int number) const = 0;
    virtual void ChooseRow(int number, int row) = 0;
    // Ticks the dialog's handler with DialogEvent::Timer every `periodMs` milliseconds from now
    // on, on the game's thread, until it ends or is given 0.
    virtual void StartTimer(int periodMs) = 0;

    // The dialog's outer top-left, screen pixels.
    virtual void Place(int left, int top) = 0;
    // Shows the dialog and draws it on the screen now (once it can be seen).
    virtual void ShowNow() = 0;
    // Ends the dialog with that result; RunDialog returns it once the handler returns.
    virtual void End(int result) = 0;

    // From now on the key sends `command`, as its button would, wherever the focus is in the
    // dialog (a viewer's Home, Left, Right and End beside its buttons).
    virtual void BindKey(DialogKey key, int command) {
        (void)key;
        (void)command;
    }
    // Places the dialog where it covers no part of the main window: below it where the
    // screen has room, else beside it (right, then left), else above it; at the screen's
    // top-left corner when none has room.
    virtual void PlaceBesideMainWindow() {}
};

enum class DialogEvent : uint8_t {
    Init,     // before the dialog is shown (unless the handler shows it itself)
    Command,  // a button or box was clicked; Esc and the close box send command 2
    Timer,    // the dialog's timer ticked (StartTimer)
};

// The dialog handler: 1 when it handled the event.
using DialogHandler = int (*)(Dialog& dialog, DialogEvent event, int command);

// Where icons and bitmaps come from, by number (the program's resources), and what each shows
// in words (null: nothing to read), by which assistive technology names the pictures.
struct ImageSource {
    QImage (*icon)(int number);
    QImage (*bitmap)(int number);
    const char* (*name)(int number) = nullptr;
};

// A rectangle of screen pixels, the primary screen's top-left at (0, 0).
struct ScreenRect {
    int left = 0, top = 0, width = 0, height = 0;
};

// Where a window of `width` x `height` goes so that it covers nothing of `main` on `screen`:
// the first of below, to the right, to the left and above that has room (`sideFirst`: to the
// right, to the left, below, above), lined up with the main window's top-left and pushed back
// onto the screen; the screen's top-left when none has room.
ScreenRect PlaceBeside(const ScreenRect& main, const ScreenRect& screen, int width, int height,
                       bool sideFirst);

// The pointer's shape and the mouse capture belong to the Screen (screen.h).
class WindowSystem {
  public:
    virtual ~WindowSystem() = default;

    virtual void SetImageSource(ImageSource source) = 0;

    // Creates the main window, hidden. 1 when it exists; 0 when it cannot be made (no
    // display, for instance).
    virtual int CreateMainWindow(const MainWindowSpec& spec) = 0;
    // Shows the main window and returns once it has been drawn on the screen.
    virtual void ShowMainWindow() = 0;
    // Destroys the main window: its handler receives Destroy before this returns; no
    // message reaches it afterwards, its timers stop and its picture no longer shows.
    virtual void DestroyMainWindow() = 0;
    virtual bool MainWindowExists() const = 0;

    // Starts (or restarts) timer `number` of the main window, every `periodMs` milliseconds.
    // Ticks arrive through whatever message loop runs, a dialog's included. With `wanted`, a
    // machine may take no ticks while it answers 0 or while the window shows nothing at all
    // (minimized, on another desktop): the thread then sleeps until something else happens.
    // It takes them again, on the timer's own beat, once both have changed.
    virtual void StartTimer(int number, int periodMs, TimerHandler handler,
                            TimerWanted wanted = nullptr) = 0;
    // Ticks or clears the menu item of that command.
    virtual void CheckMenuItem(int command, bool checked) = 0;
    virtual bool MenuItemChecked(int command) const = 0;
    // Greys (false) or restores (true) the menu item of that command: a greyed item, and its shortcut
    // keys, send nothing. Items start enabled; the state may be set before the window exists.
    virtual void EnableMenuItem(int command, bool enabled) = 0;
    virtual bool MenuItemEnabled(int command) const = 0;

    // Runs the message loop until PostQuit; returns its code. A quit posted before the
    // loop runs ends it at its first turn.
    virtual int RunMessageLoop() = 0;
    virtual void PostQuit(int code) = 0;
    // Runs the game's work as the main window's messages are run: a machine whose waits give
    // the thread back to its loop returns at the work's first wait, and holds back every
    // message until the work has ended. Without such waits, the work runs to its end here.
    virtual void RunGameWork(void (*work)()) { work(); }

    // Runs a modal dialog from its template, owned by `owner` (OwnerIsNone,
    // OwnerIsMainWindow or a dialog's handle; the owner takes no input meanwhile). Returns
    // the result given to End; 2 when the dialog could not be shown.
    virtual int RunDialog(const DialogTemplate& dialog, int owner, DialogHandler handler) = 0;

    // A file the player chooses, to open (`save` false) or to save into, in the desktop's own
    // file dialog owned by the main window: `caption` above it, `filter` the kinds of file
    // offered ("Records (*.vrec)"), `suggested` the name first proposed. "" when the player
    // chose none (and on a machine without one).
    virtual std::string ChooseFile(bool save, const char* caption, const char* filter,
                                   const char* suggested) {
        (void)save, (void)caption, (void)filter, (void)suggested;
        return "";
    }

    // --- Windows of lines beside the main window, open while the game goes on (modeless):
    // a list read a line at a time, which follows what is added to it. Each is known by a
    // number of the program's choosing. It opens beside the main window, covering nothing of
    // it, and takes the keyboard, on its last line; Esc or its close box closes it and the main
    // window has the keyboard again. Lines added never take the keyboard from the board. A
    // machine without windows shows nothing.
    virtual void ShowLineWindow(int number, const char* caption) { (void)number, (void)caption; }
    // Its lines, in place of those it had (it need not be open: it shows them when it opens).
    virtual void SetLines(int number, const std::vector<std::string>& lines) {
        (void)number, (void)lines;
    }
    // A line after the last; the list scrolls to it when it showed the last line before.
    virtual void AddLine(int number, const char* line) { (void)number, (void)line; }
    virtual void CloseLineWindow(int number) { (void)number; }
    virtual bool LineWindowOpen(int number) const {
        (void)number;
        return false;
    }

    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;

    // --- The main window's size
    // The client size of the main window at that zoom (cut to 1 to MaxZoom) on the primary
    // screen, in screen pixels; known before the window exists.
    virtual void ZoomedClientSize(int zoom, int* width, int* height) const = 0;
    // The largest zoom whose window (its frame, menu and client) fits the screen's room for
    // windows; at least 1.
    virtual int LargestZoom() const = 0;
    // The zoom of the window's normal size: the last one set, or after the player resized the
    // window, the largest whose picture fits it.
    virtual int Zoom() const = 0;
    // Gives the window's client the size of that zoom (cut to 1 to LargestZoom) and brings the
    // window back to its normal state (out of maximised and full screen), keeping its centre
    // where it can. Returns the zoom now in force.
    virtual int SetZoom(int zoom) = 0;
    // Full screen: the picture at the largest whole factor that fits, on a plain background.
    // Leaving it brings back the state before (normal or maximised).
    virtual void SetFullScreen(bool on) = 0;
    virtual bool FullScreen() const = 0;

    // --- The look (LookClassic, LookSmooth) and the smooth look's scheme (SchemeDesktop,
    // SchemeLight, SchemeDark). A machine without a smooth look keeps the Classic one.
    virtual void SetLook(int look, int scheme) {
        (void)look;
        (void)scheme;
    }
    // Whether the board, the menus and the dialogs are dark now (the smooth look, dark or
    // following a desktop that prefers dark): what a picture in a dialog is drawn to match.
    virtual bool DrawsDark() const { return false; }
};

// Installs the window system (nullptr: none). The caller keeps ownership.
void InstallWindowSystem(WindowSystem* windows);
// The installed one. A program that forgot to install one stops here with a message.
WindowSystem& Windows();
// The installed window system, or nullptr.
WindowSystem* InstalledWindowSystem();

}  // namespace platform
