#pragma once
// GameEvents: the game's named notifications without arguments ("Revive", "AddCell",
// "SceneChange", "ResetPigMoney", "SquareClick", ...). They work without a client (the board
// alone, tests); a trigger also reaches the client's event bus of the same name when a client
// exists. The puzzle core's RaiseEvent entry point is routed here by the scene.
// Listeners run in registration order; one registered during a trigger runs from the next.

#include <functional>
#include <string>
#include <string_view>

namespace game {

class GameEvents {
  public:
    static int Register(std::string_view event, std::function<void()> listener);  // an id
    static void Remove(int id);  // unknown ids are ignored
    static void Trigger(std::string_view event);
    static int ListenerCount(std::string_view event);
    static void Reset();
};

}  // namespace game
