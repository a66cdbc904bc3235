// The game rules: a new game, dice and the turn cycle, move execution, and the human
// player's mouse input. The rules' values (a position, its legal moves, what a move does) are
// in rules/position.h; these operations play them in the game and show them through the seam.
#pragma once

#include "rules/game_state.h"

// --- Who plays each side: Teal is the computer's when the options say so, and it plays its
// whole turn from the seam's ComputerTurn; any other side is a person's, whose mouse and keys
// press cells (PressBoard, ReleasePress) until the turn passes.
bool ComputerPlays(int side);
// Whether the side to move is the computer's: a person's presses wait for their turn.
bool ComputerToMove();

// --- New game, dice and turn cycle
void StartNewGame();
void RollDice();
void PassTurn();
// Whether the side to move has a legal move with an unspent die.
bool CheckAnyMove();
// The result of CheckAnyMove; on false the side has been told and the turn has passed.
bool ReportNoMoves();
// False while both sides have marbles; true once the end of the game has been handled.
bool CheckGameOver();
// Slides the old dice out, then opens a new game.
void RestartGame();

// The one way into a game, for the window's start-up, a new game and the self-play host: a
// new game set up (StartNewGame), its board drawn, the opening roll told, the scene wiped in,
// the first roll, and the computer's whole turn when it won the opening roll. The start-up
// alone has more to do on the way: its music once the board is drawn (the playlist's shuffle
// draws from the game's generator between the set-up and the wipe), its idle timers once
// the scene is in.
struct GameOpening {
    void (*sceneDrawn)() = nullptr;
    void (*sceneShown)() = nullptr;
};
void OpenGame(const GameOpening& opening = {});

// --- Move execution
// Plays a legal move of the side to move (Apply) and shows it: the captures, the flight, a
// sinkhole or a token at the landing, then the end of the game or of the turn.
// 0 when the move ended the game, or was the turn's first and no move is left for the other
// die (the turn has passed); 1 otherwise.
int ExecuteMove(const Move& move);
// The same, for a move named as a click or the Classic computer names it.
int ExecuteMove(int area, int column, int row, int destColumn, int destRow);

// --- Player input, by cell (the view's mouse finds the cell under the pointer)
// A press of the button on the cell (area, column, row), or on none (AreaNone).
void PressBoard(int area, int column, int row);
// The pointer has moved, onto the pressed destination's marker or off it. Whether the press
// is tracked: a destination is pressed and its marker follows the pointer.
bool FollowPress(bool onMarker);
// The button has come up, on the pressed destination's marker or off it.
void ReleasePress(bool onMarker);
// 0 after deselecting the marble pressed on, else 1.
int HandleCellClick(int area, int column, int row);
void ClearSelection();
void ComputeDestinations(int area, int column, int row);
// Where the marble at (area, column, row) may land with the dice as they stand: the eight
// cells of the selection slots 1 to 8 (up, right, down, left; the first die, then the
// second), NoPosition where none. Returns how many there are (a double counts twice).
int DestinationsOf(int area, int column, int row, int columns[8], int rows[8]);
// Whether one of the selection's destinations is the field cell (column, row).
bool IsDestination(int column, int row);
void PressDestination(int column, int row);
