// What the player hears, on the recording audio backend: the game's music loops from start-up
// at its stored volume, and buttons on the home screen and on the board click.

#include <algorithm>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/storage/Prefs.h"
#include "game/screens/board/GameBoard.h"
#include "tests/game/screens/MenuFixture.h"

namespace menu_test {
namespace {

class SoundsTest : public MenuFixture {
  protected:
    static engine::RecordingBackend* Recorder() { return engine::AudioSystem::Recorder(); }
    // Searches every record since the last ClearRecords, so a test that wants the sound of one
    // press must clear first. With no records the answer is false.
    static bool Played(const std::string& clip) {
        const auto& records = Recorder()->Records();
        return std::any_of(records.begin(), records.end(), [&](const engine::AudioRecord& r) {
            return r.action == engine::AudioAction::Play && r.clipPath == clip;
        });
    }
};

TEST_F(SoundsTest, TheMusicLoopsFromStartUpAtItsStoredVolume) {
    // Stored before Boot because the music starts during start-up and takes its volume then.
    engine::Prefs::SetFloat("MusicVol", 0.4f);
    ASSERT_NE(Boot(), nullptr);
    ASSERT_NE(Recorder(), nullptr);
    const auto& records = Recorder()->Records();
    auto music = std::find_if(records.begin(), records.end(), [](const engine::AudioRecord& r) {
        return r.action == engine::AudioAction::Play && r.clipPath == "Audio/bgm";
    });
    ASSERT_NE(music, records.end());
    EXPECT_TRUE(music->loop);
    EXPECT_FLOAT_EQ(music->volume, 0.4f);
    // After two more seconds exactly one copy must be playing, which rules out both a stopped loop
    // and a second start.
    Run(2.0f);
    const auto playing = Recorder()->PlayingClips();
    EXPECT_EQ(std::count(playing.begin(), playing.end(), "Audio/bgm"), 1);
}

TEST_F(SoundsTest, MutedMusicStaysSilent) {
    engine::Prefs::SetFloat("MusicVol", 0.0f);
    ASSERT_NE(Boot(), nullptr);
    // At volume 0 there must be no Play record at all, not one played silently.
    EXPECT_FALSE(Played("Audio/bgm"));
}

TEST_F(SoundsTest, ButtonsClickOnTheHomeScreenAndOnTheBoard) {
    ASSERT_NE(Boot(), nullptr);
    // Drops the start-up's sounds, so the click found below comes from this press.
    Recorder()->ClearRecords();
    ASSERT_TRUE(Click(Find("Center/GameBtn")));
    EXPECT_TRUE(Played("Audio/click"));
    // Gives the board time to come up before it is looked for.
    Run(3.0f);
    game::GameBoard* board = game::GameBoard::Ins();
    ASSERT_NE(board, nullptr);
    // Without this, the Play button's click would satisfy the check for the pause button.
    Recorder()->ClearRecords();
    ASSERT_TRUE(Click(board->node()->FindChild("Top/Pause")));
    EXPECT_TRUE(Played("Audio/click"));
    EXPECT_TRUE(Played("Audio/dialog"));
}

}  // namespace
}  // namespace menu_test
