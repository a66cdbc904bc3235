// The narrow seam through which the game rules (and the computer player, the drawing and the
// options file) reach the parts of the program built on top of them: drawing and animation,
// sound, messages and dialogs, the computer's turn, saving the options, the main window.
//
// Each entry is a plain function pointer. Every entry starts wired to a quiet stand-in, so
// any subsystem can run before the ones above it exist; the program wires the real ones at
// start-up (WireSeam in each subsystem), tests wire a recorder.
#pragma once

#include "rules/flight.h"

// Owners of a message box.
constexpr int OwnerNone = 0;
constexpr int OwnerMainWindow = 1;
// Any other owner value names a running dialog (its handle as the platform gives it).

namespace seam {

struct Table {
    // --- drawing (the scene, the status strip, the animations)
    int (*DrawBoardScene)();
    int (*WipeInScene)();
    int (*DrawPlayerBanner)(int side, int animate);
    int (*SlideDie)(int out, int side, int value, int k);
    int (*MarkDieUsed)(int k, int side);
    int (*EraseCell)(int area, int column, int row);
    int (*DrawMarbleAt)(int area, int column, int row);
    int (*AnimateFlight)(const FlightSpec& spec);
    int (*AnimateCaptureBurst)(int column, int row);
    int (*AnimateSinkOrForm)(int column, int row, int sink);
    int (*DrawTokenSparkle)(int column, int row);
    int (*DrawMarbleBar)(int side, int animate, int delta);
    int (*AddScore)(int side, int points);  // adds to the score, then redraws it
    int (*ShowSelectionCursor)(int x, int y);
    int (*HideSelectionCursor)();
    int (*ShowDestinationMarkers)(int show);
    int (*BuildMarkerFrames)(int sheet, int show, int sx, int sy);
    int (*AnimatePressedMarker)();
    void (*DrawRestingMarker)();

    // --- sound
    int (*PlaySoundEffect)(int sound);

    // --- the shell: messages, dialogs, the main window, the pointer
    // Result 1 only when the message has two buttons and the first was chosen, else 2.
    int (*ShowMessage)(int owner, int icon, int sound, const char* text, const char* first,
                       const char* second);
    int (*ReportError)(int number, int ownerFlag);
    int (*RollDialog)();
    int (*DestroyMainWindow)();
    void (*SetFrameReady)(int ready);
    void (*ShowWaitCursor)();
    void (*CaptureMouse)();
    void (*ReleaseMouseCapture)();

    // --- the computer player
    int (*ComputerTurn)();

    // --- the options file
    int (*SaveSettings)();

    // --- observers: moments of a game that a watcher (the self-play host, a test) may note.
    // They change nothing and are quiet by default.
    void (*NoteGameSetUp)();                // StartNewGame has returned
    void (*NoteDiceRolled)();               // RollDice has drawn both dice
    void (*NoteMoveDone)(int area, int column, int row, int destColumn, int destRow);
    void (*NoteNoMoves)(int side);          // the no-moves message is about to be shown
    void (*NoteNoFreeSlot)(int side);       // a collected token found the gutter full
    void (*NoteGameOver)(int winner);       // the game-over question is about to be asked
    void (*NoteError)(int number);          // an error is about to be reported
};

extern Table gTable;

// Puts every entry back to its quiet stand-in.
void Reset();

inline int DrawBoardScene() { return gTable.DrawBoardScene(); }
inline int WipeInScene() { return gTable.WipeInScene(); }
inline int DrawPlayerBanner(int side, int animate) { return gTable.DrawPlayerBanner(side, animate); }
inline int SlideDie(int out, int side, int value, int k) { return gTable.SlideDie(out, side, value, k); }
inline int MarkDieUsed(int k, int side) { return gTable.MarkDieUsed(k, side); }
inline int EraseCell(int area, int column, int row) { return gTable.EraseCell(area, column, row); }
inline int DrawMarbleAt(int area, int column, int row) { return gTable.DrawMarbleAt(area, column, row); }
inline int AnimateFlight(const FlightSpec& spec) { return gTable.AnimateFlight(spec); }
inline int AnimateCaptureBurst(int column, int row) { return gTable.AnimateCaptureBurst(column, row); }
inline int AnimateSinkOrForm(int column, int row, int sink) { return gTable.AnimateSinkOrForm(column, row, sink); }
inline int DrawTokenSparkle(int column, int row) { return gTable.DrawTokenSparkle(column, row); }
inline int DrawMarbleBar(int side, int animate, int delta) { return gTable.DrawMarbleBar(side, animate, delta); }
inline int AddScore(int side, int points) { return gTable.AddScore(side, points); }
inline int ShowSelectionCursor(int x, int y) { return gTable.ShowSelectionCursor(x, y); }
inline int HideSelectionCursor() { return gTable.HideSelectionCursor(); }
inline int ShowDestinationMarkers(int show) { return gTable.ShowDestinationMarkers(show); }
inline int BuildMarkerFrames(int sheet, int show, int sx, int sy) { return gTable.BuildMarkerFrames(sheet, show, sx, sy); }
inline int AnimatePressedMarker() { return gTable.AnimatePressedMarker(); }
inline void DrawRestingMarker() { gTable.DrawRestingMarker(); }
inline int PlaySoundEffect(int sound) { return gTable.PlaySoundEffect(sound); }
inline int ShowMessage(int owner, int icon, int sound, const char* text, const char* first,
                       const char* second) {
    return gTable.ShowMessage(owner, icon, sound, text, first, second);
}
inline int ReportError(int number, int ownerFlag) { return gTable.ReportError(number, ownerFlag); }
inline int RollDialog() { return gTable.RollDialog(); }
inline int DestroyMainWindow() { return gTable.DestroyMainWindow(); }
inline void SetFrameReady(int ready) { gTable.SetFrameReady(ready); }
inline void ShowWaitCursor() { gTable.ShowWaitCursor(); }
inline void CaptureMouse() { gTable.CaptureMouse(); }
inline void ReleaseMouseCapture() { gTable.ReleaseMouseCapture(); }
inline int ComputerTurn() { return gTable.ComputerTurn(); }
inline int SaveSettings() { return gTable.SaveSettings(); }

}  // namespace seam
