#pragma once
// The hand-over point from other threads (WebSocket, native callbacks) to the game:
// posted functions run on the main thread, in posting order, early in the next frame.

#include <functional>

namespace engine {

class MainThread {
  public:
    // Thread-safe. The function runs during the next Engine::Step; exceptions are logged.
    static void Post(std::function<void()> fn);
    // True on the thread that last reset the engine (the one that steps frames).
    static bool IsMainThread();

  private:
    friend class Engine;
    static bool HasPending();  // something was posted and not yet drained
    static void Drain();  // runs what was posted before the call; later posts wait a frame
    static void Reset();  // drops pending work and adopts the calling thread as main
};

}  // namespace engine
