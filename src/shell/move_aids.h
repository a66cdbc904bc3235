// The Game menu's help for the player at the board: taking back a misplaced move, a hint, and
// the strength of the computer that plays Teal.
//
// Undo Move takes back the first move of the turn of the side to move, with everything it
// did: the game as it stood before it (and the game's generator with it, so the dice to come
// do not change) and its picture as it was, drawn again pixel for pixel; the die comes back.
// Nothing can be taken back once the turn has passed (the second move always ends it), nor a
// move whose marble a sinkhole swallowed: what it revealed stays revealed. The computer's
// moves are never taken back.
//
// Hint flashes the move the Expert player would make next for the human side to move, and
// changes nothing: not the game, not the picture, not the game's generator.
#pragma once

// Around the player's mouse, from the main window's procedure: before a press is handled
// (the game as it stands is kept, in case the press and its release make a move) and after a
// release (a move it made becomes the one that Undo Move can take back).
void NoteBeforePress();
void NoteAfterRelease();
// Nothing is left to take back (a new game).
void ForgetMoveToUndo();

// 1 when the side to move can take back a move now.
int CanUndoMove();
// Undo Move: 1 when a move was taken back.
int UndoMove();
// 1 when a hint can be given now: a human side is to move in a game on the screen.
int CanGiveHint();
// Hint: 1 when the hint was shown.
int GiveHint();
// Greys Undo Move and Hint while they have nothing to do. Returns 1.
int UpdateGameMenu();
// Puts the menu's greying around the computer's turn in the seam: wired after the computer.
// Returns 1.
int WireGameMenu();

// The strength of the computer: the preference from the player's preferences (Strong, for a
// new player, when none is stored), its item ticked.
int LoadComputerStrength();
// One of the three strength items: the strength in force from the computer's next move on,
// ticked and kept in the preferences. Returns 1.
int ChooseStrength(int command);
// Ticks the item of the strength in force. Returns 1.
int CheckStrengthItems();
