/*
 * Turns SDL events and injected test input into one shared state that game code polls. Key codes
 * keep a held bit plus down and up edges; BeginFrame clears the edges, so it must run before the
 * frame's events, or the polls that follow would miss them. Joystick buttons go through the same
 * Press and Release as keys, while sticks and d-pads stay with their controller and are merged
 * with keys and injected values when AxisValue is asked. SDL controller handles live in the state
 * and are closed on removal or Reset.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <map>

#include "engine/core/Log.h"
#include "engine/input/detail/KeyMap.h"

namespace engine {
namespace {

struct Controller {
    SDL_GameController* handle = nullptr;  // null for one only seen through its events
    std::bitset<kJoystickButtonCount> buttons;
    float leftX = 0.0f;
    float leftY = 0.0f;  // SDL's sign: down is positive
    bool up = false, down = false, left = false, right = false;
};

struct InputState {
    // held lasts until the release, down and up until BeginFrame. A tap that starts and ends
    // within one frame leaves held false but both edges set.
    std::bitset<kKeyCodeLimit> held, down, up;
    std::map<SDL_JoystickID, Controller> controllers;
    float injectedHorizontal = 0.0f;
    float injectedVertical = 0.0f;
    SDL_FPoint mouse{0.0f, 0.0f};
    std::bitset<Input::kMouseButtonCount> mouseHeld, mouseDown, mouseUp;
    SDL_FPoint scroll{0.0f, 0.0f};
    std::string text;
    bool textActive = false;
};

InputState& State() {
    static InputState state;
    return state;
}

// Also the bounds check for the bitsets, whose operator[] does none. Code 0 stands for no key, so
// unmapped SDL keys end here.
bool InRange(int code) {
    return code > 0 && code < kKeyCodeLimit;
}

void Press(int code) {
    InputState& s = State();
    // SDL repeats SDL_KEYDOWN while a key is kept down; the held test lets the first one set the
    // edge and drops the rest.
    if (!InRange(code) || s.held[code]) return;
    s.held[code] = true;
    s.down[code] = true;
}

void Release(int code) {
    InputState& s = State();
    if (!InRange(code) || !s.held[code]) return;
    s.held[code] = false;
    s.up[code] = true;
}

void SetJoystickButton(SDL_JoystickID id, int button, bool pressed) {
    InputState& s = State();
    Controller& c = s.controllers[id];
    // Stored before the search below, so this pad's old state cannot keep the code held.
    c.buttons[button] = pressed;
    if (pressed) {
        Press(JoystickButtonCode(button));
        return;
    }
    // Several pads may hold the same button; the code stays down while any of them does.
    const bool heldElsewhere = std::any_of(s.controllers.begin(), s.controllers.end(),
                                           [&](const auto& e) { return e.second.buttons[button]; });
    if (!heldElsewhere) Release(JoystickButtonCode(button));
}

void SetControllerButton(SDL_JoystickID id, uint8_t sdlButton, bool pressed) {
    Controller& c = State().controllers[id];
    switch (sdlButton) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            c.up = pressed;
            return;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            c.down = pressed;
            return;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            c.left = pressed;
            return;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            c.right = pressed;
            return;
        default:
            break;
    }
    const int button = JoystickButtonFromSdl(static_cast<SDL_GameControllerButton>(sdlButton));
    // Unknown buttons come back as -1, which must not reach the bitset index.
    if (button >= 0) SetJoystickButton(id, button, pressed);
}

void RemoveController(SDL_JoystickID id) {
    InputState& s = State();
    const auto it = s.controllers.find(id);
    if (it == s.controllers.end()) return;
    // Done while the entry still exists, so codes held by this pad get an up edge unless another
    // pad holds them; erasing first would leave them held. The d-pad and stick need no such step,
    // since AxisValue reads them from the entry.
    for (int b = 0; b < kJoystickButtonCount; ++b) {
        if (it->second.buttons[b]) SetJoystickButton(id, b, false);
    }
    if (it->second.handle != nullptr) {
        Log::Info("[Input] controller removed");
        SDL_GameControllerClose(it->second.handle);
    }
    s.controllers.erase(id);
}

void AddController(int deviceIndex) {
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return;
    SDL_GameController* handle = SDL_GameControllerOpen(deviceIndex);
    if (handle == nullptr) {
        Log::Warning(std::string("[Input] cannot open controller: ") + SDL_GetError());
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(handle));
    // An entry may exist already, made by a button or axis event; it then gets the handle and
    // keeps its state.
    Controller& c = State().controllers[id];
    if (c.handle != nullptr) {
        SDL_GameControllerClose(handle);  // announced twice; keep one reference
        return;
    }
    c.handle = handle;
    const char* name = SDL_GameControllerName(handle);
    Log::Info(std::string("[Input] controller added: ") + (name != nullptr ? name : "unnamed"));
}

float StickValue(float v) {
    const float magnitude = std::fabs(v);
    if (magnitude < Input::kStickDeadZone) return 0.0f;
    // Rescaled so the output starts from 0 at the edge of the dead zone instead of jumping to
    // 0.19: a magnitude of 0.595 gives 0.405 / 0.81 = 0.5.
    const float scaled =
        std::min(1.0f, (magnitude - Input::kStickDeadZone) / (1.0f - Input::kStickDeadZone));
    return std::copysign(scaled, v);
}

float KeyPair(bool negative, bool positive) {
    return static_cast<float>(static_cast<int>(positive) - static_cast<int>(negative));
}

void Strongest(float& best, float candidate) {
    // Strictly greater, so on equal strength the earlier source wins: Left arrow (-1) with D (+1)
    // gives -1.
    if (std::fabs(candidate) > std::fabs(best)) best = candidate;
}

float AxisValue(std::string_view name) {
    const InputState& s = State();
    const bool horizontal = name == "Horizontal";
    if (!horizontal && name != "Vertical") return 0.0f;
    const bool letters = !s.textActive;
    auto held = [&](KeyCode k) { return s.held[static_cast<int>(k)]; };
    float value = 0.0f;
    if (horizontal) {
        Strongest(value, KeyPair(held(KeyCode::LeftArrow), held(KeyCode::RightArrow)));
        if (letters) Strongest(value, KeyPair(held(KeyCode::A), held(KeyCode::D)));
        Strongest(value, s.injectedHorizontal);
    } else {
        Strongest(value, KeyPair(held(KeyCode::DownArrow), held(KeyCode::UpArrow)));
        if (letters) Strongest(value, KeyPair(held(KeyCode::S), held(KeyCode::W)));
        Strongest(value, s.injectedVertical);
    }
    for (const auto& [id, c] : s.controllers) {
        // The stick's Y is negated since SDL counts down as positive and this axis counts up.
        Strongest(value, horizontal ? StickValue(c.leftX) : -StickValue(c.leftY));
        Strongest(value, horizontal ? KeyPair(c.left, c.right) : KeyPair(c.down, c.up));
    }
    return value;
}

// SDL numbers the middle button 2 and the right one 3, so subtracting 1 would swap them.
int MouseButtonIndex(uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        case SDL_BUTTON_X1:
            return 3;
        case SDL_BUTTON_X2:
            return 4;
        default:
            return -1;
    }
}

void SetMouseButton(int button, bool pressed) {
    InputState& s = State();
    // An event that repeats the current state sets no edge. There is no upper check: callers pass
    // 0 to 4, or -1 for an unknown button.
    if (button < 0 || s.mouseHeld[button] == pressed) return;
    s.mouseHeld[button] = pressed;
    (pressed ? s.mouseDown : s.mouseUp)[button] = true;
}

bool ValidMouseButton(int button) {
    return button >= 0 && button < Input::kMouseButtonCount;
}

}  // namespace

void Input::BeginFrame() {
    InputState& s = State();
    s.down.reset();
    s.up.reset();
    s.mouseDown.reset();
    s.mouseUp.reset();
    s.scroll = {0.0f, 0.0f};
    s.text.clear();
}

void Input::HandleSdlEvent(const SDL_Event& event) {
    InputState& s = State();
    switch (event.type) {
        case SDL_KEYDOWN:
            Press(KeyCodeFromSdl(event.key.keysym.sym));
            break;
        case SDL_KEYUP:
            Release(KeyCodeFromSdl(event.key.keysym.sym));
            break;
        case SDL_TEXTINPUT:
            s.text += event.text.text;
            break;
        case SDL_MOUSEMOTION:
            s.mouse = {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Taken from the click as well, so a press without a motion event before it still has
            // the right position.
            s.mouse = {static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
            SetMouseButton(MouseButtonIndex(event.button.button),
                           event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEWHEEL: {
            // A flipped wheel reports the opposite sign and the factor undoes it. Several wheel
            // events in one frame add up.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            s.scroll.x += flip * event.wheel.preciseX;
            s.scroll.y += flip * event.wheel.preciseY;
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // For this event `which` is a device index; the other controller events carry the
            // instance id that keys the map.
            AddController(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            RemoveController(event.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            SetControllerButton(event.cbutton.which, event.cbutton.button,
                                event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION: {
            // SDL's range is -32768 to 32767, so full left would give about -1.00003 without the
            // clamp.
            const float v = std::clamp(event.caxis.value / 32767.0f, -1.0f, 1.0f);
            Controller& c = s.controllers[event.caxis.which];
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) c.leftX = v;
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) c.leftY = v;
            break;
        }
        default:
            break;
    }
}

bool Input::GetKey(int keyCode) {
    return InRange(keyCode) && State().held[keyCode];
}
bool Input::GetKeyDown(int keyCode) {
    return InRange(keyCode) && State().down[keyCode];
}
bool Input::GetKeyUp(int keyCode) {
    return InRange(keyCode) && State().up[keyCode];
}

bool Input::BackPressedThisFrame() {
    return GetKeyDown(KeyCode::Escape) || GetKeyDown(KeyCode::JoystickButton1);
}

float Input::GetAxis(std::string_view name) {
    return AxisValue(name);
}

float Input::GetAxisRaw(std::string_view name) {
    const float v = AxisValue(name);
    // Snaps after the dead zone, so a stick just past it already gives a full 1.
    return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f);
}

SDL_FPoint Input::MousePosition() {
    return State().mouse;
}

bool Input::GetMouseButton(int button) {
    return ValidMouseButton(button) && State().mouseHeld[button];
}
bool Input::GetMouseButtonDown(int button) {
    return ValidMouseButton(button) && State().mouseDown[button];
}
bool Input::GetMouseButtonUp(int button) {
    return ValidMouseButton(button) && State().mouseUp[button];
}

SDL_FPoint Input::MouseScrollDelta() {
    return State().scroll;
}

const std::string& Input::TextInput() {
    return State().text;
}

void Input::StartTextInput() {
    // The flag is set even without SDL video, so the letter keys leave the axes in a run with no
    // window too.
    State().textActive = true;
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_StartTextInput();
}

void Input::StopTextInput() {
    State().textActive = false;
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_StopTextInput();
}

bool Input::IsTextInputActive() {
    return State().textActive;
}

int Input::ControllerCount() {
    const auto& controllers = State().controllers;
    return static_cast<int>(
        std::count_if(controllers.begin(), controllers.end(),
                      [](const auto& e) { return e.second.handle != nullptr; }));
}

void Input::InjectKey(int keyCode, bool down) {
    if (down) {
        Press(keyCode);
    } else {
        Release(keyCode);
    }
}

void Input::InjectAxis(std::string_view name, float value) {
    InputState& s = State();
    // std::clamp would let a NaN through, hence the separate test.
    const float v = std::isnan(value) ? 0.0f : std::clamp(value, -1.0f, 1.0f);
    if (name == "Horizontal") s.injectedHorizontal = v;
    if (name == "Vertical") s.injectedVertical = v;
}

void Input::InjectPointer(SDL_FPoint position, bool buttonDown) {
    State().mouse = position;
    // With buttonDown unchanged this is a plain move: SetMouseButton sees no change and adds no
    // edge.
    SetMouseButton(0, buttonDown);
}

void Input::InjectText(std::string_view utf8) {
    State().text += utf8;
}

void Input::Reset() {
    InputState& s = State();
    // Controller has no destructor that closes its handle, so this must come before the state is
    // replaced.
    for (auto& [id, c] : s.controllers) {
        if (c.handle != nullptr) SDL_GameControllerClose(c.handle);
    }
    // StopTextInput also tells SDL; assigning a new state alone would clear just the flag.
    if (s.textActive) StopTextInput();
    s = InputState{};
}

}  // namespace engine
