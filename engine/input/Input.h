#pragma once
// Keyboard, game controller, pointer and text input, polled by key code (KeyCode.h).
//
// Frame phases: BeginFrame() opens the platform-events phase (it forgets last frame's
// down/up edges, wheel and text), then the window loop feeds every SDL event to
// HandleSdlEvent(). Everything after that phase in the same frame (input dispatch, updates)
// sees this frame's edges. Controllers open on SDL_CONTROLLERDEVICEADDED when the SDL game
// controller subsystem is initialised, and close on removal or Reset(); call Reset() before
// SDL_Quit. Main thread only.

#include <SDL.h>

#include <string>
#include <string_view>

#include "engine/input/KeyCode.h"

namespace engine {

class Input {
  public:
    static constexpr float kStickDeadZone = 0.19f;
    static constexpr int kMouseButtonCount = 5;  // 0 left, 1 right, 2 middle, 3/4 extra

    // Platform-events phase.
    static void BeginFrame();
    static void HandleSdlEvent(const SDL_Event& event);

    static bool GetKey(int keyCode);      // held now
    static bool GetKeyDown(int keyCode);  // went down this frame
    static bool GetKeyUp(int keyCode);    // was released this frame
    static bool GetKey(KeyCode key) { return GetKey(static_cast<int>(key)); }
    static bool GetKeyDown(KeyCode key) { return GetKeyDown(static_cast<int>(key)); }
    static bool GetKeyUp(KeyCode key) { return GetKeyUp(static_cast<int>(key)); }
    // Escape (a phone's back key too) or joystick button 1 went down this frame.
    static bool BackPressedThisFrame();

    // "Horizontal" (right +) and "Vertical" (up +) in -1..1: the strongest of the arrow keys,
    // WASD (not while text input is on), each controller's left stick (dead zone rescaled)
    // and d-pad, and an injected value. No smoothing over time: keys give full deflection at
    // once. GetAxisRaw is the same snapped to -1, 0 or 1. Other names give 0.
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);

    // Pointer in window coordinates (top-left origin, y down), as SDL reports them.
    static SDL_FPoint MousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static SDL_FPoint MouseScrollDelta();  // wheel this frame; y > 0 away from the user

    // UTF-8 text typed this frame (SDL_TEXTINPUT), for input fields.
    static const std::string& TextInput();
    static void StartTextInput();
    static void StopTextInput();
    static bool IsTextInputActive();

    static int ControllerCount();  // controllers opened and not removed

    // Test injection; each acts like the matching device event.
    static void InjectKey(int keyCode, bool down);
    static void InjectKey(KeyCode key, bool down) { InjectKey(static_cast<int>(key), down); }
    static void InjectAxis(std::string_view name, float value);       // held until changed or Reset
    static void InjectPointer(SDL_FPoint position, bool buttonDown);  // button 0
    static void InjectText(std::string_view utf8);
    static void Reset();  // no key, button, axis, text or controller; text input off
};

}  // namespace engine
