#pragma once
// StartClock: --clock YYYY-MM-DDTHH:MM. The engine's clock starts at that local time (the
// system's time zone) and then runs on with the real one, so a person or a test can come back
// "tomorrow" on the same data folder.

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Clock.h"

namespace desktop {

class StartClock : public engine::SystemClock {
  public:
    explicit StartClock(int64_t startUnixMs);
    int64_t NowUnixMs() const override;

    // The Unix seconds of a local "YYYY-MM-DDTHH:MM", or nullopt when it is malformed or no
    // such time exists.
    static std::optional<int64_t> Parse(std::string_view text);
    // Makes the engine's clock start at that local time; false (nothing changed) when malformed.
    static bool Install(std::string_view text);

  private:
    int64_t offsetMs_;  // added to the system clock
};

}  // namespace desktop
