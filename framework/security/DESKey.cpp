#include "framework/security/DESKey.h"

#include "framework/security/KeyAssets.h"

namespace kitbase::security {

std::string DESKey::Key(std::string_view name) {
    return KeyAssets::Load(name).key;
}

std::string DESKey::IV(std::string_view name) {
    return KeyAssets::Load(name).iv;
}

}  // namespace kitbase::security
