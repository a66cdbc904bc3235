/*
 * Turns what happened in the game into message boxes in the player's language. Each builder
 * returns a filled GameMessage by value, and the functions ending in "In" pass one through Say to
 * the box function they were given. Building is kept apart from showing, so the words can be had
 * without a box. Names and who plays a side are read from the settings when the message is built.
 */
#include "shell/messages.h"

#include <cstdio>
#include <cstring>

#include "platform/language.h"
#include "resources/resource_ids.h"
#include "rules/position.h"
#include "rules/rules.h"
#include "rules/seam.h"
#include "settings/settings.h"

namespace {

// The text starts out zeroed, so it is an empty string until the caller formats into it.
GameMessage OneButton(int icon, int sound) {
    GameMessage m{};
    m.first = platform::Translate("MessageBox", "OK");
    m.second = nullptr;
    m.icon = icon;
    m.sound = sound;
    return m;
}

}  // namespace

// Both conditions are needed: a person who is called "Computer" keeps that as a name, and so does
// a computer side that was given another one.
bool NamesTheComputer(const char* name, bool computer) {
    return computer && std::strcmp(name, platform::Translate("PlayerNames", "Computer")) == 0;
}

// Returns one of two existing strings without copying, so the result lasts only as long as the
// name passed in or the translation.
const char* NameAsSubject(const char* name, bool computer) {
    if (!NamesTheComputer(name, computer)) return name;
    //: The computer at the start of a sentence, where its name "Computer" stands for a
    //: player's: "Computer (teal) rolls 2 and 5.", "Computer has won the game!" (German: "Der
    //: Computer", French: "L'ordinateur").
    return platform::Translate("BoardWords", "Computer");
}

const char* SideAsSubject(int side) {
    return NameAsSubject(gSettings.PlayerName[side], ComputerPlays(side));
}

GameMessage NoMovesMessage(int side) {
    GameMessage m = OneButton(IconSorry, SoundSorry);
    if (ComputerPlays(side)) {
        // The sentence goes through "%s" because it has nothing to fill in; a percent sign in a
        // translation is then printed as it stands.
        std::snprintf(m.text, sizeof m.text, "%s",
                      platform::Translate("Messages", "The computer has no moves."));
    } else {
        // Here the translation is itself the format, so it must keep its one %.14s, which takes at
        // most 14 bytes of the name.
        std::snprintf(m.text, sizeof m.text,
                      platform::Translate("Messages", "Sorry %.14s, no moves could be detected."),
                      gSettings.PlayerName[side]);
    }
    return m;
}

bool TellsNoFreeSlot(int side) {
    return !ComputerPlays(side);
}

// Does not check who plays the side; TellNoFreeSlotIn asks TellsNoFreeSlot first.
GameMessage NoFreeSlotMessage(int side) {
    GameMessage m = OneButton(IconSorry, SoundSorry);
    std::snprintf(m.text, sizeof m.text,
                  platform::Translate(
                      "Messages", "Sorry %.14s, there was no place for the free marble to form."),
                  gSettings.PlayerName[side]);
    return m;
}

GameMessage WrongSideMessage(int side) {
    // The refusal sounds like the beep each such press makes.
    GameMessage m = OneButton(IconWarning, SoundRefuse);
    // With gold to move against the computer, the marbles pressed are the computer's, so the text
    // says so instead of naming a player whose turn it is not.
    if (gSettings.ComputerPlayer != 0 && side == SideGold) {
        std::snprintf(m.text, sizeof m.text,
                      platform::Translate("Messages",
                                          "%.14s, you cannot move the computer's marbles.  "
                                          "Click on a gold marble."),
                      gSettings.PlayerName[SideGold]);
    } else {
        //: The colour of the side to move, filled into "click on a %s marble".
        const char* gold = platform::Translate("Messages", "gold");
        //: The colour of the side to move, filled into "click on a %s marble".
        const char* teal = platform::Translate("Messages", "teal");
        // The name is the other side's and the colour is that of the side to move: with gold to
        // move, the teal player is named and a gold marble asked for. Translations must keep the
        // name before the colour, as the arguments are passed in that order.
        std::snprintf(
            m.text, sizeof m.text,
            platform::Translate("Messages", "It is not %.14s's turn, click on a %s marble."),
            gSettings.PlayerName[1 - side], side == SideGold ? gold : teal);
    }
    return m;
}

GameMessage PlayAgainMessage(int winner) {
    GameMessage m{};
    // The 14-byte limit also cuts the computer's sentence form; "Der Computer" has 12 and fits.
    std::snprintf(
        m.text, sizeof m.text,
        platform::Translate("Messages", "%.14s has won the game! Do you want to play again?"),
        SideAsSubject(winner));
    m.first = platform::Translate("MessageBox", "Quit");
    m.second = platform::Translate("MessageBox", "New Game");
    m.icon = IconQuestion;
    m.sound = SoundQuestion;
    return m;
}

namespace {

// The text lives inside the message, which callers pass as a temporary, so the box function must
// be done with it when it returns.
int Say(ShowMessageFunction show, const GameMessage& m) {
    return show(OwnerMainWindow, m.icon, m.sound, m.text, m.first, m.second);
}

}  // namespace

void TellNoMovesIn(ShowMessageFunction show, int side) {
    Say(show, NoMovesMessage(side));
}

void TellNoFreeSlotIn(ShowMessageFunction show, int side) {
    if (TellsNoFreeSlot(side)) Say(show, NoFreeSlotMessage(side));
}

void TellWrongSideIn(ShowMessageFunction show, int side) {
    Say(show, WrongSideMessage(side));
}

int AskPlayAgainIn(ShowMessageFunction show, int winner) {
    return Say(show, PlayAgainMessage(winner));
}
