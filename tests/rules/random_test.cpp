// The game's random source and the field lookups everything else builds on.

#include "rules_fixture.h"

namespace {

// The state that makes the generator's next draw return `value`: the step is a bijection
// of the 32-bit states, so it can be run backwards.
uint32_t StateBefore(int value) {
    uint32_t inverse = 214013u;  // Newton's iteration for the inverse modulo 2^32
    for (int i = 0; i < 5; ++i) inverse *= 2u - 214013u * inverse;
    const uint32_t next = static_cast<uint32_t>(value) << 16;
    return (next - 2531011u) * inverse;
}

TEST(Generator, SeedZeroGivesTheKnownFirstDraws) {
    RandomGenerator g;
    g.state = 0;
    EXPECT_EQ(g.Draw(), 38);
    EXPECT_EQ(g.Draw(), 7719);
}

TEST(Generator, SeedRandomSeedsTheGameGenerator) {
    SeedRandom(12345);
    RandomGenerator copy;
    copy.state = 12345;
    for (int i = 0; i < 20; ++i) EXPECT_EQ(RandomBelow(6), copy.Below(6));
}

TEST(Generator, StateBeforeHelperIsRight) {
    RandomGenerator g;
    g.state = StateBefore(32766);
    EXPECT_EQ(g.Draw(), 32766);
}

struct RejectionCase {
    int n;
    int draw;      // the first draw
    int expected;  // the result, or -1 when that draw must be rejected
};

class RandomBelowRejection : public ::testing::TestWithParam<RejectionCase> {};

TEST_P(RandomBelowRejection, RejectsTheTopDrawsAndAnyQuotientOfNOrMore) {
    const RejectionCase c = GetParam();
    RandomGenerator g;
    g.state = StateBefore(c.draw);
    RandomGenerator after = g;
    after.Draw();
    const int result = g.Below(c.n);
    if (c.expected >= 0) {
        EXPECT_EQ(result, c.expected);
        EXPECT_EQ(g.state, after.state) << "one draw only";
    } else {
        // Rejected: the answer comes from the draws that follow.
        EXPECT_EQ(result, after.Below(c.n));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, RandomBelowRejection,
    ::testing::Values(RejectionCase{6, 32765, 5}, RejectionCase{6, 32766, -1},
                      RejectionCase{6, 32767, -1}, RejectionCase{2, 32765, 1},
                      RejectionCase{2, 32766, -1}, RejectionCase{15, 32759, 14},
                      RejectionCase{15, 32760, -1}, RejectionCase{15, 32765, -1},
                      RejectionCase{10, 32759, 9}, RejectionCase{10, 32760, -1},
                      RejectionCase{8, 32759, 7}, RejectionCase{8, 32760, -1},
                      RejectionCase{5, 32764, 4}, RejectionCase{5, 32765, -1},
                      RejectionCase{1, 32765, 0}, RejectionCase{1, 0, 0},
                      RejectionCase{32767, 32765, 32765}, RejectionCase{32767, 32766, -1}));

TEST(Generator, RandomBelowStaysBelowNAndReachesEveryValue) {
    for (int n : {1, 2, 5, 6, 8, 10, 15, 37}) {
        SeedRandom(static_cast<uint32_t>(n) * 7919u);
        int seen[37] = {};
        for (int i = 0; i < 5000; ++i) {
            const int v = RandomBelow(n);
            ASSERT_GE(v, 0);
            ASSERT_LT(v, n);
            ++seen[v];
        }
        for (int v = 0; v < n; ++v) EXPECT_GT(seen[v], 0) << "n " << n << " value " << v;
    }
}

TEST(FieldLookup, OffTheFieldIsMinusOneAndHasNoToken) {
    gGameState = {};
    for (int i = 0; i < TokenSlots; ++i)
        gGameState.tokenColumn[i] = gGameState.tokenRow[i] = NoPosition;
    gGameState.field[14][9] = Teal;
    EXPECT_EQ(CellAt(14, 9), Teal);
    EXPECT_EQ(CellAt(0, 0), Empty);
    const int off[][2] = {{-1, 0}, {15, 0},  {0, -1}, {0, 10},
                          {49, 3}, {-35, 3}, {3, 59}, {-51, -51}};
    for (const auto& p : off) {
        EXPECT_EQ(CellAt(p[0], p[1]), -1) << p[0] << "," << p[1];
        EXPECT_EQ(HasToken(p[0], p[1]), 0);
    }
    // An empty token slot names column and row 15, which no field cell has.
    EXPECT_EQ(HasToken(14, 9), 0);
    gGameState.tokenColumn[0] = 3;
    gGameState.tokenRow[0] = 4;
    gGameState.tokenCount = 1;
    EXPECT_EQ(HasToken(3, 4), 1);
    EXPECT_EQ(HasToken(4, 3), 0);
}

}  // namespace
