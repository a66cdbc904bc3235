#include "shell/review_window.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "computer/review.h"
#include "platform/language.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "resources/templates.h"
#include "rules/recorder.h"
#include "rules/seam.h"
#include "shell/kept_games.h"
#include "shell/shell.h"
#include "view/chance_graph.h"

namespace {

// How often the window looks at how far the work has come.
constexpr int LookEveryMs = 50;

// The figures first, where they are seen at a glance; the turns in words after them.
enum Column {
    ColumnTurn,
    ColumnPlayer,
    ColumnDice,
    ColumnGold,
    ColumnLost,
    ColumnPlayed,
    ColumnBest,
    Columns
};

// The work and what it found. The judging thread writes `analysis` and then `finished`; the
// window reads `analysis` only once it has seen `finished` and joined the thread.
struct Reviewing {
    record::Record game;
    std::vector<review::Turn> turns;
    std::atomic<bool> stop{false};
    std::atomic<int> judged{0};
    std::atomic<bool> finished{false};
    review::Analysis analysis;
    std::thread worker;
    bool shown = false;                          // the analysis is in the window
    std::vector<std::vector<std::string>> rows;  // the table's, as shown
    std::vector<double> gold;                    // Gold's chance after each turn, for the graph
    std::unique_ptr<bool[]> marked;

    ~Reviewing() { Stop(); }
    void Stop() {
        stop = true;
        if (worker.joinable()) worker.join();
    }
};

Reviewing* gReviewing = nullptr;
std::function<void(int, const std::atomic<bool>&)> gWatcher;

// Only the turns of people are marked: the player learns nothing from a computer's
// "mistake" against an estimate it does not play by.
bool MarkedForPlayer(const Reviewing& r, const review::Judgement& j) {
    return j.marked && r.game.header.player[j.mover] == record::Player::Person;
}

std::string Percent(double chance) {
    char text[32];
    PercentText(static_cast<int>(std::lround(100.0 * chance)), text, sizeof text);
    return text;
}

std::string Turned(const Move* moves, int count) {
    char text[512];
    TurnWords(moves, count, text, sizeof text);
    return text;
}

std::vector<std::vector<std::string>> Rows(const Reviewing& r) {
    std::vector<std::vector<std::string>> rows;
    for (size_t i = 0; i < r.turns.size() && i < r.analysis.turns.size(); ++i) {
        const review::Turn& t = r.turns[i];
        const review::Judgement& j = r.analysis.turns[i];
        std::vector<std::string> row(Columns);
        row[ColumnTurn] = std::to_string(i + 1);
        row[ColumnPlayer] = r.game.header.name[j.mover];
        char dice[64];
        //: The dice of a turn in the review's table: "5 and 3".
        std::snprintf(dice, sizeof dice, platform::Translate("ReviewDialog", "%d and %d"),
                      t.start.rolled[0], t.start.rolled[1]);
        row[ColumnDice] = dice;
        row[ColumnPlayed] = Turned(t.move, t.count);
        row[ColumnGold] = Percent(j.goldAfter);
        row[ColumnLost] = std::to_string(std::lround(100.0 * (j.best - j.played)));
        if (MarkedForPlayer(r, j)) {
            char best[640];
            //: The turn that was best, and the chance of winning it gave: "from column 2, row
            //: 5, to column 8, row 5 (70%)".
            std::snprintf(best, sizeof best, platform::Translate("ReviewDialog", "%s (%s)"),
                          Turned(j.bestTurn.move, j.bestTurn.count).c_str(),
                          Percent(j.best).c_str());
            row[ColumnBest] = best;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

void DrawGraph(platform::Dialog& dialog, const Reviewing& r) {
    const int scale = dialog.PixelScale();
    const int chosen = dialog.ChosenRow(ReviewTable);
    const graph::Colours& colours = platform::Windows().DrawsDark() ? graph::Dark : graph::Light;
    // The scale's percentages are written as the player's language writes them ("50 %").
    const std::string written[3] = {Percent(0.0), Percent(0.5), Percent(1.0)};
    const char* const labels[3] = {written[0].c_str(), written[1].c_str(), written[2].c_str()};
    dialog.SetItemPicture(ReviewGraph,
                          graph::Draw(r.gold.data(), r.marked.get(),
                                      static_cast<int>(r.gold.size()), scale, colours, chosen,
                                      labels),
                          scale);
}

// The chosen turn in a sentence under the table, so that its moves and the better turn read
// whole without scrolling the table sideways.
void ShowChosen(platform::Dialog& dialog, const Reviewing& r) {
    const int chosen = dialog.ChosenRow(ReviewTable);
    if (chosen < 0 || chosen >= static_cast<int>(r.rows.size())) {
        dialog.SetItemText(ReviewDetail, "");
        return;
    }
    const std::vector<std::string>& row = r.rows[chosen];
    char text[MessageTextBytes * 6];
    if (!row[ColumnBest].empty()) {
        std::snprintf(text, sizeof text,
                      //: The chosen turn of the review's table, one that lost 5 points or more:
                      //: its number, the player, the dice, the turn in words, the points lost,
                      //: the best turn in words with its chance.
                      platform::Translate("ReviewDialog",
                                          "Turn %s, %s, %s: %s. It lost %s points; the best "
                                          "turn: %s."),
                      row[ColumnTurn].c_str(), row[ColumnPlayer].c_str(), row[ColumnDice].c_str(),
                      row[ColumnPlayed].c_str(), row[ColumnLost].c_str(), row[ColumnBest].c_str());
    } else {
        std::snprintf(
            text, sizeof text,
            //: The chosen turn of the review's table: its number, the player, the
            //: dice, the turn in words, Gold's chance once it was over.
            platform::Translate("ReviewDialog", "Turn %s, %s, %s: %s. Gold's chance after it: %s."),
            row[ColumnTurn].c_str(), row[ColumnPlayer].c_str(), row[ColumnDice].c_str(),
            row[ColumnPlayed].c_str(), row[ColumnGold].c_str());
    }
    dialog.SetItemText(ReviewDetail, text);
}

void ShowProgress(platform::Dialog& dialog, const Reviewing& r) {
    const int total = static_cast<int>(r.turns.size());
    const int judged = r.judged.load();
    dialog.SetItemProgress(ReviewProgress, judged, total);
    char text[MessageTextBytes];
    std::snprintf(text, sizeof text,
                  platform::Translate("ReviewDialog", "Judging the turns: %d of %d."), judged,
                  total);
    dialog.SetItemText(ReviewStatus, text);
}

void ShowAnalysis(platform::Dialog& dialog, Reviewing& r) {
    r.shown = true;
    const int count = static_cast<int>(r.analysis.turns.size());
    r.gold.resize(count);
    r.marked = std::make_unique<bool[]>(count > 0 ? count : 1);
    int marks = 0;
    for (int i = 0; i < count; ++i) {
        r.gold[i] = r.analysis.turns[i].goldAfter;
        r.marked[i] = MarkedForPlayer(r, r.analysis.turns[i]);
        marks += r.marked[i];
    }
    dialog.SetItemProgress(ReviewProgress, count, count);
    r.rows = Rows(r);
    dialog.SetTableRows(ReviewTable, r.rows);
    // The first of the marked turns is chosen: what the player most likely opened it for.
    for (int i = 0; i < count; ++i) {
        if (!r.marked[i]) continue;
        dialog.ChooseRow(ReviewTable, i);
        break;
    }
    char text[MessageTextBytes];
    if (marks == 0) {
        std::snprintf(text, sizeof text, "%s",
                      platform::Translate("ReviewDialog",
                                          "No turn lost 5 points or more against the best one."));
    } else {
        std::snprintf(text, sizeof text,
                      //: How many of the people's turns are marked on the graph and in the
                      //: table.
                      platform::Translate("ReviewDialog",
                                          "%d turns lost 5 points or more against the best one: "
                                          "red on the graph, the best turn in the table.",
                                          "%d turn lost 5 points or more against the best one: "
                                          "red on the graph, the best turn in the table.",
                                          marks),
                      marks);
    }
    dialog.SetItemText(ReviewStatus, text);
    dialog.SetItemText(ReviewClose, platform::Translate("ReviewDialog", "Close"));
    DrawGraph(dialog, r);
    ShowChosen(dialog, r);
}

int ReviewHandler(platform::Dialog& dialog, platform::DialogEvent event, int command) {
    Reviewing& r = *gReviewing;
    switch (event) {
        case platform::DialogEvent::Init: {
            char heading[MessageTextBytes * 2];
            std::snprintf(heading, sizeof heading,
                          //: Above the graph: Gold's name, Teal's name.
                          platform::Translate("ReviewDialog",
                                              "%s (gold) against %s (teal): Gold's chance of "
                                              "winning after each turn; Teal's is the rest."),
                          r.game.header.name[SideGold].c_str(),
                          r.game.header.name[SideTeal].c_str());
            dialog.SetItemText(ReviewHeading, heading);
            dialog.SetTableColumns(ReviewTable,
                                   {platform::Translate("ReviewDialog", "Turn"),
                                    platform::Translate("ReviewDialog", "Player"),
                                    platform::Translate("ReviewDialog", "Dice"),
                                    platform::Translate("ReviewDialog", "Gold's chance"),
                                    //: How many points of the mover's chance of winning the turn
                                    //: lost against the best one.
                                    platform::Translate("ReviewDialog", "Points lost"),
                                    platform::Translate("ReviewDialog", "Played"),
                                    platform::Translate("ReviewDialog", "Best turn")});
            ShowProgress(dialog, r);
            DrawGraph(dialog, r);
            dialog.StartTimer(LookEveryMs);
            return 1;
        }
        case platform::DialogEvent::Timer:
            if (r.shown) return 1;
            if (!r.finished.load()) {
                ShowProgress(dialog, r);
                return 1;
            }
            r.worker.join();
            dialog.StartTimer(0);
            ShowAnalysis(dialog, r);
            return 1;
        case platform::DialogEvent::Command:
            if (command == ReviewClose) {
                // Cancel, Esc and the close box: the work stops with the turn each thread is
                // judging, and nothing of it is kept.
                r.Stop();
                dialog.End(ReviewClose);
                return 1;
            }
            if (command == ReviewTable && r.shown) {
                DrawGraph(dialog, r);
                ShowChosen(dialog, r);
                return 1;
            }
            return 0;
    }
    return 0;
}

// The turns of a game that are over: in a game still going on, the turn being played is not.
bool WholeTurns(const record::Record& game, std::vector<review::Turn>& turns) {
    if (!review::TurnsOfRecord(game, turns)) return false;
    if (game.Ending() == nullptr && !turns.empty()) turns.pop_back();
    return !turns.empty();
}

void SayNothingToReview(int owner) {
    ShowMessage(owner, IconSorry, SoundSorry,
                platform::Translate("ReviewDialog", "No turn of this game has been played yet."),
                platform::Translate("MessageBox", "OK"), nullptr);
}

}  // namespace

void WatchReviewWork(std::function<void(int judged, const std::atomic<bool>& stop)> watcher) {
    gWatcher = std::move(watcher);
}

int ReviewGame(const record::Record& game, int owner) {
    const platform::DialogTemplate* dialog = resources::Dialog(DialogReview);
    if (dialog == nullptr || gReviewing != nullptr) return 1;
    auto r = std::make_unique<Reviewing>();
    r->game = game;
    if (!WholeTurns(r->game, r->turns)) {
        SayNothingToReview(owner);
        return 1;
    }
    const int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    Reviewing* work = r.get();
    work->worker = std::thread([work, threads, watcher = gWatcher] {
        work->analysis = review::Analyse(
            work->turns, threads,
            [work, &watcher](int judged) {
                work->judged = judged;
                if (watcher) watcher(judged, work->stop);
            },
            &work->stop);
        work->finished = true;
    });
    gReviewing = work;
    platform::Windows().RunDialog(*dialog, owner, ReviewHandler);
    gReviewing = nullptr;
    r->Stop();
    return 1;
}

int ReviewDialog() {
    record::Record game = CurrentRecord();
    std::vector<review::Turn> turns;
    if (!WholeTurns(game, turns)) {
        // A new game not begun yet: the one just finished, the newest in the history.
        int unreadable = 0;
        std::vector<record::Record> history = ReadHistory(&unreadable);
        if (!history.empty()) game = std::move(history.back());
    }
    return ReviewGame(game, OwnerMainWindow);
}
