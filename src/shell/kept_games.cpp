/*
 * Keeps play on disk through the recorder: WireKeeping hands it two functions, and from then on a
 * change in the record either rewrites the kept file or, once the game has ended, moves it into
 * the history. At start-up the way back runs through OfferKeptGame, which reads and checks the
 * kept file, asks the player and has ContinueKeptGame replay it into the live game.
 * DrawKeptPosition and ContinueKeptTurn then finish the job, in that order. Records from disk are
 * parsed before use, and a fault in a kept or opened one is turned into the player's language by
 * FaultInWords.
 */
#include "shell/kept_games.h"

#include <cerrno>
#include <cstdio>
#include <ctime>

#include "computer/strength.h"
#include "platform/kept_files.h"
#include "platform/language.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "rules/game_state.h"
#include "rules/recorder.h"
#include "rules/replay.h"
#include "rules/rules.h"
#include "rules/seam.h"
#include "settings/preferences.h"
#include "settings/settings.h"
#include "shell/move_aids.h"
#include "shell/shell.h"
#include "view/view.h"

namespace {

constexpr const char* KeptName = "current.vrec";
constexpr const char* SetAsideName = "current.vrec.damaged";

// Writes go quiet after the first failure of a run (a full disk), until one succeeds again;
// the game goes on either way.
bool gWriteFailed = false;

// Who plays Teal under the settings as they stand now, not as a record may say. A strength that is
// neither Strong nor Expert counts as Classic. KeepStrengthChosen relies on this too, so
// gSettings.ComputerPlayer has to be right before either is called.
record::Player TealPlayer() {
    if (gSettings.ComputerPlayer == 0) return record::Player::Person;
    switch (gPreferences.ComputerStrength) {
        case StrengthStrong:
            return record::Player::Strong;
        case StrengthExpert:
            return record::Player::Expert;
        default:
            return record::Player::Classic;
    }
}

// Gold is entered as a person whatever the settings; only Teal can be the computer. The date is
// the moment of this call, and AddToHistory later builds the file's name from it.
record::Header HeaderNow() {
    record::Header h;
    h.date = record::DateText(static_cast<int64_t>(std::time(nullptr)));
    h.player[SideGold] = record::Player::Person;
    h.player[SideTeal] = TealPlayer();
    h.name[SideGold] = gSettings.PlayerName[SideGold];
    h.name[SideTeal] = gSettings.PlayerName[SideTeal];
    return h;
}

// False when there is no state directory or it cannot be made; that path prints nothing and leaves
// gWriteFailed as it was.
bool WriteKept(const record::Record& r) {
    const std::string directory = platform::StateDirectory();
    if (directory.empty() || !platform::MakeDirectories(directory)) return false;
    const std::string text = record::Format(r);
    const bool ok = platform::WriteFileDurably(KeptGamePath(), text.data(), text.size()) == 1;
    // Tested before gWriteFailed is updated, so only the first failure of a run prints: fail,
    // fail, succeed, fail gives two messages.
    if (!ok && !gWriteFailed) std::fprintf(stderr, "vantaro: cannot keep the game in progress\n");
    gWriteFailed = !ok;
    return ok;
}

// The recorder's `changed` hook. While the game goes on, the whole kept file is written anew from
// RecordToKeep, not added to.
void GameChanged(const record::Record& r, bool ended) {
    if (!ended) {
        // A game just set up has nothing to keep yet, and the one it follows is let go.
        if (r.events.empty()) {
            ClearMoveHistory();
            platform::RemoveFile(KeptGamePath());
        } else {
            WriteKept(RecordToKeep());
        }
        return;
    }
    // A finished game goes into the history first; only then is the kept one let go.
    if (!AddToHistory(CurrentRecord()).empty()) platform::RemoveFile(KeptGamePath());
}

// The new name is in the same directory, so the file is moved without copying. On POSIX systems
// rename replaces an earlier file of that name, so only the latest damaged game is held.
void SetAside(const std::string& path) {
    std::rename(path.c_str(), (platform::StateDirectory() + "/" + SetAsideName).c_str());
}

// The translated sentence serves as the format, so each translation must keep exactly one %s. A
// text longer than the buffer is cut, not overrun.
void TellCannotContinue(const std::string& why) {
    char text[MessageTextBytes];
    std::snprintf(text, sizeof text,
                  platform::Translate("KeptGames", "The unfinished game cannot be continued: %s"),
                  why.c_str());
    seam::ShowMessage(OwnerMainWindow, IconSorry, SoundSorry, text,
                      platform::Translate("MessageBox", "OK"), nullptr);
}

}  // namespace

std::string KeptGamePath() {
    return platform::StateDirectory() + "/" + KeptName;
}

// Empty when there is no data directory; AddToHistory and ReadHistory both test for that before
// they build a path from it.
std::string HistoryDirectory() {
    const std::string data = platform::DataDirectory();
    return data.empty() ? "" : data + "/games";
}

void WireKeeping() {
    RecorderHooks hooks;
    hooks.header = HeaderNow;
    hooks.changed = GameChanged;
    InstallRecorder(hooks);
    FollowTurnsInMoveHistory();
}

std::string AddToHistory(const record::Record& r) {
    const std::string directory = HistoryDirectory();
    if (directory.empty() || !platform::MakeDirectories(directory)) return "";
    // The moment the game began names it: 2026-12-31T23:30:12Z gives 20261231-233012.
    std::string stamp;
    for (const char c : r.header.date) {
        // Only digits are taken, so the date's own hyphens and colons drop out. The one hyphen
        // goes in at the T, when exactly the eight digits of the day have been gathered.
        if (c >= '0' && c <= '9') stamp += c;
        if (stamp.size() == 8 && c == 'T') stamp += '-';
    }
    const std::string text = record::Format(r);
    // Games begun in the same second share a stamp: the first gets the plain name, the next ones
    // -2, -3 and so on up to -99.
    for (int n = 1; n < 100; ++n) {
        const std::string path =
            directory + "/" + stamp + (n > 1 ? "-" + std::to_string(n) : "") + ".vrec";
        if (platform::CreateFileDurably(path, text.data(), text.size())) return path;
        // Only a name already taken is worth another try; any other error would meet the next name
        // as well. errno must be read straight after the failed call, before something else can
        // change it.
        if (errno != EEXIST) break;
    }
    std::fprintf(stderr, "vantaro: cannot keep the finished game in %s\n", directory.c_str());
    return "";
}

std::vector<record::Record> ReadHistory(int* unreadable) {
    std::vector<record::Record> games;
    int bad = 0;
    const std::string directory = HistoryDirectory();
    if (!directory.empty()) {
        // A file counts as unreadable when it cannot be read, cannot be parsed or holds a game
        // without an ending. The tests run in that order, since each needs what the one before it
        // filled in.
        for (const std::string& name : platform::ListFiles(directory, ".vrec", MaxHistoryGames)) {
            std::string text, why;
            record::Record r;
            record::Failure failure;
            if (platform::ReadWholeFile(directory + "/" + name, record::MaxRecordBytes, text,
                                        why) &&
                record::Parse(text, r, failure) && r.Ending() != nullptr) {
                games.push_back(std::move(r));
            } else {
                ++bad;
            }
        }
    }
    // Callers that don't need the count may pass null. Without a history directory the count is 0
    // and the list empty.
    if (unreadable != nullptr) *unreadable = bad;
    return games;
}

namespace {

// What is wrong with a record, in the player's words.
std::string FaultInWords(platform::ReadFault fault) {
    switch (fault) {
        case platform::ReadFault::Missing:
            return platform::Translate("KeptGames", "there is no such file");
        case platform::ReadFault::NotAFile:
            return platform::Translate("KeptGames", "it is not a file");
        case platform::ReadFault::TooLarge:
            return platform::Translate("KeptGames", "it is too large to be a game record");
        default:
            return platform::Translate("KeptGames", "it cannot be read");
    }
}

// The buffer is local, but the return type is std::string, so the caller gets a copy that outlives
// it.
std::string FaultInWords(const record::Failure& failure) {
    char text[MessageTextBytes];
    const int line = failure.line;
    switch (failure.fault) {
        case record::Fault::NotARecord:
            return platform::Translate("KeptGames", "it is not a Vantaro game record");
        case record::Fault::Newer:
            return platform::Translate("KeptGames", "it was made by a newer version of Vantaro");
        case record::Fault::CutShort:
            if (line <= 0) return platform::Translate("KeptGames", "it holds no game");
            std::snprintf(text, sizeof text,
                          platform::Translate("KeptGames", "it ends in the middle of line %d"),
                          line);
            return text;
        case record::Fault::NotLegal:
            std::snprintf(
                text, sizeof text,
                platform::Translate("KeptGames", "line %d does not follow from the game's rules"),
                line);
            return text;
        case record::Fault::Damaged:
            break;
    }
    std::snprintf(text, sizeof text, platform::Translate("KeptGames", "line %d is damaged"), line);
    return text;
}

}  // namespace

// Runs from the cheapest check to the dearest: read, parse, see whether it ended, replay. `kept`
// is meant for use only when the result is 1, as it may be filled in on the way to another one.
int ReadKeptGame(record::Record& kept, std::string& why, std::string* detail) {
    std::string english;
    // Gives `detail` somewhere to point, so that the code below can write through it without
    // testing for null.
    if (detail == nullptr) detail = &english;
    if (platform::StateDirectory().empty()) return 0;
    const std::string path = KeptGamePath();
    std::string text;
    platform::ReadFault fault = platform::ReadFault::None;
    if (!platform::ReadWholeFile(path, record::MaxRecordBytes, text, *detail, &fault)) {
        // No file is the ordinary case after a finished or declined game: nothing to tell and
        // nothing to set aside.
        if (fault == platform::ReadFault::Missing) return 0;
        why = FaultInWords(fault);
        SetAside(path);
        return -1;
    }
    record::Failure failure;
    if (!record::Parse(text, kept, failure)) {
        why = FaultInWords(failure);
        *detail = failure.Text();
        SetAside(path);
        return -1;
    }
    // The result is 0 whether or not the history took the game. If it did not, the file stays
    // where it is and the next start tries again.
    if (kept.Ending() != nullptr) {
        // Ended but not yet let go (the program stopped in between): into the history.
        if (!AddToHistory(kept).empty()) platform::RemoveFile(path);
        return 0;
    }
    // Checked through the rules before it is offered: a game that would not play is said so.
    const ReplayResult check = ReplayRecord(kept);
    if (!check.ok) {
        why = FaultInWords(check.failure);
        *detail = check.failure.Text();
        SetAside(path);
        return -1;
    }
    return 1;
}

int ContinueKeptGame(const record::Record& kept) {
    // The names first: the move history is told the game again in their words.
    SetPlayerName(SideGold, kept.header.name[SideGold].c_str());
    SetPlayerName(SideTeal, kept.header.name[SideTeal].c_str());
    ReplayOptions options;
    options.keepGame = true;
    const ReplayResult result = RetellInMoveHistory(kept, options);
    // ContinueRecord must not run on a game that failed to replay; the 0 goes back through
    // OfferKeptGame as "not continued".
    if (!result.ok) return 0;
    // Has to come before KeepStrengthChosen, which amends the current record. So does setting
    // ComputerPlayer, from which TealPlayer works out the strength.
    ContinueRecord(kept, result.beyond);
    gSettings.ComputerPlayer = kept.header.player[SideTeal] == record::Player::Person ? 0 : 1;
    // The computer goes on at the strength the player chose last, which the preferences keep.
    KeepStrengthChosen();
    return 1;
}

// Can only lower the strength on record. An Expert game switched to Classic becomes Classic, and
// switching back to Expert leaves it so. The comparison rests on record::Player listing the weaker
// players first; a person is left out on both sides, having no strength to compare.
void KeepStrengthChosen() {
    const record::Record& r = CurrentRecord();
    if (!r.haveSetup || r.Ending() != nullptr) return;
    const record::Player chosen = TealPlayer();
    // A game the computer played at more than one strength counts against the weakest of them:
    // a win counts as one against the Expert only when the Expert played all of it.
    AmendHeader([chosen](record::Header& h) {
        if (h.player[SideTeal] != record::Player::Person && chosen != record::Player::Person &&
            chosen < h.player[SideTeal])
            h.player[SideTeal] = chosen;
    });
}

// 1 from ShowMessage is the first button, New Game. That answer deletes the unfinished game for
// good: it does not go into the history.
int OfferKeptGame() {
    record::Record kept;
    std::string why;
    const int found = ReadKeptGame(kept, why);
    if (found < 0) TellCannotContinue(why);
    if (found <= 0) return 0;
    // Continue is the answer that has the focus, and the one a box closed without a choice
    // gives: nothing of the game is lost by a key pressed in haste.
    if (seam::ShowMessage(OwnerMainWindow, IconQuestion, SoundQuestion,
                          platform::Translate("KeptGames",
                                              "A game was left unfinished. Do you want to "
                                              "continue it?"),
                          platform::Translate("MessageBox", "New Game"),
                          platform::Translate("KeptGames", "Continue")) == 1) {
        platform::RemoveFile(KeptGamePath());
        return 0;
    }
    return ContinueKeptGame(kept);
}

// `events` may exceed the record's length; the loop stops at whichever comes first.
PlayTraces TracesOf(const record::Record& r, std::size_t events) {
    PlayTraces traces;
    int marbles[2] = {MarblesPerSide, MarblesPerSide};
    for (std::size_t i = 0; i < events && i < r.events.size(); ++i) {
        const record::Event& e = r.events[i];
        if (e.kind != record::Kind::Move) continue;
        // For a move, value[0] is the area the marble left and value[2] its slot there, which
        // matters only for a gutter.
        if (e.value[0] != AreaField) traces.slotLeft[e.side][e.value[2]] = true;
        for (int side = 0; side < 2; ++side) {
            // Each move's counts are compared with those of the move before, the first with a full
            // side. The mark is never taken back: a count going from 5 to 4 marks the bar, and
            // later moves that leave it at 4 keep the mark.
            traces.barPlayed[side] = traces.barPlayed[side] || e.marbles[side] != marbles[side];
            marbles[side] = e.marbles[side];
        }
    }
    return traces;
}

// Borrows gGameState.currentPlayer to choose the colour and must give it back before returning, or
// the wrong side would be to move.
void DrawPlayTraces(const PlayTraces& traces) {
    GameState& g = gGameState;
    const int mover = g.currentPlayer;
    for (int side = 0; side < 2; ++side) {
        if (traces.barPlayed[side]) DrawMovedMarbleBar(side, g.marbleCount[side]);
        g.currentPlayer = side;  // DrawMarbleAt draws the side to move's colour
        for (int slot = 0; slot < GutterSlots; ++slot) {
            // A slot is drawn again only if a marble once left it and one stands there now; an
            // empty slot has no marble to correct.
            if (traces.slotLeft[side][slot] && g.gutter[side][slot] != Empty)
                DrawMarbleAt(side + 1, 0, slot);
        }
    }
    g.currentPlayer = mover;
    PaintWindow();
    ShowOnWindow(0, 0, SceneWidth, SceneHeight + 1);
}

// The position goes first, since the traces are drawn over it. The whole record is used because
// the position shown is the one after its last event.
void DrawKeptPosition() {
    int rolled[2];
    LastRoll(rolled);
    DrawPositionOnScene(rolled);
    const record::Record& r = CurrentRecord();
    DrawPlayTraces(TracesOf(r, r.events.size()));
}

// Does nothing when a person is to move. With no die spent the computer plays its whole turn;
// otherwise its first move is already in the record and only the second is left to play.
void ContinueKeptTurn() {
    const GameState& g = gGameState;
    if (!ComputerPlays(g.currentPlayer)) return;
    if (DiceSpent() == 0) {
        seam::ComputerTurn();
    } else {
        ComputerSecondMoveAtChosenStrength();
    }
}

int KeepGameNow() {
    const record::Record& r = CurrentRecord();
    // A game not set up, or one already ended, has nothing in progress to write, which counts as
    // success.
    if (!r.haveSetup || r.Ending() != nullptr) return 1;
    return WriteKept(RecordToKeep()) ? 1 : 0;
}

namespace {

// Left untranslated here: TellAboutRecord looks the text up itself when it is shown. A format
// passed to it needs exactly one %s.
constexpr const char* CannotOpen = VANTARO_TEXT("KeptGames", "The record cannot be opened: %s");

void TellAboutRecord(const char* format, const std::string& detail) {
    char text[MessageTextBytes];
    std::snprintf(text, sizeof text, platform::Translate("KeptGames", format), detail.c_str());
    seam::ShowMessage(OwnerMainWindow, IconSorry, SoundSorry, text,
                      platform::Translate("MessageBox", "OK"), nullptr);
}

const char* RecordFilter() {
    return platform::Translate("KeptGames", "Vantaro game records (*.vrec)");
}

}  // namespace

// Unlike ReadHistory, this takes a record without an ending, so a game saved halfway can be
// watched.
int OpenRecordFile() {
    const std::string path = platform::Windows().ChooseFile(
        false, platform::Translate("KeptGames", "Open Record"), RecordFilter(), "");
    if (path.empty()) return 1;
    std::string text, why;
    record::Record r;
    record::Failure failure;
    platform::ReadFault fault = platform::ReadFault::None;
    if (!platform::ReadWholeFile(path, record::MaxRecordBytes, text, why, &fault)) {
        TellAboutRecord(CannotOpen, FaultInWords(fault));
        return 1;
    }
    if (!record::Parse(text, r, failure)) {
        TellAboutRecord(CannotOpen, FaultInWords(failure));
        return 1;
    }
    // Replayed once before the viewer opens, so that a move against the rules is told with its
    // line. `r` is moved away only after this check has used it.
    const ReplayResult check = ReplayRecord(r);
    if (!check.ok) {
        TellAboutRecord(CannotOpen, FaultInWords(check.failure));
        return 1;
    }
    std::vector<record::Record> one;
    one.push_back(std::move(r));
    return ReplayGames(std::move(one));
}

// `r` is a copy taken before the file dialog opens, and both the suggested name and the text
// written come from it.
int SaveRecordFile() {
    const record::Record r = RecordToKeep();
    if (!r.haveSetup) return 1;
    std::string suggested = "vantaro-";
    // Here the digits run together without the history's hyphen: 2026-12-31T23:30:12Z suggests
    // vantaro-20261231233012.vrec.
    for (const char c : r.header.date) {
        if (c >= '0' && c <= '9') suggested += c;
    }
    suggested += ".vrec";
    const std::string path =
        platform::Windows().ChooseFile(true, platform::Translate("KeptGames", "Save Record As"),
                                       RecordFilter(), suggested.c_str());
    if (path.empty()) return 1;
    const std::string text = record::Format(r);
    if (!platform::WriteFileDurably(path, text.data(), text.size())) {
        TellAboutRecord(VANTARO_TEXT("KeptGames", "The record cannot be saved in %s."), path);
    }
    return 1;
}
