// Opens the real SDL_mixer on SDL's dummy driver and plays generated sound.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "AudioTestFiles.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/detail/MixerBackend.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using testing::MakeWav;
using testing::TempAssets;

TEST(MixerTest, PlaysAGeneratedWavOnTheDummyDriver) {
    // The variable has to be set before Init, since SDL reads it when it opens the audio device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    TempAssets assets;
    assets.Write("Audio/tone.wav", MakeWav());
    // The resolver turns "Audio/tone" into a .wav path under the temporary folder without checking
    // that the file exists. It captures assets by reference, so it is cleared at the end of the
    // test while assets is still alive.
    AudioSystem::SetPathResolver([&](std::string_view path) {
        return std::optional(assets.Root() / (std::string(path) + ".wav"));
    });
    ASSERT_EQ(AudioSystem::Init(false), AudioBackendKind::DummyDriver);
    MixerBackend* mixer = AudioSystem::Mixer();
    ASSERT_NE(mixer, nullptr);
    EXPECT_EQ(mixer->Name(), "dummy");

    const auto tone = AudioSystem::LoadClip("Audio/tone");
    ASSERT_NE(tone, nullptr);
    EXPECT_NE(tone->Chunk(), nullptr);
    EXPECT_EQ(AudioSystem::ClipFromBytes("Audio/bad", {1, 2, 3, 4}), nullptr);
    // The resolver does return a path here, but nothing was written there, so the null comes from
    // the failed load.
    EXPECT_EQ(AudioSystem::LoadClip("Audio/missing"), nullptr);

    AudioSource music;
    music.SetLoop(true);
    music.SetClip(tone);
    music.SetVolume(0.5f);
    music.Play();
    ASSERT_TRUE(music.IsPlaying());

    AudioSource sfx;
    for (int i = 0; i < MixerBackend::kChannels + 4; ++i) sfx.PlayOneShot(tone);  // grows channels

    music.Pause();
    EXPECT_TRUE(music.IsPaused());
    EXPECT_FALSE(music.IsPlaying());
    music.UnPause();
    EXPECT_TRUE(music.IsPlaying());
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());

    // The same path is now asked for as music while tone is still held, and must yield a clip with
    // music data, not the chunk loaded earlier.
    const auto stream = AudioSystem::LoadClip("Audio/tone", AudioClipKind::Music);
    ASSERT_NE(stream, nullptr);
    EXPECT_NE(stream->Music(), nullptr);
    music.SetClip(stream);
    music.Play();
    EXPECT_TRUE(music.IsPlaying());
    music.SetVolume(0.25f);
    music.Stop();

    AudioSystem::Shutdown();
    EXPECT_FALSE(AudioSystem::IsInitialized());
    // The test still owns the clip object, so Shutdown must release the decoded data inside clips
    // that others keep alive.
    EXPECT_FALSE(tone->IsDecoded());  // freed before the mixer closed
    AudioSystem::SetPathResolver(nullptr);
}

TEST(MixerTest, VolumeChangesReachThePlayingChannel) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(AudioSystem::Init(false), AudioBackendKind::DummyDriver);
    auto clip = AudioSystem::ClipFromBytes("Audio/tone", MakeWav());
    ASSERT_NE(clip, nullptr);
    MixerBackend& mixer = *AudioSystem::Mixer();
    // Looping keeps the voice alive until Stop, so the checks do not race against the end of a
    // short tone.
    const VoiceId voice = mixer.Play(*clip, true, 0.5f);
    ASSERT_NE(voice, 0u);
    // SDL_mixer volumes run from 0 to 128, so 0.5 becomes 64 and 1.0 becomes 128.
    EXPECT_EQ(mixer.MixVolumeOf(voice), 64);
    mixer.SetVolume(voice, 1.0f);
    EXPECT_EQ(mixer.MixVolumeOf(voice), 128);
    mixer.Stop(voice);
    EXPECT_FALSE(mixer.IsAlive(voice));
    EXPECT_EQ(mixer.MixVolumeOf(voice), -1);
    // A new sound on the same channel does not revive the old voice.
    const VoiceId next = mixer.Play(*clip, true, 1.0f);
    EXPECT_NE(next, voice);
    EXPECT_FALSE(mixer.IsAlive(voice));
    EXPECT_TRUE(mixer.IsAlive(next));
    // Here the clip goes before the mixer closes, the reverse of the order in the first test.
    clip.reset();
    AudioSystem::Shutdown();
}

TEST(MixerTest, AnUnusableDriverFallsBackToDummyAndSaysSo) {
    std::vector<std::string> lines;
    const int sink = Log::AddSink([&](LogLevel, std::string_view line) {
        if (line.starts_with("[Audio]")) lines.emplace_back(line);
    });
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_EQ(AudioSystem::Init(false), AudioBackendKind::DummyDriver);
    EXPECT_EQ(AudioSystem::Init(false), AudioBackendKind::DummyDriver);  // already open: kept
    // The variable belongs to the whole process, so a usable driver is put back for whatever runs
    // next.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioSystem::Shutdown();
    Log::RemoveSink(sink);
    // The sink stayed attached through both Init calls and Shutdown, so two lines also means that
    // the repeated Init and the Shutdown logged nothing under this prefix.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("no sound device"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("\"dummy\" driver"), std::string::npos) << lines[1];
}

}  // namespace
}  // namespace engine
