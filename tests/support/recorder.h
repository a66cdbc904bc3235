// A seam recorder for tests: wires every entry of seam::gTable, notes each call with its
// arguments as a short string, in order, and answers messages from a script.
//
//     Recorder rec;                 // wired from here on
//     rec.ScriptAnswers({1});       // the first message gets answer 1, later ones 2
//     ... run the game ...
//     EXPECT_THAT(rec.Calls(), ElementsAre("SlideDie(0,1,4,0)", ...));
//
// The strings look like the call: "Name(arg,arg,...)"; texts are quoted, a null text is "-".
// The rules' cues and messages are noted as the player gets them: "PlaySoundEffect(132)",
// "ShowMessage(1,141,162,"...","OK",-)".
//
// Only one Recorder may be alive at a time; destroying it puts the quiet seam back.
#pragma once

#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace platform {
class VirtualClock;
}

// The string a call whose arguments are all numbers is noted as, so that a test names what it
// expects: CallOf("ReportError", ErrorLoadSettings, OwnerMainWindow) is "ReportError(3,1)".
template <class... Numbers>
std::string CallOf(const std::string& name, Numbers... numbers) {
    std::string arguments;
    ((arguments += (arguments.empty() ? "" : ",") + std::to_string(numbers)), ...);
    return name + "(" + arguments + ")";
}

class Recorder {
  public:
    Recorder();
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // Every call so far, oldest first.
    const std::vector<std::string>& Calls() const { return calls_; }
    // The calls whose name (the part before '(') is `name`.
    std::vector<std::string> CallsNamed(const std::string& name) const;
    // The calls whose name is any of `names`, in order.
    std::vector<std::string> CallsNamed(std::initializer_list<std::string> names) const;
    // How many calls are named `name`.
    int Count(const std::string& name) const;
    // Forgets the calls so far (the script and options stay).
    void Clear() { calls_.clear(); }
    // Writes one call per line: handy in a failure message.
    std::string Dump() const;

    // Answers for ShowMessage, used in order. When they run out the answer is 2 (or the test
    // fails, when FailOnUnscriptedMessage is on).
    void ScriptAnswers(std::initializer_list<int> answers);
    void AddAnswer(int answer) { answers_.push_back(answer); }
    int AnswersLeft() const { return static_cast<int>(answers_.size()); }
    void FailOnUnscriptedMessage(bool fail) { failOnUnscripted_ = fail; }
    // Answers the messages that the script does not cover: given the text and the two button
    // texts (the second null for a one-button message), returns 1 or 2.
    using Answerer = std::function<int(const char* text, const char* first, const char* second)>;
    void AnswerWith(Answerer answerer) { answerer_ = std::move(answerer); }
    // The text of the last ShowMessage ("" when none was shown).
    const std::string& LastMessageText() const { return lastMessageText_; }

    // Results of the other answering entries.
    void SetRollDialogResult(int result) { rollDialogResult_ = result; }
    void SetReportErrorResult(int result) { reportErrorResult_ = result; }

    // ComputerTurn is noted, then handed to `turn` when one is given (its result is returned);
    // without one it returns 1 and does nothing.
    void ForwardComputerTurn(std::function<void()> turn) { computerTurn_ = std::move(turn); }

    // Called after every noted call with its string (e.g. to stop a runaway game).
    void OnCall(std::function<void(const std::string&)> hook) { onCall_ = std::move(hook); }

    // Notes every wait of the virtual clock (the headless machine's included) as "Wait(ms)"
    // among the calls, so that pauses can be checked in their place in the order. Undone when
    // the Recorder is destroyed.
    void NoteWaitsOf(platform::VirtualClock& clock);

    // Turns the noting of the observer hooks (Note*) on or off; on by default.
    void NoteObservers(bool on) { noteObservers_ = on; }

    // For the stand-ins only.
    static Recorder* Active();
    void Note(std::string call);
    bool NotingObservers() const { return noteObservers_; }
    int NextAnswer(const std::string& call, const char* text, const char* first,
                   const char* second);
    int RollDialogResult() const { return rollDialogResult_; }
    int ReportErrorResult() const { return reportErrorResult_; }
    void RunComputerTurn();

  private:
    std::vector<std::string> calls_;
    std::deque<int> answers_;
    bool failOnUnscripted_ = false;
    Answerer answerer_;
    std::string lastMessageText_;
    int rollDialogResult_ = 2;
    int reportErrorResult_ = 0;
    std::function<void()> computerTurn_;
    std::function<void(const std::string&)> onCall_;
    bool noteObservers_ = true;
    platform::VirtualClock* waitSource_ = nullptr;
};
