#pragma once
// The engine's device identifier: a random UUID made once per install and kept in
// "<data folder>/device-id", so it survives restarts and stays the same for every reader.

#include <string>

namespace engine {

class DeviceId {
  public:
    // The stored identifier; made and stored first when the file is missing or empty.
    static std::string Get();
    // A new random identifier in the 8-4-4-4-12 lower-case hex form (version 4).
    static std::string NewUuid();
};

}  // namespace engine
