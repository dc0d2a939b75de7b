#pragma once
// The time, shuffle, colour and delayed-call helpers of Tools (Tools derives from this class, so
// callers write Tools::TimeFormat and the like).

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class Node;
}

namespace kitbase {

class ToolsHelpers {
  public:
    // Shuffles in place with engine::Random (forward Fisher-Yates; equal values are not
    // swapped) and returns the list.
    static std::vector<int>& Shuffle(std::vector<int>& list);
    // The shortest text that reads back as the same float ("12.5", "7", "0.1"), in the
    // invariant form whatever the locale.
    static std::string FloatText(float value);
    // "HH:MM:SS"; hours are not capped (360000 gives "100:00:00"); a negative count is 0.
    static std::string TimeFormat(int64_t seconds);
    // Whole seconds from local 2020-01-01 00:00 to now + max(seconds, 0), by
    // engine::Clock::Current() (absolute instants, so a daylight-saving change moves nothing).
    static int64_t DeadLine(int64_t seconds);
    // deadline minus the whole seconds from local 2020-01-01 00:00 to now; never below 0.
    static int64_t TimeLeft(int64_t deadline);

    // Every UI graphic (image, text, ...) in the node's active subtree keeps its colour and
    // gets the alpha / gets the colour.
    static void SetAlphaLow(engine::Node* node, float alpha);
    static void SetColor(engine::Node* node, engine::Color color);

    // Whether an element equals the value (the element's ==, first to last).
    template <class Range, class T>
    static bool ArrayContain(const Range& array, const T& value) {
        return std::any_of(std::begin(array), std::end(array),
                           [&](const auto& element) { return element == value; });
    }

    // A routine for a Behaviour's StartRoutine: first() at once, then each frame the frame time
    // is taken off `seconds`, and second() runs when the rest is 0 or less.
    static engine::Routine LateCall(std::function<void()> first, std::function<void()> second,
                                    float seconds);

  protected:
    ToolsHelpers() = default;
};

}  // namespace kitbase
