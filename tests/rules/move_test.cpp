// Carrying out a move: captures on the path, the landing, sinkholes, tokens, the end of the
// game, and the exact order of everything a move shows.

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "rules/errors.h"
#include "rules/seam.h"
#include "rules_fixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

using Move = RulesTest;

// Plays single moves on small boards drawn as text and checks both what the game state becomes and
// what the player is shown. A test lays out the rows with Board, giving the side to move and its
// two dice, then calls ExecuteMove with the source and the destination. The state is read back
// from gGameState, while the display and sound calls come from rec, which keeps them as text in
// the order they were made. Since the tests share those globals, settings such as ComputerPlayer
// or SinkholeCount are set inside the test that depends on them.
struct CaptureCase {
    const char* name;
    // Each row is Gold's gutter slot, the 15 field cells and Teal's gutter slot. G and T are
    // marbles, * a token and @ a sinkhole, so ". .*.*G.......... ." has tokens in columns 1 and 3
    // and a Gold marble in column 5 - 1 = 4 plus one, counted from 0.
    SparseBoard before;
    int side;
    int die;
    // The distance must equal the die. Gold's gutter counts as column -1 and Teal's as column 15,
    // so a 4 from Gold's gutter lands on column 3 and a 3 from Teal's on column 12.
    int area, column, row, destColumn, destRow;
    SparseBoard after;
    // Nearest to the source first, whichever way the marble travels. An empty list means that
    // nothing may be captured.
    std::vector<std::string> bursts;  // in the order they must play
};

// Lets GoogleTest name the case in a failure instead of dumping the bytes of the struct.
void PrintTo(const CaptureCase& c, std::ostream* os) {
    *os << c.name;
}

// Brings the expected rows into the same text form that BoardText gives for the live board, so the
// two compare as strings.
std::string Rows(const SparseBoard& board) {
    return BoardTextOf(board);
}

// clang-format off
const CaptureCase kCaptures[] = {
    {"two on a row, nearer first",
     {{
         {0, "G ............... T"},
         {5, ". GT.T........... ."},
     }},
     SideGold, 4, AreaField, 0, 5, 4, 5,
     {{
         {0, "G ............... T"},
         {5, ". .*.*G.......... ."},
     }},
     {"AnimateCaptureBurst(1,5)", "AnimateCaptureBurst(3,5)"}},
    {"from Gold's gutter, every cell before the landing",
     {{
         {0, "G ............... T"},
         {3, "G TTT............ ."},
     }},
     SideGold, 4, AreaLeftGutter, 0, 3, 3, 3,
     {{
         {0, "G ............... T"},
         {3, ". ***G........... ."},
     }},
     {"AnimateCaptureBurst(0,3)", "AnimateCaptureBurst(1,3)", "AnimateCaptureBurst(2,3)"}},
    {"Teal upwards, nearer first",
     {{
         {0, "G ............... T"},
         {6, ". ..............G ."},
         {8, ". ..............G ."},
         {9, ". ..............T ."},
     }},
     SideTeal, 5, AreaField, 14, 9, 14, 4,
     {{
         {0, "G ............... T"},
         {4, ". ..............T ."},
         {6, ". ..............* ."},
         {8, ". ..............* ."},
     }},
     {"AnimateCaptureBurst(14,8)", "AnimateCaptureBurst(14,6)"}},
    {"from Teal's gutter, named by the computer's column 15",
     {{
         {0, "G ............... T"},
         {2, ". .............GG T"},
     }},
     SideTeal, 3, AreaRightGutter, 15, 2, 12, 2,
     {{
         {0, "G ............... T"},
         {2, ". ............T** ."},
     }},
     {"AnimateCaptureBurst(14,2)", "AnimateCaptureBurst(13,2)"}},
    {"own marbles, tokens and sinkholes on the path change nothing; the landing's neighbours stay",
     {{
         {0, "G TGG*@..T....... T"},
     }},
     SideGold, 5, AreaField, 1, 0, 6, 0,
     {{
         {0, "G T.G*@.GT....... T"},
     }},
     {}},
};
// clang-format on

class Captures : public RulesTest, public ::testing::WithParamInterface<CaptureCase> {};

TEST_P(Captures, TakeEveryOpposingMarblePassedOver) {
    const CaptureCase& c = GetParam();
    // The second die is 6, a distance that no case in the table moves, so only the first die can
    // match.
    Board(c.before, c.side, c.die, 6);
    // Read after Board has set up the position and before the move changes it.
    const int opponentBefore = gGameState.marbleCount[1 - c.side];
    const int tokensBefore = gGameState.tokenCount;
    ExecuteMove(c.area, c.column, c.row, c.destColumn, c.destRow);
    EXPECT_EQ(BoardText(), Rows(c.after));
    const int n = static_cast<int>(c.bursts.size());
    EXPECT_EQ(rec.CallsNamed("AnimateCaptureBurst"), c.bursts);
    // A capture is worth 100 points, so the case with two marbles on a row must give 200. No case
    // lands on a token, which would add 50.
    EXPECT_EQ(gGameState.score[c.side], 100 * n);
    EXPECT_EQ(gGameState.score[1 - c.side], 0);
    EXPECT_EQ(gGameState.marbleCount[1 - c.side], opponentBefore - n);
    // A token is left on each captured marble's cell, so the token count rises by as much as the
    // opponent's marble count falls.
    EXPECT_EQ(gGameState.tokenCount, tokensBefore + n);
    // Each capture is told to the opponent's bar before its count drops.
    EXPECT_EQ(rec.Count("DrawMarbleBar"), n);
}

INSTANTIATE_TEST_SUITE_P(Table, Captures, ::testing::ValuesIn(kCaptures),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(Move, TokensAreListedInTheOrderOfCapture) {
    // A token from an earlier capture at (0,0) stays first.
    const SparseBoard rows = {{
        {0, "G *.............. T"},
        {7, ". ......G.T.T.... ."},
    }};
    Board(rows, SideGold, 6, 1);
    // The 6 carries the marble from column 6 to 12, over the Teal marbles at 8 and 10. Their
    // tokens must follow the one at (0,0) in that order.
    ExecuteMove(AreaField, 6, 7, 12, 7);
    EXPECT_EQ(gGameState.tokenCount, 3);
    // The fourth entry checks that the slot just past the last token is still empty.
    const int expected[4][2] = {{0, 0}, {8, 7}, {10, 7}, {NoPosition, NoPosition}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(gGameState.tokenColumn[i], expected[i][0]) << "slot " << i;
        EXPECT_EQ(gGameState.tokenRow[i], expected[i][1]) << "slot " << i;
    }
}

TEST_F(Move, FlightsStartAtTheSourcesPicture) {
    // clang-format off
    struct Case {
        SparseBoard rows;
        int side, die, area, column, row, destColumn, destRow;
        // A shot for each captured marble, then the flight of the moving marble itself. They all
        // start at the source cell, and with nothing to capture only the flight remains.
        std::vector<std::string> flights;
        const char* erase;
    } cases[] = {
        {{{
             {0, "G ............... T"},
             {3, "G .T............. ."},
         }},
         SideGold, 4, AreaLeftGutter, 0, 3, 3, 3,
         {"AnimateCaptureShot(1,0,3,1,3)", "AnimateMoveFlight(1,0,3,3,3)"},
         "EraseCell(1,0,3)"},
        {{{
             {0, "G ............... T"},
             {2, ". .............G. T"},
         }},
         SideTeal, 3, AreaRightGutter, 15, 2, 12, 2,
         {"AnimateCaptureShot(2,15,2,13,2)", "AnimateMoveFlight(2,15,2,12,2)"},
         "EraseCell(2,15,2)"},
        {{{
             {0, "G ............... T"},
             {9, ". .......T....... ."},
         }},
         SideTeal, 6, AreaField, 7, 9, 7, 3,
         {"AnimateMoveFlight(3,7,9,7,3)"},
         "EraseCell(3,7,9)"},
    };
    // clang-format on

    for (const Case& c : cases) {
        Board(c.rows, c.side, c.die, 6);
        rec.Clear();
        ExecuteMove(c.area, c.column, c.row, c.destColumn, c.destRow);
        EXPECT_EQ(rec.CallsNamed({"AnimateCaptureShot", "AnimateMoveFlight"}), c.flights);
        // Captured marbles are erased earlier in the move, so the last erase is the one that
        // clears the source.
        EXPECT_EQ(rec.CallsNamed("EraseCell").back(), c.erase);
        // Sides count from 0 and marble values from 1, with 0 left out: side 0 leaves Gold in the
        // cell and side 1 leaves Teal.
        EXPECT_EQ(CellAt(c.destColumn, c.destRow), c.side + 1);
    }
}

TEST_F(Move, ASinkholeSwallowsTheFirstMarbleOnly) {
    const SparseBoard rows = {{
        {0, ". G..@........... T"},
        {1, ". ...G........... ."},
    }};
    Board(rows, SideGold, 3, 1);
    // The result is 1 because Gold still has the marble at (3,1) and the game goes on. The moves
    // that end the game return 0.
    EXPECT_EQ(ExecuteMove(AreaField, 0, 0, 3, 0), 1);
    EXPECT_EQ(CellAt(3, 0), Empty);
    EXPECT_EQ(gGameState.marbleCount[0], 1);
    // A used sinkhole is cleared from the list, which is what turns the cell into an ordinary hole
    // for the second move.
    EXPECT_EQ(gGameState.sinkholes.column[0], NoPosition);
    EXPECT_EQ(gGameState.sinkholes.row[0], NoPosition);
    // The marble is first drawn on the landing cell and then sinks. The bar is given the count
    // before the loss, 2, and the change, -1.
    EXPECT_THAT(
        rec.CallsNamed({"DrawMarbleAt", "AnimateSinkOrForm", "DrawMarbleBar", "NoteMoveDone"}),
        ElementsAre("DrawMarbleAt(3,3,0)", "AnimateSinkOrForm(3,0,1)", "DrawMarbleBar(0,1,2,-1)",
                    "NoteMoveDone(3,0,0,3,0)"));
    // The same cell again: an ordinary hole now.
    rec.Clear();
    // The first move spent the 3, and the remaining 1 carries the marble from (3,1) up to (3,0).
    ExecuteMove(AreaField, 3, 1, 3, 0);
    EXPECT_EQ(CellAt(3, 0), Gold);
    EXPECT_EQ(gGameState.marbleCount[0], 1);
    EXPECT_EQ(rec.Count("AnimateSinkOrForm"), 0);
}

TEST_F(Move, OnlyTheGamesSinkholesAreSearched) {
    const SparseBoard rows = {{
        {0, ". G.............. T"},
    }};
    Board(rows, SideGold, 4, 1);
    // A stale entry past the count, as left by a game with more sinkholes.
    gGameState.sinkholes.column[0] = 4;
    gGameState.sinkholes.row[0] = 0;
    // With a count of 0 even entry 0 lies past the end, so the marble must land on (4,0) as on any
    // plain cell and the entry must stay as it is.
    gSettings.SinkholeCount = 0;
    ExecuteMove(AreaField, 0, 0, 4, 0);
    EXPECT_EQ(CellAt(4, 0), Gold);
    EXPECT_EQ(gGameState.sinkholes.column[0], 4);
    EXPECT_EQ(rec.Count("AnimateSinkOrForm"), 0);
}

TEST_F(Move, ATokenBecomesAMarbleInTheTopmostEmptySlot) {
    // Gold's gutter is empty in slots 2, 4 and 5. The token lies in row 4, so taking the slot of
    // the landing row instead of the topmost one would show.
    const SparseBoard rows = {{
        {0, "G ..*............ T"},
        {1, "G ............... ."},
        {3, "G ............... ."},
        {4, ". ....*.......... ."},
        {6, "G ............... ."},
        {7, "G ....G.......... ."},
        {8, "G ......*........ ."},
        {9, "G ............... ."},
    }};
    Board(rows, SideGold, 3, 6);
    const int before = gGameState.marbleCount[0];
    ExecuteMove(AreaField, 4, 7, 4, 4);
    // The bar is told the count before the new marble is added, together with the change of 1.
    const std::string bar = "DrawMarbleBar(0,1," + std::to_string(before) + ",1)";
    EXPECT_EQ(gGameState.gutter[0][2], Gold);
    EXPECT_EQ(gGameState.gutter[0][4], Empty);
    EXPECT_EQ(gGameState.marbleCount[0], before + 1);
    EXPECT_EQ(gGameState.score[0], 50);
    EXPECT_EQ(gGameState.tokenCount, 2);
    // The token on the landing cell is used up, leaving those at (2,0) and (6,8).
    EXPECT_EQ(HasToken(4, 4), 0);
    // The remaining tokens keep their order and the freed slot is empty.
    EXPECT_EQ(gGameState.tokenColumn[0], 2);
    EXPECT_EQ(gGameState.tokenColumn[1], 6);
    EXPECT_EQ(gGameState.tokenColumn[2], NoPosition);
    EXPECT_EQ(gGameState.tokenRow[2], NoPosition);
    // In AnimateSinkOrForm the last argument is 0 for a marble that forms and 1 for one that
    // sinks. Here it forms at column 0, slot 2, after the points are shown.
    EXPECT_THAT(
        rec.CallsNamed({"PlaySoundEffect", "ShowScore", "AnimateSinkOrForm", "DrawMarbleBar"}),
        ElementsAre("PlaySoundEffect(164)", "ShowScore(0,50)", "AnimateSinkOrForm(0,2,0)",
                    bar));
}

struct FullGutterCase {
    int side;
    int computer;
    // Null is for Teal played by the computer, which gets no message. Gold is told even when the
    // opponent is the computer.
    const char* message;  // null: none
};

class FullGutter : public RulesTest, public ::testing::WithParamInterface<FullGutterCase> {};

TEST_P(FullGutter, TheFreeMarbleIsLostButThePointsStay) {
    const FullGutterCase c = GetParam();
    gSettings.ComputerPlayer = c.computer;
    const SparseBoard rows = {{
        {0, "G ......G*T...... T"},
        {1, "G ............... T"},
        {2, "G ............... T"},
        {3, "G ............... T"},
        {4, "G ............... T"},
        {5, "G ............... T"},
        {6, "G ............... T"},
        {7, "G ............... T"},
        {8, "G ............... T"},
    }};
    Board(rows, c.side, 1, 6);
    // Gold's gutter needs all ten; Teal's slot 9 is filled here to make it full.
    gGameState.gutter[0][9] = Gold;
    gGameState.gutter[1][9] = Teal;
    // The two slots filled by hand change only the gutters, so the counts are set to match: ten
    // marbles in the gutter and one on the field.
    gGameState.marbleCount[0] = 11;
    gGameState.marbleCount[1] = 11;
    // Both sides reach the same token at (7,0) with a 1, Gold from the left and Teal from the
    // right.
    if (c.side == SideGold) {
        ExecuteMove(AreaField, 6, 0, 7, 0);
    } else {
        ExecuteMove(AreaField, 8, 0, 7, 0);
    }
    EXPECT_EQ(gGameState.score[c.side], 50);
    EXPECT_EQ(gGameState.marbleCount[c.side], 11);
    EXPECT_EQ(gGameState.tokenCount, 0);
    EXPECT_EQ(HasToken(7, 0), 0);
    EXPECT_EQ(rec.Count("AnimateSinkOrForm"), 0);
    // NoteNoFreeSlot is expected for both sides, and it comes before the message if there is one.
    std::vector<std::string> expected = {"NoteNoFreeSlot(" + std::to_string(c.side) + ")"};
    if (c.message != nullptr)
        expected.push_back(std::string("ShowMessage(1,141,162,\"") + c.message + "\",\"OK\",-)");
    EXPECT_EQ(rec.CallsNamed({"NoteNoFreeSlot", "ShowMessage"}), expected) << rec.Dump();
}

INSTANTIATE_TEST_SUITE_P(
    Table, FullGutter,
    ::testing::Values(
        FullGutterCase{SideGold, 0,
                       "Sorry Player 1, there was no place for the free marble to form."},
        FullGutterCase{SideGold, 1,
                       "Sorry Player 1, there was no place for the free marble to form."},
        FullGutterCase{SideTeal, 0,
                       "Sorry Player 2, there was no place for the free marble to form."},
        FullGutterCase{SideTeal, 1, nullptr}));

struct GameOverCase {
    const char* name;
    SparseBoard rows;
    int side;
    int die;
    int area, column, row, destColumn, destRow;
    // Not always the side that moved: a mover left without marbles loses, even if the same move
    // also took the opponent's last one.
    int winner;
};

void PrintTo(const GameOverCase& c, std::ostream* os) {
    *os << c.name;
}

// clang-format off
const GameOverCase kGameOvers[] = {
    {"the last opposing marble captured",
     {{
         {0, ". G.T............ ."},
     }},
     SideGold, 3, AreaField, 0, 0, 3, 0,
     SideGold},
    {"both sides emptied: the last capture, then the mover's last marble sinks",
     {{
         {0, ". G.T@........... ."},
     }},
     SideGold, 3, AreaField, 0, 0, 3, 0,
     SideTeal},
    {"the mover's last marble sinks",
     {{
         {0, ". G......@T...... ."},
     }},
     SideTeal, 1, AreaField, 8, 0, 7, 0,
     SideGold},
};
// clang-format on

class GameOver : public RulesTest, public ::testing::WithParamInterface<GameOverCase> {};

TEST_P(GameOver, AsksBeforeAnyDieIsSpentAndQuitEndsTheProgram) {
    const GameOverCase& c = GetParam();
    Board(c.rows, c.side, c.die, 2);
    // Answer 1 is the first button, Quit.
    rec.ScriptAnswers({1});
    EXPECT_EQ(ExecuteMove(c.area, c.column, c.row, c.destColumn, c.destRow), 0);
    const std::string text = std::string(gSettings.PlayerName[c.winner]) +
                             " has won the game! Do you want to play again?";
    const std::vector<std::string> calls = rec.Calls();
    // Finds the end of the move itself, so that captures and sinkings, which differ from case to
    // case, stay out of the comparison.
    const auto at =
        std::find(calls.begin(), calls.end(),
                  "NoteMoveDone(3," + std::to_string(c.column) + "," + std::to_string(c.row) + "," +
                      std::to_string(c.destColumn) + "," + std::to_string(c.destRow) + ")");
    ASSERT_NE(at, calls.end()) << rec.Dump();
    // The whole rest of the record must match, so a die marked as used or a turn handed over after
    // the move would fail here.
    EXPECT_THAT(std::vector<std::string>(at + 1, calls.end()),
                ElementsAre("NoteGameOver(" + std::to_string(c.winner) + ")",
                            "ShowMessage(1,138,142,\"" + text + "\",\"Quit\",\"New Game\")",
                            "SaveSettings()", "DestroyMainWindow()"));
    // Both dice still hold their values because the game ends before the move's die is marked as
    // used.
    EXPECT_EQ(gGameState.die[0], c.die);
    EXPECT_EQ(gGameState.die[1], 2);
    EXPECT_EQ(gGameState.currentPlayer, c.side);
}

INSTANTIATE_TEST_SUITE_P(Table, GameOver, ::testing::ValuesIn(kGameOvers),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(Move, NewGameFromTheGameOverQuestionStartsAfresh) {
    Board(kGameOvers[0].rows, SideGold, 3, 2);
    gSettings.SinkholeCount = 15;
    // Answer 2 is the second button, New Game. ExecuteMove returns 0 here as it does for Quit,
    // since the old game is over in both cases.
    rec.ScriptAnswers({2});
    EXPECT_EQ(ExecuteMove(AreaField, 0, 0, 3, 0), 0);
    const std::vector<std::string> calls = rec.Calls();
    const auto at =
        std::find(calls.begin(), calls.end(),
                  "ShowMessage(1,138,142,\"Player 1 has won the game! Do you want to play "
                  "again?\",\"Quit\",\"New Game\")");
    ASSERT_NE(at, calls.end()) << rec.Dump();
    // The range below ends at at + 5, so the question and four more calls must be in the record.
    ASSERT_GE(calls.end() - at, 5);
    // The old dice slide away with their values 3 and 2, as neither was spent. Only then is the
    // new game set up and the board drawn.
    EXPECT_THAT(std::vector<std::string>(at + 1, at + 5),
                ElementsAre("SlideDie(1,0,3,0)", "SlideDie(1,0,2,1)", "NoteGameSetUp()",
                            "DrawBoardScene()"));
    EXPECT_EQ(rec.Count("SaveSettings"), 0);
    EXPECT_EQ(rec.Count("MarkDieUsed"), 0);
    EXPECT_EQ(gGameState.marbleCount[0], 10);
    EXPECT_EQ(gGameState.marbleCount[1], 10);
}

// One human move, from the press on the marble to the release on its destination, that
// captures a marble, lands on a token and ends the turn: everything it shows, in order.
TEST_F(Move, OneMoveShowsEverythingInOrder) {
    // Gold has nine marbles in the gutter and one on the field, Teal eight and one. Gold's slot 0
    // is left empty for the marble that the token will bring.
    const SparseBoard rows = {{
        {1, "G ............... T"},
        {2, "G ............... T"},
        {3, "G ............... T"},
        {4, "G ..G.T.*........ T"},
        {5, "G ............... T"},
        {6, "G ............... T"},
        {7, "G ............... T"},
        {8, "G ............... T"},
        {9, "G ............... ."},
    }};
    // One die is already spent, so this move uses up the last one and the turn must pass to Teal.
    Board(rows, SideGold, UsedDie, 4);
    SeedRandom(0);  // Teal's next dice: 1 and 2
    // Puts the waits into the same record as the calls, so the pause of 375 can be checked in its
    // place between the spent die and the dice sliding away.
    rec.NoteWaitsOf(machine);

    ClickCell(AreaField, 2, 4);
    // The first click only selects. This one presses the destination, and the move starts when the
    // button is released, 6 - 2 = 4 cells along the row.
    ClickCell(AreaField, 6, 4);

    // The capture is completed and scored before the marble leaves its cell, and the token is
    // scored after it has landed. The die is marked as used only after NoteMoveDone, and Teal's
    // dice come in after Gold's have gone.
    EXPECT_THAT(rec.Calls(),
                ElementsAreArray(std::vector<std::string>{
                    // the marble is selected
                    "PlaySoundEffect(132)",
                    "ShowSelectionCursor(3,2,4)",
                    "ShowDestinationMarkers(1)",
                    "ReleaseMouseCapture()",
                    // its destination is pressed
                    "CaptureMouse()",
                    "BuildPressedMarkerFrames()",
                    "AnimatePressedMarker()",
                    // and released on, the pointer free before the move
                    "DrawRestingMarker()",
                    "ReleaseMouseCapture()",
                    "HideSelectionCursor()",
                    "ShowDestinationMarkers(0)",
                    "AnimateCaptureShot(3,2,4,4,4)",
                    "EraseCell(3,4,4)",
                    "AnimateCaptureBurst(4,4)",
                    "DrawTokenSparkle(4,4)",
                    "DrawMarbleBar(1,1,9,-1)",
                    "ShowScore(0,100)",
                    "EraseCell(3,2,4)",
                    "AnimateMoveFlight(3,2,4,6,4)",
                    "DrawMarbleAt(3,6,4)",
                    "PlaySoundEffect(164)",
                    "ShowScore(0,150)",
                    "AnimateSinkOrForm(0,0,0)",
                    "DrawMarbleBar(0,1,10,1)",
                    "NoteMoveDone(3,2,4,6,4)",
                    "MarkDieUsed(1,0)",
                    "Wait(375)",
                    "SlideDie(1,0,50,0)",
                    "SlideDie(1,0,50,1)",
                    "DrawPlayerBanner(0,1)",
                    "DrawPlayerBanner(1,1)",
                    "NoteDiceRolled()",
                    "SlideDie(0,1,1,0)",
                    "SlideDie(0,1,2,1)",
                }))
        << rec.Dump();

    // The captured marble has left a token at (4,4), the token at (6,4) is gone under the Gold
    // marble, and Gold's slot 0 is filled.
    EXPECT_EQ(BoardText(), Rows({{
                               {0, "G ............... ."},
                               {1, "G ............... T"},
                               {2, "G ............... T"},
                               {3, "G ............... T"},
                               {4, "G ....*.G........ T"},
                               {5, "G ............... T"},
                               {6, "G ............... T"},
                               {7, "G ............... T"},
                               {8, "G ............... T"},
                               {9, "G ............... ."},
                           }}));
    // 100 for the capture and 50 for the token. Gold goes from 10 marbles to 11 and Teal from 9 to
    // 8.
    EXPECT_EQ(gGameState.score[0], 150);
    EXPECT_EQ(gGameState.marbleCount[0], 11);
    EXPECT_EQ(gGameState.marbleCount[1], 8);
    EXPECT_EQ(gGameState.currentPlayer, SideTeal);
    EXPECT_EQ(gGameState.pressActive, 0);
    EXPECT_EQ(gGameState.buttonDown, 0);
}

}  // namespace
