#pragma once
// Per-player values in the engine's preferences store that cannot be read or edited in place:
// the key is stored as the lower-case MD5 hex of its name, the value as the AES Base64 text of
// its text form ("True"/"False", decimal integers, shortest round-trip floats). Main thread only.
//
// Readers return the default for a missing or empty value and for one that does not parse as
// the type. A value that cannot be deciphered throws (FormatError/CryptoError); code that reads
// while the game starts uses the *OrDefault forms, which keep such a value aside (KeepAside)
// and return the default, so a damaged store never stops the game nor a later save.

#include <cstdint>
#include <string>
#include <string_view>

namespace kitbase::security {

class PlayerPrefsAES {
  public:
    static void SetString(std::string_view name, std::string_view value);
    static std::string GetString(std::string_view name, std::string_view opt = {});

    static void SetBool(std::string_view name, bool value);
    static void SetInt(std::string_view name, int32_t value);
    static void SetLong(std::string_view name, int64_t value);
    static void SetFloat(std::string_view name, float value);
    static void SetDouble(std::string_view name, double value);

    static bool GetBool(std::string_view name, bool opt);
    static int32_t GetInt(std::string_view name, int32_t opt);
    static int64_t GetLong(std::string_view name, int64_t opt);
    static float GetFloat(std::string_view name, float opt);
    static double GetDouble(std::string_view name, double opt);

    // As the readers above, but an undecipherable value is kept aside and reads as opt.
    static std::string GetStringOrDefault(std::string_view name, std::string_view opt = {});
    static bool GetBoolOrDefault(std::string_view name, bool opt);
    static int32_t GetIntOrDefault(std::string_view name, int32_t opt);
    static int64_t GetLongOrDefault(std::string_view name, int64_t opt);

    // The store key of a name: lower-case MD5 hex of its UTF-8 bytes.
    static std::string StoreKey(std::string_view name);

    // Moves the stored value of a name that cannot be read, as it is stored, to the backup key
    // "<store key>.unreadable-<unix seconds>" (then "-2", "-3", ...) with one log line naming
    // both keys and the reason (never the value), so the name reads as missing and the next
    // save of it keeps the old value for inspection. Returns the backup key ("" when nothing
    // was stored).
    static std::string KeepAside(std::string_view name, std::string_view reason);

    // Text forms, shared with code that keeps values the same way.
    static bool ParseBool(std::string_view text, bool& out);
    static bool ParseLong(std::string_view text, int64_t& out);
    static bool ParseDouble(std::string_view text, double& out);
    static std::string FormatDouble(double value);
    static std::string FormatFloat(float value);
};

}  // namespace kitbase::security
