// The narrow seam through which the game rules (and the computer player, the drawing and the
// options file) reach the parts of the program built on top of them: drawing and animation,
// sound, messages and dialogs, the computer's turn, saving the options, the main window.
//
// Every entry is spelled once, in the lists below:
//
//     X(result, Name, (parameters), (arguments), quiet answer)
//
// and from that one line come the field of seam::Table, the call seam::Name(...), the quiet
// stand-in every entry starts wired to (it answers the quiet answer and does nothing else), and
// the test recorder's noting stand-in. Any subsystem can therefore run before the ones above
// it exist. Each list is filled by one subsystem, which wires its own functions of the same
// names at start-up:
//
//     int WireView() { VANTARO_SEAM_DRAWING(VANTARO_SEAM_WIRE) return 1; }
//
// so a new entry is one line here and its function in the subsystem that fills it.
//
// The seam lives with the rules: the rules are what calls it most.
#pragma once

#include "rules/position.h"

// Owners of a message box or dialog: nothing, or the main window. Any other owner value names
// a running dialog (its handle as the platform gives it), so owners are passed as ints.
enum Owner : int { OwnerNone = 0, OwnerMainWindow = 1 };

// The entries' two-way arguments by name.
enum DieSlide : int { SlideIn = 0, SlideOut = 1 };  // SlideDie's `out`: the die comes or goes
enum Motion : int { Still = 0, Animated = 1 };      // DrawPlayerBanner's and DrawMarbleBar's
enum MarbleFate : int { Form = 0, Sink = 1 };       // AnimateSinkOrForm's: forms in a gutter, or sinks
enum Rings : int { HideRings = 0, ShowRings = 1 };  // ShowDestinationMarkers' `show`

// What a sound of the rules stands for; the media know how each one sounds.
enum class Cue : int { Select = 0, Refuse = 1, FreeMarble = 2 };

// clang-format off

// --- drawing (the scene, the status strip, the animations): filled by the view
#define VANTARO_SEAM_DRAWING(X) \
    X(int, DrawBoardScene, (), (), 1) \
    X(int, WipeInScene, (), (), 1) \
    X(int, DrawPlayerBanner, (int side, Motion animate), (side, animate), 1) \
    X(int, SlideDie, (DieSlide out, int side, int value, int k), (out, side, value, k), 1) \
    X(int, MarkDieUsed, (int k, int side), (k, side), 1) \
    X(int, EraseCell, (int area, int column, int row), (area, column, row), 1) \
    X(int, DrawMarbleAt, (int area, int column, int row), (area, column, row), 1) \
    /* the moving marble of the side to move flies from its cell to the destination */ \
    X(int, AnimateMoveFlight, (int area, int column, int row, int toColumn, int toRow), \
      (area, column, row, toColumn, toRow), 1) \
    /* the shot a capturing marble fires from its cell at a marble it passes */ \
    X(int, AnimateCaptureShot, (int area, int column, int row, int atColumn, int atRow), \
      (area, column, row, atColumn, atRow), 1) \
    X(int, AnimateCaptureBurst, (int column, int row), (column, row), 1) \
    X(int, AnimateSinkOrForm, (int column, int row, MarbleFate sink), (column, row, sink), 1) \
    X(int, DrawTokenSparkle, (int column, int row), (column, row), 1) \
    /* the side's bar and number go from count to count + delta */ \
    X(int, DrawMarbleBar, (int side, Motion animate, int count, int delta), \
      (side, animate, count, delta), 1) \
    /* shows the side's score as it now is */ \
    X(int, ShowScore, (int side, int score), (side, score), 1) \
    X(int, ShowSelectionCursor, (int area, int column, int row), (area, column, row), 1) \
    X(int, HideSelectionCursor, (), (), 1) \
    X(int, ShowDestinationMarkers, (Rings show), (show), 1) \
    /* the frames of the pressed destination's marker, plain and with a token letter */ \
    X(int, BuildPressedMarkerFrames, (), (), 1) \
    X(int, AnimatePressedMarker, (), (), 1) \
    X(void, DrawRestingMarker, (), (), )

// --- sound: filled by the media
#define VANTARO_SEAM_SOUND(X) \
    X(int, PlaySoundEffect, (int sound), (sound), 1) \
    X(int, PlayCue, (Cue cue), (cue), 1)

// --- messages, dialogs, the main window, the pointer: filled by the shell
#define VANTARO_SEAM_SHELL(X) \
    /* 1 only when the message has two buttons and the first was chosen, else 2; a message */ \
    /* nobody answers counts as its second answer, as a box closed without a choice */ \
    X(int, ShowMessage, \
      (int owner, int icon, int sound, const char* text, const char* first, const char* second), \
      (owner, icon, sound, text, first, second), 2) \
    /* what the player is told, in the shell's words: the side to move has no move, */ \
    /* the free marble of `side` found no slot, the side to move's player pressed the */ \
    /* other side's marbles once too often */ \
    X(void, TellNoMoves, (int side), (side), ) \
    X(void, TellNoFreeSlot, (int side), (side), ) \
    X(void, TellWrongSide, (int side), (side), ) \
    /* the game is over: 1 for "Quit", else 2 ("New Game", or nobody answered) */ \
    X(int, AskPlayAgain, (int winner), (winner), 2) \
    X(int, ReportError, (int number, Owner owner), (number, owner), 0) \
    X(int, RollDialog, (), (), 2) \
    X(int, DestroyMainWindow, (), (), 1) \
    X(void, SetFrameReady, (bool ready), (ready), ) \
    X(void, ShowWaitCursor, (), (), ) \
    X(void, CaptureMouse, (), (), ) \
    X(void, ReleaseMouseCapture, (), (), )

// --- the computer player: filled by the computer
#define VANTARO_SEAM_COMPUTER(X) \
    X(void, ComputerTurn, (), (), )

// --- the options file: filled by the settings file
#define VANTARO_SEAM_OPTIONS_FILE(X) \
    X(int, SaveSettings, (), (), 1) \
    /* the same when the player has just chosen something: a failure is not shown */ \
    X(int, SaveChosenSettings, (), (), 1)

// --- observers: moments of a game that a watcher (the self-play host, a test) may note.
// They change nothing and are quiet by default.
#define VANTARO_SEAM_OBSERVERS(X) \
    /* StartNewGame has returned */ \
    X(void, NoteGameSetUp, (), (), ) \
    /* RollDice has drawn both dice */ \
    X(void, NoteDiceRolled, (), (), ) \
    /* a move and everything it did have been shown; the game holds the position after it */ \
    X(void, NoteMoveDone, (const Move& move, const Outcome& outcome), (move, outcome), ) \
    /* the no-moves message is about to be shown */ \
    X(void, NoteNoMoves, (int side), (side), ) \
    /* a collected token found the gutter full */ \
    X(void, NoteNoFreeSlot, (int side), (side), ) \
    /* the game-over question is about to be asked */ \
    X(void, NoteGameOver, (int winner), (winner), ) \
    /* an error is about to be reported */ \
    X(void, NoteError, (int number), (number), )

// --- the game's record: what it needs besides the observers, wired by the recorder alone.
#define VANTARO_SEAM_KEEPING(X) \
    /* StartNewGame is about to draw the new game: gRandom holds the game's seed */ \
    X(void, NoteGameSettingUp, (), (), )

// Every entry, in the table's order.
#define VANTARO_SEAM_ENTRIES(X) \
    VANTARO_SEAM_DRAWING(X) \
    VANTARO_SEAM_SOUND(X) \
    VANTARO_SEAM_SHELL(X) \
    VANTARO_SEAM_COMPUTER(X) \
    VANTARO_SEAM_OPTIONS_FILE(X) \
    VANTARO_SEAM_OBSERVERS(X) \
    VANTARO_SEAM_KEEPING(X)

// Stores the function of the entry's own name, as the caller's scope sees it, in the table.
#define VANTARO_SEAM_WIRE(result, name, parameters, arguments, quiet) seam::gTable.name = name;

// clang-format on

namespace seam {

struct Table {
#define VANTARO_SEAM_FIELD(result, name, parameters, arguments, quiet) result(*name) parameters;
    VANTARO_SEAM_ENTRIES(VANTARO_SEAM_FIELD)
#undef VANTARO_SEAM_FIELD
};

extern Table gTable;

// Every entry's quiet stand-in.
const Table& Quiet();
// Puts every entry back to its quiet stand-in.
void Reset();

#define VANTARO_SEAM_CALL(result, name, parameters, arguments, quiet) \
    inline result name parameters { return gTable.name arguments; }
VANTARO_SEAM_ENTRIES(VANTARO_SEAM_CALL)
#undef VANTARO_SEAM_CALL

}  // namespace seam
