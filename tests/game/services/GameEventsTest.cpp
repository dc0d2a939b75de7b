// Game events: listeners by name in registration order; removal and registration during a
// trigger; a throwing listener does not stop the others.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "game/services/GameEvents.h"

namespace {

using game::GameEvents;

TEST(GameEventsTest, ListenersRunInOrderAndOnlyForTheirEvent) {
    engine::Log::SetQuiet(true);
    GameEvents::Reset();
    std::string log;
    int second = 0;
    GameEvents::Register("Revive", [&] { log += "a"; });
    second = GameEvents::Register("Revive", [&] {
        log += "b";
        GameEvents::Remove(second);  // removes itself: once only
        GameEvents::Register("Revive", [&] { log += "late"; });
    });
    GameEvents::Register("Revive", [&] { throw std::runtime_error("boom"); });
    GameEvents::Register("Revive", [&] { log += "c"; });
    GameEvents::Register("AddCell", [&] { log += "x"; });
    GameEvents::Trigger("Revive");
    EXPECT_EQ(log, "abc");
    GameEvents::Trigger("Revive");
    EXPECT_EQ(log, "abcaclate");
    EXPECT_EQ(GameEvents::ListenerCount("Revive"), 4);
    GameEvents::Remove(12345);
    GameEvents::Trigger("SceneChange");
    EXPECT_EQ(log, "abcaclate");
    GameEvents::Reset();
    engine::Log::SetQuiet(false);
}

}  // namespace
