#pragma once
// PuzzleEvents: the outcomes of the tile puzzle that the layers above it react to: a level won
// (with its stars), a failure (the game's count of them: 1 offers a revive, 2 loses), a triple
// cleared, a tile tapped. The result dialogs open and the profile records a win by subscribing
// here; the puzzle never calls them.

#include <functional>
#include <utility>
#include <vector>

namespace game {

struct PuzzleOutcome {
    enum class Kind { Won, Failed, Triple, TileTapped };
    Kind kind = Kind::TileTapped;
    int level = 0;         // the level number played
    int stars = 0;         // Won: the clock bar's lit stars
    int failTimes = 0;     // Failed: failures in this game so far
    float seconds = 0.0f;  // play time of the game so far
};

class PuzzleEvents {
  public:
    using Handler = std::function<void(const PuzzleOutcome&)>;

    // The id is unique in the process, so a stale one never ends another's subscription.
    int Subscribe(Handler handler) {
        static int lastId = 0;
        subscribers_.emplace_back(++lastId, std::move(handler));
        return lastId;
    }
    void Unsubscribe(int id) {
        std::erase_if(subscribers_, [id](const auto& s) { return s.first == id; });
    }
    // Subscribers added or removed by a handler take effect from the next outcome on.
    void Raise(const PuzzleOutcome& outcome) const {
        const auto now = subscribers_;
        for (const auto& [id, handler] : now) {
            if (handler) handler(outcome);
        }
    }
    int Count() const { return static_cast<int>(subscribers_.size()); }

  private:
    std::vector<std::pair<int, Handler>> subscribers_;
};

}  // namespace game
