#pragma once
// The game's preferences store: a static facade over one PrefsStore, opened on first use at
// "<data folder>/prefs.db". Main thread only. See PrefsStore for the saving rules.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/storage/detail/PrefsStore.h"

namespace engine {

class Prefs {
  public:
    // Saves and closes any open store, then opens this file (empty: the default file).
    static void Open(const std::filesystem::path& file = {});
    // Saves and closes; the next call opens the default file again.
    static void Close();
    static bool IsOpen();
    static PrefsStore& Store();  // the open store, opened on first use

    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int32_t value);
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static bool Save();

    // --- when changes cannot reach the disk ---
    // Why the open store cannot save now (a read-only or full data folder), empty when it can.
    static std::string SaveProblem();
    // Called once per opened store, the first time its changes are found not to reach the disk
    // (at once when that is known already), with the reason. Close forgets it.
    static void SetSaveProblemListener(std::function<void(const std::string& reason)> listener);
};

}  // namespace engine
