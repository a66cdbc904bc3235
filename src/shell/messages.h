// What the player is told of the game's happenings, as the message box shows it: the text in
// the player's language, its buttons, its icon and its sound. The rules say what happened
// (the seam's Tell and Ask entries); these say it. Plain text and numbers only, so that the
// tests of the rules can hear the same words without a window.
#pragma once

constexpr int GameMessageBytes = 256;

struct GameMessage {
    char text[GameMessageBytes];
    const char* first;   // the first button's text
    const char* second;  // the second's; null for a one-button message
    int icon;
    int sound;
};

// Whether `name` is the computer's own ("Computer" in the player's language) on a side the
// computer plays: a sentence then says "the computer" as its language does.
bool NamesTheComputer(const char* name, bool computer);
// A player's name where it starts a sentence: the name itself, or, for the computer under its
// own name, the computer as the language says it there ("Der Computer hat gewonnen.").
const char* NameAsSubject(const char* name, bool computer);
// The same for a side of the game on the board.
const char* SideAsSubject(int side);

// The side to move has no move: the turn passes.
GameMessage NoMovesMessage(int side);
// The free marble of `side` found its gutter full. Only a person is told: false for the
// computer's side.
bool TellsNoFreeSlot(int side);
GameMessage NoFreeSlotMessage(int side);
// The side to move's player pressed on the other side's marbles a third time or more.
GameMessage WrongSideMessage(int side);
// The game is over: "Quit" (the first answer) or "New Game".
GameMessage PlayAgainMessage(int winner);

// The seam's Tell and Ask entries, said in a message box owned by the main window: the
// program's own (ShowMessage) or a test's. AskPlayAgainIn answers as the box does: 1 for
// "Quit", else 2.
using ShowMessageFunction = int (*)(int owner, int icon, int sound, const char* text,
                                    const char* first, const char* second);
void TellNoMovesIn(ShowMessageFunction show, int side);
void TellNoFreeSlotIn(ShowMessageFunction show, int side);
void TellWrongSideIn(ShowMessageFunction show, int side);
int AskPlayAgainIn(ShowMessageFunction show, int winner);
