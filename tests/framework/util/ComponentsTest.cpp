/*
 * Runs the utility components on a real engine whose frames are stepped by hand, so every duration
 * is exact and no test waits. Engine::Step supplies the frame's real length, while
 * Time::SetTimeScale decides how much of it counts as game time. Components that read their fields
 * on waking go through Add, which fills them in first. The prefab loading test uses ResFixture
 * instead, because it needs packaged files and collected errors.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "framework/util/components/AutoDestroy.h"
#include "framework/util/components/CommonPlayerSetting.h"
#include "framework/util/components/DestroyOnAwake.h"
#include "framework/util/components/DontDestroyThis.h"
#include "framework/util/components/LoadPrefabOnAwake.h"
#include "framework/util/components/Move.h"
#include "framework/util/components/Rotate.h"
#include "framework/util/components/ShowFPS.h"
#include "tests/framework/online/ResFixture.h"

namespace kitbase {
namespace {

using namespace ZMKUtility;

// GoogleTest builds a new fixture object for each test, so each one starts with its own engine.
class ComponentsTest : public ::testing::Test {
  protected:
    // A component whose fields are set before it wakes (its node starts inactive).
    template <class C, class Set>
    C* Add(engine::Node* node, Set set) {
        // AddComponent would wake the component at once on an active node, before set has run. The
        // node ends up active whatever its state was before.
        node->SetActive(false);
        C* component = node->AddComponent<C>();
        set(*component);
        node->SetActive(true);
        return component;
    }
    engine::EngineInstance engine;
};

TEST_F(ComponentsTest, AutoDestroyWaitsGameOrRealTime) {
    engine::Node* scaled = engine::Node::Create("Scaled");
    engine::Node* real = engine::Node::Create("Real");
    Add<AutoDestroy>(scaled, [](AutoDestroy& c) { c.delay = 0.5f; });
    Add<AutoDestroy>(real, [](AutoDestroy& c) {
        c.delay = 0.5f;
        c.ignoreTimeScale = true;
    });
    engine::Ref<engine::Node> scaledRef(scaled), realRef(real);
    // Game time now stands still, so only the component that ignores the time scale can run out.
    engine::Time::SetTimeScale(0);
    // Seven steps of 0.1 make 0.7 real seconds, past the delay of 0.5, while the scaled component
    // has still counted 0.
    for (int i = 0; i < 7; ++i) engine::Engine::Step(0.1f);
    EXPECT_TRUE(scaledRef);
    EXPECT_FALSE(realRef);
    engine::Time::SetTimeScale(1);
    // Another 0.7 seconds, now at full scale, carries the remaining component past its delay.
    for (int i = 0; i < 7; ++i) engine::Engine::Step(0.1f);
    EXPECT_FALSE(scaledRef);

    engine::Node* fallback = engine::Node::Create("Default");
    EXPECT_EQ(fallback->AddComponent<AutoDestroy>()->delay, 5.0f);
}

TEST_F(ComponentsTest, DestroyOnAwakeAndDontDestroyThis) {
    engine::Node* gone = engine::Node::Create("Gone");
    engine::Ref<engine::Node> goneRef(gone);
    // The node is destroyed while the component wakes inside AddComponent, so there is nothing
    // left to return. No Step is needed before the Ref turns false.
    EXPECT_EQ(gone->AddComponent<DestroyOnAwake>(), nullptr);
    EXPECT_FALSE(goneRef);

    engine::Node* kept = engine::Node::Create("Kept");
    kept->AddComponent<DontDestroyThis>();
    engine::Node* dropped = engine::Node::Create("Dropped");
    engine::Ref<engine::Node> keptRef(kept), droppedRef(dropped);
    // The scene's builder is empty: loading it matters only because it drops the nodes of the
    // current scene.
    engine::SceneManager::RegisterScene("Next", [] {});
    engine::SceneManager::LoadScene("Next");
    EXPECT_TRUE(keptRef);
    EXPECT_FALSE(droppedRef);
}

// The desktop has no frame rate to set: the asked rate is logged once, not silently dropped.
TEST_F(ComponentsTest, PlayerSettingsLogTheFrameRateOnce) {
    std::vector<std::string> lines;
    const int sink = engine::Log::AddSink([&](engine::LogLevel, std::string_view line) {
        // The sink receives the whole log, so lines are filtered by the component's tag before
        // they are counted.
        if (line.find("[CommonPlayerSetting]") != std::string_view::npos) lines.emplace_back(line);
    });
    Add<CommonPlayerSetting>(engine::Node::Create("Settings"),
                             [](CommonPlayerSetting& c) { c.targetFrameRate = 30; });
    // A second component must add no line: once means once across components, not once for each of
    // them.
    engine::Node::Create("Settings2")->AddComponent<CommonPlayerSetting>();
    engine::Log::RemoveSink(sink);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("30"), std::string::npos);
}

TEST_F(ComponentsTest, MoveAndRotateFollowFrameTime) {
    engine::Node* mover = engine::Node::Create("Mover");
    mover->localRotation = 90;
    // The speed is in units per second along the node's own axes, which is why the node was turned
    // first.
    Add<Move>(mover, [](Move& m) { m.speed = {10, 0, 5}; });
    engine::Node* turner = engine::Node::Create("Turner");
    Add<Rotate>(turner, [](Rotate& r) {
        r.eulerAngle = {0, 0, 90};
        // With timeScale off the turn follows real time: 90 degrees per second for 1 second gives
        // 90, despite the scale of 0.5.
        r.timeScale = false;
    });
    const engine::Vec2 start = mover->WorldPosition();
    engine::Time::SetTimeScale(0.5f);
    engine::Engine::Step(1.0f);
    // Its own x axis points up after a quarter turn; half speed at time scale 0.5.
    EXPECT_NEAR(mover->WorldPosition().x - start.x, 0, 1e-3);
    // 10 units per second * 1 second * 0.5 = 5, all of it on the world's y axis.
    EXPECT_NEAR(mover->WorldPosition().y - start.y, 5, 1e-3);
    EXPECT_NEAR(turner->localRotation, 90, 1e-3);  // unscaled
    EXPECT_EQ(engine::Node::Create("M")->AddComponent<Move>()->speed, engine::Vec3(0, 0, 10));
}

TEST_F(ComponentsTest, ShowFpsSamplesAndShowsItsLabel) {
    // Set before the component exists, because the label's font size and position are worked out
    // from the screen height.
    engine::Engine::SetScreenSize({1080, 1920});
    auto* fps = engine::Node::Create("Fps")->AddComponent<ShowFPS>();
    // Twenty frames of 0.02 make 0.4 seconds, enough for at least one sample to be taken.
    for (int i = 0; i < 20; ++i) engine::Engine::Step(0.02f);  // 50 fps
    EXPECT_NEAR(fps->Fps(), 50, 0.5);
    engine::Text* label = fps->Label();
    ASSERT_NE(label, nullptr);
    // Only the start is compared, as rounding in the summed frame times may alter the decimals.
    EXPECT_EQ(label->text.substr(0, 6), "fps 50");
    EXPECT_EQ(label->fontSize, 48);  // 1920 / 640 * 16
    // At (300, 1820) from the top-left, 300 x 60: from the bottom-left, 40 up.
    const auto corners = label->node()->GetWorldCorners();
    // Corner 0 is the bottom left and corner 2 the top right: 1920 - 1820 - 60 = 40 upwards, then
    // 300 + 300 = 600 across and 40 + 60 = 100 up.
    EXPECT_EQ(corners[0], engine::Vec2(300, 40));
    EXPECT_EQ(corners[2], engine::Vec2(600, 100));
    EXPECT_EQ(label->color, engine::Color(0, 1, 0, 1));
    auto* canvas = label->node()->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->overrideSorting);
    EXPECT_EQ(canvas->sortingOrder, ShowFPS::kLabelOrder);
    // Six frames of 0.05 make 0.3 seconds, long enough for a new sample that holds slow frames
    // only. The colour goes from green to red with it.
    for (int i = 0; i < 6; ++i) engine::Engine::Step(0.05f);  // 20 fps
    EXPECT_EQ(label->text, "fps 20.00");
    EXPECT_EQ(label->color, engine::Color(1, 0, 0, 1));
    // The label goes with the component.
    engine::Ref<engine::Node> labelNode(label->node());
    engine::Destroy(fps->node());
    // Destroy is deferred, so a frame has to end before the label's node is gone.
    engine::Engine::Step(0.02f);
    EXPECT_FALSE(labelNode);
}

class LoadPrefabTest : public testing_support::ResFixture {};

TEST_F(LoadPrefabTest, InstancesGivenTemplatesThenThoseLoadedByPath) {
    std::vector<std::string> made;
    // Loaders are registered globally and this one captures a local vector, so the test resets
    // them at its end.
    engine::Resources::RegisterLoader(
        engine::AssetType::Template, {".tpl"}, [&](std::string_view path, auto, auto) {
            // Keeps what follows the last slash. Without a slash, rfind gives npos, and npos + 1
            // wraps to 0, so the whole path is kept.
            const std::string name = std::string(path.substr(path.rfind('/') + 1));
            return std::make_shared<engine::CodeTemplate>(
                name, [&made, name](engine::Node*) { made.push_back(name); });
        });
    // The file may be empty because the loader above uses only the path; the file just has to be
    // found.
    WritePackaged("UI/FromDisk.tpl", "");
    engine::Node* host = engine::Node::Create("Host");
    host->SetActive(false);
    auto* loader = host->AddComponent<LoadPrefabOnAwake>();
    // Makes the instances children of the host, which the child count below depends on.
    loader->_asParent = true;
    // The null entry must be skipped without an error: the single error expected below belongs to
    // the missing path.
    loader->Prefabs = {std::make_shared<engine::CodeTemplate>(
                           "Given", [&](engine::Node*) { made.push_back("Given"); }),
                       nullptr};
    loader->PrefabsInRes = {"UI/Missing", "UI/FromDisk"};
    host->SetActive(true);
    // Given templates come first, then those loaded by path, and a path that fails does not stop
    // the ones after it.
    EXPECT_EQ(made, (std::vector<std::string>{"Given", "FromDisk"}));
    ASSERT_EQ(host->ChildCount(), 2);
    EXPECT_EQ(host->GetChild(1)->Name(), "FromDisk");
    EXPECT_EQ(errors.size(), 1u);  // the missing path
    engine::Resources::ResetLoaders();
}

}  // namespace
}  // namespace kitbase
