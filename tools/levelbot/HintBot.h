#pragma once
// HintBot: plays tile levels headless with nothing but the game's own hint. The engine, the
// data controller, the code-built board and its tray run as in the game; the preferences live
// in a temporary folder removed afterwards. One bot per process: the game keeps singletons.
//
// A deal of level L with number d seeds engine::Random with (L << 32) | d, so it repeats. A move
// is one DataController::SearchThree4Eliminate() call, then frames until every flight has landed.
// The deal is lost when the hint takes no tile or the tray fills (the first revive offer): no
// props, no revive, no extra slot.
//
// Header only, so the test can run the same code the tool does (tools are not libraries).

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unordered_set>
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
#include "game/puzzle/Level.h"
#include "game/puzzle/SquareCell.h"
#include "game/puzzle/SquareConfig.h"
#include "game/services/EntryPoints.h"
#include "game/services/Services.h"

namespace levelbot {

struct DealResult {
    bool won = false;
    bool stuck = false;  // lost because the hint took no tile (else the tray filled)
    int moves = 0;       // hint calls that took a tile
    int greyTaken = 0;   // tiles the hint took while covered: no player tap could take them
};

struct LevelShape {
    int tiles = 0;
    int pictures = 0;
    int layers = 0;
};

class HintBot {
  public:
    // Frame length while flights land; the tweens' ends, not the clock, decide every result.
    static constexpr float kFrame = 1.0f / 30.0f;

    explicit HintBot(const std::filesystem::path& assets) {
        namespace fs = std::filesystem;
        std::string pattern = (fs::temp_directory_path() / "tilestack-levelbot-XXXXXX").string();
        if (char* made = ::mkdtemp(pattern.data())) temp_ = made;
        engine::Log::SetQuiet(true);
        engine::Engine::Reset();
        engine::Assets::SetRoot(assets);
        engine::Resources::ClearCache();
        engine::Prefs::Open(temp_.empty() ? fs::path{} : temp_ / "prefs.db");
        kitbase::Tools::ClearPool();
        game::Services::Reset();
        game::EntryPoints::Reset();
        auto& on = game::EntryPoints::Set();
        on.showWinDialog = [this](int) { won_ = true; };
        on.showReviveDialog = [this] {
            failed_ = true;
            // What the dialog does when it opens: the game waits for its answer.
            game::DataController::Instance()->SetGameStart(false);
        };
        on.showLoseDialog = [this] { failed_ = true; };
        board_ = game::CodeBoard::Create();
    }
    ~HintBot() {
        engine::Engine::Shutdown();
        kitbase::Tools::ClearPool();
        game::Services::Reset();
        game::EntryPoints::Reset();
        engine::Prefs::Close();
        engine::Assets::SetRoot({});
        engine::Resources::ClearCache();
        engine::Log::SetQuiet(false);
        std::error_code ec;
        if (!temp_.empty()) std::filesystem::remove_all(temp_, ec);
    }
    HintBot(const HintBot&) = delete;
    HintBot& operator=(const HintBot&) = delete;

    static int LevelCount() {
        return static_cast<int>(game::SquareConfig::Instance()->LevelData().size());
    }
    static LevelShape Shape(int level) {
        const auto& table = game::SquareConfig::Instance()->LevelData();
        if (level < 1 || level > static_cast<int>(table.size())) return {};
        const game::Level& l = *table[static_cast<size_t>(level - 1)];
        return {l.TotalSquare(), l.TotalSprite(), static_cast<int>(l.Levels().size())};
    }

    // Plays deal `deal` of `level` to its end. A level that cannot be dealt is a loss.
    DealResult Play(int level, uint64_t deal) {
        DealResult r;
        game::DataController* data = game::DataController::Instance();
        engine::Random::Seed((static_cast<uint64_t>(level) << 32) | deal);
        won_ = failed_ = false;
        if (!data->InitLevelData(level, true)) {
            r.stuck = true;
            return r;
        }
        data->isingame = true;
        board_->GenCells();
        data->ReleaseGame(game::GateReason::Starting);

        // Every move takes at least one tile, so a bound on moves only guards against a fault.
        const int maxMoves = 4 * data->squareLeft + 10;
        while (!won_ && !failed_ && r.moves < maxMoves) {
            std::unordered_set<game::SquareCell*> grey;
            std::vector<game::SquareCell*> standing;
            for (const auto& [key, ref] : data->cells.Entries()) {
                game::SquareCell* c = ref.Get();
                if (!c || !c->node()->ActiveSelf()) continue;
                standing.push_back(c);
                if (!c->IsLit()) grey.insert(c);
            }
            if (!data->SearchThree4Eliminate()) {
                r.stuck = true;
                break;
            }
            ++r.moves;
            for (game::SquareCell* c : standing)
                if (!c->node()->ActiveSelf() && grey.count(c)) ++r.greyTaken;
            Settle();
        }
        r.won = won_ && !failed_;
        data->isingame = false;
        return r;
    }

  private:
    static void Settle() {
        for (int i = 0; i < 600 && engine::Tween::RunningCount() > 0; ++i)
            engine::Engine::Step(kFrame);
        engine::Engine::Step(kFrame);
    }

    std::filesystem::path temp_;
    game::CodeBoard* board_ = nullptr;
    bool won_ = false;
    bool failed_ = false;
};

}  // namespace levelbot
