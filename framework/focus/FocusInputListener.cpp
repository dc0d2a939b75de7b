/*
 * Polls keys and axes once per frame and passes them to the FocusManager as FocusKey events.
 * Without a manager, or with focus navigation off, it returns at once, so the latches and the
 * click timer keep their last values. Directions are sent before confirm, back, menu and home, so
 * a move in the same frame is handled before a press.
 */
#include "framework/focus/FocusInputListener.h"

#include <algorithm>
#include <initializer_list>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "framework/focus/FocusManager.h"

namespace kitbase::focus {

namespace {

using engine::Input;
using engine::KeyCode;

constexpr int kJoystick0 = static_cast<int>(KeyCode::JoystickButton0);
// Keys of one group act as one: two pressed in the same frame send a single event.
constexpr int kOkKeys[] = {static_cast<int>(KeyCode::Return), 10, kJoystick0, kJoystick0 + 2,
                           kJoystick0 + 11};
constexpr int kBackKeys[] = {static_cast<int>(KeyCode::Escape), static_cast<int>(KeyCode::Pause),
                             kJoystick0 + 1, kJoystick0 + 10};

bool AnyUp(std::initializer_list<int> keys) {
    return std::any_of(keys.begin(), keys.end(), [](int k) { return Input::GetKeyUp(k); });
}
template <size_t N>
bool AnyDown(const int (&keys)[N]) {
    return std::any_of(std::begin(keys), std::end(keys), [](int k) { return Input::GetKeyDown(k); });
}
template <size_t N>
bool AnyUp(const int (&keys)[N]) {
    return std::any_of(std::begin(keys), std::end(keys), [](int k) { return Input::GetKeyUp(k); });
}

}  // namespace

void FocusInputListener::Update() {
    FocusManager* manager = FocusManager::Existing();
    if (!manager || !manager->Enable()) return;
    // Stops counting at kClickGap, where a click is allowed again. Unscaled time keeps this
    // running while the game's time is slowed or paused.
    delayTime_ = std::min(delayTime_ + engine::Time::UnscaledDeltaTime(), kClickGap);

    const float h = Input::GetAxis("Horizontal");
    const float v = Input::GetAxis("Vertical");
    // The order must match `keys` below. Arrow keys count on release, an axis while it is tilted
    // by at least 0.1.
    const bool conditions[4] = {
        Input::GetKeyUp(KeyCode::RightArrow) || h >= 0.1f,
        Input::GetKeyUp(KeyCode::UpArrow) || v >= 0.1f,
        Input::GetKeyUp(KeyCode::LeftArrow) || h <= -0.1f,
        Input::GetKeyUp(KeyCode::DownArrow) || v <= -0.1f,
    };
    constexpr FocusKey keys[4] = {FocusKey::Right, FocusKey::Up, FocusKey::Left, FocusKey::Down};
    for (int i = 0; i < 4; ++i) {
        // One event per push: a stick held for 30 frames sends one, and must drop under 0.1 before
        // it can send again.
        if (conditions[i] && !latched_[i]) {
            latched_[i] = true;
            manager->HandleKey(keys[i]);
        } else if (!conditions[i]) {
            latched_[i] = false;
        }
    }

    if (AnyDown(kOkKeys)) manager->HandleKey(FocusKey::PointerDown);
    // A release too soon after the last accepted one is dropped, without restarting the wait.
    // Presses are not limited.
    if (AnyUp(kOkKeys) && delayTime_ >= kClickGap) {
        delayTime_ = 0.0f;
        manager->HandleKey(FocusKey::PointerUp);
    }
    if (AnyDown(kBackKeys)) manager->HandleKey(FocusKey::BackDown);
    if (AnyUp(kBackKeys)) manager->HandleKey(FocusKey::BackUp);
    if (AnyUp({static_cast<int>(KeyCode::Menu), static_cast<int>(KeyCode::RightControl)}))
        manager->HandleKey(FocusKey::Menu);
    if (Input::GetKeyUp(KeyCode::Home)) manager->HandleKey(FocusKey::Home);
}

}  // namespace kitbase::focus
