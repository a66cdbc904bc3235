// Every dialog of the program and its own message box.
#include <cstdio>
#include <cstring>

#include "platform/files.h"
#include "platform/language.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "resources/templates.h"
#include "rules/errors.h"
#include "rules/game_state.h"
#include "rules/seam.h"
#include "settings/settings.h"
#include "settings_file/settings_file.h"
#include "shell/messages.h"
#include "shell/shell.h"

// What the message box is to show. RunDialog passes on only a number, an owner and a procedure, so
// ShowMessage leaves the content here and MessageDialogProc picks it up at Init.
MessageParameters gMessage;

namespace {

constexpr int RollDie[2] = {RollGoldDie, RollTealDie};
constexpr int RollName[2] = {RollGoldName, RollTealName};

// Teal's name while the computer plays Teal.
const char* ComputerName() {
    return platform::Translate("PlayerNames", "Computer");
}

// Copies at most MessageTextBytes - 1 bytes, never cutting a UTF-8 character in two.
void CopyMessageText(char* buffer, const char* text) {
    // ShowMessage passes null on for a missing second button; it becomes an empty text.
    if (text == nullptr) text = "";
    std::size_t n = std::strlen(text);
    if (n > MessageTextBytes - 1) {
        // text[n] is the first byte left out. While it is a continuation byte the cut lies inside
        // a character, so n steps back to that character's first byte. A three-byte character
        // starting at MessageTextBytes - 2 moves n back by one and is dropped whole.
        n = MessageTextBytes - 1;
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    }
    std::memcpy(buffer, text, n);
    buffer[n] = 0;
}

int RunDialog(int number, int owner, platform::DialogHandler handler) {
    const platform::DialogTemplate* dialog = resources::Dialog(number);
    if (dialog == nullptr) return 2;
    return platform::Windows().RunDialog(*dialog, owner, handler);
}

int MessageDialogHandler(platform::Dialog& dialog, platform::DialogEvent event, int command) {
    if (event == platform::DialogEvent::Init) {
        dialog.ShowItem(MessageFirst, gMessage.oneButton ? 0 : 1);
        dialog.SetItemText(MessageText, gMessage.text);
        dialog.SetItemText(MessageFirst, gMessage.firstButton);
        dialog.SetItemText(MessageSecond,
                           gMessage.oneButton ? gMessage.firstButton : gMessage.secondButton);
        dialog.SetItemIcon(MessageIcon, gMessage.icon);
        return 1;
    }
    if (command == MessageText || command == MessageFirst || command == MessageSecond) {
        dialog.End(command);
        return 1;
    }
    return 0;
}

// The names and the computer flag as the welcome dialog shows them, into the settings.
void TakeWelcomeChoices(platform::Dialog& dialog) {
    // The buffer may hold far more than a name field: StorePlayerName does the cutting, to 14
    // bytes and between characters. While the computer box is ticked, Teal's field shows the
    // computer's name, so that is what is stored for Teal.
    char name[MessageTextBytes];
    dialog.ItemText(WelcomeGoldName, name, sizeof name);
    StorePlayerName(SideGold, name);
    dialog.ItemText(WelcomeTealName, name, sizeof name);
    StorePlayerName(SideTeal, name);
    gSettings.ComputerPlayer = dialog.IsChecked(WelcomeComputer) ? 1 : 0;
}

int WelcomeDialogHandler(platform::Dialog& dialog, platform::DialogEvent event, int command) {
    if (event == platform::DialogEvent::Init) {
        const int computer = gSettings.ComputerPlayer != 0;
        // A name is kept in 14 bytes: the fields take no more, so the name the player
        // typed is the one the game shows.
        dialog.SetItemByteLimit(WelcomeGoldName, PlayerNameBytes - 1);
        dialog.SetItemByteLimit(WelcomeTealName, PlayerNameBytes - 1);
        dialog.SetItemText(WelcomeGoldName, gSettings.PlayerName[SideGold]);
        dialog.SetItemText(WelcomeTealName,
                           computer ? ComputerName() : gSettings.PlayerName[SideTeal]);
        dialog.SetReadOnly(WelcomeTealName, computer);
        dialog.SetChecked(WelcomeComputer, computer);
        return 1;
    }
    switch (command) {
        case WelcomePlay:
            TakeWelcomeChoices(dialog);
            // Kept at once, as a menu choice is: a game that ends without its exit keeps them.
            seam::SaveChosenSettings();
            dialog.End(WelcomePlay);
            return 1;
        case WelcomeExit:
            // The names are taken first: they stay in the settings even when the user stays.
            TakeWelcomeChoices(dialog);
            if (AskToExit(dialog.Handle()) == 1) {
                seam::SaveSettings();
                dialog.End(WelcomeExit);
            }
            return 1;
        case WelcomeHelp:
            HelpDialog(dialog.Handle());
            return 1;
        case WelcomeOptions:
            OptionsDialog(dialog.Handle());
            return 1;
        case WelcomeComputer: {
            const int computer = dialog.IsChecked(WelcomeComputer);
            dialog.SetReadOnly(WelcomeTealName, computer);
            // Unticked, the field shows Teal's stored name, not what was typed before.
            dialog.SetItemText(WelcomeTealName,
                               computer ? ComputerName() : gSettings.PlayerName[SideTeal]);
            return 1;
        }
    }
    return 0;
}

// The field as an unsigned decimal number: leading blanks, then digits and nothing else; a
// field that holds no such number, or one too big for 32 bits, reads as 0.
uint32_t ReadUnsignedField(const char* text) {
    while (*text == ' ') ++text;
    if (*text == 0) return 0;
    uint64_t value = 0;
    for (; *text; ++text) {
        if (*text < '0' || *text > '9') return 0;
        value = value * 10 + static_cast<uint64_t>(*text - '0');
        // Tested after each digit, so value is at most 32 bits wide before the next multiplication
        // and the 64-bit sum cannot overflow. "4294967296" gives 0 at its last digit.
        if (value > 0xFFFFFFFFull) return 0;
    }
    return static_cast<uint32_t>(value);
}

int OptionsDialogHandler(platform::Dialog& dialog, platform::DialogEvent event, int command) {
    if (event == platform::DialogEvent::Init) {
        const int pace = gSettings.PaceFactor == 1.0   ? OptionsFast
                         : gSettings.PaceFactor == 2.0 ? OptionsMedium
                                                       : OptionsSlow;
        dialog.SetChecked(pace, 1);
        dialog.SetChecked(OptionsSound, gSettings.SoundEffectsOn != 0);
        dialog.SetChecked(OptionsMusic, gSettings.MusicOn != 0);
        dialog.SetChecked(OptionsShowMoves, gSettings.ShowMovesOn != 0);
        char count[16];
        std::snprintf(count, sizeof count, "%u", static_cast<unsigned>(gSettings.SinkholeCount));
        dialog.SetItemText(OptionsSinkholes, count);
        return 1;
    }
    if (command == OptionsCancel) {
        dialog.End(OptionsCancel);
        return 1;
    }
    if (command != OptionsOk) return 0;
    char text[MessageTextBytes];
    dialog.ItemText(OptionsSinkholes, text, sizeof text);
    const int32_t count = static_cast<int32_t>(ReadUnsignedField(text));
    if (count < MinSinkholes || count > MaxSinkholes) {
        char warning[MessageTextBytes];
        std::snprintf(
            warning, sizeof warning,
            platform::Translate("Messages", "The number of sinkholes must be between %d and %d."),
            MinSinkholes, MaxSinkholes);
        ShowMessage(dialog.Handle(), IconWarning, SoundRefuse, warning,
                    platform::Translate("MessageBox", "OK"), nullptr);
        return 1;
    }
    gSettings.PaceFactor = dialog.IsChecked(OptionsFast)     ? 1.0
                           : dialog.IsChecked(OptionsMedium) ? 2.0
                                                             : 3.0;
    gSettings.SoundEffectsOn = dialog.IsChecked(OptionsSound) ? 1 : 0;
    gSettings.MusicOn = dialog.IsChecked(OptionsMusic) ? 1 : 0;
    gSettings.ShowMovesOn = dialog.IsChecked(OptionsShowMoves) ? 1 : 0;
    gSettings.SinkholeCount = count;
    dialog.End(OptionsOk);
    seam::SaveSettings();
    return 1;
}

int RollDialogHandler(platform::Dialog& dialog, platform::DialogEvent event, int command) {
    if (event == platform::DialogEvent::Command) {
        if (command != RollOk) return 0;
        dialog.End(RollOk);
        return 1;
    }
    // The whole show runs here, before the dialog takes any input.
    platform::WindowSystem& windows = platform::Windows();
    const int left = static_cast<int>(windows.ScreenWidth() / 2 - 84.5);
    const int top = static_cast<int>(windows.ScreenHeight() / 2 - 82.5);

    char line[MessageTextBytes];
    std::snprintf(line, sizeof line, platform::Translate("RollDialog", "%s has won the roll."),
                  SideAsSubject(gGameState.currentPlayer == SideTeal ? SideTeal : SideGold));

    // Each die ends its slide at its template place after 18 placements of 2 pixels.
    int restX[2] = {}, restY[2] = {};
    const platform::DialogTemplate& shown = dialog.Template();
    for (int i = 0; i < shown.controlCount; ++i) {
        const platform::ControlTemplate& control = shown.controls[i];
        for (int k = 0; k < 2; ++k) {
            if (control.number != RollDie[k]) continue;
            restX[k] = platform::DialogUnitsToPixelsX(control.x);
            restY[k] = platform::DialogUnitsToPixelsY(control.y);
        }
    }
    constexpr int Placements = 18;
    constexpr int Step = 2;
    constexpr int Travel = Step * (Placements - 1);

    for (int k = 0; k < 2; ++k)
        dialog.SetItemIcon(RollDie[k], IconDieFace1 + gGameState.openingRoll[k]);
    for (int k = 0; k < 2; ++k) dialog.SetItemText(RollName[k], gSettings.PlayerName[k]);
    // A screen reader reads the dialog as it opens, while the dice still roll in: each name is
    // read with its die, and the winner is told at once, before the line shows.
    for (int k = 0; k < 2; ++k) {
        char spoken[MessageTextBytes];
        //: What a screen reader says for a player's line in the opening roll: the name and
        //: the number on that player's die ("Goldie rolls 5.").
        std::snprintf(spoken, sizeof spoken, platform::Translate("RollDialog", "%s rolls %d."),
                      SideAsSubject(k), gGameState.openingRoll[k] + 1);
        dialog.SetItemSpokenText(RollName[k], spoken);
    }
    dialog.SetItemSpokenText(RollResult, line);
    for (int k = 0; k < 2; ++k) dialog.MoveItem(RollDie[k], restX[k] - Travel, restY[k]);
    dialog.Place(left, top);
    dialog.ShowNow();

    PaceDelay(250);
    for (int k = 0; k < 2; ++k) {
        for (int i = 0; i < Placements; ++i) {
            dialog.MoveItem(RollDie[k], restX[k] - Travel + Step * i, restY[k]);
            dialog.RepaintItem(RollDie[k]);
            PaceDelay(15);
        }
    }
    dialog.SetItemText(RollResult, line);
    return 1;
}

char gHelpText[TranslatedHelpTextBytes + 1];

// The help in the player's language, help.<language>.txt, where the working directory has it;
// help.txt otherwise, and always in English. The answer is how much of it to show: 0 when
// there is none.
int OpenHelpFile(platform::File& file) {
    const char* language = platform::Language();
    if (std::strcmp(language, "en") != 0) {
        char name[32];
        std::snprintf(name, sizeof name, "help.%.8s.txt", language);
        if (platform::OpenFile(name, platform::FileAccess::Read,
                               platform::FileCreation::OpenExisting, file))
            return TranslatedHelpTextBytes;
    }
    return platform::OpenFile(HelpFileName, platform::FileAccess::Read,
                              platform::FileCreation::OpenExisting, file)
               ? HelpTextBytes
               : 0;
}

int HelpDialogHandler(platform::Dialog& dialog, platform::DialogEvent event, int command) {
    if (event == platform::DialogEvent::Init) {
        platform::File file;
        const int limit = OpenHelpFile(file);
        if (limit == 0) {
            ReportError(ErrorHelpFileMissing, OwnerMainWindow);
            dialog.End(HelpClose);  // closed without ever showing
            return 1;
        }
        std::size_t got = 0;
        if (!platform::ReadFromFile(file, gHelpText, static_cast<std::size_t>(limit), got)) got = 0;
        platform::CloseFile(file);
        gHelpText[got] = 0;
        dialog.SetItemText(HelpField, gHelpText);
        return 1;
    }
    if (command == HelpClose) {
        dialog.End(HelpClose);
        return 1;
    }
    return 0;
}

// What Help › Keys and Commands says, a section at a time. Each names the commands as the
// menus do and the keys as the menus show them in the player's language.
const char* const kKeysSections[] = {
    //: Help › Keys and Commands: the View menu. The commands as the View menu names them, the
    //: keys as the menu shows them (Ctrl is "Strg" in German, "Control" in Spanish).
    VANTARO_TEXT("KeysDialog",
                 "THE VIEW MENU\n"
                 "Zoom In (Ctrl++ or Ctrl+=) - shows the board one size bigger; in the Classic look "
                 "each of its pixels stays a square of whole screen pixels.\n"
                 "Zoom Out (Ctrl+-) - shows it one size smaller.\n"
                 "Actual Size (Ctrl+0) - shows the board at its own size.\n"
                 "Full Screen (F11) - fills the screen with the board at the largest size that "
                 "fits; F11 or Esc leaves it.\n"
                 "Look - Classic (the pictures the game always had) or Smooth (drawn smoothly at "
                 "any size), and for the smooth look Light, Dark or Follow the Desktop (the "
                 "desktop's own choice of light or dark).\n"
                 "A resized or maximised window shows the board at the largest size that fits. "
                 "The zoom is kept for the next start."),
    //: Help › Keys and Commands: the Game menu, named as in the menu.
    VANTARO_TEXT("KeysDialog",
                 "THE GAME MENU\n"
                 "Undo Move (Ctrl+Z) - takes back the first move of your turn while the turn goes "
                 "on, but not a move whose marble a sinkhole swallowed. It is greyed out when "
                 "there is nothing to take back and while the computer plays.\n"
                 "Hint (H) - flashes the first move of the best turn and shows the chances of winning "
                 "with the three best turns beside where they land; a screen reader says them "
                 "too.\n"
                 "Computer Strength - Classic (the computer as it always played), Strong or "
                 "Expert, all at the same pace. The choice is kept for the next start."),
    //: Help › Keys and Commands: playing without a mouse.
    VANTARO_TEXT("KeysDialog",
                 "PLAYING WITH THE KEYBOARD\n"
                 "Arrow keys - move the keyboard cursor, a black and white frame, over the cells "
                 "of both gutters and the field.\n"
                 "Tab, Shift+Tab - jump to the next or previous marble that can move; once a "
                 "marble is selected, through the cells it can reach.\n"
                 "Space or Enter - presses on the cell under the cursor as the left mouse button "
                 "would: selects a marble, moves the selected one there, or drops the selection.\n"
                 "Esc - drops the selection.\n"
                 "The cursor shows with the first key and hides when the mouse moves. Alt with a "
                 "menu's underlined letter opens that menu, and every dialog works from the "
                 "keyboard too."),
    //: Help › Keys and Commands: what a screen reader finds and is told.
    VANTARO_TEXT("KeysDialog",
                 "WITH A SCREEN READER\n"
                 "The board is a table of 10 rows and 17 columns: Gold's gutter, the field's 15 "
                 "columns and Teal's gutter. Each cell says what is on it (a gold or teal marble, "
                 "a free-marble token, or “empty”) and whether it is selected or a "
                 "possible move, and takes the focus with the keyboard cursor. A hidden sinkhole "
                 "reads “empty” like any other cell.\n"
                 "The status bar gives the names, the scores, the marbles left, whose turn it is "
                 "and the dice, with those already used.\n"
                 "Every roll, move, capture, sinkhole, collected token and turn without a move is "
                 "spoken as it happens, and so are the end of a game, a move taken back and a "
                 "hint."),
    //: Help › Keys and Commands: the games the program keeps, and the Game menu's Statistics.
    VANTARO_TEXT("KeysDialog",
                 "THE GAMES THAT ARE KEPT\n"
                 "A game left unfinished is kept after every move and offered at the next start: "
                 "Continue goes on where it stood, with the same dice to come. Every finished "
                 "game is kept.\n"
                 "Statistics - how you do against each opponent (the Classic, Strong and Expert "
                 "computers, another player at this screen): games, won, lost, winning share, "
                 "best score, longest and current winning streak. Reset starts them afresh and "
                 "keeps the games.\n"
                 "Replay - watches the finished games again on the board, move by move (First, "
                 "Back, Next, Last; Older Game, Newer Game). The sinkholes show where they were "
                 "found, and all of them at the last move.\n"
                 "Move History (View menu) - the game's rolls, moves and endings so far, in the "
                 "words they were announced in."),
    //: Help › Keys and Commands: the Game menu's Review, also in Replay.
    VANTARO_TEXT("KeysDialog",
                 "REVIEWING A GAME\n"
                 "Review (Game menu, and Replay's Review button) - the chance of winning after "
                 "each turn of the game on the board, of the one just finished or of the game "
                 "replayed: a graph of Gold's chance, a red dot on each of a player's turns that "
                 "lost 5 points or more against the best one, and a table of the turns with the "
                 "best turn beside those, which a screen reader reads cell by cell; the turn "
                 "chosen in the table is marked on the graph and said in full below it. The "
                 "turns are judged on every core while a "
                 "bar shows how far it has come; Cancel or Esc stops it. Of a game still going "
                 "on only the turns already over are judged, from what both players saw: no "
                 "sinkhole is given away."),
};

char gKeysText[8192];

int KeysDialogHandler(platform::Dialog& dialog, platform::DialogEvent event, int command) {
    if (event == platform::DialogEvent::Init) {
        std::size_t used = 0;
        gKeysText[0] = 0;
        for (const char* section : kKeysSections) {
            const int n = std::snprintf(gKeysText + used, sizeof gKeysText - used, "%s%s",
                                        used > 0 ? "\n\n" : "",
                                        platform::Translate("KeysDialog", section));
            if (n < 0 || used + static_cast<std::size_t>(n) >= sizeof gKeysText) {
                gKeysText[used] = 0;  // what did not fit whole is left out
                break;
            }
            used += static_cast<std::size_t>(n);
        }
        dialog.SetItemText(HelpField, gKeysText);
        return 1;
    }
    if (command == HelpClose) {
        dialog.End(HelpClose);
        return 1;
    }
    return 0;
}

int AboutDialogHandler(platform::Dialog& dialog, platform::DialogEvent event, int command) {
    if (event == platform::DialogEvent::Command &&
        (command == AboutClose || command == 2)) {  // 2: Esc
        dialog.End(command);
        return 1;
    }
    return 0;
}

}  // namespace

int ShowMessage(int owner, int icon, int sound, const char* text, const char* first,
                const char* second) {
    CopyMessageText(gMessage.text, text);
    CopyMessageText(gMessage.firstButton, first);
    CopyMessageText(gMessage.secondButton, second);
    gMessage.icon = icon;
    gMessage.oneButton = second == nullptr;
    if (sound != 0) seam::PlaySoundEffect(sound);
    const int result = RunDialog(DialogMessage, owner, MessageDialogHandler);
    return second != nullptr && result == MessageFirst ? 1 : 2;
}

void TellNoMoves(int side) {
    TellNoMovesIn(ShowMessage, side);
}

void TellNoFreeSlot(int side) {
    TellNoFreeSlotIn(ShowMessage, side);
}

void TellWrongSide(int side) {
    TellWrongSideIn(ShowMessage, side);
}

int AskPlayAgain(int winner) {
    return AskPlayAgainIn(ShowMessage, winner);
}

int ReportError(int number, Owner owner) {
    seam::NoteError(number);
    ShowMessage(owner, IconError, SoundError,
                platform::Translate("Errors", ErrorText(number)),
                platform::Translate("MessageBox", "OK"), nullptr);
    return 0;
}

// 1 for Exit, 2 for Cancel or any other ending, so callers must compare with 1: both answers are
// non-zero.
int AskToExit(int owner) {
    return ShowMessage(
        owner, IconQuestion, SoundQuestion, platform::Translate("Messages", ExitQuestion),
        platform::Translate("MessageBox", "Exit"), platform::Translate("MessageBox", "Cancel"));
}

int WelcomeDialog() {
    return RunDialog(DialogWelcome, OwnerMainWindow, WelcomeDialogHandler);
}

int OptionsDialog(int owner) {
    return RunDialog(DialogOptions, owner, OptionsDialogHandler);
}

int RollDialog() {
    return RunDialog(DialogRoll, OwnerMainWindow, RollDialogHandler);
}

int HelpDialog(int owner) {
    return RunDialog(DialogHelp, owner, HelpDialogHandler);
}

int AboutDialog() {
    return RunDialog(DialogAbout, OwnerMainWindow, AboutDialogHandler);
}

int KeysDialog() {
    return RunDialog(DialogKeys, OwnerMainWindow, KeysDialogHandler);
}
