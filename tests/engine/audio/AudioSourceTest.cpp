/*
 * Drives audio sources against a backend that records calls, and checks which voices start, stop,
 * pause or change volume. The fixture starts the audio system in recording mode and resolves clip
 * paths to small WAV files in a temporary folder, counting the lookups. Tests then compare the
 * record, the list of playing clips and that count. Audio system and resolver are shared by the
 * process, so each test has to shut down what it started. The path tests at the end run without
 * the fixture, and one of them relies on the system being down.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AudioTestFiles.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingBackend.h"

namespace engine {
namespace {

using testing::MakeWav;
using testing::TempAssets;

class AudioSourceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(AudioSystem::Init(true), AudioBackendKind::Recording);
        // The four clips have the same content, so the tests tell them apart by path alone.
        for (const char* name : {"Audio/click", "Audio/win", "Audio/bgm", "Audio/bgm2"}) {
            assets_.Write(std::string(name) + ".wav", MakeWav());
        }
        // Counts every lookup, which lets tests see whether a clip came from the cache or was
        // refused earlier.
        AudioSystem::SetPathResolver([this](std::string_view path) {
            ++resolverCalls_;
            auto file = assets_.Root() / (std::string(path) + ".wav");
            return std::filesystem::exists(file) ? std::optional(file) : std::nullopt;
        });
    }
    void TearDown() override {
        // The resolver captures the fixture, so it must be taken out before the fixture is gone.
        AudioSystem::SetPathResolver(nullptr);
        AudioSystem::Shutdown();
    }

    RecordingBackend& Recorder() { return *AudioSystem::Recorder(); }

    // Turns each record into one line such as "Play Audio/bgm loop". The action's number indexes
    // the name table, so the names must stay in the order of the AudioAction values.
    std::vector<std::string> Actions() {
        static const char* names[] = {"Play", "Stop", "Pause", "UnPause", "Volume"};
        std::vector<std::string> out;
        for (const auto& r : Recorder().Records()) {
            out.push_back(std::string(names[static_cast<int>(r.action)]) + " " + r.clipPath +
                          (r.loop ? " loop" : ""));
        }
        return out;
    }

    TempAssets assets_;
    int resolverCalls_ = 0;
};

TEST_F(AudioSourceTest, LoopingPlayStopsAndRestartsWithTheNewClip) {
    AudioSource music;
    music.SetLoop(true);
    music.SetClip(AudioSystem::LoadClip("Audio/bgm"));
    music.Play();
    music.SetClip(AudioSystem::LoadClip("Audio/bgm2"));
    music.Play();
    // The new clip takes effect at the second Play, which first stops the old voice; SetClip by
    // itself records nothing.
    EXPECT_EQ(Actions(), (std::vector<std::string>{"Play Audio/bgm loop", "Stop Audio/bgm loop",
                                                   "Play Audio/bgm2 loop"}));
    EXPECT_EQ(Recorder().PlayingClips(), std::vector<std::string>{"Audio/bgm2"});
    EXPECT_TRUE(music.IsPlaying());
    Recorder().FinishOneShots();  // a looping sound never runs out
    EXPECT_TRUE(music.IsPlaying());
}

TEST_F(AudioSourceTest, NonLoopingPlayGoesOverWhatAlreadyPlays) {
    AudioSource sfx;
    sfx.SetClip(AudioSystem::LoadClip("Audio/click"));
    sfx.Play();
    sfx.Play();
    sfx.PlayOneShot(AudioSystem::LoadClip("Audio/win"));
    // Each call adds a voice of its own, so the same clip can play twice at once.
    EXPECT_EQ(Recorder().PlayingClips(),
              (std::vector<std::string>{"Audio/click", "Audio/click", "Audio/win"}));
    EXPECT_EQ(sfx.Clip()->Path(), "Audio/click");  // a one-shot leaves the clip alone
    EXPECT_TRUE(sfx.IsPlaying());
    // Ends the voices that do not loop, as if their sounds had run out.
    Recorder().FinishOneShots();
    EXPECT_FALSE(sfx.IsPlaying());
}

TEST_F(AudioSourceTest, VolumeChangesReachPlayingSoundsAndAreRecorded) {
    AudioSource sfx;
    sfx.SetClip(AudioSystem::LoadClip("Audio/click"));
    sfx.Play();
    sfx.Play();
    // Removes the two Play records, so what follows is only what SetVolume causes.
    Recorder().ClearRecords();
    sfx.SetVolume(0.25f);
    // One record for each of the two voices still playing.
    ASSERT_EQ(Recorder().Records().size(), 2u);
    for (const auto& r : Recorder().Records()) {
        EXPECT_EQ(r.action, AudioAction::Volume);
        EXPECT_FLOAT_EQ(r.volume, 0.25f);
        EXPECT_FLOAT_EQ(Recorder().VolumeOf(r.voice), 0.25f);
    }
    // Muting is the caller's rule: at 0 the source still starts, and says so at volume 0.
    sfx.SetVolume(0.0f);
    sfx.Play();
    EXPECT_EQ(Recorder().Records().back().action, AudioAction::Play);
    EXPECT_FLOAT_EQ(Recorder().Records().back().volume, 0.0f);
}

TEST_F(AudioSourceTest, VolumeIsClampedToTheUnitRange) {
    const struct {
        // NaN needs a rule of its own: its comparisons are all false, so an ordinary clamp would
        // let it through. Here it becomes 0.
        float in, out;
    } cases[] = {{0.5f, 0.5f}, {1.5f, 1.0f}, {-0.1f, 0.0f}, {NAN, 0.0f}, {1.0f, 1.0f}};
    AudioSource source;
    for (const auto& c : cases) {
        source.SetVolume(c.in);
        EXPECT_FLOAT_EQ(source.Volume(), c.out) << c.in;
    }
}

TEST_F(AudioSourceTest, PauseAndUnPauseEveryVoiceOnce) {
    AudioSource music;
    music.SetLoop(true);
    music.SetClip(AudioSystem::LoadClip("Audio/bgm"));
    music.Play();
    music.PlayOneShot(AudioSystem::LoadClip("Audio/click"));
    music.Pause();
    // The second Pause must add nothing to the record; the list below holds one Pause for each
    // voice.
    music.Pause();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_TRUE(music.IsPaused());
    EXPECT_TRUE(Recorder().PlayingClips().empty());
    music.UnPause();
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(Actions(),
              (std::vector<std::string>{"Play Audio/bgm loop", "Play Audio/click",
                                        "Pause Audio/bgm loop", "Pause Audio/click",
                                        "UnPause Audio/bgm loop", "UnPause Audio/click"}));
    // Play on a paused looping source restarts it.
    music.Pause();
    // Leaves only the restart in the record. Play on a looping source stops all its voices, the
    // paused one-shot included, and then starts just the clip.
    Recorder().ClearRecords();
    music.Play();
    EXPECT_EQ(Actions(), (std::vector<std::string>{"Stop Audio/bgm loop", "Stop Audio/click",
                                                   "Play Audio/bgm loop"}));
    EXPECT_TRUE(music.IsPlaying());
}

TEST_F(AudioSourceTest, StopAndDestructionSilenceTheSource) {
    {
        AudioSource music;
        music.SetLoop(true);
        music.SetClip(AudioSystem::LoadClip("Audio/bgm"));
        music.Play();
        music.Stop();
        EXPECT_FALSE(music.IsPlaying());
        // Left playing on purpose: the source goes out of scope here, and its destructor has to
        // stop the voice.
        music.Play();
    }
    EXPECT_TRUE(Recorder().PlayingClips().empty());
    EXPECT_EQ(Actions().back(), "Stop Audio/bgm loop");
}

TEST_F(AudioSourceTest, MusicClipsShareOneStream) {
    AudioSource a, b;
    for (AudioSource* s : {&a, &b}) s->SetLoop(true);
    a.SetClip(AudioSystem::LoadClip("Audio/bgm", AudioClipKind::Music));
    b.SetClip(AudioSystem::LoadClip("Audio/bgm2", AudioClipKind::Music));
    a.Play();
    b.Play();
    // Starting the second music clip silences the first, although they belong to different
    // sources. Clips of the default kind play side by side.
    EXPECT_FALSE(a.IsPlaying());
    EXPECT_TRUE(b.IsPlaying());
}

TEST_F(AudioSourceTest, MissingOrRefusedPathsGiveNoClipAndPlayNothing) {
    EXPECT_EQ(AudioSystem::LoadClip("Audio/nothing"), nullptr);
    // A well-formed path is looked up once even though nothing is there.
    EXPECT_EQ(resolverCalls_, 1);
    // Covers an empty path, climbing at the start and in the middle, an absolute path and a drive
    // letter.
    for (const char* path : {"", "../Audio/click", "Audio/../../x", "/etc/passwd", "C:/x"}) {
        EXPECT_EQ(AudioSystem::LoadClip(path), nullptr) << path;
    }
    EXPECT_EQ(resolverCalls_, 1);  // refused before any lookup
    EXPECT_EQ(AudioSystem::ClipFromBytes("Audio/empty", {}), nullptr);

    AudioSource source;
    // The clip is null here, so Play and the one-shot below must both do nothing and record
    // nothing.
    source.SetClip(AudioSystem::LoadClip("Audio/nothing"));
    source.Play();
    source.PlayOneShot(nullptr);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(Recorder().Records().empty());
}

TEST_F(AudioSourceTest, ClipsAreCachedByPathAndKind) {
    const auto click = AudioSystem::LoadClip("Audio/click");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(AudioSystem::LoadClip("Audio/click"), click);
    // The second load came from the cache, so the resolver was asked only once.
    EXPECT_EQ(resolverCalls_, 1);
    const auto asMusic = AudioSystem::LoadClip("Audio/click", AudioClipKind::Music);
    // The kind is part of the cache key, so one file gives separate clips as sound and as music.
    EXPECT_NE(asMusic, click);
    EXPECT_EQ(asMusic->Kind(), AudioClipKind::Music);
    AudioSystem::ClearCache();
    EXPECT_NE(AudioSystem::LoadClip("Audio/click"), click);
}

TEST_F(AudioSourceTest, VoicesOfAnEarlierInitAreDead) {
    AudioSource music;
    music.SetLoop(true);
    music.SetClip(AudioSystem::LoadClip("Audio/bgm"));
    music.Play();
    // The source still holds its voice from this session when the system goes down.
    AudioSystem::Shutdown();
    EXPECT_FALSE(music.IsPlaying());
    music.Play();  // no backend: quietly nothing
    // TearDown shuts down this second session.
    ASSERT_EQ(AudioSystem::Init(true), AudioBackendKind::Recording);
    AudioSource other;
    other.SetClip(AudioSystem::LoadClip("Audio/click"));
    other.Play();  // may get the same voice id as the stale one
    music.Stop();
    // The stale source must not stop a voice of the new session, even if the numbers are equal.
    EXPECT_TRUE(other.IsPlaying());
    EXPECT_FALSE(music.IsPlaying());
}

TEST(AudioPathTest, DefaultResolverLooksUnderTheAssetsFolder) {
    TempAssets assets;
    assets.Write("Audio/click.wav", MakeWav());
    assets.Write("Audio/theme.ogg", {1, 2, 3});
    assets.Write("Audio/both.ogg", {1});
    assets.Write("Audio/both.wav", {1});
    const char* old = std::getenv("TILESTACK_ASSETS");
    // Copied into a string because setenv may invalidate the pointer that getenv returned.
    const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    setenv("TILESTACK_ASSETS", assets.Root().c_str(), 1);
    const auto root = assets.Root();
    // Without an extension .wav is tried before .ogg, so "both" gives the WAV file. Case must
    // match here, which is why "Audio/Click" finds nothing, and a folder such as "Audio" is not a
    // file.
    const struct {
        const char* path;
        std::optional<std::filesystem::path> file;
    } cases[] = {
        {"Audio/click", root / "Audio/click.wav"},
        {"Audio/theme", root / "Audio/theme.ogg"},
        {"Audio/both", root / "Audio/both.wav"},
        {"Audio/theme.ogg", root / "Audio/theme.ogg"},
        {"Audio/Click", std::nullopt},
        {"Audio/none", std::nullopt},
        {"Audio", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(AudioSystem::ResolvePath(c.path), c.file) << c.path;
    // Puts the variable back as it was, and removes it if it was not set, so later tests see the
    // same environment.
    if (saved) {
        setenv("TILESTACK_ASSETS", saved->c_str(), 1);
    } else {
        unsetenv("TILESTACK_ASSETS");
    }
}

TEST(AudioPathTest, SourcesPlayNothingBeforeInit) {
    // Guards the premise: a test that left the system running would make the rest meaningless.
    ASSERT_FALSE(AudioSystem::IsInitialized());
    AudioSource source;
    source.SetClip(AudioSystem::ClipFromBytes("Audio/x", MakeWav()));
    // A clip can be made from bytes with no backend; only playing needs one.
    ASSERT_NE(source.Clip(), nullptr);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    AudioSystem::ClearCache();
}

}  // namespace
}  // namespace engine
