// The status screen's frame: opening from the camp menu, the member list and the tabs, the
// level-up display that the battle result opens, the attack power and the 能力 panel.
#include <gtest/gtest.h>

#include "frame/draw.h"
#include "frame/sound_ids.h"
#include "tests/menu/status_fixture.h"

namespace {

class StatusScreen : public StatusTest {};

TEST_F(StatusScreen, Shots) {
    Party({32, 35, 11, 1, 2, 5, 31});
    g_roster[3].nPresent = 0;
    Open(kStatusTabAbility);
    harness::RunFrames(3);
    harness::SaveShot("ability");
    for (int t = 1; t < 4; ++t) {
        g_nStatusTab = t;
        harness::RunFrames(2);
        harness::SaveShot("tab" + std::to_string(t));
    }
}

}  // namespace
