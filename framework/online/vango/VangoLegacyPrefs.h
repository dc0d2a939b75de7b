#pragma once
// Moves what older versions kept in the plain preferences store into the platform client's
// files, once: "X_HB_INTERVAL" -> param, "X_CONFIG" -> config, "X_SESSION_NOW" with "X_ALIVE"
// -> session, "X_SESSION_LOG" -> a new event file. Every key read is deleted. "X_ALIVE" is
// still written (WriteAlive) when the app pauses, quits or the client goes away.

#include <cstdint>

namespace kitbase::vango {

class VangoLegacyPrefs {
  public:
    static void Migrate(int64_t now);
    static void WriteAlive(int64_t now);
};

}  // namespace kitbase::vango
