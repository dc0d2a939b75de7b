// Hot-plug through SDL itself: a virtual game controller attached and detached.

#include <gtest/gtest.h>

#include "engine/input/Input.h"

namespace engine {
namespace {

// Needs SDL's game controller subsystem and skips the test where it cannot start. Input is static
// state, so it is reset on both sides of the test.
class ControllerHotPlugTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
            GTEST_SKIP() << "no game controller subsystem: " << SDL_GetError();
        }
        Input::Reset();
    }
    void TearDown() override {
        Input::Reset();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    // The update makes SDL read the virtual pad and queue its changes; draining the queue then
    // hands them to Input. Without this call, a changed button stays unseen.
    static void PumpIntoInput() {
        SDL_GameControllerUpdate();
        SDL_Event e;
        while (SDL_PollEvent(&e) != 0) Input::HandleSdlEvent(e);
    }
};

TEST_F(ControllerHotPlugTest, AVirtualPadOpensPressesAndCloses) {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "test pad";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0) << SDL_GetError();
    // The device index is only a position in SDL's list, while the instance id stays with this
    // pad.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);

    Input::BeginFrame();
    PumpIntoInput();
    ASSERT_EQ(Input::ControllerCount(), 1);

    // SDL finds only opened joysticks by instance id, so a non-null result shows that Input opened
    // the pad.
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(id);
    ASSERT_NE(joystick, nullptr);
    Input::BeginFrame();
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    PumpIntoInput();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::JoystickButton0));
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);

    Input::BeginFrame();
    // Button and stick are still held here, so removal itself must release them.
    SDL_JoystickDetachVirtual(index);
    PumpIntoInput();
    EXPECT_EQ(Input::ControllerCount(), 0);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::JoystickButton0));
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

}  // namespace
}  // namespace engine
