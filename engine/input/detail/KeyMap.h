#pragma once
// SDL keys and game controller buttons to engine key codes (KeyCode.h).

#include <SDL.h>

namespace engine {

// The engine code of an SDL key; 0 (KeyCode::None) for keys the scheme has no number for.
int KeyCodeFromSdl(SDL_Keycode key);

// The joystick button number of a controller button, laid out like the usual mobile/TV pad
// layout the game's checks expect: A 0 (confirm), B 1 (back), X 2, Y 3, shoulders 4/5, stick
// clicks 8/9, Back/Select 10 (back), Start 11 (confirm), Guide 12; -1 for the d-pad (an axis)
// and buttons the game does not know.
int JoystickButtonFromSdl(SDL_GameControllerButton button);

}  // namespace engine
