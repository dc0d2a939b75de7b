/*
 * Checks Input's per-frame state by feeding it hand-built SDL events or injected values and then
 * querying it. Edges, text and wheel movement belong to the current frame and are cleared by
 * BeginFrame, while held keys, buttons and injected axis values carry over. Tests call BeginFrame
 * themselves wherever a new frame should start. Input is static, so the fixture and the table
 * loops reset it to keep one case from leaking into the next.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/detail/KeyMap.h"

namespace engine {
namespace {

// Fills only the key symbol and leaves the scancode zero, so the tests depend on mapping by
// SDL_Keycode.
SDL_Event KeyEvent(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

// The pad id matters: a button held on two pads is tracked for each of them.
SDL_Event ButtonEvent(SDL_JoystickID pad, SDL_GameControllerButton button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = pad;
    e.cbutton.button = static_cast<uint8_t>(button);
    return e;
}

// The value must fit SDL's signed 16-bit range, -32768 to 32767, as the cast below would change
// anything larger.
SDL_Event AxisEvent(SDL_JoystickID pad, SDL_GameControllerAxis axis, int value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = pad;
    e.caxis.axis = static_cast<uint8_t>(axis);
    e.caxis.value = static_cast<int16_t>(value);
    return e;
}

SDL_Event MouseButtonEvent(uint8_t button, bool down, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

class InputTest : public ::testing::Test {
  protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

// Follows one key through press, repeat, release and the frame after, with BeginFrame marking each
// step. A repeated down event while the key is held must not create a second down edge.
TEST_F(InputTest, KeyEdgesLastOneFrameAndHoldingLastsUntilRelease) {
    Input::InjectKey(KeyCode::Space, true);
    EXPECT_TRUE(Input::GetKeyDown(32));
    EXPECT_TRUE(Input::GetKey(32));
    EXPECT_FALSE(Input::GetKeyUp(32));

    Input::BeginFrame();
    Input::HandleSdlEvent(KeyEvent(SDLK_SPACE, true));  // key repeat while held
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));

    Input::BeginFrame();
    Input::InjectKey(KeyCode::Space, false);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));

    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));

    // Down and up inside one frame: both edges are seen, nothing is held.
    Input::InjectKey(KeyCode::Return, true);
    Input::InjectKey(KeyCode::Return, false);
    EXPECT_TRUE(Input::GetKeyDown(13));
    EXPECT_TRUE(Input::GetKeyUp(13));
    EXPECT_FALSE(Input::GetKey(13));

    Input::InjectKey(10, true);  // a code no keyboard key gives, still injectable
    EXPECT_TRUE(Input::GetKeyDown(10));
    // Codes outside 1 to kKeyCodeLimit - 1 are ignored, so injecting one and asking for it again
    // are both harmless and give false.
    for (int bad : {-1, 0, kKeyCodeLimit, 100000}) {
        Input::InjectKey(bad, true);
        EXPECT_FALSE(Input::GetKey(bad)) << bad;
    }
}

// Several SDL keys may share one code: SDLK_MENU and SDLK_APPLICATION both give 319, and
// SDLK_AC_BACK gives 27 like Escape. The reset in each round clears the edges left by the previous
// key.
TEST_F(InputTest, SdlKeysMapToEngineCodes) {
    const struct {
        SDL_Keycode sdl;
        int code;
    } cases[] = {
        {SDLK_a, 97},         {SDLK_z, 122},           {SDLK_0, 48},
        {SDLK_9, 57},         {SDLK_SPACE, 32},        {SDLK_RETURN, 13},
        {SDLK_ESCAPE, 27},    {SDLK_BACKSPACE, 8},     {SDLK_TAB, 9},
        {SDLK_DELETE, 127},   {SDLK_SLASH, 47},        {SDLK_LEFTBRACKET, 91},
        {SDLK_BACKQUOTE, 96}, {SDLK_UP, 273},          {SDLK_DOWN, 274},
        {SDLK_RIGHT, 275},    {SDLK_LEFT, 276},        {SDLK_INSERT, 277},
        {SDLK_HOME, 278},     {SDLK_END, 279},         {SDLK_PAGEUP, 280},
        {SDLK_PAGEDOWN, 281}, {SDLK_F1, 282},          {SDLK_F12, 293},
        {SDLK_F13, 294},      {SDLK_F15, 296},         {SDLK_RSHIFT, 303},
        {SDLK_LSHIFT, 304},   {SDLK_RCTRL, 305},       {SDLK_LCTRL, 306},
        {SDLK_RALT, 307},     {SDLK_LALT, 308},        {SDLK_PAUSE, 19},
        {SDLK_MENU, 319},     {SDLK_APPLICATION, 319}, {SDLK_AC_BACK, 27},
        {SDLK_KP_0, 256},     {SDLK_KP_9, 265},        {SDLK_KP_ENTER, 271},
        {SDLK_CAPSLOCK, 301},
    };
    for (const auto& c : cases) {
        Input::Reset();
        Input::HandleSdlEvent(KeyEvent(c.sdl, true));
        EXPECT_TRUE(Input::GetKeyDown(c.code)) << SDL_GetKeyName(c.sdl);
        Input::BeginFrame();
        EXPECT_TRUE(Input::GetKey(c.code)) << SDL_GetKeyName(c.sdl);
        Input::HandleSdlEvent(KeyEvent(c.sdl, false));
        EXPECT_TRUE(Input::GetKeyUp(c.code)) << SDL_GetKeyName(c.sdl);
        EXPECT_FALSE(Input::GetKey(c.code)) << SDL_GetKeyName(c.sdl);
    }
    // Zero means no mapping, which fits with key code 0 never being reported as held.
    for (SDL_Keycode unknown : {SDLK_VOLUMEUP, SDLK_AUDIONEXT, SDLK_UNKNOWN}) {
        EXPECT_EQ(KeyCodeFromSdl(unknown), 0) << unknown;
    }
}

TEST_F(InputTest, ControllerButtonsAreJoystickButtonCodes) {
    const struct {
        SDL_GameControllerButton sdl;
        int code;
    } cases[] = {
        {SDL_CONTROLLER_BUTTON_A, 330},
        {SDL_CONTROLLER_BUTTON_B, 331},
        {SDL_CONTROLLER_BUTTON_X, 332},
        {SDL_CONTROLLER_BUTTON_Y, 333},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 334},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 335},
        {SDL_CONTROLLER_BUTTON_LEFTSTICK, 338},
        {SDL_CONTROLLER_BUTTON_RIGHTSTICK, 339},
        {SDL_CONTROLLER_BUTTON_BACK, 340},
        {SDL_CONTROLLER_BUTTON_START, 341},
        {SDL_CONTROLLER_BUTTON_GUIDE, 342},
    };
    for (const auto& c : cases) {
        Input::Reset();
        // No device-added event comes first, so a button event alone must be enough for Input to
        // accept pad 3.
        Input::HandleSdlEvent(ButtonEvent(3, c.sdl, true));
        EXPECT_TRUE(Input::GetKeyDown(c.code)) << c.code;
        Input::HandleSdlEvent(ButtonEvent(3, c.sdl, false));
        EXPECT_TRUE(Input::GetKeyUp(c.code)) << c.code;
        EXPECT_FALSE(Input::GetKey(c.code)) << c.code;
    }
}

// A button code stays held while at least one pad holds it. Pad 1 letting go therefore produces no
// up edge; that comes only when pad 2, the last holder, disappears.
TEST_F(InputTest, ButtonHeldOnTwoPadsIsReleasedByTheLastAndByRemoval) {
    Input::HandleSdlEvent(ButtonEvent(1, SDL_CONTROLLER_BUTTON_A, true));
    Input::HandleSdlEvent(ButtonEvent(2, SDL_CONTROLLER_BUTTON_A, true));
    Input::BeginFrame();
    Input::HandleSdlEvent(ButtonEvent(1, SDL_CONTROLLER_BUTTON_A, false));
    EXPECT_TRUE(Input::GetKey(KeyCode::JoystickButton0));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::JoystickButton0));

    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    // For removal events this field is the instance id, the same number that button events carry,
    // which ties the removal to pad 2's held button.
    removed.cdevice.which = 2;
    Input::HandleSdlEvent(removed);
    EXPECT_FALSE(Input::GetKey(KeyCode::JoystickButton0));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::JoystickButton0));
}

// Beyond the dead zone the value is rescaled to start from zero. The halfway case fits a dead zone
// of 0.19: 19497 / 32767 = 0.595, and (0.595 - 0.19) / (1 - 0.19) = 0.5. SDL counts stick down as
// positive, so the vertical sign is flipped.
TEST_F(InputTest, StickAxesUseTheDeadZoneAndVerticalIsUpPositive) {
    const struct {
        SDL_GameControllerAxis axis;
        int value;
        float horizontal, vertical;
    } cases[] = {
        {SDL_CONTROLLER_AXIS_LEFTX, 0, 0.0f, 0.0f},
        {SDL_CONTROLLER_AXIS_LEFTX, 3000, 0.0f, 0.0f},  // inside the dead zone
        {SDL_CONTROLLER_AXIS_LEFTX, 32767, 1.0f, 0.0f},
        {SDL_CONTROLLER_AXIS_LEFTX, -32768, -1.0f, 0.0f},
        {SDL_CONTROLLER_AXIS_LEFTX, 19497, 0.5f, 0.0f},  // 0.595: halfway past the dead zone
        {SDL_CONTROLLER_AXIS_LEFTY, -32768, 0.0f, 1.0f},
        {SDL_CONTROLLER_AXIS_LEFTY, 32767, 0.0f, -1.0f},
        {SDL_CONTROLLER_AXIS_RIGHTX, 32767, 0.0f, 0.0f},  // only the left stick steers
    };
    for (const auto& c : cases) {
        Input::Reset();
        Input::HandleSdlEvent(AxisEvent(0, c.axis, c.value));
        EXPECT_NEAR(Input::GetAxis("Horizontal"), c.horizontal, 1e-3) << c.value;
        EXPECT_NEAR(Input::GetAxis("Vertical"), c.vertical, 1e-3) << c.value;
    }
    Input::Reset();
    // 12000 / 32767 is about 0.366, which rescales to about 0.22. The raw axis drops the magnitude
    // and reports a full 1.
    Input::HandleSdlEvent(AxisEvent(0, SDL_CONTROLLER_AXIS_LEFTX, 12000));
    EXPECT_GT(Input::GetAxis("Horizontal"), 0.1f);
    EXPECT_LT(Input::GetAxis("Horizontal"), 0.5f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    Input::HandleSdlEvent(ButtonEvent(0, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true));  // stronger
    // The input with the larger magnitude wins outright; adding stick and d-pad would give about
    // -0.78 instead.
    EXPECT_EQ(Input::GetAxis("Horizontal"), -1.0f);
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftArrow));  // the d-pad is an axis, not keys
    Input::HandleSdlEvent(ButtonEvent(0, SDL_CONTROLLER_BUTTON_DPAD_UP, true));
    EXPECT_EQ(Input::GetAxis("Vertical"), 1.0f);
}

// Opposite keys cancel to zero, and the two axes are worked out independently, so S with the right
// arrow gives both 1 and -1.
TEST_F(InputTest, KeysAndInjectedValuesDriveTheAxes) {
    const struct {
        std::vector<KeyCode> keys;
        float horizontal, vertical;
    } cases[] = {
        {{KeyCode::RightArrow}, 1.0f, 0.0f},
        {{KeyCode::LeftArrow}, -1.0f, 0.0f},
        {{KeyCode::LeftArrow, KeyCode::RightArrow}, 0.0f, 0.0f},
        {{KeyCode::UpArrow}, 0.0f, 1.0f},
        {{KeyCode::DownArrow}, 0.0f, -1.0f},
        {{KeyCode::D}, 1.0f, 0.0f},
        {{KeyCode::A}, -1.0f, 0.0f},
        {{KeyCode::W}, 0.0f, 1.0f},
        {{KeyCode::S, KeyCode::RightArrow}, 1.0f, -1.0f},
        {{}, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        Input::Reset();
        for (KeyCode k : c.keys) Input::InjectKey(k, true);
        EXPECT_EQ(Input::GetAxis("Horizontal"), c.horizontal) << c.keys.size();
        EXPECT_EQ(Input::GetAxis("Vertical"), c.vertical) << c.keys.size();
    }

    Input::Reset();
    Input::InjectAxis("Horizontal", 0.4f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.4f);
    Input::BeginFrame();  // an injected value stays until changed
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    // Injected values are clamped to the range -1 to 1, and an axis name that is not known reads
    // as 0.
    Input::InjectAxis("Vertical", -7.0f);
    EXPECT_EQ(Input::GetAxis("Vertical"), -1.0f);
    EXPECT_EQ(Input::GetAxis("Jump"), 0.0f);

    // Letters typed into a field do not steer; arrows still do.
    Input::Reset();
    Input::StartTextInput();
    Input::InjectKey(KeyCode::D, true);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    Input::InjectKey(KeyCode::LeftArrow, true);
    // D is still held here. If it counted during text input, it would cancel the left arrow and
    // give 0.
    EXPECT_EQ(Input::GetAxis("Horizontal"), -1.0f);
    Input::StopTextInput();
    EXPECT_FALSE(Input::IsTextInputActive());
}

// Text from SDL and injected text are appended in arrival order. The bytes pass through unchanged,
// so multi-byte UTF-8 sequences stay whole.
TEST_F(InputTest, TextArrivesAsUtf8ForOneFrame) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, "h\xC3\xA9", sizeof e.text.text);
    Input::HandleSdlEvent(e);
    Input::InjectText("\xE4\xBD\xA0!");
    EXPECT_EQ(Input::TextInput(), "h\xC3\xA9\xE4\xBD\xA0!");
    Input::BeginFrame();
    EXPECT_EQ(Input::TextInput(), "");
}

// SDL numbers the middle button 2 and the right one 3, while Input uses 1 for right and 2 for
// middle, so the mapping is not a plain subtraction. Button events also update the pointer
// position.
TEST_F(InputTest, PointerButtonsPositionAndWheel) {
    const struct {
        uint8_t sdl;
        int button;
    } cases[] = {{SDL_BUTTON_LEFT, 0}, {SDL_BUTTON_RIGHT, 1}, {SDL_BUTTON_MIDDLE, 2}};
    for (const auto& c : cases) {
        Input::Reset();
        Input::HandleSdlEvent(MouseButtonEvent(c.sdl, true, 10, 20));
        EXPECT_TRUE(Input::GetMouseButtonDown(c.button)) << c.button;
        EXPECT_TRUE(Input::GetMouseButton(c.button)) << c.button;
        EXPECT_EQ(Input::MousePosition().x, 10.0f);
        EXPECT_EQ(Input::MousePosition().y, 20.0f);
        Input::BeginFrame();
        EXPECT_FALSE(Input::GetMouseButtonDown(c.button)) << c.button;
        Input::HandleSdlEvent(MouseButtonEvent(c.sdl, false, 11, 21));
        EXPECT_TRUE(Input::GetMouseButtonUp(c.button)) << c.button;
        EXPECT_FALSE(Input::GetMouseButton(c.button)) << c.button;
    }
    // Indexes just outside the valid range, on either side, read as not pressed.
    EXPECT_FALSE(Input::GetMouseButton(-1));
    EXPECT_FALSE(Input::GetMouseButtonDown(Input::kMouseButtonCount));

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 300;
    motion.motion.y = 400;
    Input::HandleSdlEvent(motion);
    EXPECT_EQ(Input::MousePosition().x, 300.0f);

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 1.5f;
    Input::HandleSdlEvent(wheel);
    // A flipped wheel reverses the sign, and deltas within a frame add up: 1.5 - 0.5 = 1.0.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    wheel.wheel.preciseY = 0.5f;
    Input::HandleSdlEvent(wheel);
    EXPECT_FLOAT_EQ(Input::MouseScrollDelta().y, 1.0f);
    Input::BeginFrame();
    EXPECT_EQ(Input::MouseScrollDelta().y, 0.0f);

    Input::InjectPointer({5.0f, 6.0f}, true);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition().y, 6.0f);
    Input::InjectPointer({7.0f, 8.0f}, true);  // a drag: still held, no new edge
    Input::BeginFrame();
    Input::InjectPointer({7.0f, 8.0f}, false);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

// Back follows the down edge and not the held state: none of these keys is released, yet the next
// frame reports false.
TEST_F(InputTest, BackIsEscapeOrJoystickButtonOneGoingDown) {
    const struct {
        SDL_Event event;
        bool back;
    } cases[] = {
        {KeyEvent(SDLK_ESCAPE, true), true},
        {KeyEvent(SDLK_AC_BACK, true), true},
        {ButtonEvent(0, SDL_CONTROLLER_BUTTON_B, true), true},
        {KeyEvent(SDLK_RETURN, true), false},
        {ButtonEvent(0, SDL_CONTROLLER_BUTTON_A, true), false},
    };
    for (const auto& c : cases) {
        Input::Reset();
        Input::HandleSdlEvent(c.event);
        EXPECT_EQ(Input::BackPressedThisFrame(), c.back) << c.event.type;
        Input::BeginFrame();
        EXPECT_FALSE(Input::BackPressedThisFrame());
    }
}

}  // namespace
}  // namespace engine
