// A drawing test's world: a QGuiApplication on the offscreen platform (made once), the headless
// machine with every wait recorded together with the window's picture at that moment, fresh
// game state and settings, and the graphics created with synthetic sheets whose pixels say
// where they came from:
//
//   - pieces and effects sheets: every pixel is SheetColour(tag, x, y), except the regions
//     that the game uses as masks, which are a black and white checker (black where x + y is
//     even); the effects sheet's dome masks are the true shapes (frame k black from its row
//     2k down);
//   - the mask sheet: the same checker everywhere.
//
// So a sprite pixel drawn through a black mask pixel names its sheet position exactly.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>
#include <vector>

#include "platform/headless/headless.h"

constexpr int PiecesTag = 0x11;
constexpr int EffectsTag = 0x22;

inline QRgb SheetColour(int tag, int x, int y) {
    return qRgb(x, y, tag);
}
inline bool CheckerBlack(int x, int y) {
    return (x + y) % 2 == 0;
}

QImage SyntheticPieces();
QImage SyntheticMask();
QImage SyntheticEffects();

// One recorded wait.
struct WaitShot {
    uint32_t ms;
    QImage window;
    QImage frameBuffer;
};

class ViewTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Keeps a copy of the window and of the FrameBuffer at every wait from now on.
    void RecordFrames();
    // Sum of the waits so far, in virtual milliseconds.
    uint64_t Waited() const { return machine.VirtualTime(); }
    QRgb Window(int x, int y) { return machine.WindowPicture().pixel(x, y); }
    // Fills the window and the FrameBuffer with one colour.
    void FillBoth(QRgb colour);

    platform::HeadlessMachine machine;
    std::vector<WaitShot> shots;
};
