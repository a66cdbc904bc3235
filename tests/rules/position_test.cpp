// The core of values on its own: each position's legal moves, what each move does, and the
// hidden sinkholes kept out of everything a player can know.
#include "rules/position.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "rules/game_state.h"
#include "support/boards.h"

namespace {

// A board in the notation of rules/board_text.h ('@' a hidden sinkhole, '*' a token), with the
// side to move and its dice, as the game would hold it.
struct Setup {
    // Only rows that hold something are given, each with its row number; ExpandBoard supplies the
    // others. A row's text is the left gutter, a space, fifteen field cells, a space and the right
    // gutter.
    SparseBoard rows;
    // The numbers on the dice, with UsedDie for one already spent.
    int side, die0, die1;
};

// Builds the board in gGameState and returns a copy of its Position part. The places of the
// sinkholes are not in that part, so a test that needs them for Apply passes a pointer to receive
// them; null means they are not wanted. Each call overwrites the global board.
Position Load(const Setup& s, Sinkholes* sinkholes = nullptr) {
    const char* text[FieldRows];
    ExpandBoard(s.rows, text);
    // EXPECT and not ASSERT, because a fatal assertion can only be used in a function returning
    // void.
    EXPECT_TRUE(LoadBoard(text));
    gGameState.currentPlayer = s.side;
    // Starting from zero makes the scores in ApplyCase the points of that one move.
    gGameState.score[SideGold] = gGameState.score[SideTeal] = 0;
    gGameState.die[0] = gGameState.rolled[0] = s.die0;
    gGameState.die[1] = gGameState.rolled[1] = s.die1;
    if (sinkholes != nullptr) *sinkholes = gGameState.sinkholes;
    // Converting to the return type slices off what GameState adds to Position, the sinkholes'
    // places among it.
    return gGameState;
}

// "c,r>c,r/d": from (a gutter's virtual column -1 or 15), to, and the die spent.
std::string Text(const Move& m) {
    return std::to_string(m.fromColumn) + "," + std::to_string(m.fromRow) + ">" +
           std::to_string(m.toColumn) + "," + std::to_string(m.toRow) + "/" +
           std::to_string(m.die);
}

std::vector<std::string> Texts(const MoveList& list) {
    std::vector<std::string> out;
    // The move array has room for more than is filled, so count is the limit. The order is kept,
    // because the tests compare it too.
    for (int i = 0; i < list.count; ++i) out.push_back(Text(list.move[i]));
    return out;
}

struct LegalCase {
    const char* what;
    Setup setup;
    std::vector<std::string> moves;  // in LegalMoves' order
};

// In the third case the marble at 6,4 with dice 3 and 4 gets seven moves, not eight: four to the
// right is 10,4, where a Teal marble stands. Three to the left is 3,4, which holds just a token
// and stays open. In the last case the gutter marble would land on column -1 + 6 = 5, which is
// occupied.
TEST(LegalMoves, EachPositionListsItsMovesInOrder) {
    const LegalCase cases[] = {
        {"a gutter marble enters along its own row only, jumping whatever lies between",
         {{{{3, "G T.T............ ."}}}, SideGold, 4, 2},
         {"-1,3>3,3/0", "-1,3>1,3/1"}},
        {"Teal's gutter counts from column 15",
         {{{{0, ". ............... T"}}}, SideTeal, 5, 1},
         {"15,0>10,0/0", "15,0>14,0/1"}},
        {"up, right, down, left, the first die before the second; a token's cell is open, an "
         "occupied one is not",
         {{{{1, ". .......T....... ."}, {4, ". ...*..G...T.... ."}, {7, ". .......G....... ."}}},
          SideGold,
          3,
          4},
         {"6,4>6,1/0", "6,4>6,0/1", "6,4>9,4/0", "6,4>6,7/0", "6,4>6,8/1", "6,4>3,4/0",
          "6,4>2,4/1", "7,7>7,4/0", "7,7>7,3/1", "7,7>10,7/0", "7,7>11,7/1", "7,7>4,7/0",
          "7,7>3,7/1"}},
        {"a double names each move once, with the first die",
         {{{{5, ". .....T......... ."}}}, SideTeal, 2, 2},
         {"5,5>5,3/0", "5,5>7,5/0", "5,5>5,7/0", "5,5>3,5/0"}},
        {"a spent die offers nothing; the other die keeps its own number",
         {{{{5, "G .....T......... ."}}}, SideGold, UsedDie, 2},
         {"-1,5>1,5/1"}},
        {"nothing to move",
         {{{{0, "G .....T......... ."}}}, SideGold, 6, 6},
         {}},
    };
    for (const LegalCase& c : cases) {
        const Position p = Load(c.setup);
        EXPECT_EQ(Texts(LegalMoves(p)), c.moves) << c.what;
        // HasLegalMove is a separate answer to the same question and must agree with the list,
        // also when the list is empty.
        EXPECT_EQ(HasLegalMove(p), !c.moves.empty()) << c.what;
    }
}

struct ApplyCase {
    const char* what;
    Setup setup;
    // The area decides how the source column is read: a left gutter marble is given here as column
    // 0, while the finished Move carries -1.
    int fromArea, fromColumn, fromRow, toColumn, toRow;
    // Matched against Changed, so empty rows are left out and each entry starts with its row
    // number.
    std::vector<std::string> board;  // the ten rows after the move ('@' a sinkhole still hidden)
    // The outcome.
    std::vector<std::string> captured;  // "c,r", nearest the source first
    bool swallowed, collected;
    // The slot is the gutter row that received the freed marble, or -1 when none did, which
    // includes collecting a token with a full gutter. The die is an index, 0 or 1, or -1 when the
    // game ended before one was spent.
    int formedSlot, dieSpent;
    bool turnEnds, gameOver;
    // Compared only when gameOver is set, so the 0 in the other cases is just a filler.
    int winner;
    // A captured marble brings 100 points and a collected token 50.
    int gold, teal;  // scores after it
};

std::vector<std::string> Captured(const Outcome& o) {
    std::vector<std::string> out;
    for (int i = 0; i < o.captured; ++i)
        out.push_back(std::to_string(o.capturedColumn[i]) + "," + std::to_string(o.capturedRow[i]));
    return out;
}

// Reads the board from gGameState, so a Position changed by Apply has to be copied back there
// first. Splits the text at line ends, and the last row needs none.
std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    const std::string text = BoardText();
    for (size_t at = 0; at <= text.size();) {
        const size_t end = text.find('\n', at);
        // Without a further line end, npos as the length takes all that is left, and the loop then
        // stops.
        rows.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return rows;
}

// The board after a move: only the rows that hold something, as "row: text".
std::vector<std::string> Changed(const std::vector<std::string>& rows) {
    std::vector<std::string> out;
    // Indexes all the field's rows, so the list must come from Rows with the whole board in it.
    for (int r = 0; r < FieldRows; ++r) {
        // The gutters are part of the text, so a row whose field is empty still counts when a
        // gutter marble stands in it.
        if (rows[r] != kEmptyRow) out.push_back(std::to_string(r) + ": " + rows[r]);
    }
    return out;
}

TEST(Apply, EachMoveDoesWhatTheRulesSay) {
    // In the first case column -1 plus die 4 lands on 3 and passes Teal marbles at 0 and 2: two
    // tokens and 200 points, with die 1 still to play. In the case where both sides are emptied,
    // the move from 6 to 3 takes Teal's marble at 4 for 100 points and then sinks at 3. Gold has
    // no marble left either, and Teal wins in spite of the score.
    const ApplyCase cases[] = {
        {"two captures from the gutter, nearest first: two tokens, 200 points, a die spent",
         {{{{3, "G T.T............ ."}, {6, ". .....T......... ."}}}, SideGold, 4, 2},
         AreaLeftGutter, 0, 3, 3, 3,
         {"3: . *.*G........... .", "6: . .....T......... ."},
         {"0,3", "2,3"}, false, false, -1, 0, false, false, 0, 200, 0},
        {"own marbles, tokens and sinkholes passed over change nothing",
         {{{{2, ". G*@G.....T..... ."}}}, SideGold, 5, 1},
         AreaField, 0, 2, 5, 2,
         {"2: . .*@G.G...T..... ."},
         {}, false, false, -1, 0, false, false, 0, 0, 0},
        {"a hidden sinkhole swallows the mover's last marble: it has lost",
         {{{{2, ". G..@......T.... ."}}}, SideGold, 3, 6},
         AreaField, 0, 2, 3, 2,
         {"2: . ..........T.... ."},
         {}, true, false, -1, -1, false, true, 1, 0, 0},
        {"a token becomes a marble in the topmost empty gutter slot: 50 points",
         {{{{0, "G ............... ."}, {4, ". ..*.G......T... ."}}}, SideGold, 2, 5},
         AreaField, 4, 4, 2, 4,
         {"0: G ............... .", "1: G ............... .", "4: . ..G........T... ."},
         {}, false, true, 1, 0, false, false, 0, 50, 0},
        {"a full gutter loses the free marble and keeps the points",
         {{{{0, ". ...........T... T"}, {1, ". ............... T"}, {2, ". ............... T"},
           {3, ". ............... T"}, {4, ". ............... T"}, {5, ". ............... T"},
           {6, ". ............... T"}, {7, ". ...G.......*..T T"}, {8, ". ............... T"},
           {9, ". ............... T"}}},
          SideTeal, 3, 4},
         AreaField, 14, 7, 11, 7,
         {"0: . ...........T... T", "1: . ............... T", "2: . ............... T",
          "3: . ............... T", "4: . ............... T", "5: . ............... T",
          "6: . ............... T", "7: . ...G.......T... T", "8: . ............... T",
          "9: . ............... T"},
         {}, false, true, -1, 0, false, false, 0, 0, 50},
        {"capturing the last marble ends the game before a die is spent",
         {{{{5, ". ....T.G........ ."}}}, SideGold, 3, 3},
         AreaField, 6, 5, 3, 5,
         {"5: . ...G*.......... ."},
         {"4,5"}, false, false, -1, -1, false, true, 0, 100, 0},
        {"both sides emptied: the last capture, then the mover's last marble sinks: Teal wins",
         {{{{5, ". ...@T.G........ ."}}}, SideGold, 3, 1},
         AreaField, 6, 5, 3, 5,
         {"5: . ....*.......... ."},
         {"4,5"}, true, false, -1, -1, false, true, 1, 100, 0},
        {"once the first die is spent the second plays, and the turn ends",
         {{{{5, ". G.............. T"}}}, SideGold, UsedDie, 4},
         AreaField, 0, 5, 4, 5,
         {"5: . ....G.......... T"},
         {}, false, false, -1, 1, true, false, 0, 0, 0},
    };
    for (const ApplyCase& c : cases) {
        Sinkholes sinkholes;
        Position p = Load(c.setup, &sinkholes);
        // Taken before Apply, which changes the position in place.
        const int hidden = p.sinkholesHidden;
        // No die is named: the distance and the dice standing in the position settle which one is
        // used.
        const Move m = MoveFrom(p, c.fromArea, c.fromColumn, c.fromRow, c.toColumn, c.toRow);
        const Outcome out = Apply(p, m, sinkholes);
        // Only the Position part is written back, so that Rows can print it. The sinkholes go back
        // separately on the next line; without them the '@' marks would not show what Apply left
        // hidden.
        static_cast<Position&>(gGameState) = p;
        gGameState.sinkholes = sinkholes;
        EXPECT_EQ(Changed(Rows()), c.board) << c.what;
        EXPECT_EQ(Captured(out), c.captured) << c.what;
        EXPECT_EQ(out.swallowed, c.swallowed) << c.what;
        EXPECT_EQ(p.sinkholesHidden, hidden - (c.swallowed ? 1 : 0)) << c.what;
        EXPECT_EQ(out.collected, c.collected) << c.what;
        EXPECT_EQ(out.formedSlot, c.formedSlot) << c.what;
        EXPECT_EQ(out.dieSpent, c.dieSpent) << c.what;
        EXPECT_EQ(out.turnEnds, c.turnEnds) << c.what;
        EXPECT_EQ(out.gameOver, c.gameOver) << c.what;
        if (c.gameOver) {
            EXPECT_EQ(out.winner, c.winner) << c.what;
        }
        EXPECT_EQ(p.score[SideGold], c.gold) << c.what;
        EXPECT_EQ(p.score[SideTeal], c.teal) << c.what;
        // The cell counts as landed on even if the marble sank there or the game ended, since a
        // landing tells the players what the cell holds.
        EXPECT_EQ(p.landed[c.toColumn][c.toRow], 1) << c.what;
        EXPECT_EQ(p.currentPlayer, c.setup.side) << c.what << ": the turn cycle hands it over";
    }
}

// A sinkhole swallows the first marble only: a later landing on its cell stays.
TEST(Apply, ASinkholeSwallowsOnceAndCountsFollowTheBoard) {
    Sinkholes sinkholes;
    Position p = Load({{{{2, ". G..@......T.... ."}, {3, "G ............... ."}}}, SideGold, 3, 3},
                      &sinkholes);
    // This leaves Gold with the gutter marble alone, and Teal's marble in row 2 keeps the game
    // from ending.
    EXPECT_TRUE(Apply(p, MoveFrom(p, AreaField, 0, 2, 3, 2), sinkholes).swallowed);
    EXPECT_EQ(p.marbleCount[SideGold], 1);
    // Dice are set by hand before each step, because Apply has spent one. Gold stays the side to
    // move throughout, since Apply does not hand the turn over. The route is column -1 to 0 with a
    // 1, on to 3 with a 3, then up from row 3 to row 2 with a 1.
    p.die[0] = p.die[1] = 1;
    // The gutter marble comes round to the used sinkhole's cell: an ordinary hole now.
    Apply(p, MoveFrom(p, AreaLeftGutter, 0, 3, 0, 3), sinkholes);
    p.die[0] = p.die[1] = 3;
    Apply(p, MoveFrom(p, AreaField, 0, 3, 3, 3), sinkholes);
    p.die[0] = p.die[1] = 1;
    const Outcome out = Apply(p, MoveFrom(p, AreaField, 3, 3, 3, 2), sinkholes);
    EXPECT_FALSE(out.swallowed);
    EXPECT_EQ(p.field[3][2], Gold);
    EXPECT_EQ(p.marbleCount[SideGold], 1);
    EXPECT_EQ(p.sinkholesHidden, 0);
}

// Where the hidden sinkholes lie is no part of a position: moved anywhere else, the same
// board is the same position, with the same legal moves, and each move that lands on none of
// them does the same.
TEST(Position, HiddenSinkholesChangeNothingAPlayerCanKnow) {
    const char* base[FieldRows] = {kEmptyRow, ". .......T....... .", kEmptyRow,
                                   kEmptyRow, "G ...G..*..T..... T", kEmptyRow,
                                   ". .....G......... .", kEmptyRow, kEmptyRow, kEmptyRow};
    // The same board with three sinkholes at the given field cells.
    auto load = [&](std::initializer_list<std::pair<int, int>> cells, Sinkholes* holes) {
        // The strings own the characters that text points to, so they have to live until LoadBoard
        // has returned.
        std::string rows[FieldRows];
        const char* text[FieldRows];
        for (int r = 0; r < FieldRows; ++r) rows[r] = base[r];
        // Two characters, the gutter and a space, stand before the first field cell.
        for (const auto& [c, r] : cells) rows[r][2 + c] = '@';
        for (int r = 0; r < FieldRows; ++r) text[r] = rows[r].c_str();
        EXPECT_TRUE(LoadBoard(text));
        gGameState.currentPlayer = SideGold;
        gGameState.die[0] = gGameState.rolled[0] = 3;
        gGameState.die[1] = gGameState.rolled[1] = 5;
        *holes = gGameState.sinkholes;
        // Drops the sinkholes' places, which the caller gets through holes instead.
        return static_cast<const Position&>(gGameState);
    };
    Sinkholes holesHere, holesThere;
    // Both boards need the same number of sinkholes, since the position does hold how many are
    // hidden. Cell 2,4 is three steps from the virtual column -1, so entering from the gutter with
    // the 3 sinks on this board and stays on the other.
    const Position a = load({{2, 4}, {9, 6}, {12, 1}}, &holesHere);
    const Position b = load({{0, 0}, {14, 9}, {6, 7}}, &holesThere);
    // Comparing bytes covers each field without naming it, so a new field that depended on the
    // sinkholes' places would be caught too.
    EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
    const MoveList moves = LegalMoves(a);
    EXPECT_EQ(Texts(moves), Texts(LegalMoves(b)));
    ASSERT_GT(moves.count, 0);
    int swallowed = 0;
    for (int i = 0; i < moves.count; ++i) {
        const Move& m = moves.move[i];
        // Apply changes both the position and the sinkholes, so every move starts from fresh
        // copies.
        Position pa = a, pb = b;
        Sinkholes sa = holesHere, sb = holesThere;
        const Outcome oa = Apply(pa, m, sa);
        const Outcome ob = Apply(pb, m, sb);
        // A marble that sinks on one board and not on the other rightly gives different positions,
        // so such moves are counted and not compared.
        if (oa.swallowed || ob.swallowed) {
            ++swallowed;
            continue;
        }
        EXPECT_EQ(std::memcmp(&pa, &pb, sizeof pa), 0) << Text(m);
        EXPECT_EQ(oa.captured, ob.captured) << Text(m);
        EXPECT_EQ(oa.turnEnds, ob.turnEnds) << Text(m);
    }
    EXPECT_GT(swallowed, 0) << "some move finds a sinkhole on one board";
    // Together with the check above, this shows that some moves were skipped and some really
    // compared.
    EXPECT_LT(swallowed, moves.count);

    // What a player imagines: the same move with a sinkhole guessed at the landing or not.
    Position guessed = a;
    Position safe = a;
    const Move entry = MoveFrom(a, AreaLeftGutter, 0, 4, 2, 4);
    // This form of Apply takes a guess, sunk or not, in place of the real sinkholes, so a player's
    // reckoning needs no hidden knowledge.
    EXPECT_TRUE(Apply(guessed, entry, true).swallowed);
    EXPECT_FALSE(Apply(safe, entry, false).swallowed);
    EXPECT_EQ(guessed.marbleCount[SideGold] + 1, safe.marbleCount[SideGold]);
    // Three hidden sinkholes are spread evenly over the cells where one can still lie. Four
    // marbles and a token rule out five of the 150, which leaves 3 / 145; marbles in the gutters
    // do not count.
    EXPECT_DOUBLE_EQ(SinkChance(a, 2, 4), 3.0 / (FieldCells - 5));
    EXPECT_EQ(SinkChance(a, 6, 4), 0.0);    // a token: a marble stood there
    EXPECT_EQ(SinkChance(safe, 2, 4), 0.0);  // a marble has landed there now
}

}  // namespace
