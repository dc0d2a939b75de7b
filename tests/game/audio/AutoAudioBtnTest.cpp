#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/core/Engine.h"
#include "engine/storage/Prefs.h"
#include "game/audio/AutoAudioBtn.h"
#include "tests/support/TempFolder.h"

namespace game {
namespace {

// The part of a button AutoAudioBtn relies on.
struct FakeButton : engine::Behaviour {
    struct Event {
        std::map<int, std::function<void()>> listeners;
        int next = 1;
        int AddListener(std::function<void()> fn) {
            listeners[next] = std::move(fn);
            return next++;
        }
        bool RemoveListener(int id) { return listeners.erase(id) > 0; }
        void Invoke() {
            auto copy = listeners;
            for (auto& [id, fn] : copy) fn();
        }
    } onClick;
};

TEST(AutoAudioBtnTest, ClicksPlayTheClipUntilTheComponentIsGone) {
    testing_support::TempFolder folder;
    engine::Prefs::Open(folder / "prefs.db");
    engine::EngineInstance engine;
    ASSERT_EQ(engine::AudioSystem::Init(true), engine::AudioBackendKind::Recording);
    AudioManager::Create();
    engine::Node* node = engine::Node::Create("Button");
    auto* button = node->AddComponent<FakeButton>();
    auto* sound = node->AddComponent<AutoAudioBtnOf<FakeButton>>();
    button->onClick.Invoke();
    sound->audioClipPath = "Audio/dialog";
    button->onClick.Invoke();
    EXPECT_EQ(engine::AudioSystem::Recorder()->PlayingClips(),
              (std::vector<std::string>{"Audio/click", "Audio/dialog"}));
    engine::DestroyImmediate(sound);
    EXPECT_TRUE(button->onClick.listeners.empty());
    engine::AudioSystem::Shutdown();
    engine::Prefs::Close();
}

}  // namespace
}  // namespace game
