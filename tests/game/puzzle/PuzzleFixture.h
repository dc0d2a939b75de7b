#pragma once
// A headless puzzle for tests: a temporary assets root with small picture sets, themes and
// tables, a temporary preferences store, a seeded random source, recorders of the puzzle's
// outcomes and the game events, and a code-built board on which a level is dealt and started.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Tween.h"
#include "framework/util/Tools.h"
#include "game/puzzle/CodeBoard.h"
#include "game/puzzle/DataController.h"
#include "game/puzzle/SquareCell.h"
#include "game/puzzle/SquareConfig.h"
#include "game/puzzle/StoreCellController.h"
#include "game/services/GameEvents.h"
#include "game/services/Services.h"
#include "tests/support/TempFolder.h"

namespace puzzle_test {

// Layer 1: a 9 x 3 block (27 tiles). Layer 1: a 3 x 3 block; layer 2: three tiles over it;
// layer 3: three tiles. Level 1 is flat (9 pictures), 2 and 3 are stacked.
inline constexpr const char* kDataTable = R"({
  "Floor": {"Values": [
    [1, 1, 27, "[[1,1],[2,1],[3,1],[4,1],[5,1],[6,1],[7,1],[8,1],[9,1],[1,2],[2,2],[3,2],[4,2],[5,2],[6,2],[7,2],[8,2],[9,2],[1,3],[2,3],[3,3],[4,3],[5,3],[6,3],[7,3],[8,3],[9,3]]"],
    [2, 1, 9, "[[4,4],[4,5],[4,6],[5,4],[5,5],[5,6],[6,4],[6,5],[6,6]]"],
    [3, 2, 3, "4,4,4,5,5,4"],
    [4, 3, 3, "[[3,3],[3,4],[4,3]]"]
  ]},
  "Level": {"Values": [
    [1, 1, 27, "1", 9],
    [2, 2, 12, "2,3", 4],
    [3, 3, 15, "2,3,4", 3]
  ]}
})";

inline constexpr const char* kPigTable =
    R"({"PigConfig":{"Values":[[100,500,5,1,3,0,0]]},"ItemCost":{"Values":[[102,120],[103,100],[104,80]]}})";

inline std::string AtlasJson(int count, const std::string& prefix = "p") {
    std::string s = R"({"texture": "x.png", "sprites": [)";
    for (int i = 0; i < count; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "%s%02d", prefix.c_str(), i);
        if (i) s += ",";
        s += R"({"name": ")" + std::string(name) + R"(", "x": 0, "y": 0, "w": 8, "h": 8})";
    }
    return s + "]}";
}

class PuzzleFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        namespace fs = std::filesystem;
        fs::create_directories(dir_ / "assets/Atlas");
        fs::create_directories(dir_ / "assets/Theme");
        dir_.Write("assets/Atlas/SquareSprite_0.json", AtlasJson(12));
        dir_.Write("assets/Atlas/SquareSprite_1.json", AtlasJson(12));
        dir_.Write("assets/Atlas/SquareSprite_2.json", AtlasJson(2));
        dir_.Write("assets/Theme/i_skin_0.png", "");
        dir_.Write("assets/Theme/i_skin_1.png", "");
        dir_.Write("assets/Data.json", kDataTable);
        dir_.Write("assets/PigConfig.json", kPigTable);
        // The enciphered preferences need the packaged key assets.
        for (const char* key : {"AESKey.json", "DESKey.json"})
            fs::copy_file(fs::path(TILESTACK_SOURCE_DIR) / "assets" / key, dir_ / "assets" / key,
                          fs::copy_options::overwrite_existing);
        WriteExtraAssets();
        engine::Assets::SetRoot(dir_ / "assets");
        engine::Resources::ClearCache();
        engine::Prefs::Open(dir_ / "prefs.db");
        engine::Random::Seed(7);
        kitbase::Tools::ClearPool();
        game::Services::Reset();
        game::GameEvents::Reset();
        for (const char* name : {"SquareClick", "SceneChange", "AddPigMoney"}) {
            game::GameEvents::Register(name, [this, name] { events.emplace_back(name); });
        }
        Data()->Puzzle().Events().Subscribe([this](const game::PuzzleOutcome& o) {
            if (o.kind == game::PuzzleOutcome::Kind::Won) wins.push_back(o.stars);
            if (o.kind == game::PuzzleOutcome::Kind::Failed && o.failTimes == 1) ++revives;
            if (o.kind == game::PuzzleOutcome::Kind::Failed && o.failTimes == 2) ++losses;
        });
    }
    void TearDown() override {
        engine::Engine::Shutdown();
        kitbase::Tools::ClearPool();
        game::Services::Reset();
        game::GameEvents::Reset();
        engine::Prefs::Close();
        engine::Assets::SetRoot({});
        engine::Resources::ClearCache();
        engine::Log::SetQuiet(false);
    }
    virtual void WriteExtraAssets() {}

    game::DataController* Data() { return game::DataController::Instance(); }

    // Deals the level on a new code-built board and lets play start.
    bool StartLevel(int level) {
        if (!board_) board_ = game::CodeBoard::Create();
        return board_->StartLevel(level);
    }
    game::StoreCellController* Tray() { return board_->Tray(); }
    game::SquareCell* Cell(int x, int y, int layer) { return Data()->Cells().Find(x, y, layer); }
    const game::Picture& Pic(int i) { return Data()->SpritesInLevel()[static_cast<size_t>(i)]; }
    // Gives a dealt tile another picture, in the puzzle and on its view.
    void Repaint(game::SquareCell* c, const game::Picture& p) {
        Data()->Puzzle().SetPicture(c->Tile(), p);
        c->SetSprite(p);
    }
    game::SquareCell* SlotCell(int i) { return Tray()->Slot(i); }

    // The pictures of the tray's slots as picture indices, -1 for an empty slot.
    std::vector<int> TrayPictures() {
        std::vector<int> out;
        for (int i = 0; i < Data()->Puzzle().TrayLength(); ++i) {
            game::SquareCell* c = SlotCell(i);
            out.push_back(c && c->GetSprite() ? c->GetSprite()->index : -1);
        }
        return out;
    }

    void Step(float seconds, float dt = 1.0f / 60.0f) {
        for (float t = 0; t < seconds - 1e-4f; t += dt) engine::Engine::Step(dt);
    }
    // Frames until every tween has ended (landings, shifts, fly-backs).
    void Settle() {
        for (int i = 0; i < 600 && engine::Tween::RunningCount() > 0; ++i)
            engine::Engine::Step(1.0f / 60.0f);
        engine::Engine::Step(1.0f / 60.0f);
    }

    engine::EngineInstance engine_;
    testing_support::TempFolder dir_;
    game::CodeBoard* board_ = nullptr;
    std::vector<int> wins;
    int revives = 0;
    int losses = 0;
    std::vector<std::string> events;
};

}  // namespace puzzle_test
