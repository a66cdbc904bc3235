/*
 * Sets up and tears down the world in which each drawing test runs. SetUp installs the headless
 * machine, puts settings and game state back to a fixed start, creates the graphics and then swaps
 * in the synthetic sheets built by the helpers above it. RecordFrames hooks the machine's waits,
 * so each wait adds one entry to shots, which the tests then compare pixel by pixel. TearDown
 * releases what SetUp made, since the machine is a member and dies with the test.
 */
#include "view/view_fixture.h"

#include <QGuiApplication>

#include "resources/resource_ids.h"
#include "resources/sheet_layout.h"
#include "rules/game_state.h"
#include "rules/seam.h"
#include "settings/settings.h"
#include "view/view.h"

namespace {

// QGuiApplication keeps references to argc and argv, so all of them are static; the object is made
// on the first call and stays for the whole process.
void EnsureApplication() {
    static int argc = 1;
    static char name[] = "view_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
}

QImage CodedSheet(int w, int h, int tag) {
    QImage sheet(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) sheet.setPixel(x, y, SheetColour(tag, x, y));
    return sheet;
}

// Clips at the right and bottom edges only, so l and t must not be negative.
void Checker(QImage& sheet, int l, int t, int w, int h) {
    for (int y = t; y < t + h && y < sheet.height(); ++y)
        for (int x = l; x < l + w && x < sheet.width(); ++x)
            sheet.setPixel(x, y, CheckerBlack(x, y) ? 0xFF000000u : 0xFFFFFFFFu);
}

}  // namespace

QImage SyntheticPieces() {
    using namespace sheet;
    QImage sheet = CodedSheet(PiecesWidth, PiecesHeight, PiecesTag);
    // The two icon masks, one below the other.
    Checker(sheet, PersonIconMask.x, PersonIconMask.y, IconSize, 2 * IconSize);
    return sheet;
}

QImage SyntheticMask() {
    QImage sheet(sheet::MaskWidth, sheet::MaskHeight, QImage::Format_RGB32);
    Checker(sheet, 0, 0, sheet::MaskWidth, sheet::MaskHeight);
    return sheet;
}

QImage SyntheticEffects() {
    using namespace sheet;
    QImage sheet = CodedSheet(EffectsWidth, EffectsHeight, EffectsTag);
    // The full sheet height is passed from BurstMask.y down; Checker's clipping ends the region at
    // the sheet's last row.
    Checker(sheet, BurstMask.x, BurstMask.y, BurstWidth, EffectsHeight);
    Checker(sheet, TokenLetterMask.x, TokenLetterMask.y, 11, 11);  // and its lower part's
    for (int k = 0; k < DomeFrameCount; ++k) {
        for (int r = 0; r < DomeHeight; ++r) {
            const int y = DomeMasks.y + DomeHeight * k + r;
            // The reveal frames keep their coded colours: a dome mask that would reach into them
            // is cut off here.
            if (y >= RevealFrames.y) break;
            for (int x = DomeMasks.x; x < DomeMasks.x + DomeWidth; ++x)
                sheet.setPixel(x, y, r >= 2 * k ? 0xFF000000u : 0xFFFFFFFFu);
        }
    }
    return sheet;
}

void ViewTest::SetUp() {
    EnsureApplication();
    platform::Install(&machine);
    seam::Reset();
    ResetSettings();
    gGameState = GameState{};
    for (int j = 0; j < SelectionSlots; ++j) {
        gGameState.selectionColumn[j] = NoPosition;
        gGameState.selectionRow[j] = NoPosition;
    }
    for (int t = 0; t < TokenSlots; ++t) {
        gGameState.tokenColumn[t] = NoPosition;
        gGameState.tokenRow[t] = NoPosition;
    }
    gGameState.marbleCount[0] = gGameState.marbleCount[1] = MarblesPerSide;
    FrameReady = 0;
    CursorFrame = 0;
    SparklePhase = 0;
    CreateGraphics();
    // Comes after CreateGraphics, so that the synthetic sheets are the ones the test draws from.
    ReplaceSheet(BitmapPiecesSheet, SyntheticPieces());
    ReplaceSheet(BitmapMaskSheet, SyntheticMask());
    ReplaceSheet(BitmapEffectsSheet, SyntheticEffects());
}

void ViewTest::TearDown() {
    ReleaseGraphics();
    // The hook captures this, so it is dropped before the fixture goes away.
    machine.SetSnapshotHook(nullptr);
    platform::Install(nullptr);
    seam::Reset();
}

void ViewTest::RecordFrames() {
    // Starting again does not empty shots; a test that records several runs clears it itself.
    // copy() gives each shot its own pixels, which later drawing leaves alone.
    machine.SetSnapshotHook([this](uint32_t ms, const QImage& picture) {
        shots.push_back({ms, picture.copy(), FrameBuffer.copy()});
    });
}

void ViewTest::FillBoth(QRgb colour) {
    FrameBuffer.fill(colour);
    machine.WindowPicture().fill(colour);
}
