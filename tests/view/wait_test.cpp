// The paced waits of every animation at the three paces: the number of steps and the length
// of each step (units / PaceFactor, cut toward zero).
#include <functional>
#include <string>

#include "resources/resource_ids.h"
#include "rules/game_state.h"
#include "settings/settings.h"
#include "view/geometry.h"
#include "view/view.h"
#include "view/view_fixture.h"

namespace {

// One row of expectations: steps is the number of waits that run must cause, units the length of
// each wait before it is divided by PaceFactor.
struct Animation {
    const char* name;
    std::function<void()> run;
    int steps;
    int units;
};

void SetSlot(int j, int column, int row) {
    gGameState.selectionColumn[j] = column;
    gGameState.selectionRow[j] = row;
}

// The lambdas run inside the test body, after SetUp, so they see fresh state; the banner row reads
// currentPlayer then, because only the side to move has a sweep that waits.
const Animation kAnimations[] = {
    {"SlideDie", [] { SlideDie(SlideIn, 0, 5, 1); }, 15, 5},
    {"DrawPlayerBanner animated", [] { DrawPlayerBanner(gGameState.currentPlayer, Animated); }, 21, 15},
    {"DrawMarbleBar animated", [] { DrawMarbleBar(1, Animated, 10, -1); }, 10, 20},
    {"WipeInScene", [] { WipeInScene(); }, 21, 15},
    {"RevealMarkers",
     [] {
         // Three filled slots, one cell twice (a double): twelve waits.
         SetSlot(1, 4, 4);
         SetSlot(3, 4, 4);
         SetSlot(8, 10, 2);
         ShowDestinationMarkers(ShowRings);
     },
     12, 15},
    {"AnimatePressedMarker",
     [] {
         // AnimatePressedMarker is given no position or sheet, so the marker's frames are built
         // for it first.
         BuildMarkerFrames(BitmapPiecesSheet, ShowRings, 41, 31);
         AnimatePressedMarker();
     },
     4, 25},
    {"AnimateFlight MoveFlight",
     [] {
         AnimateFlight(
             {GutterX(1) + 3, RowY(3) - 5, ColumnX(4) + 3, RowY(3) - 5, 41, 0, 16, 16, 0, 0, 30});
     },
     14, 30},
    {"AnimateFlight CaptureShot",
     [] {
         AnimateFlight(
             {ColumnX(1) + 7, RowY(3) - 7, ColumnX(3) + 7, RowY(3) - 7, 59, 91, 5, 5, 22, 14, 40});
     },
     14, 40},
    {"AnimateSinkOrForm sink", [] { AnimateSinkOrForm(5, 5, Sink); }, 7, 50},
    {"AnimateSinkOrForm form", [] { AnimateSinkOrForm(0, 5, Form); }, 7, 50},
    {"AnimateCaptureBurst", [] { AnimateCaptureBurst(7, 7); }, 8, 75},
};

// The parameter is an index into kAnimations and a pace.
class WaitTest : public ViewTest, public ::testing::WithParamInterface<std::tuple<int, double>> {};

TEST_P(WaitTest, EachAnimationWaitsItsStepsAtThePace) {
    const Animation& a = kAnimations[std::get<0>(GetParam())];
    gSettings.PaceFactor = std::get<1>(GetParam());
    RecordFrames();
    a.run();
    // The cast cuts the fraction off: 25 units at pace 2 give 12.5, so 12 ms, and 50 units at pace
    // 3 give 16.
    const uint32_t step = static_cast<uint32_t>(a.units / gSettings.PaceFactor);
    ASSERT_EQ(shots.size(), static_cast<size_t>(a.steps)) << a.name;
    for (const WaitShot& s : shots) EXPECT_EQ(s.ms, step) << a.name;
    // Waited covers the machine's whole life, so a wait before RecordFrames would show up here as
    // well. For the capture shot at pace 3 the sum is 14 * 13 = 182.
    EXPECT_EQ(Waited(), static_cast<uint64_t>(a.steps) * step) << a.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, WaitTest,
    ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(kAnimations))),
                       ::testing::Values(1.0, 2.0, 3.0)),
    [](const auto& info) {
        std::string name = kAnimations[std::get<0>(info.param)].name;
        // Test names may hold only letters, digits and underscores, so "AnimateFlight MoveFlight"
        // at pace 2 becomes AnimateFlight_MoveFlight_pace2. The table's names must also differ
        // from each other.
        for (char& c : name)
            if (c == ' ') c = '_';
        return name + "_pace" + std::to_string(static_cast<int>(std::get<1>(info.param)));
    });

TEST_F(ViewTest, DrawingWithoutAnimationNeverWaits) {
    gGameState.currentPlayer = 0;
    gGameState.selectedArea = AreaField;
    DrawPlayerBanner(1, Still);
    // Side 0 is to move, so even the animated banner of side 1 has nothing to sweep.
    DrawPlayerBanner(1, Animated);
    DrawMarbleBar(0, Still, 10, 0);
    EraseCell(AreaField, 1, 1);
    DrawMarbleAt(AreaLeftGutter, 0, 1);
    MarkDieUsed(0, 0);
    ShowScore(0, 100);
    ShowSelectionCursor(AreaField, 0, 0);
    TickSelectionCursor();
    HideSelectionCursor();
    DrawTokenSparkle(2, 2);
    // SetUp left every selection slot at NoPosition, so no destination is there to reveal.
    ShowDestinationMarkers(HideRings);
    DrawRestingMarker();
    EXPECT_EQ(machine.WaitCount(), 0u);
}

}  // namespace
