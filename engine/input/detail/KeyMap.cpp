/*
 * Translates SDL key codes and controller buttons into the engine's own numbers for Input. Both
 * functions are pure lookups: a key is tried first as a character passed through unchanged, then
 * as part of a run shifted by an offset, then by itself in a switch. An SDL value without a match
 * gives KeyCode::None for a key and -1 for a button, and Input drops both.
 */
#include "engine/input/detail/KeyMap.h"

#include "engine/input/KeyCode.h"

namespace engine {
namespace {

constexpr int Code(KeyCode key) {
    return static_cast<int>(key);
}

}  // namespace

int KeyCodeFromSdl(SDL_Keycode key) {
    // SDL gives printable keys as their unshifted character, as the scheme wants.
    if (key == SDLK_BACKSPACE || key == SDLK_TAB || key == SDLK_RETURN || key == SDLK_ESCAPE ||
        key == SDLK_DELETE || (key >= SDLK_SPACE && key <= '~' && !(key >= 'A' && key <= 'Z'))) {
        // 'a' comes in as 97 and leaves as 97. Capital letters are shut out of the range and end
        // as None, since SDL names a letter key by its small letter.
        return key;
    }
    // Shifting needs both sides to number the run without gaps: SDLK_F5 gives F1 + 4. F13 starts a
    // run of its own because SDL's code for it does not follow F12.
    if (key >= SDLK_F1 && key <= SDLK_F12) return Code(KeyCode::F1) + (key - SDLK_F1);
    if (key >= SDLK_F13 && key <= SDLK_F15) return Code(KeyCode::F13) + (key - SDLK_F13);
    // SDL puts keypad 0 after 9, so it is outside this run and has a case below.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return Code(KeyCode::Keypad1) + (key - SDLK_KP_1);
    switch (key) {
        case SDLK_KP_0:
            return Code(KeyCode::Keypad0);
        case SDLK_KP_PERIOD:
            return Code(KeyCode::KeypadPeriod);
        case SDLK_KP_DIVIDE:
            return Code(KeyCode::KeypadDivide);
        case SDLK_KP_MULTIPLY:
            return Code(KeyCode::KeypadMultiply);
        case SDLK_KP_MINUS:
            return Code(KeyCode::KeypadMinus);
        case SDLK_KP_PLUS:
            return Code(KeyCode::KeypadPlus);
        case SDLK_KP_ENTER:
            return Code(KeyCode::KeypadEnter);
        case SDLK_KP_EQUALS:
            return Code(KeyCode::KeypadEquals);
        case SDLK_UP:
            return Code(KeyCode::UpArrow);
        case SDLK_DOWN:
            return Code(KeyCode::DownArrow);
        case SDLK_RIGHT:
            return Code(KeyCode::RightArrow);
        case SDLK_LEFT:
            return Code(KeyCode::LeftArrow);
        case SDLK_INSERT:
            return Code(KeyCode::Insert);
        case SDLK_HOME:
            return Code(KeyCode::Home);
        case SDLK_END:
            return Code(KeyCode::End);
        case SDLK_PAGEUP:
            return Code(KeyCode::PageUp);
        case SDLK_PAGEDOWN:
            return Code(KeyCode::PageDown);
        case SDLK_NUMLOCKCLEAR:
            return Code(KeyCode::Numlock);
        case SDLK_CAPSLOCK:
            return Code(KeyCode::CapsLock);
        case SDLK_SCROLLLOCK:
            return Code(KeyCode::ScrollLock);
        case SDLK_RSHIFT:
            return Code(KeyCode::RightShift);
        case SDLK_LSHIFT:
            return Code(KeyCode::LeftShift);
        case SDLK_RCTRL:
            return Code(KeyCode::RightControl);
        case SDLK_LCTRL:
            return Code(KeyCode::LeftControl);
        case SDLK_RALT:
            return Code(KeyCode::RightAlt);
        case SDLK_LALT:
            return Code(KeyCode::LeftAlt);
        case SDLK_LGUI:
            return Code(KeyCode::LeftWindows);
        case SDLK_RGUI:
            return Code(KeyCode::RightWindows);
        case SDLK_MODE:
            return Code(KeyCode::AltGr);
        case SDLK_HELP:
            return Code(KeyCode::Help);
        case SDLK_PRINTSCREEN:
            return Code(KeyCode::Print);
        case SDLK_SYSREQ:
            return Code(KeyCode::SysReq);
        case SDLK_PAUSE:
            return Code(KeyCode::Pause);
        case SDLK_CLEAR:
            return Code(KeyCode::Clear);
        // Two SDL keys share a code here, and Input keeps one held bit per code, so letting go of
        // either releases it for both.
        case SDLK_MENU:
        case SDLK_APPLICATION:
            return Code(KeyCode::Menu);
        case SDLK_AC_BACK:
            return Code(KeyCode::Escape);  // a phone's back key
        default:
            return Code(KeyCode::None);
    }
}

int JoystickButtonFromSdl(SDL_GameControllerButton button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return 0;
        case SDL_CONTROLLER_BUTTON_B:
            return 1;
        case SDL_CONTROLLER_BUTTON_X:
            return 2;
        case SDL_CONTROLLER_BUTTON_Y:
            return 3;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return 4;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return 5;
        // Numbers 6 and 7 are not given out. SDL reports the triggers as axes, so they do not
        // reach this switch.
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return 8;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return 9;
        case SDL_CONTROLLER_BUTTON_BACK:
            return 10;
        case SDL_CONTROLLER_BUTTON_START:
            return 11;
        case SDL_CONTROLLER_BUTTON_GUIDE:
            return 12;
        // The d-pad would land here too, but SetControllerButton handles it before calling.
        default:
            return -1;
    }
}

}  // namespace engine
