/*
 * Holds the program's dialogs, menu and keyboard shortcuts as constant tables and hands them out
 * by number. Each dialog is built in two layers: an array of controls, then a row in kDialogs that
 * ties the array to a number, a caption, a size and a style. Dialog searches those rows, while
 * Menu and Accelerators compare against their single number. The lookups return pointers into
 * tables with static storage, so a caller may keep them and must not free them.
 */
#include "resources/templates.h"

#include "platform/language.h"
#include "resources/resource_ids.h"

namespace resources {

namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogTemplate;
using platform::MenuEntry;
using platform::MenuEntryKind;

constexpr int None = platform::NoControlNumber;
constexpr uint32_t Tab = platform::ControlTabStop;
constexpr uint32_t Group = platform::ControlGroupStart;
// Flags of the two player name fields, whose text may outgrow the box and then scrolls sideways.
// The multi-line fields and the sinkhole field list their own flags instead.
constexpr uint32_t Field = platform::ControlBorder | platform::ControlAutoHScroll | Tab;
constexpr uint32_t Caption =
    platform::DialogSystemMenu | platform::DialogModalFrame;  // every dialog has both
// Every dialog row uses this size. Control positions are in dialog units, which scale with the
// dialog's font, so another value would resize the controls and upset pixel-matched ones such as
// the review graph.
constexpr int FontPoints = 8;

// Takes the array by reference, so N is deduced from its type and the count follows the table when
// a control is added or removed. A plain pointer carries no length and does not compile here.
template <int N>
constexpr int Count(const ControlTemplate (&)[N]) {
    return N;
}

// The message box. The right-hand button stands first, so it takes the focus; the
// left-hand one is the default button.
constexpr ControlTemplate kMessage[] = {
    {ControlKind::PushButton, MessageSecond, "", 0, 98, 40, 50, 14, Tab | Group},
    {ControlKind::DefaultPushButton, MessageFirst, "", 0, 45, 40, 50, 14, Tab},
    {ControlKind::Icon, MessageIcon, "", 0, 7, 7, 20, 20, 0},
    {ControlKind::StaticText, MessageText, "", 0, 35, 7, 113, 25, platform::ControlWrap | Group},
};

// Play stands first and is the default button too, so here the focus and Enter agree, unlike in
// the message box. The Names box spans 31 to 76 and frames the two edit fields at 42 and 58; each
// marble picture sits one unit below the top of its field. The pictures and the icon give their
// resource number as the fourth value, where the other controls have 0.
constexpr ControlTemplate kWelcome[] = {
    {ControlKind::DefaultPushButton, WelcomePlay, VANTARO_TEXT("WelcomeDialog", "Play"), 0, 144, 7,
     50, 14, Tab | Group},
    {ControlKind::PushButton, WelcomeOptions, VANTARO_TEXT("WelcomeDialog", "Options"), 0, 144, 24,
     50, 14, Tab},
    {ControlKind::PushButton, WelcomeHelp, VANTARO_TEXT("WelcomeDialog", "How To Play"), 0, 144, 41,
     50, 14, Tab},
    {ControlKind::PushButton, WelcomeExit, VANTARO_TEXT("WelcomeDialog", "Exit"), 0, 144, 58, 50,
     14, Tab},
    {ControlKind::Icon, None, "", IconApplication, 7, 7, 20, 20, 0},
    {ControlKind::StaticText, None,
     VANTARO_TEXT("WelcomeDialog", "Welcome To Vantaro.\nPlease type the players' names."), 0, 33,
     9, 106, 17, platform::ControlWrap | Group},
    {ControlKind::Edit, WelcomeGoldName, "", 0, 25, 42, 105, 12, Field | Group},
    {ControlKind::Edit, WelcomeTealName, "", 0, 25, 58, 105, 12, Field},
    {ControlKind::CheckBox, WelcomeComputer, VANTARO_TEXT("WelcomeDialog", "Computer Player"), 0, 7,
     80, 70, 12, Tab | Group},
    {ControlKind::GroupBox, None, VANTARO_TEXT("WelcomeDialog", "Names"), 0, 7, 31, 128, 45, 0},
    {ControlKind::Picture, None, "", BitmapGoldMarble, 11, 43, 11, 10, 0},
    {ControlKind::Picture, None, "", BitmapTealMarble, 11, 59, 11, 10, 0},
    {ControlKind::StaticText, None,
     VANTARO_TEXT("WelcomeDialog",
                  "Vantaro 1.0 - marbles, dice and hidden sinkholes.\nMade by the Vantaro team."),
     0, 7, 99, 187, 18, platform::ControlCentred | platform::ControlWrap | Group},
};

// The three radio buttons form one group: Fast opens it with Group and is the only one of them
// with Tab, and the Group flag on the sinkhole label ends it. A control with Group placed among
// them would split the choice in two. Check boxes and radio buttons share the rows 18, 32 and 46,
// so the two boxes line up.
constexpr ControlTemplate kOptions[] = {
    {ControlKind::DefaultPushButton, OptionsOk, VANTARO_TEXT("OptionsDialog", "OK"), 0, 178, 7, 50,
     14, Tab | Group},
    {ControlKind::PushButton, OptionsCancel, VANTARO_TEXT("OptionsDialog", "Cancel"), 0, 178, 23,
     50, 14, Tab},
    {ControlKind::CheckBox, OptionsSound, VANTARO_TEXT("OptionsDialog", "Sound Effects"), 0, 14, 18,
     58, 10, Tab | Group},
    {ControlKind::CheckBox, OptionsMusic, VANTARO_TEXT("OptionsDialog", "Music"), 0, 14, 32, 58, 10,
     Tab},
    {ControlKind::CheckBox, OptionsShowMoves, VANTARO_TEXT("OptionsDialog", "Show Moves"), 0, 14,
     46, 58, 10, Tab},
    {ControlKind::GroupBox, None, VANTARO_TEXT("OptionsDialog", "General"), 0, 7, 7, 74, 55, 0},
    {ControlKind::GroupBox, None, VANTARO_TEXT("OptionsDialog", "Animation Speed"), 0, 88, 7, 83,
     55, 0},
    {ControlKind::RadioButton, OptionsFast, VANTARO_TEXT("OptionsDialog", "Fast Computer"), 0, 93,
     18, 74, 10, Tab | Group},
    {ControlKind::RadioButton, OptionsMedium, VANTARO_TEXT("OptionsDialog", "Medium Computer"), 0,
     93, 32, 74, 10, 0},
    {ControlKind::RadioButton, OptionsSlow, VANTARO_TEXT("OptionsDialog", "Slow Computer"), 0, 93,
     46, 74, 10, 0},
    {ControlKind::StaticText, None, VANTARO_TEXT("OptionsDialog", "Number Of Sinkholes:"), 0, 7, 70,
     71, 9, Group},
    // It does not scroll sideways: it holds only the digits that its width shows.
    {ControlKind::Edit, OptionsSinkholes, "", 0, 79, 69, 20, 12,
     platform::ControlBorder | Tab | platform::ControlDigitsOnly},
};

// "OK" carries the cancel command's number, so the button, Enter, Esc and the close box all
// end the dialog alike.
constexpr ControlTemplate kRoll[] = {
    {ControlKind::DefaultPushButton, RollOk, VANTARO_TEXT("RollDialog", "OK"), 0, 25, 65, 59, 15,
     Tab | Group},
    {ControlKind::StaticText, RollResult, "", 0, 7, 42, 95, 17,
     platform::ControlCentred | platform::ControlWrap | Group},
    {ControlKind::Icon, RollGoldDie, "", 0, 7, 7, 20, 20, 0},
    {ControlKind::Icon, RollTealDie, "", 0, 7, 23, 20, 20, 0},
    {ControlKind::StaticText, RollGoldName, "", 0, 30, 9, 72, 10, Group},
    {ControlKind::StaticText, RollTealName, "", 0, 30, 25, 72, 10, Group},
};

// Two rows of kDialogs use this array, the help text and the list of keys, so a change here alters
// both windows. Close comes first, which gives it the focus although it lies below the text. The
// field has the vertical scrolling flags but not the sideways one that Field has.
constexpr ControlTemplate kHelp[] = {
    {ControlKind::DefaultPushButton, HelpClose, VANTARO_TEXT("HelpDialog", "Close"), 0, 79, 134, 82,
     16, Tab | Group},
    {ControlKind::Edit, HelpField, "", 0, 7, 7, 227, 123,
     platform::ControlBorder | platform::ControlMultiline | platform::ControlReadOnly |
         platform::ControlVScroll | platform::ControlAutoVScroll | platform::ControlWantReturn |
         Tab},
};

// Has the field and window size of the help dialog, with two buttons below instead of one. Close
// ends at 152 + 82 = 234, which leaves a margin of 7 in the width of 241. It stays first and
// default, so Enter on opening closes the window rather than starting a reset.
constexpr ControlTemplate kStatistics[] = {
    {ControlKind::DefaultPushButton, StatisticsClose, VANTARO_TEXT("StatisticsDialog", "Close"), 0,
     152, 134, 82, 16, Tab | Group},
    {ControlKind::PushButton, StatisticsReset, VANTARO_TEXT("StatisticsDialog", "&Reset..."), 0, 7,
     134, 82, 16, Tab},
    {ControlKind::Edit, StatisticsField, "", 0, 7, 7, 227, 123,
     platform::ControlBorder | platform::ControlMultiline | platform::ControlReadOnly |
         platform::ControlVScroll | platform::ControlAutoVScroll | platform::ControlWantReturn |
         Tab},
};

// The array order is also the order in which Tab moves, and at the end it departs from the layout:
// Review comes after Close, though it sits on the row above. The top row of buttons steps by 58
// from 7 to 181, so buttons 52 wide have gaps of 6. The letters marked with & all differ, so each
// picks one button; Newer uses w, as N belongs to Next.
constexpr ControlTemplate kReplay[] = {
    {ControlKind::StaticText, ReplayText, "", 0, 7, 7, 227, 36, platform::ControlWrap | Group},
    {ControlKind::PushButton, ReplayFirst, VANTARO_TEXT("ReplayDialog", "&First"), 0, 7, 48, 52,
     14, Tab | Group},
    {ControlKind::PushButton, ReplayBack, VANTARO_TEXT("ReplayDialog", "&Back"), 0, 65, 48, 52, 14,
     Tab},
    {ControlKind::DefaultPushButton, ReplayNext, VANTARO_TEXT("ReplayDialog", "&Next"), 0, 123, 48,
     52, 14, Tab},
    {ControlKind::PushButton, ReplayLast, VANTARO_TEXT("ReplayDialog", "&Last"), 0, 181, 48, 52, 14,
     Tab},
    {ControlKind::PushButton, ReplayOlder, VANTARO_TEXT("ReplayDialog", "&Older Game"), 0, 7, 67,
     72, 14, Tab},
    {ControlKind::PushButton, ReplayNewer, VANTARO_TEXT("ReplayDialog", "Ne&wer Game"), 0, 85, 67,
     72, 14, Tab},
    {ControlKind::PushButton, ReplayClose, VANTARO_TEXT("ReplayDialog", "Close"), 0, 181, 86, 52,
     14, Tab},
    {ControlKind::PushButton, ReplayReview, VANTARO_TEXT("ReplayDialog", "Re&view"), 0, 163,
     67, 70, 14, Tab},
};

// The graph is 400 x 160 pixels: 267 x 99 dialog units.
constexpr ControlTemplate kReview[] = {
    {ControlKind::StaticText, ReviewHeading, "", 0, 7, 7, 267, 18, platform::ControlWrap | Group},
    {ControlKind::Picture, ReviewGraph,
     VANTARO_TEXT("ReviewDialog", "Graph of Gold's chance of winning after each turn"), 0, 7, 27,
     267, 99, 0},
    {ControlKind::StaticText, ReviewStatus, "", 0, 7, 130, 267, 18, platform::ControlWrap | Group},
    {ControlKind::Progress, ReviewProgress, VANTARO_TEXT("ReviewDialog", "Turns judged"), 0, 7,
     150, 267, 9, 0},
    {ControlKind::Table, ReviewTable, VANTARO_TEXT("ReviewDialog", "Turns and chances"), 0, 7,
     163, 267, 102, platform::ControlBorder | Tab},
    {ControlKind::StaticText, ReviewDetail, "", 0, 7, 269, 267, 27, platform::ControlWrap | Group},
    {ControlKind::DefaultPushButton, ReviewClose, VANTARO_TEXT("ReviewDialog", "Cancel"), 0, 192,
     300, 82, 16, Tab},
};

// The picture and the window size go together: 5 + 210 + 5 gives the width of 220, and the button
// beneath ends at 152 + 15 = 167, 5 short of the height of 172. A picture of another size means
// moving the button and changing the row in kDialogs as well.
constexpr ControlTemplate kAbout[] = {
    {ControlKind::DefaultPushButton, AboutClose, VANTARO_TEXT("AboutDialog", "Close"), 0, 64, 152,
     90, 15, Tab | Group},
    {ControlKind::Picture, None, "", BitmapTitle, 5, 5, 210, 143, 0},
};

// Adds central placement to the common frame. A dialog that positions itself uses Caption alone,
// so that the two placements do not compete.
constexpr uint32_t Centred = platform::DialogCentred | Caption;

// The order of the rows is free, since Dialog searches by number. Width and height are written by
// hand and must be kept in step with the controls: in the review dialog the button ends at 300 +
// 16 = 316, and a margin of 7 gives 323. The last string repeats the context name given with the
// dialog's texts, which is why the keys dialog, borrowing kHelp, also says HelpDialog.
constexpr DialogTemplate kDialogs[] = {
    {DialogAbout, VANTARO_TEXT("AboutDialog", "About Vantaro"), 220, 172, Centred, FontPoints,
     kAbout, Count(kAbout), "AboutDialog"},
    {DialogMessage, VANTARO_TEXT("MessageBox", "Vantaro"), 155, 61, Centred, FontPoints, kMessage,
     Count(kMessage), "MessageBox"},
    // Placed by its own code, and shown by it during its initialisation.
    {DialogRoll, VANTARO_TEXT("RollDialog", "Vantaro"), 109, 87, platform::DialogVisible | Caption,
     FontPoints, kRoll, Count(kRoll), "RollDialog"},
    {DialogWelcome, VANTARO_TEXT("WelcomeDialog", "Vantaro"), 201, 124, Centred, FontPoints,
     kWelcome, Count(kWelcome), "WelcomeDialog"},
    {DialogOptions, VANTARO_TEXT("OptionsDialog", "Vantaro Options"), 235, 90, Centred, FontPoints,
     kOptions, Count(kOptions), "OptionsDialog"},
    {DialogHelp, VANTARO_TEXT("HelpDialog", "Help"), 241, 157, platform::DialogVisible | Centred,
     FontPoints, kHelp, Count(kHelp), "HelpDialog"},
    // The help dialog again, with a caption of its own.
    {DialogKeys, VANTARO_TEXT("HelpDialog", "Keys and Commands"), 241, 157,
     platform::DialogVisible | Centred, FontPoints, kHelp, Count(kHelp), "HelpDialog"},
    // Placed by its own code beside the board, which shows the game it replays.
    {DialogReplay, VANTARO_TEXT("ReplayDialog", "Replay"), 241, 107, Caption, FontPoints, kReplay,
     Count(kReplay), "ReplayDialog"},
    {DialogReview, VANTARO_TEXT("ReviewDialog", "Review"), 281, 323, Centred, FontPoints, kReview,
     Count(kReview), "ReviewDialog"},
    {DialogStatistics, VANTARO_TEXT("StatisticsDialog", "Statistics"), 241, 157,
     platform::DialogVisible | Centred, FontPoints, kStatistics, Count(kStatistics),
     "StatisticsDialog"},
};

// The Animation items stand in menu order, which is not the order of their numbers.
constexpr MenuEntry kMainMenu[] = {
    {0, MenuEntryKind::Popup, VANTARO_TEXT("Menu", "&File"), 0},
    {1, MenuEntryKind::Item, VANTARO_TEXT("Menu", "&New Game"), CommandNewGame},
    {1, MenuEntryKind::Separator, "", 0},
    {1, MenuEntryKind::Item, VANTARO_TEXT("Menu", "E&xit"), CommandExit},
    {1, MenuEntryKind::Separator, "", 0},
    {1, MenuEntryKind::Item, VANTARO_TEXT("Menu", "&Open Record..."), CommandOpenRecord},
    {1, MenuEntryKind::Item, VANTARO_TEXT("Menu", "Save Record &As..."), CommandSaveRecordAs},
    {0, MenuEntryKind::Popup, VANTARO_TEXT("Menu", "&Options"), 0},
    {1, MenuEntryKind::Popup, VANTARO_TEXT("Menu", "&Animation"), 0},
    {2, MenuEntryKind::Item, VANTARO_TEXT("Menu", "&Fast Computer"), CommandFast},
    {2, MenuEntryKind::Item, VANTARO_TEXT("Menu", "&Medium Computer"), CommandMedium},
    {2, MenuEntryKind::Item, VANTARO_TEXT("Menu", "&Slow Computer"), CommandSlow},
    {1, MenuEntryKind::Item, VANTARO_TEXT("Menu", "&Sound Effects"), CommandSoundEffects},
    {1, MenuEntryKind::Item, VANTARO_TEXT("Menu", "&Music"), CommandMusic},
    {1, MenuEntryKind::Separator, "", 0},
    {1, MenuEntryKind::Item, VANTARO_TEXT("Menu", "Show Mo&ves"), CommandShowMoves},
    {0, MenuEntryKind::Popup, VANTARO_TEXT("Menu", "&View"), 0},
    {1, MenuEntryKind::Item, VANTARO_TEXT("Menu", "Zoom &In"), CommandZoomIn, "Ctrl++; Ctrl+="},
    {1, MenuEntryKind::Item, VANTARO_TEXT("Menu", "Zoom &Out"), CommandZoomOut, "Ctrl+-"},
    {1, MenuEntryKind::Item, VANTARO_TEXT("Menu", "&Actual Size"), CommandActualSize, "Ctrl+0"},
    {1, MenuEntryKind::Separator, "", 0},
    {1, MenuEntryKind::Item, VANTARO_TEXT("Menu", "&Full Screen"), CommandFullScreen, "F11"},
    {1, MenuEntryKind::Separator, "", 0},
    {1, MenuEntryKind::Popup, VANTARO_TEXT("Menu", "&Look"), 0},
    {2, MenuEntryKind::Item, VANTARO_TEXT("Menu", "&Classic"), CommandLookClassic},
    {2, MenuEntryKind::Item, VANTARO_TEXT("Menu", "&Smooth"), CommandLookSmooth},
    {2, MenuEntryKind::Separator, "", 0},
    {2, MenuEntryKind::Item, VANTARO_TEXT("Menu", "&Light"), CommandSchemeLight},
    {2, MenuEntryKind::Item, VANTARO_TEXT("Menu", "&Dark"), CommandSchemeDark},
    {2, MenuEntryKind::Item, VANTARO_TEXT("Menu", "&Follow the Desktop"), CommandSchemeDesktop},
    {1, MenuEntryKind::Separator, "", 0},
    {1, MenuEntryKind::Item, VANTARO_TEXT("Menu", "Move &History"), CommandMoveHistory},
    {0, MenuEntryKind::Popup, VANTARO_TEXT("Menu", "&Game"), 0},
    {1, MenuEntryKind::Item, VANTARO_TEXT("Menu", "&Undo Move"), CommandUndoMove, "Ctrl+Z"},
    {1, MenuEntryKind::Item, VANTARO_TEXT("Menu", "&Hint"), CommandHint, "H"},
    {1, MenuEntryKind::Separator, "", 0},
    {1, MenuEntryKind::Popup, VANTARO_TEXT("Menu", "Computer &Strength"), 0},
    {2, MenuEntryKind::Item, VANTARO_TEXT("Menu", "&Classic"), CommandClassicComputer},
    {2, MenuEntryKind::Item, VANTARO_TEXT("Menu", "&Strong"), CommandStrongComputer},
    {2, MenuEntryKind::Item, VANTARO_TEXT("Menu", "&Expert"), CommandExpertComputer},
    {1, MenuEntryKind::Separator, "", 0},
    {1, MenuEntryKind::Item, VANTARO_TEXT("Menu", "S&tatistics"), CommandStatistics},
    {1, MenuEntryKind::Item, VANTARO_TEXT("Menu", "&Replay"), CommandReplay},
    {1, MenuEntryKind::Item, VANTARO_TEXT("Menu", "Re&view"), CommandReview},
    {0, MenuEntryKind::Popup, VANTARO_TEXT("Menu", "&Help"), 0},
    {1, MenuEntryKind::Item, VANTARO_TEXT("Menu", "&How To Play..."), CommandHowToPlay},
    {1, MenuEntryKind::Item, VANTARO_TEXT("Menu", "&About ..."), CommandAbout},
    {1, MenuEntryKind::Item, VANTARO_TEXT("Menu", "&Keys and Commands..."), CommandKeysAndCommands},
};

// The first number of a menu entry is its depth, and the entry belongs to the nearest popup above
// it that is one level shallower. So Fast Computer at depth 2 falls under Animation at depth 1,
// which falls under Options at depth 0; moving a line can change its parent. Count takes only
// control arrays, so the length is worked out from the sizes.
constexpr platform::MenuTemplate kMenu = {MenuMain, kMainMenu,
                                          sizeof(kMainMenu) / sizeof(kMainMenu[0]), "Menu"};

// Nothing takes command 104: both combinations do nothing.
constexpr platform::Accelerator kAccelerators[] = {
    {'?', true, CommandNothing},
    {'/', true, CommandNothing},
    {27, false, CommandLeaveFullScreen},  // Esc
};

constexpr platform::AcceleratorTable kAcceleratorTable = {
    AcceleratorsMain, kAccelerators, sizeof(kAccelerators) / sizeof(kAccelerators[0])};

}  // namespace

// Scans from the top, so if a number were repeated the first row would win and the later one could
// never be reached.
const platform::DialogTemplate* Dialog(int number) {
    // The reference matters: the address returned must be that of the table row, since a copy made
    // by the loop would be gone on return.
    for (const DialogTemplate& dialog : kDialogs) {
        if (dialog.number == number) return &dialog;
    }
    return nullptr;
}

const platform::MenuTemplate* Menu(int number) {
    // There is one menu, so a comparison replaces the search; a second menu would need another
    // case here.
    return number == MenuMain ? &kMenu : nullptr;
}

const platform::AcceleratorTable* Accelerators(int number) {
    return number == AcceleratorsMain ? &kAcceleratorTable : nullptr;
}

}  // namespace resources
