// Game › Review on the desktop machine (Qt's offscreen platform): the window's table is the
// analysis of the game, turn for turn, and reaches assistive technology as a table; Cancel,
// Esc and the close box stop the work; a game still going on shows nothing that hangs on
// where its hidden sinkholes lie.
#include "computer/review.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/desktop/desktop.h"
#include "platform/desktop/desktop_dialog.h"
#include "platform/platform.h"
#include "platform/window.h"
#include "record/record.h"
#include "resources/resource_ids.h"
#include "rules/seam.h"
#include "settings/settings.h"
#include "shell/kept_games.h"
#include "shell/review_window.h"
#include "shell/shell.h"
#include "shell_support.h"
#include "view/chance_graph.h"

namespace {

enum { Turn, Player, Dice, Gold, Lost, Played, Best, Columns };

record::Record KeptGame() {
    std::ifstream in(SourceDir() / "tests/record/games/seed54.vrec", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    record::Record game;
    record::Failure failure;
    EXPECT_TRUE(record::Parse(text.str(), game, failure)) << failure.Text();
    return game;
}

std::string Percent(double chance) {
    char text[32];
    PercentText(static_cast<int>(std::lround(100.0 * chance)), text, sizeof text);
    return text;
}

using Table = std::vector<std::vector<std::string>>;

// Waits (the window's timer ticking meanwhile) until the review's table is filled in.
Table FinishedTable(platform::DesktopDialog& dialog) {
    QElapsedTimer waited;
    waited.start();
    while (dialog.TableRowCount(ReviewTable) == 0 && waited.elapsed() < 60000) QTest::qWait(20);
    Table table;
    for (int r = 0; r < dialog.TableRowCount(ReviewTable); ++r) {
        table.emplace_back();
        for (int c = 0; c < Columns; ++c)
            table.back().push_back(dialog.TableCell(ReviewTable, r, c));
    }
    return table;
}

class ReviewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        EnsureApplication();
        directory_ = std::make_unique<ScratchWorkingDirectory>("review");
        machine_ = std::make_unique<platform::DesktopMachine>();
        platform::Install(machine_.get());
        platform::InstallWindowSystem(machine_.get());
        driver_ = std::make_unique<DialogDriver>(*machine_);
        ResetSettings();
        seam::Reset();
        WireShell();
    }
    void TearDown() override {
        EXPECT_EQ(driver_->StepsLeft(), 0) << "not every scripted step was reached";
        WatchReviewWork({});
        driver_.reset();
        platform::InstallWindowSystem(nullptr);
        platform::Install(nullptr);
        machine_.reset();
        directory_.reset();
        seam::Reset();
    }

    // The table the window showed for `game` once the work was done.
    Table ReviewedTable(const record::Record& game) {
        Table shown;
        driver_->Then(DialogReview, [&](platform::DesktopDialog& dialog) {
            shown = FinishedTable(dialog);
            Click(dialog, ReviewClose);
        });
        ReviewGame(game, OwnerMainWindow);
        return shown;
    }

    DialogDriver& Driver() { return *driver_; }

  private:
    std::unique_ptr<ScratchWorkingDirectory> directory_;
    std::unique_ptr<platform::DesktopMachine> machine_;
    std::unique_ptr<DialogDriver> driver_;
};

TEST_F(ReviewTest, TheTableIsTheAnalysisTurnForTurnAndAScreenReaderReadsItAsATable) {
    const record::Record game = KeptGame();
    std::vector<review::Turn> turns;
    ASSERT_TRUE(review::TurnsOfRecord(game, turns));
    const review::Analysis expected = review::Analyse(turns, 1);
    ASSERT_TRUE(expected.complete);

    int firstMarked = -1;
    for (size_t i = 0; i < turns.size() && firstMarked < 0; ++i) {
        if (expected.turns[i].marked && expected.turns[i].mover == SideGold) firstMarked = int(i);
    }
    Table table;
    std::string status, button, firstSaid, chosenSaid;
    int firstChosen = -1;
    int marks = 0;
    Driver().Then(DialogReview, [&](platform::DesktopDialog& dialog) {
        table = FinishedTable(dialog);
        status = TextOf(dialog, ReviewStatus);
        button = TextOf(dialog, ReviewClose);
        firstChosen = dialog.ChosenRow(ReviewTable);
        firstSaid = TextOf(dialog, ReviewDetail);
        EXPECT_EQ(dialog.ItemProgress(ReviewProgress), static_cast<int>(turns.size()));
        const auto* graph = qobject_cast<QLabel*>(dialog.Item(ReviewGraph));
        ASSERT_NE(graph, nullptr);
        EXPECT_EQ(graph->pixmap().size(), QSize(graph::Width, graph::Height));
        // Assistive technology finds a table with a row for each turn and its headings.
        QAccessibleInterface* access =
            QAccessible::queryAccessibleInterface(dialog.Item(ReviewTable));
        ASSERT_NE(access, nullptr);
        EXPECT_EQ(access->role(), QAccessible::Table);
        ASSERT_NE(access->tableInterface(), nullptr);
        EXPECT_EQ(access->tableInterface()->rowCount(), static_cast<int>(turns.size()));
        EXPECT_EQ(access->tableInterface()->columnCount(), static_cast<int>(Columns));
        EXPECT_EQ(access->text(QAccessible::Name).toStdString(), "Turns and chances");
        // Choosing a row with the keys draws its turn on the graph.
        dialog.Item(ReviewTable)->setFocus();
        const QImage before = graph->pixmap().toImage();
        const int chosen = dialog.ChosenRow(ReviewTable);
        QTest::keyClick(dialog.Item(ReviewTable), Qt::Key_Down);
        QTest::keyClick(dialog.Item(ReviewTable), Qt::Key_Down);
        EXPECT_EQ(dialog.ChosenRow(ReviewTable), chosen + 2);
        EXPECT_NE(graph->pixmap().toImage(), before);
        chosenSaid = TextOf(dialog, ReviewDetail);
        Click(dialog, ReviewClose);
    });
    ReviewGame(game, OwnerMainWindow);

    ASSERT_EQ(table.size(), turns.size());
    for (size_t i = 0; i < turns.size(); ++i) {
        SCOPED_TRACE("turn " + std::to_string(i + 1));
        const review::Judgement& j = expected.turns[i];
        EXPECT_EQ(table[i][Turn], std::to_string(i + 1));
        EXPECT_EQ(table[i][Player], game.header.name[j.mover]);
        EXPECT_EQ(table[i][Dice], std::to_string(turns[i].start.rolled[0]) + " and " +
                                      std::to_string(turns[i].start.rolled[1]));
        EXPECT_EQ(table[i][Gold], Percent(j.goldAfter));
        EXPECT_EQ(table[i][Lost], std::to_string(std::lround(100.0 * (j.best - j.played))));
        EXPECT_FALSE(table[i][Played].empty());
        // The person's turns that lost 5 points or more name the best turn with its chance;
        // the computer's turns are never marked.
        const bool marked = j.marked && j.mover == SideGold;
        marks += marked;
        if (marked) {
            EXPECT_NE(table[i][Best].find("from "), std::string::npos) << table[i][Best];
            EXPECT_NE(table[i][Best].find("(" + Percent(j.best) + ")"), std::string::npos)
                << table[i][Best];
        } else {
            EXPECT_EQ(table[i][Best], "");
        }
    }
    ASSERT_GT(marks, 0) << "the game shows no marked turn: pick another";
    EXPECT_EQ(status.rfind(std::to_string(marks) + " turn", 0), 0u) << status;
    EXPECT_EQ(button, "Close");
    // The first marked turn is chosen as the window fills in, and said in a sentence with its
    // best turn; so is each turn chosen after it.
    ASSERT_GE(firstMarked, 0);
    EXPECT_EQ(firstChosen, firstMarked);
    const std::vector<std::string>& first = table[firstMarked];
    EXPECT_EQ(firstSaid, "Turn " + first[Turn] + ", " + first[Player] + ", " + first[Dice] + ": " +
                             first[Played] + ". It lost " + first[Lost] +
                             " points; the best turn: " + first[Best] + ".");
    const std::vector<std::string>& next = table[firstMarked + 2];
    EXPECT_EQ(chosenSaid.rfind("Turn " + next[Turn] + ", " + next[Player], 0), 0u) << chosenSaid;
}

// However the player leaves the window while the turns are judged, the work stops there.
TEST_F(ReviewTest, CancelEscAndTheCloseBoxStopTheWork) {
    const record::Record game = KeptGame();
    std::vector<review::Turn> turns;
    ASSERT_TRUE(review::TurnsOfRecord(game, turns));
    const int total = static_cast<int>(turns.size());
    struct Way {
        const char* name;
        void (*leave)(platform::DesktopDialog& dialog);
    };
    const Way ways[] = {
        {"Cancel", [](platform::DesktopDialog& d) { Click(d, ReviewClose); }},
        {"Esc", [](platform::DesktopDialog& d) { PressKey(d, Qt::Key_Escape); }},
        {"close box", [](platform::DesktopDialog& d) { d.close(); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // Each judged turn holds its thread until the work is asked to stop, so that the
        // player always leaves before the end.
        std::mutex m;
        int judged = 0;
        WatchReviewWork([&](int n, const std::atomic<bool>& stop) {
            for (int waited = 0; !stop.load() && waited < 20000; ++waited)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            std::lock_guard<std::mutex> hold(m);
            judged = std::max(judged, n);
        });
        std::string button;
        int rows = -1;
        Driver().Then(DialogReview, [&](platform::DesktopDialog& dialog) {
            button = TextOf(dialog, ReviewClose);
            rows = dialog.TableRowCount(ReviewTable);
            way.leave(dialog);
        });
        ReviewGame(game, OwnerMainWindow);
        // ReviewGame joined the work before it returned; had it not been stopped, every turn
        // would have been judged.
        EXPECT_LT(judged, total);
        EXPECT_EQ(button, "Cancel");
        EXPECT_EQ(rows, 0);
    }
}

// A game still going on: only the turns already over are judged, and the table does not
// change when its hidden sinkholes lie elsewhere.
TEST_F(ReviewTest, AGameGoingOnShowsItsTurnsOverAndNothingOfItsHiddenSinkholes) {
    record::Record game = KeptGame();
    // Cut the game in the middle of a turn: after the first move of its 21st roll.
    int rolls = 0;
    size_t cut = 0;
    for (size_t i = 0; i < game.events.size(); ++i) {
        rolls += game.events[i].kind == record::Kind::Roll;
        if (rolls == 21 && game.events[i].kind == record::Kind::Move) {
            cut = i + 1;
            break;
        }
    }
    ASSERT_GT(cut, 0u);
    ASSERT_EQ(game.events[cut - 1].kind, record::Kind::Move);
    game.events.resize(cut);
    ASSERT_EQ(game.Ending(), nullptr);

    const Table asItIs = ReviewedTable(game);
    EXPECT_EQ(asItIs.size(), 20u) << "the turn being played is not over";

    // The record's sinkholes, found or not, lie elsewhere.
    record::Record moved = game;
    for (record::Cell& c : moved.setup.sinkholes) c.row = (c.row + 5) % 10;
    const Table elsewhere = ReviewedTable(moved);
    EXPECT_EQ(elsewhere, asItIs);
}

// Game › Review before a turn of the new game is over shows the game finished last; with none
// in the history the player is told there is nothing to review.
TEST_F(ReviewTest, BeforeATurnIsOverItReviewsTheLastFinishedGame) {
    std::string told;
    Driver().Then(DialogMessage, [&](platform::DesktopDialog& box) {
        told = TextOf(box, MessageText);
        Click(box, MessageSecond);
    });
    EXPECT_EQ(ReviewDialog(), 1);
    EXPECT_EQ(told, "No turn of this game has been played yet.");

    ASSERT_FALSE(AddToHistory(KeptGame()).empty());
    int rows = 0;
    Driver().Then(DialogReview, [&](platform::DesktopDialog& dialog) {
        rows = static_cast<int>(FinishedTable(dialog).size());
        Click(dialog, ReviewClose);
    });
    EXPECT_EQ(ReviewDialog(), 1);
    EXPECT_EQ(rows, 42);
}

}  // namespace
