// The program's shell: the entry point and start-up, the main window's procedure, the menu
// commands and timers, the shut-down, and every dialog with the program's own message box.
#pragma once

#include <cstdint>

#include "platform/language.h"
#include "platform/window.h"
#include "rules/position.h"
#include "rules/seam.h"

// --- Start-up, main window, message loop and commands
// The program: start-up, then the message loop. Returns the exit code: 0 after a normal end,
// 1 when the main window could not be created.
int RunGame();
// The program as the desktop starts it, given its command line: "--error-box TEXT" (the one
// option, for the launcher) shows TEXT in the error box and returns 1 (ShowStartError);
// anything else runs RunGame.
int GameMain(int argc, char** argv);
// Stores every subsystem's real functions in the seam (the view, the computer, the media,
// the options file, the shell's own and its announcer).
void WireProgram();
// 1 when the message loop is to run (also after leaving from the welcome dialog); 0 when
// the main window could not be created.
int StartUp();
// The rest of the start-up, run as the game's work: a kept game offered, the welcome, the
// first game opened (or the kept one continued).
void OpenFirstGame();
int MainWindowProc(const platform::WindowMessage& message);
void TimerProc(int timer);
int UpdateMenuChecks();
// `option` is one of gSettings.SoundEffectsOn (32778), MusicOn (32779), ShowMovesOn (32780).
int ToggleOption(int command, int32_t* option);
int ChoosePace(int command);
// 1 when the main window was destroyed, 0 when the user chose to stay.
int ConfirmExit(int owner);
// Destroys the main window; its Destroy message closes the music, releases the graphics and
// posts the quit. Returns 1.
int DestroyMainWindow();
// Stores the shell's functions (VANTARO_SEAM_SHELL) in the seam.
void WireShell();

// The launcher's way to tell a player who started the game from the desktop menu why it
// cannot start: "--error-box TEXT [WORD]", where TEXT is one of the LauncherReasons in English
// and WORD fills its "%s". The text goes to standard error in English and into the program's
// own error box (no owner, the error icon and sound, "OK") in the player's language. Returns
// the exit code, 1.
int ShowStartError(const char* text, const char* word = nullptr);
// The launcher's reasons (packaging/vantaro-launcher.sh), word for word.
extern const char* const LauncherReasons[];
extern const int LauncherReasonCount;

// Where the main window's outer top-left goes on a screen of that size, for a client area of
// that size: centred, by the formula made for the 489 x 254 client of a 495 x 297 window.
struct MainWindowPlace {
    int left, top;
};
MainWindowPlace MainWindowPlaceFor(int screenWidth, int screenHeight, int clientWidth = 489,
                                   int clientHeight = 254);

// --- The window's zoom (the View menu)
// The zoom the window opens at: the player's last, else the largest whose window fits in 60 %
// of the screen's width and height; never more than fits the screen.
int StartZoom();
// Gives the window that zoom (Zoom In, Zoom Out, Actual Size) and remembers it.
void ChangeZoom(int zoom);
// At the end: remembers the window's zoom when the player resized the window to another one
// since the start or the last zoom command. Returns 1 when it was written or nothing had to be.
int RememberZoom();

// --- Keyboard play and the board in words
// The keyboard cursor is on a cell of the board table (platform/access.h): rows 0 to 9,
// columns 0 (Gold's gutter) to 16 (Teal's gutter).
// A key of a BoardKey message (platform::GameKey). 1 when the board took it (it may have done
// nothing: before the scene is in, while a button is held or while the computer is to move);
// 0 when it is left to the window (Escape with nothing selected).
int KeyboardKey(int key);
// The pointer is at (x, y): once it has moved, the keyboard cursor hides. 1 when it hid.
int KeyboardPointerMoved(int x, int y);
int KeyboardCursorRow();
int KeyboardCursorColumn();
int KeyboardCursorShown();
// Back to the start: hidden, at the top of Gold's gutter.
void ResetKeyboard();

// The board cell of a table cell: its area and, on the field, its column. 0 outside the table.
int BoardCellOf(int row, int column, int* area, int* fieldColumn);
// The words of platform::BoardWords, each at most `size` bytes with its zero; they return
// their length.
int CellWords(int row, int column, char* text, int size);
int PlaceWords(int row, int column, char* text, int size);
int StatusWords(char* text, int size);
// The table cell's band in picture pixels, 27 x 17 around its marble's picture (the field's
// bands tile it): where assistive technology finds the cell.
void CellRectangle(int row, int column, int* x, int* y, int* w, int* h);
// Gives the machine's access part these words. Returns 1.
int InstallBoardWords();
// Stores the announcer's observers (VANTARO_SEAM_OBSERVERS) in the seam: every roll, move (with
// its captures, sinkhole and token), "no move" and the end of a game is announced once, in
// words, through the access part. Returns 1.
int WireAnnouncer();
// Each turn's words, once announced (a roll, a move, a side without moves, the end of the
// game, a move taken back; not a hint), also go to `listener`; nullptr: nowhere. Returns the
// listener it replaces.
using TurnListener = void (*)(const char* text);
TurnListener ListenToTurnWords(TurnListener listener);
// Said when Undo Move took a move back (the cells and the status read as before it), and
// what a hint shows: the Game menu's help reaches a player who cannot see the picture too.
void AnnounceMoveTakenBack();
void AnnounceHint(int area, int column, int row, int destColumn, int destRow);
// The hint with its chances: the best turn (both its moves) and how likely it is to win,
// then the next best turns' first moves with theirs. Chances are whole percents.
struct HintTurn {
    Move move[2];
    int count;
    int percent;
};
void AnnounceHintWithChances(const HintTurn* turns, int count);
// A chance as the board and the words show it: "62%".
void PercentText(int percent, char* text, int size);
// A turn's moves (0 to 2) as the announcements name the cells: "from column 2, row 5, to
// column 8, row 5, then from the gold gutter, row 1, to column 3, row 1", or "no move". Returns
// its length.
int TurnWords(const Move* moves, int count, char* text, int size);

// --- Dialogs and the message box
constexpr int MessageTextBytes = 256;
// Asked before the program ends, from the menu, the close box and the welcome dialog.
constexpr const char* ExitQuestion = VANTARO_TEXT("Messages", "Are you sure you want to exit?");

// The message parameters, set by ShowMessage and read when the message box initialises.
struct MessageParameters {
    char text[MessageTextBytes];
    char firstButton[MessageTextBytes];
    char secondButton[MessageTextBytes];
    int icon;
    bool oneButton;
};

extern MessageParameters gMessage;

// 1 when the message has two buttons and the first was pressed; 2 in every other case.
// `owner`: OwnerNone, OwnerMainWindow or a running dialog's handle; `sound` 0 for none;
// `second` null for a one-button message.
int ShowMessage(int owner, int icon, int sound, const char* text, const char* first,
                const char* second);
// What the rules tell the player, in the message box (shell/messages.h has the words).
void TellNoMoves(int side);
void TellNoFreeSlot(int side);
void TellWrongSide(int side);
// 1 for "Quit", 2 for "New Game".
int AskPlayAgain(int winner);
// Asks ExitQuestion with "Exit" and "Cancel": 1 for "Exit", 2 to stay.
int AskToExit(int owner);
// Shows the error's text (rules/errors.h) owned by the main window or by nothing.
// Always 0.
int ReportError(int number, Owner owner);

// WelcomePlay for "Play", WelcomeExit for a confirmed "Exit".
int WelcomeDialog();
// OptionsOk for "OK", OptionsCancel for "Cancel".
int OptionsDialog(int owner);
// The opening roll's show; always RollOk.
int RollDialog();
// 2; an error and no dialog when help.txt cannot be opened.
int HelpDialog(int owner);
// 1 or 2.
int AboutDialog();
// Help › Keys and Commands: the View and Game menus with their keys, keyboard play and the
// screen reader, in the player's language; 2.
int KeysDialog();

// The help text in English, in the working directory; help.<language>.txt beside it holds it in
// the player's language (each of the game's languages).
constexpr const char* HelpFileName = "help.txt";
// The longest part of help.txt that the help dialog shows.
constexpr int HelpTextBytes = 5120;
// A translated help text, help.<language>.txt, is shown whole up to this size: a language
// takes the room it needs to say what the English says.
constexpr int TranslatedHelpTextBytes = 32768;
