#pragma once
// AsyncExt::ForEachAsync: runs a step for each item of a sequence strictly one after another;
// the next item starts only when the previous step calls its continuation, and the final
// callback runs once after the last. A continuation called from inside its step runs the next
// item at once (nested). A step that never continues stops the loop; a continuation called a
// second time is ignored, so one step cannot start two successors.

#include <functional>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace kitbase {

class AsyncExt {
  public:
    using Continue = std::function<void()>;

    template <class T>
    static void ForEachAsync(std::vector<T> items, std::function<void(const T&, Continue)> step,
                             std::function<void()> done) {
        auto loop =
            std::make_shared<AsyncLoop<T>>(std::move(items), std::move(step), std::move(done));
        AsyncLoop<T>::Next(loop);
    }

  private:
    template <class T>
    struct AsyncLoop {
        AsyncLoop(std::vector<T> items_, std::function<void(const T&, Continue)> step_,
                  std::function<void()> done_)
            : items(std::move(items_)), step(std::move(step_)), done(std::move(done_)) {
            ite = items.begin();
        }

        static void Next(const std::shared_ptr<AsyncLoop>& self) {
            if (self->ite == self->items.end()) {
                if (self->done) self->done();
                return;
            }
            const T& item = *self->ite;
            ++self->ite;
            auto used = std::make_shared<bool>(false);
            Continue next = [self, used] {
                if (*used) {
                    engine::Log::Warning("[AsyncExt] a step continued twice; ignored");
                    return;
                }
                *used = true;
                Next(self);
            };
            if (self->step) self->step(item, std::move(next));
        }

        std::vector<T> items;
        typename std::vector<T>::const_iterator ite;
        std::function<void(const T&, Continue)> step;
        std::function<void()> done;
    };
};

}  // namespace kitbase
