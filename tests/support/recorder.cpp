#include "support/recorder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/virtual_clock.h"
#include "rules/game_state.h"
#include "rules/seam.h"

namespace {

Recorder* gActive = nullptr;

std::string Args(std::initializer_list<int> values) {
    std::string out;
    bool first = true;
    for (int v : values) {
        if (!first) out += ',';
        out += std::to_string(v);
        first = false;
    }
    return out;
}

std::string Call(const char* name, std::initializer_list<int> values) {
    return std::string(name) + "(" + Args(values) + ")";
}

std::string Quoted(const char* text) {
    if (text == nullptr) return "-";
    return std::string("\"") + text + "\"";
}

int Noted(const char* name, std::initializer_list<int> values) {
    if (gActive != nullptr) gActive->Note(Call(name, values));
    return 1;
}

void NotedObserver(const char* name, std::initializer_list<int> values) {
    if (gActive != nullptr && gActive->NotingObservers()) gActive->Note(Call(name, values));
}

int RecDrawBoardScene() {
    return Noted("DrawBoardScene", {});
}
int RecWipeInScene() {
    return Noted("WipeInScene", {});
}
int RecDrawPlayerBanner(int side, int animate) {
    return Noted("DrawPlayerBanner", {side, animate});
}
int RecSlideDie(int out, int side, int value, int k) {
    return Noted("SlideDie", {out, side, value, k});
}
int RecMarkDieUsed(int k, int side) {
    return Noted("MarkDieUsed", {k, side});
}
int RecEraseCell(int area, int column, int row) {
    return Noted("EraseCell", {area, column, row});
}
int RecDrawMarbleAt(int area, int column, int row) {
    return Noted("DrawMarbleAt", {area, column, row});
}

int RecAnimateFlight(const FlightSpec& f) {
    char text[160];
    std::snprintf(text, sizeof text,
                  "AnimateFlight(from %d,%d to %d,%d sprite %d,%d %dx%d mask %d,%d delay %d)",
                  f.fromX, f.fromY, f.toX, f.toY, f.spriteX, f.spriteY, f.width, f.height, f.maskX,
                  f.maskY, f.delay);
    if (gActive != nullptr) gActive->Note(text);
    return 1;
}

int RecAnimateCaptureBurst(int column, int row) {
    return Noted("AnimateCaptureBurst", {column, row});
}
int RecAnimateSinkOrForm(int column, int row, int sink) {
    return Noted("AnimateSinkOrForm", {column, row, sink});
}
int RecDrawTokenSparkle(int column, int row) {
    return Noted("DrawTokenSparkle", {column, row});
}
int RecDrawMarbleBar(int side, int animate, int delta) {
    return Noted("DrawMarbleBar", {side, animate, delta});
}

// The real one adds to the score and redraws it; the score is the part tests depend on.
int RecAddScore(int side, int points) {
    Noted("AddScore", {side, points});
    if (side >= 0 && side <= 1) gGameState.score[side] += points;
    return 1;
}

int RecShowSelectionCursor(int x, int y) {
    return Noted("ShowSelectionCursor", {x, y});
}
int RecHideSelectionCursor() {
    return Noted("HideSelectionCursor", {});
}
int RecShowDestinationMarkers(int show) {
    return Noted("ShowDestinationMarkers", {show});
}
int RecBuildMarkerFrames(int sheet, int show, int sx, int sy) {
    return Noted("BuildMarkerFrames", {sheet, show, sx, sy});
}
int RecAnimatePressedMarker() {
    return Noted("AnimatePressedMarker", {});
}
void RecDrawRestingMarker() {
    Noted("DrawRestingMarker", {});
}
int RecPlaySoundEffect(int sound) {
    return Noted("PlaySoundEffect", {sound});
}

int RecShowMessage(int owner, int icon, int sound, const char* text, const char* first,
                   const char* second) {
    std::string call = "ShowMessage(" + Args({owner, icon, sound}) + "," + Quoted(text) + "," +
                       Quoted(first) + "," + Quoted(second) + ")";
    if (gActive == nullptr) return 2;
    gActive->Note(call);
    return gActive->NextAnswer(call, text, first, second);
}

int RecReportError(int number, int ownerFlag) {
    Noted("ReportError", {number, ownerFlag});
    return gActive != nullptr ? gActive->ReportErrorResult() : 0;
}

int RecRollDialog() {
    Noted("RollDialog", {});
    return gActive != nullptr ? gActive->RollDialogResult() : 2;
}

int RecDestroyMainWindow() {
    return Noted("DestroyMainWindow", {});
}
void RecSetFrameReady(int ready) {
    Noted("SetFrameReady", {ready});
}
void RecShowWaitCursor() {
    Noted("ShowWaitCursor", {});
}
void RecCaptureMouse() {
    Noted("CaptureMouse", {});
}
void RecReleaseMouseCapture() {
    Noted("ReleaseMouseCapture", {});
}

int RecComputerTurn() {
    Noted("ComputerTurn", {});
    return gActive != nullptr ? gActive->RunComputerTurn() : 1;
}

int RecSaveSettings() {
    return Noted("SaveSettings", {});
}

void RecNoteGameSetUp() {
    NotedObserver("NoteGameSetUp", {});
}
void RecNoteDiceRolled() {
    NotedObserver("NoteDiceRolled", {});
}
void RecNoteMoveDone(int area, int column, int row, int destColumn, int destRow) {
    NotedObserver("NoteMoveDone", {area, column, row, destColumn, destRow});
}
void RecNoteNoMoves(int side) {
    NotedObserver("NoteNoMoves", {side});
}
void RecNoteNoFreeSlot(int side) {
    NotedObserver("NoteNoFreeSlot", {side});
}
void RecNoteGameOver(int winner) {
    NotedObserver("NoteGameOver", {winner});
}
void RecNoteError(int number) {
    NotedObserver("NoteError", {number});
}

// Listed in the table's own order so that a new entry left out shows up as a missing
// initialiser warning here.
constexpr seam::Table kRecording = {
    .DrawBoardScene = RecDrawBoardScene,
    .WipeInScene = RecWipeInScene,
    .DrawPlayerBanner = RecDrawPlayerBanner,
    .SlideDie = RecSlideDie,
    .MarkDieUsed = RecMarkDieUsed,
    .EraseCell = RecEraseCell,
    .DrawMarbleAt = RecDrawMarbleAt,
    .AnimateFlight = RecAnimateFlight,
    .AnimateCaptureBurst = RecAnimateCaptureBurst,
    .AnimateSinkOrForm = RecAnimateSinkOrForm,
    .DrawTokenSparkle = RecDrawTokenSparkle,
    .DrawMarbleBar = RecDrawMarbleBar,
    .AddScore = RecAddScore,
    .ShowSelectionCursor = RecShowSelectionCursor,
    .HideSelectionCursor = RecHideSelectionCursor,
    .ShowDestinationMarkers = RecShowDestinationMarkers,
    .BuildMarkerFrames = RecBuildMarkerFrames,
    .AnimatePressedMarker = RecAnimatePressedMarker,
    .DrawRestingMarker = RecDrawRestingMarker,
    .PlaySoundEffect = RecPlaySoundEffect,
    .ShowMessage = RecShowMessage,
    .ReportError = RecReportError,
    .RollDialog = RecRollDialog,
    .DestroyMainWindow = RecDestroyMainWindow,
    .SetFrameReady = RecSetFrameReady,
    .ShowWaitCursor = RecShowWaitCursor,
    .CaptureMouse = RecCaptureMouse,
    .ReleaseMouseCapture = RecReleaseMouseCapture,
    .ComputerTurn = RecComputerTurn,
    .SaveSettings = RecSaveSettings,
    .NoteGameSetUp = RecNoteGameSetUp,
    .NoteDiceRolled = RecNoteDiceRolled,
    .NoteMoveDone = RecNoteMoveDone,
    .NoteNoMoves = RecNoteNoMoves,
    .NoteNoFreeSlot = RecNoteNoFreeSlot,
    .NoteGameOver = RecNoteGameOver,
    .NoteError = RecNoteError,
};

std::string NameOf(const std::string& call) {
    return call.substr(0, call.find('('));
}

}  // namespace

Recorder::Recorder() {
    EXPECT_EQ(gActive, nullptr) << "only one Recorder may be alive at a time";
    gActive = this;
    seam::gTable = kRecording;
}

Recorder::~Recorder() {
    if (waitSource_ != nullptr) waitSource_->onWait = nullptr;
    seam::Reset();
    if (gActive == this) gActive = nullptr;
}

Recorder* Recorder::Active() {
    return gActive;
}

void Recorder::Note(std::string call) {
    calls_.push_back(std::move(call));
    if (onCall_) onCall_(calls_.back());
}

std::vector<std::string> Recorder::CallsNamed(const std::string& name) const {
    return CallsNamed({name});
}

std::vector<std::string> Recorder::CallsNamed(std::initializer_list<std::string> names) const {
    std::vector<std::string> out;
    for (const std::string& call : calls_) {
        const std::string n = NameOf(call);
        for (const std::string& want : names) {
            if (n == want) {
                out.push_back(call);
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

void Recorder::ScriptAnswers(std::initializer_list<int> answers) {
    answers_.assign(answers.begin(), answers.end());
}

void Recorder::NoteWaitsOf(platform::VirtualClock& clock) {
    waitSource_ = &clock;
    clock.onWait = [this](uint32_t ms) { Note("Wait(" + std::to_string(ms) + ")"); };
}

int Recorder::NextAnswer(const std::string& call, const char* text, const char* first,
                         const char* second) {
    lastMessageText_ = text != nullptr ? text : "";
    if (!answers_.empty()) {
        const int answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    if (answerer_) return answerer_(text, first, second);
    if (failOnUnscripted_) ADD_FAILURE() << "unscripted message: " << call;
    return 2;
}

int Recorder::RunComputerTurn() {
    return computerTurn_ ? computerTurn_() : 1;
}
