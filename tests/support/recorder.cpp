#include "support/recorder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "media/cues.h"
#include "shell/messages.h"
#include "platform/virtual_clock.h"
#include "rules/game_state.h"
#include "rules/seam.h"

namespace {

Recorder* gActive = nullptr;

// A null text is a bare - while a text consisting of a dash is "-" in quotes, so the two stay
// distinct.
std::string Quoted(const char* text) {
    if (text == nullptr) return "-";
    return std::string("\"") + text + "\"";
}

// One argument as the call strings show it.
std::string Shown(int value) {
    return std::to_string(value);
}
std::string Shown(const char* text) {
    return Quoted(text);
}
std::string Shown(Cue cue) {
    return std::to_string(static_cast<int>(cue));
}


// A move as the rules' (area, column, row) places name it: "3,5,5,7,5".
std::string Shown(const Move& m) {
    return std::to_string(m.FromArea()) + "," + std::to_string(m.AreaColumn()) + "," +
           std::to_string(m.fromRow) + "," + std::to_string(m.toColumn) + "," +
           std::to_string(m.toRow);
}
// What a move did is not shown: the calls before it show it, and the game holds it.
std::string Shown(const Outcome&) {
    // Noted skips an empty string together with its comma. An empty text argument is not lost this
    // way, since Quoted still gives it its two quotes.
    return "";
}

// Notes "Name(arg,arg,...)": Noted("Name")(arguments...), observers only while they are noted.
struct Noted {
    const char* name;
    bool observer = false;
    template <class... Arguments>
    void operator()(const Arguments&... arguments) const {
        if (gActive == nullptr || (observer && !gActive->NotingObservers())) return;
        std::string call = std::string(name) + "(";
        bool first = true;
        auto add = [&](const std::string& shown) {
            if (shown.empty()) return;
            call += (first ? "" : ",") + shown;
            first = false;
        };
        (add(Shown(arguments)), ...);
        (void)add;  // a call without arguments
        // The arguments 0, 1, 4, 0 under the name SlideDie give "SlideDie(0,1,4,0)"; without
        // arguments the brackets stay, as in "RollDialog()".
        gActive->Note(call + ")");
    }
};

// Every entry notes its call, then answers as the quiet seam does ...
#define RECORDING_STAND_IN(result, name, parameters, arguments, quiet) \
    result Rec##name parameters {                                      \
        Noted{#name} arguments;                                        \
        return seam::Quiet().name arguments;                           \
    }
// The noted name is made from the entry's name in the list, so it comes without the Rec prefix.
VANTARO_SEAM_DRAWING(RECORDING_STAND_IN)
VANTARO_SEAM_SOUND(RECORDING_STAND_IN)
VANTARO_SEAM_SHELL(RECORDING_STAND_IN)
VANTARO_SEAM_COMPUTER(RECORDING_STAND_IN)
VANTARO_SEAM_OPTIONS_FILE(RECORDING_STAND_IN)
#undef RECORDING_STAND_IN

#define OBSERVING_STAND_IN(result, name, parameters, arguments, quiet) \
    result Rec##name parameters { Noted{#name, true} arguments; }
VANTARO_SEAM_OBSERVERS(OBSERVING_STAND_IN)
#undef OBSERVING_STAND_IN

// The record's own moment is not one the tests of the game's moves note.
#define SILENT_STAND_IN(result, name, parameters, arguments, quiet) \
    result Rec##name parameters {}
VANTARO_SEAM_KEEPING(SILENT_STAND_IN)
#undef SILENT_STAND_IN

// ... except those whose answers the test scripts.
int AnsweredShowMessage(int owner, int icon, int sound, const char* text, const char* first,
                        const char* second) {
    // Called for the noting alone; its quiet answer is dropped. The call is then the last one in
    // the list, which the lookup below relies on, so an OnCall hook must not clear the calls.
    RecShowMessage(owner, icon, sound, text, first, second);
    if (gActive == nullptr) return 2;
    const std::string& call = gActive->Calls().back();
    return gActive->NextAnswer(call, text, first, second);
}

int AnsweredReportError(int number, Owner owner) {
    RecReportError(number, owner);
    return gActive != nullptr ? gActive->ReportErrorResult() : 0;
}

// The rules' cues and messages are noted as the player gets them: the sound (media/cues.h),
// and the message box with its words, icon and sound (shell/messages.h).
int HeardCue(Cue cue) {
    // Noted as PlaySoundEffect with the cue's sound number, so a test looking for "PlayCue" finds
    // nothing.
    return RecPlaySoundEffect(CueSound(cue));
}

// Handing over AnsweredShowMessage means that a box shown here is noted as ShowMessage and uses up
// a scripted answer, even though nothing is returned.
void ToldNoMoves(int side) {
    TellNoMovesIn(AnsweredShowMessage, side);
}
void ToldNoFreeSlot(int side) {
    TellNoFreeSlotIn(AnsweredShowMessage, side);
}
void ToldWrongSide(int side) {
    TellWrongSideIn(AnsweredShowMessage, side);
}
int AskedPlayAgain(int winner) {
    return AskPlayAgainIn(AnsweredShowMessage, winner);
}

int AnsweredRollDialog() {
    RecRollDialog();
    return gActive != nullptr ? gActive->RollDialogResult() : 2;
}

// Noted before the turn runs, so the calls the turn makes come after it in the record.
void AnsweredComputerTurn() {
    RecComputerTurn();
    if (gActive != nullptr) gActive->RunComputerTurn();
}

seam::Table Recording() {
    seam::Table table{};
#define RECORDING_ENTRY(result, name, parameters, arguments, quiet) table.name = Rec##name;
    VANTARO_SEAM_ENTRIES(RECORDING_ENTRY)
#undef RECORDING_ENTRY
    table.ShowMessage = AnsweredShowMessage;
    table.ReportError = AnsweredReportError;
    table.PlayCue = HeardCue;
    table.TellNoMoves = ToldNoMoves;
    table.TellNoFreeSlot = ToldNoFreeSlot;
    table.TellWrongSide = ToldWrongSide;
    table.AskPlayAgain = AskedPlayAgain;
    table.RollDialog = AnsweredRollDialog;
    table.ComputerTurn = AnsweredComputerTurn;
    return table;
}

std::string NameOf(const std::string& call) {
    return call.substr(0, call.find('('));
}

}  // namespace

// The check does not stop a second Recorder; it fails the test, and the newer one takes over the
// noting.
Recorder::Recorder() {
    EXPECT_EQ(gActive, nullptr) << "only one Recorder may be alive at a time";
    gActive = this;
    seam::gTable = Recording();
}

// The clock's hook holds this Recorder's address, so it is removed here, and the clock must
// therefore outlive the Recorder. gActive is cleared only if it still points here, as a newer
// Recorder may have replaced it.
Recorder::~Recorder() {
    if (waitSource_ != nullptr) waitSource_->onWait = nullptr;
    seam::Reset();
    if (gActive == this) gActive = nullptr;
}

Recorder* Recorder::Active() {
    return gActive;
}

// Stored before the hook runs, so the hook already finds the call in Calls(). The string it is
// given lives in that list and is valid only as long as the list is left alone.
void Recorder::Note(std::string call) {
    calls_.push_back(std::move(call));
    if (onCall_) onCall_(calls_.back());
}

std::vector<std::string> Recorder::CallsNamed(const std::string& name) const {
    // The braces pick the initializer_list overload; without them this would call itself forever.
    return CallsNamed({name});
}

std::vector<std::string> Recorder::CallsNamed(std::initializer_list<std::string> names) const {
    std::vector<std::string> out;
    for (const std::string& call : calls_) {
        const std::string n = NameOf(call);
        for (const std::string& want : names) {
            if (n == want) {
                out.push_back(call);
                // A name listed twice must not add the same call twice.
                break;
            }
        }
    }
    return out;
}

int Recorder::Count(const std::string& name) const {
    int n = 0;
    for (const std::string& call : calls_) n += NameOf(call) == name;
    return n;
}

std::string Recorder::Dump() const {
    std::string out;
    for (const std::string& call : calls_) out += call + "\n";
    return out;
}

// Replaces whatever answers are left, where AddAnswer appends to them.
void Recorder::ScriptAnswers(std::initializer_list<int> answers) {
    answers_.assign(answers.begin(), answers.end());
}

void Recorder::NoteWaitsOf(platform::VirtualClock& clock) {
    waitSource_ = &clock;
    clock.onWait = [this](uint32_t ms) { Note("Wait(" + std::to_string(ms) + ")"); };
}

// The script comes first, then the answerer, then 2. With ScriptAnswers({1}) and no answerer, the
// first message gets 1 and the second gets 2. The text is kept in every case, a null one as "".
int Recorder::NextAnswer(const std::string& call, const char* text, const char* first,
                         const char* second) {
    lastMessageText_ = text != nullptr ? text : "";
    if (!answers_.empty()) {
        const int answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    if (answerer_) return answerer_(text, first, second);
    // ADD_FAILURE marks the test as failed but does not leave the function, so the game still gets
    // its 2 and runs on.
    if (failOnUnscripted_) ADD_FAILURE() << "unscripted message: " << call;
    return 2;
}

void Recorder::RunComputerTurn() {
    if (computerTurn_) computerTurn_();
}
