#include "framework/security/AESKey.h"

#include "framework/security/KeyAssets.h"

namespace kitbase::security {

std::string AESKey::Key(std::string_view name) {
    return KeyAssets::Load(name).key;
}

std::string AESKey::IV(std::string_view name) {
    return KeyAssets::Load(name).iv;
}

}  // namespace kitbase::security
