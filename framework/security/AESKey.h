#pragma once
// The packaged AES key: a key whose UTF-8 bytes are 16, 24 or 32 long and a 16-byte IV.
// Read from the packaged assets once and kept, never from downloaded files.

#include <string>
#include <string_view>

namespace kitbase::security {

class AESKey {
  public:
    static constexpr std::string_view DEFAULT_NAME = "AESKey";

    // The fields of the key asset called name; KeyAssetError when it is missing.
    static std::string Key(std::string_view name);
    static std::string IV(std::string_view name);
    static std::string DefaultKey() { return Key(DEFAULT_NAME); }
    static std::string DefaultIV() { return IV(DEFAULT_NAME); }
};

}  // namespace kitbase::security
