// Scene loading: old roots die before the new scene wakes; DontDestroyOnLoad roots survive.

#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"

using engine::Node;
using engine::SceneManager;
using enginetest::Log;
using enginetest::Recorder;

namespace {

// Loads small registered scenes and checks, in one shared log, the order of the old root's hooks,
// the new root's hooks and the loaded callback. SetUp registers "Menu" and "Game" as functions
// that each build one root with a Recorder, and adds a subscriber that logs the loaded name.
// Clearing the log after the first load leaves only the changeover in it. A load asked for between
// frames happens at once, while one asked for inside a hook waits for the end of that frame.
class SceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        SceneManager::RegisterScene(
            "Menu", [this] { Node::Create("MenuRoot")->AddComponent<Recorder>("menu", log_); });
        SceneManager::RegisterScene(
            "Game", [this] { Node::Create("GameRoot")->AddComponent<Recorder>("game", log_); });
        SceneManager::SubscribeSceneLoaded(
            [this](const std::string& name) { log_.push_back("loaded " + name); });
    }
    Log log_;  // outlives the engine, whose shutdown still logs OnDestroy
    engine::EngineInstance engine_;
};

TEST_F(SceneTest, OldRootsAreDestroyedBeforeTheNewSceneWakes) {
    ASSERT_TRUE(SceneManager::LoadScene("Menu"));
    Node* keeper = Node::Create("Services");
    keeper->AddComponent<Recorder>("services", log_);
    SceneManager::DontDestroyOnLoad(keeper);
    engine::Ref<Node> keeperRef(keeper);
    log_.clear();

    ASSERT_TRUE(SceneManager::LoadScene("Game"));
    // No "services" entry appears: the kept root gets no hook from the load.
    EXPECT_EQ(log_, (Log{"menu.OnDisable", "menu.OnDestroy", "game.Awake", "game.OnEnable",
                         "loaded Game"}));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Game");
    EXPECT_TRUE(keeperRef);
    auto roots = SceneManager::GetRootNodes();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->Name(), "Services");
    EXPECT_EQ(roots[1]->Name(), "GameRoot");
}

TEST_F(SceneTest, LoadDuringAFrameHappensAtItsEnd) {
    SceneManager::LoadScene("Menu");
    // Uses up Start, so that the measured frame begins with Update.
    engine::Engine::Step(0.1f);
    auto* menu = SceneManager::GetRootNodes()[0]->GetComponent<Recorder>();
    menu->onUpdate = [this](Recorder&) {
        // True means the load is accepted, not done: the old root still gets its LateUpdate in
        // this frame.
        EXPECT_TRUE(SceneManager::LoadScene("Game"));
        log_.push_back("asked");
    };
    log_.clear();
    engine::Engine::Step(0.1f);
    EXPECT_EQ(log_, (Log{"menu.Update", "asked", "menu.LateUpdate", "menu.OnDisable",
                         "menu.OnDestroy", "game.Awake", "game.OnEnable", "loaded Game"}));
}

TEST_F(SceneTest, UnknownSceneChangesNothing) {
    SceneManager::LoadScene("Menu");
    log_.clear();
    // An unregistered name is refused before the old root is touched, so no OnDisable or OnDestroy
    // is logged.
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    EXPECT_TRUE(log_.empty());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Menu");
}

TEST_F(SceneTest, UnsubscribedCallbacksAreNotCalled) {
    int calls = 0;
    int id = SceneManager::SubscribeSceneLoaded([&](const std::string&) { ++calls; });
    SceneManager::LoadScene("Menu");
    SceneManager::UnsubscribeSceneLoaded(id);
    SceneManager::LoadScene("Game");
    EXPECT_EQ(calls, 1);
}

}  // namespace
