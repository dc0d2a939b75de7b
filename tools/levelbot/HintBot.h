#pragma once
// HintBot: plays tile levels with nothing but the game's own hint, on the puzzle model alone:
// no scene, no frames. Flights land in the order their tweens would end on the board: a tap
// flies 0.3 s, a tile moved while it flies lands when its slide ends (0.2 s for a shift, 0.1 s
// later for a gap closing), and a tile cleared by a triple before it lands never lands.
//
// A deal of level L with number d seeds engine::Random with (L << 32) | d, so it repeats. A move
// is one hint (TilePuzzle::Hint), then every flight lands. The deal is lost when the hint takes
// no tile or the tray fills (the first revive offer): no props, no revive, no extra slot.
//
// Header only, so the test can run the same code the tool does (tools are not libraries).

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/util/Tools.h"
#include "game/puzzle/Level.h"
#include "game/puzzle/SquareConfig.h"
#include "game/puzzle/TilePicture.h"
#include "game/puzzle/TilePuzzle.h"
#include "game/services/TableFaults.h"
#include "json/JsonException.h"

namespace levelbot {

struct DealResult {
    bool won = false;
    bool stuck = false;  // lost because the hint took no tile (else the tray filled)
    int moves = 0;       // hints that took a tile
    int greyTaken = 0;   // tiles the hint took while covered: no player tap could take them
};

struct LevelShape {
    int tiles = 0;
    int pictures = 0;
    int layers = 0;
};

class HintBot {
  public:
    explicit HintBot(const std::filesystem::path& assets) {
        engine::Log::SetQuiet(true);
        engine::Assets::SetRoot(assets);
        engine::Resources::ClearCache();
        std::vector<std::shared_ptr<game::Floor>> floors;
        game::TableFaults faults("Data");
        try {
            game::SquareConfig::Parse(kitbase::Tools::GetLocalJson("Data"), floors, table_, faults);
        } catch (const kitbase::json::JsonException&) {
            table_.clear();
        }
        pictures_ = game::PictureSet::Load(0);
        puzzle_.Events().Subscribe([this](const game::PuzzleOutcome& o) {
            if (o.kind == game::PuzzleOutcome::Kind::Won) won_ = true;
            if (o.kind == game::PuzzleOutcome::Kind::Failed) {
                failed_ = true;
                // What the revive dialog does when it opens: the game waits for its answer.
                puzzle_.Hold(game::GateReason::Dialog);
            }
        });
    }
    ~HintBot() {
        engine::Assets::SetRoot({});
        engine::Resources::ClearCache();
        engine::Log::SetQuiet(false);
    }
    HintBot(const HintBot&) = delete;
    HintBot& operator=(const HintBot&) = delete;

    int LevelCount() const { return static_cast<int>(table_.size()); }
    LevelShape Shape(int level) const {
        if (level < 1 || level > LevelCount()) return {};
        const game::Level& l = *table_[static_cast<size_t>(level - 1)];
        return {l.TotalSquare(), l.TotalSprite(), static_cast<int>(l.Levels().size())};
    }
    const game::TilePuzzle& Puzzle() const { return puzzle_; }

    // Plays deal `deal` of `level` to its end. A level that cannot be dealt is a loss.
    DealResult Play(int level, uint64_t deal) {
        DealResult r;
        engine::Random::Seed((static_cast<uint64_t>(level) << 32) | deal);
        won_ = failed_ = false;
        flights_.clear();
        std::vector<game::Picture> pictures = pictures_;
        if (!puzzle_.Start(table_, level, pictures, {})) {
            r.stuck = true;
            return r;
        }
        puzzle_.Release(game::GateReason::Starting);

        // Every move takes at least one tile, so a bound on moves only guards against a fault.
        const int maxMoves = 4 * puzzle_.SquareLeft() + 10;
        while (!won_ && !failed_ && r.moves < maxMoves) {
            std::unordered_set<int> grey;
            for (int id = 0; id < static_cast<int>(puzzle_.Tiles().size()); ++id) {
                const auto& t = puzzle_.TileOf(id);
                if (t.place == game::TilePuzzle::Place::Board && !t.lit) grey.insert(id);
            }
            int taken = 0;
            for (int tile : puzzle_.HintTaps()) {
                const auto tap = puzzle_.Tap(tile);
                if (!tap.accepted || tap.slot < 0) continue;
                ++taken;
                if (grey.count(tile)) ++r.greyTaken;
                Moved(tap.shifts, 0.2);
                Fly(tile, tap.n, now_ + 0.3);
            }
            if (taken == 0) {
                r.stuck = true;
                break;
            }
            ++r.moves;
            LandAll();
        }
        r.won = won_ && !failed_;
        return r;
    }

  private:
    struct Flight {
        double due = 0;
        long order = 0;  // when its tween began: of two ending together, the older lands first
        int tile = -1;
        int n = 0;
    };

    void Fly(int tile, int n, double due) { flights_.push_back({due, ++order_, tile, n}); }

    // Tiles the puzzle moved: one still flying now lands when its slide ends.
    void Moved(const std::vector<game::TilePuzzle::SlotMove>& moves, double slide) {
        for (const auto& m : moves) {
            const int tile = puzzle_.SlotTile(m.to);
            for (Flight& f : flights_) {
                if (f.tile != tile) continue;
                f.due = now_ + slide;
                f.order = ++order_;
            }
        }
    }

    void LandAll() {
        while (!flights_.empty()) {
            auto next = std::min_element(flights_.begin(), flights_.end(), [](auto& a, auto& b) {
                return a.due != b.due ? a.due < b.due : a.order < b.order;
            });
            const Flight f = *next;
            flights_.erase(next);
            now_ = std::max(now_, f.due);
            const auto landed = puzzle_.Land(puzzle_.GameId(), f.tile, f.n);
            if (!landed.triple) continue;
            for (int gone : landed.clearedTiles) {
                std::erase_if(flights_, [gone](const Flight& x) { return x.tile == gone; });
            }
            Moved(landed.forward, 0.3);
        }
    }

    std::vector<std::shared_ptr<game::Level>> table_;
    std::vector<game::Picture> pictures_;
    game::TilePuzzle puzzle_;
    std::vector<Flight> flights_;
    double now_ = 0;
    long order_ = 0;
    bool won_ = false;
    bool failed_ = false;
};

}  // namespace levelbot
