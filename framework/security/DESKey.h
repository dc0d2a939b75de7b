#pragma once
// The packaged DES key: a key and an IV of 8 ASCII characters each.
// Read from the packaged assets once and kept, never from downloaded files.

#include <string>
#include <string_view>

namespace kitbase::security {

class DESKey {
  public:
    static constexpr std::string_view DEFAULT_NAME = "DESKey";

    // The fields of the key asset called name; KeyAssetError when it is missing.
    static std::string Key(std::string_view name);
    static std::string IV(std::string_view name);
    static std::string DefaultKey() { return Key(DEFAULT_NAME); }
    static std::string DefaultIV() { return IV(DEFAULT_NAME); }
};

}  // namespace kitbase::security
