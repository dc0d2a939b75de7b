#include "engine/tween/detail/TweenManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"

#include "engine/core/Time.h"
#include "engine/tween/detail/TweenCore.h"

namespace engine::detail {

TweenManager& TweenManager::Instance() {
    static TweenManager manager;
    return manager;
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    tweens_.push_back(std::move(tween));
}

void TweenManager::Advance() {
    if (advancing_) return;
    advancing_ = true;
    const size_t count = tweens_.size();  // tweens made by completions start next frame
    for (size_t i = 0; i < count && i < tweens_.size(); ++i) {
        std::shared_ptr<TweenCore> t = tweens_[i];  // a completion may drop every other owner
        if (t->finished || t->nested) continue;
        if (!t->TargetsAlive()) {
            t->finished = true;  // its node is gone: end without completion
            continue;
        }
        const double dt = t->unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        bool reachedEnd = false;
        try {
            reachedEnd = t->Advance(dt);  // runs getters and setters given by the game
        } catch (const std::exception& e) {
            Log::Error(std::string("[Tween] exception while advancing; tween killed: ") + e.what());
            t->finished = true;
            continue;
        } catch (...) {
            Log::Error("[Tween] non-standard exception while advancing; tween killed");
            t->finished = true;
            continue;
        }
        if (reachedEnd) {
            t->finished = true;
            if (t->TargetsAlive()) t->RunCompletion();  // a setter may have destroyed them
        }
    }
    std::erase_if(tweens_, [](const auto& t) { return t->finished || t->nested; });
    advancing_ = false;
}

void TweenManager::Clear() {
    for (auto& t : tweens_) t->finished = true;
    if (!advancing_) tweens_.clear();  // else dropped at the end of the running phase
}

size_t TweenManager::Count() const {
    return static_cast<size_t>(std::count_if(
        tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->finished && !t->nested; }));
}

}  // namespace engine::detail
