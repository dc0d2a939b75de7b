/*
 * Plays tweens and callbacks on one shared timeline. The builder methods record entries with a
 * start time and extend the duration, and each adopted tween is marked nested so that the sequence
 * drives it. ApplyPosition turns a position into a time on the timeline, and Drive moves each
 * entry to its local time, running callbacks and completions once per loop.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/tween/detail/TweenCore.h"
#include "engine/tween/detail/TweenManager.h"

namespace engine {
namespace detail {

class SequenceCore : public TweenCore {
  public:
    struct Entry {
        double start = 0.0;
        std::shared_ptr<TweenCore> tween;  // null for a callback
        std::function<void()> callback;
        bool done = false;  // end passed (completion or callback ran) this loop
    };

    // A linear ease lets the children run at their own pace, since an ease here would bend the
    // time of the whole timeline.
    SequenceCore() { ease = Ease::Linear; }

    double lastStart = 0.0;  // where Join places a tween
    std::vector<Entry> entries;

    double Length(const Entry& e) const {
        return e.tween ? std::min(e.tween->EndTime(), e.tween->TotalDuration()) : 0.0;
    }

    void Place(double start, std::shared_ptr<TweenCore> tween) {
        // An endless tween has no end to place on the timeline, so later entries could never
        // follow it.
        if (tween->loops < 0) {
            Log::Warning("[Tween] an endless tween in a sequence plays one loop");
            tween->loops = 1;
        }
        tween->nested = true;  // the manager drops it; this sequence drives it now
        tween->parent = this;
        Entry e;
        e.start = start;
        e.tween = std::move(tween);
        const double end = start + Length(e);
        entries.push_back(std::move(e));
        // The longest end wins: with a duration of 2, a tween placed at 0.5 and lasting 1 ends at
        // 1.5 and changes nothing.
        duration = static_cast<float>(std::max<double>(duration, end));
    }

    // A tween may outlive the sequence through another shared pointer, so its raw parent pointer
    // is cleared and it is marked finished.
    ~SequenceCore() override {
        for (auto& e : entries) {
            if (e.tween) {
                e.tween->finished = true;
                e.tween->parent = nullptr;
            }
        }
    }

  protected:
    void ApplyPosition(float p, int loop) override {
        // loop_ starts at -1, so the first call comes in here with no earlier loop to finish.
        if (loop != loop_) {
            // A new loop: Restart loops finish the old one first; both forget what they ran.
            if (loopType == LoopType::Restart && loop > loop_ && loop_ >= 0) Drive(duration, true);
            for (auto& e : entries) e.done = false;
            loop_ = loop;
        }
        // Odd Yoyo loops are not forward: Drive still moves the tweens but runs no callbacks or
        // completions.
        const bool forward = !(loopType == LoopType::Yoyo && loop % 2 == 1);
        Drive(static_cast<double>(p) * duration, forward);
    }

  private:
    void Drive(double time, bool forward) {
        // Entries are visited in the order they were added, not by start time.
        for (size_t i = 0; i < entries.size(); ++i) {
            if (!TargetsAlive()) return;  // a callback destroyed the owner or the node at once
            Entry& e = entries[i];
            const double local = time - e.start;
            if (!e.tween) {
                // The epsilon forgives rounding that leaves the time a hair short of the start.
                if (forward && !e.done && local + kTweenEpsilon >= 0.0) {
                    e.done = true;
                    // Copied because the callback may add entries, which can move the vector's
                    // storage and leave e dangling.
                    auto fn = e.callback;
                    SafeTweenCall(fn, "sequence callback");
                }
                continue;
            }
            auto tween = e.tween;  // a callback may rebuild the sequence's entries
            if (tween->finished) continue;
            if (!tween->TargetsAlive()) {
                e.done = true;  // its node is gone: skipped silently
                continue;
            }
            const double length = Length(e);
            // A tween not yet reached is left unstarted. One that has started is still moved, so
            // going back past its start clamps it to 0 and restores its first position.
            if (local < 0.0 && !tween->started) continue;
            tween->Goto(std::clamp(local, 0.0, length));
            if (forward && !e.done && local + kTweenEpsilon >= length) {
                e.done = true;
                tween->RunCompletion();
            }
        }
    }

    int loop_ = -1;
};

}  // namespace detail

namespace {

// An unchecked cast, which holds because Create gives a Sequence a SequenceCore.
detail::SequenceCore* CoreOf(const std::shared_ptr<detail::TweenCore>& core) {
    return static_cast<detail::SequenceCore*>(core.get());
}

// A tween can join one timeline only, and only while it has not run.
bool Adoptable(const std::shared_ptr<detail::TweenCore>& core) {
    if (!core) return false;
    if (core->nested || core->finished || core->started) {
        Log::Warning("[Tween] a tween already running, finished or in a sequence was not added");
        return false;
    }
    return true;
}

}  // namespace

Sequence Sequence::Create() {
    auto core = std::make_shared<detail::SequenceCore>();
    detail::TweenManager::Instance().Add(core);
    return Sequence(std::move(core));
}

Sequence& Sequence::Append(TweenHandle tween) {
    if (!core_ || !Adoptable(tween.core_)) return *this;
    auto* seq = CoreOf(core_);
    // Starts at the current end and remembers it for Join: Append 1 s, Append 2 s, Join 0.5 s
    // start at 0, 1 and 1, for a duration of 3.
    seq->lastStart = seq->duration;
    seq->Place(seq->lastStart, tween.core_);
    return *this;
}

Sequence& Sequence::Join(TweenHandle tween) {
    if (!core_ || !Adoptable(tween.core_)) return *this;
    auto* seq = CoreOf(core_);
    seq->Place(seq->lastStart, tween.core_);
    return *this;
}

Sequence& Sequence::Insert(float atTime, TweenHandle tween) {
    if (!core_ || !Adoptable(tween.core_)) return *this;
    // lastStart stays as it was, so a later Join does not line up with the inserted tween.
    CoreOf(core_)->Place(std::max(0.0f, atTime), tween.core_);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (!core_) return *this;
    auto* seq = CoreOf(core_);
    // A Join after an interval starts with the interval, not after it.
    seq->lastStart = seq->duration;
    seq->duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (!core_) return *this;
    auto* seq = CoreOf(core_);
    detail::SequenceCore::Entry e;
    // A callback takes no time and leaves lastStart alone, so a following Append starts at this
    // same moment.
    e.start = seq->duration;
    e.callback = std::move(fn);
    seq->entries.push_back(std::move(e));
    return *this;
}

float Sequence::Duration() const {
    return core_ ? core_->duration : 0.0f;
}

}  // namespace engine
