// Installing the machine: a part that was never installed stops the program with a message
// instead of running on a stand-in, and a machine installs exactly the parts it is.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "platform/silent_sound.h"
#include "platform/virtual_clock.h"
#include "platform/window.h"

namespace {

TEST(InstallDeathTest, EveryMissingPartStopsTheProgramAndNamesItself) {
    platform::Install(nullptr);
    platform::InstallWindowSystem(nullptr);
    EXPECT_DEATH(platform::Wait(1), "no clock installed");
    EXPECT_DEATH(platform::MusicCommand("close all"), "no sound output installed");
    EXPECT_DEATH(platform::Present(0, 0, 1, 1), "no screen installed");
    EXPECT_DEATH(platform::Windows(), "no window system installed");
}

TEST(InstallDeathTest, AMachineInstallsOnlyThePartsItIs) {
    platform::SilentSound sound;
    platform::Install(&sound);
    platform::VirtualClock clock;
    platform::Install(&clock);  // replaces the whole machine: the sound is gone again
    platform::Wait(25);
    EXPECT_EQ(clock.VirtualTime(), 25u);
    EXPECT_DEATH(platform::PlayWave(nullptr, 0), "no sound output installed");
    platform::Install(nullptr);
}

}  // namespace
