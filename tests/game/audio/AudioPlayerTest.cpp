#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/storage/Prefs.h"
#include "game/audio/AudioManager.h"
#include "game/audio/PlaySfxOnEnable.h"
#include "tests/support/TempFolder.h"

namespace game {
namespace {

class AudioPlayerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Prefs::Open(folder / "prefs.db");
        ASSERT_EQ(engine::AudioSystem::Init(true), engine::AudioBackendKind::Recording);
    }
    void TearDown() override {
        engine::AudioSystem::Shutdown();
        engine::Prefs::Close();
    }
    std::vector<std::string> Playing() const {
        return engine::AudioSystem::Recorder()->PlayingClips();
    }
    AudioManager* Manager() {
        if (!AudioManager::Ins()) AudioManager::Create();
        return AudioManager::Ins();
    }

    testing_support::TempFolder folder;
    engine::EngineInstance engine;
};

TEST_F(AudioPlayerTest, VolumesComeFromTheirOwnPreferences) {
    engine::Prefs::SetFloat("MusicVol", 0.25f);
    AudioManager* m = Manager();
    EXPECT_FLOAT_EQ(m->musicPlayer->Vol(), 0.25f);
    EXPECT_FLOAT_EQ(m->sfxPlayer->Vol(), 1.0f);
    EXPECT_FALSE(m->musicPlayer->EnableState());
    EXPECT_TRUE(m->sfxPlayer->EnableState());
    m->sfxPlayer->SetEnableState(false);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("SfxVol", -1.0f), 0.0f);
    m->sfxPlayer->SetVol(1.0f - 1e-6f);  // stored and read back as floats
    EXPECT_TRUE(m->sfxPlayer->EnableState());
}

TEST_F(AudioPlayerTest, EffectsPlayOverEachOtherAndMusicReplacesMusic) {
    AudioManager* m = Manager();
    m->sfxPlayer->Play("Audio/click");
    m->sfxPlayer->Play("Audio/click");
    m->musicPlayer->Play("Audio/bgm");
    m->musicPlayer->Play("Audio/bgm");
    EXPECT_EQ(Playing(), (std::vector<std::string>{"Audio/click", "Audio/click", "Audio/bgm"}));
}

TEST_F(AudioPlayerTest, MutedOrMissingPlaysNothingAndSaysNothing) {
    std::vector<std::string> lines;
    int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view line) {
        if (level >= engine::LogLevel::Warning) lines.emplace_back(line);
    });
    AudioManager* m = Manager();
    m->sfxPlayer->Play("Audio/none");
    m->sfxPlayer->Play("");
    m->sfxPlayer->SetVol(0.0f);
    m->musicPlayer->SetVol(0.0f);
    m->sfxPlayer->Play("Audio/click");
    m->musicPlayer->Play("Audio/bgm");
    EXPECT_TRUE(Playing().empty());
    EXPECT_TRUE(lines.empty());
    engine::Log::RemoveSink(sink);
}

TEST_F(AudioPlayerTest, MutedMusicStartsWhenTheVolumeComesBack) {
    engine::Prefs::SetFloat("MusicVol", 0.0f);
    AudioManager* m = Manager();
    m->musicPlayer->Play("Audio/bgm");
    EXPECT_TRUE(Playing().empty());
    m->musicPlayer->SetEnableState(true);
    EXPECT_EQ(Playing(), (std::vector<std::string>{"Audio/bgm"}));
    m->musicPlayer->SetVol(0.0f);  // keeps the loop going silently
    m->musicPlayer->SetVol(0.5f);
    EXPECT_EQ(Playing(), (std::vector<std::string>{"Audio/bgm"}));
}

TEST_F(AudioPlayerTest, MusicPausesAndResumes) {
    AudioManager* m = Manager();
    m->musicPlayer->Play("Audio/bgm");
    m->PauseMusic();
    EXPECT_TRUE(Playing().empty());
    m->UnPauseMusic();
    EXPECT_EQ(Playing(), (std::vector<std::string>{"Audio/bgm"}));
}

TEST_F(AudioPlayerTest, PlaySfxOnEnablePlaysEachTimeItIsEnabled) {
    Manager();
    engine::Node* panel = engine::Node::Create("Panel");
    panel->SetActive(false);
    panel->AddComponent<PlaySfxOnEnable>()->clip = "Audio/dialog";
    panel->AddComponent<PlaySfxOnEnable>();  // no clip: silent
    panel->SetActive(true);
    panel->SetActive(false);
    panel->SetActive(true);
    EXPECT_EQ(Playing(), (std::vector<std::string>{"Audio/dialog", "Audio/dialog"}));
}

}  // namespace
}  // namespace game
