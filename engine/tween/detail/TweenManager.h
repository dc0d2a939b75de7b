#pragma once
// Internal: the running top-level tweens, advanced once per frame by the engine loop.

#include <memory>
#include <vector>

namespace engine::detail {

class TweenCore;

class TweenManager {
  public:
    static TweenManager& Instance();

    void Add(std::shared_ptr<TweenCore> tween);  // a sequence takes one over by marking it nested
    void Advance();                              // the frame's tween phase
    void Clear();  // engine reset: everything dropped, nothing completes
    template <class F>
    void ForEach(F&& fn) {
        for (auto& t : tweens_) fn(t);
    }
    size_t Count() const;

  private:
    std::vector<std::shared_ptr<TweenCore>> tweens_;  // creation order
    bool advancing_ = false;
};

}  // namespace engine::detail
