#pragma once
// UI-side static helpers: JSON values kept in the enciphered preferences and JSON tables loaded
// through the resource loader, weighted draws, text splitting, big-number and percent texts,
// the pointer-over-UI test, and the fly-to-target and rolling-number animations.

#include <functional>
#include <optional>
#include <stack>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "framework/util/BigInt.h"
#include "framework/util/IRandomItem.h"
#include "framework/util/TextBinding.h"
#include "json/JToken.h"

namespace engine {
class Node;
}

namespace ui {

class Utils {
  public:
    // Every JSON value the game keeps in the enciphered preferences is read and written by
    // this pair. GetJson: the value stored under key; a new empty object when nothing is
    // stored. A stored value that cannot be deciphered, is no JSON, or is not of the expected
    // kind (None: any) is kept aside under a backup key with one log line
    // (PlayerPrefsAES::KeepAside) and reads as the empty object, so a damaged value never stops
    // the game, and the next SaveJson of the key saves as usual.
    static kitbase::json::JToken GetJson(
        std::string_view key, kitbase::json::JType expected = kitbase::json::JType::None);
    static void SaveJson(std::string_view key, const kitbase::json::JToken& value);

    // The text asset of that path through UResources (a downloaded patch file first, else the
    // packaged one), parsed. Throws JsonException when it is missing or holds no JSON value.
    // Tools::GetPackagedJson never reads a downloaded file.
    static kitbase::json::JToken GetPatchedJson(std::string_view key);
    static kitbase::json::JToken GetLocalJson(std::string_view key) { return GetPatchedJson(key); }

    // `count` draws with replacement by weight (engine::Random): r in [0, total) picks the item
    // whose range [sum, sum + weight) holds it. A place no item takes (all weights 0) stays
    // nullopt. Items are IRandomItem values or pointers to them; negative weights count as 0.
    template <class T>
    static std::vector<std::optional<T>> RandomList(const std::vector<T>& items, int count) {
        auto weight = [](const T& item) {
            int w;
            if constexpr (requires { item->Weight(); })
                w = item ? item->Weight() : 0;
            else
                w = item.Weight();
            return w > 0 ? w : 0;
        };
        long long total = 0;
        for (const T& item : items) total += weight(item);
        std::vector<std::optional<T>> out(static_cast<size_t>(count > 0 ? count : 0));
        for (auto& place : out) {
            const long long r =
                total > 0
                    ? static_cast<long long>(engine::Random::Value() * static_cast<double>(total))
                    : 0;
            long long sum = 0;
            for (const T& item : items) {
                const int w = weight(item);
                if (r >= sum && r < sum + w) {
                    place = item;
                    break;
                }
                sum += w;
            }
        }
        return out;
    }

    // The text split at every separator, each part converted; empty parts included.
    template <class T>
    static std::vector<T> Str2Arr(std::string_view text,
                                  const std::function<T(std::string_view)>& converter,
                                  char separator) {
        std::vector<T> out;
        size_t start = 0;
        for (;;) {
            const size_t end = text.find(separator, start);
            out.push_back(converter(text.substr(
                start, end == std::string_view::npos ? std::string_view::npos : end - start)));
            if (end == std::string_view::npos) return out;
            start = end + 1;
        }
    }

    // Removes the topmost element equal to `element`, the others keeping their order; false
    // when there is none (also for an empty stack).
    template <class T>
    static bool RemoveAny(std::stack<T>& stack, const T& element) {
        std::vector<T> above;
        bool removed = false;
        while (!stack.empty()) {
            if (stack.top() == element) {
                stack.pop();
                removed = true;
                break;
            }
            above.push_back(std::move(stack.top()));
            stack.pop();
        }
        for (auto it = above.rbegin(); it != above.rend(); ++it) stack.push(std::move(*it));
        return removed;
    }

    // The number with its fraction dropped; 0 for NaN and infinities.
    static kitbase::BigInt ToBigInt(double value);
    // Below 1000 the decimal text; else the leading digits cut (not rounded) to three with a
    // point and the letter of the thousands group: 1234 "1.23a", 12345 "12.34a", 1234567
    // "1.23b". A negative number is its magnitude's text after "-".
    static std::string FormatBigInt(const kitbase::BigInt& value);
    // The character of code n + 96: 1 gives 'a', 26 gives 'z'.
    static char GetA_Z(int n) { return static_cast<char>(n + 96); }
    // value * 100 in the number format ("F2", "N0", "0.##", "" for the shortest text) with the
    // current formatting culture's separators (Localization::Separators).
    static std::string ToPercent(double value, std::string_view format);
    // True with probability p.
    static bool GetRandom(float p) { return engine::Random::Value() < p; }

    // Whether the pointer is over a UI element that takes raycasts (the event system's
    // hovered target).
    static bool IfTouchUI();

    // A routine for a Behaviour's StartRoutine: flies the item from its world position to the
    // target over 0.4 * speed seconds of game time along two curves (x swings up to +-2 and y
    // up to -1 at the middle), one step per frame, then destroys it. speed <= 0 arrives at once.
    static engine::Routine MoveToTarget(engine::Ref<engine::Node> item, engine::Vec3 target,
                                        float speed);
    // Tweens the shown integer from start to end over duration seconds (the tween library's
    // default ease), showing formatter(value) at every step (plain decimal without one). A
    // start of -1 reads the control's current text (0 when it is no integer). The tween ends
    // with the control's node when the binding names one.
    static engine::TweenHandle GradientNumber(const kitbase::TextBinding& control, int start,
                                              int end, float duration,
                                              std::function<std::string(int)> formatter = {});
};

}  // namespace ui
