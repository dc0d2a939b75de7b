#pragma once
// SecretServiceStore: secrets kept by the desktop session's Secret Service (libsecret), in its
// default collection under this game's schema. Connect answers null where no session bus is
// named in the environment or no service answers on it; nothing is then stored. The bus is
// never started on the game's behalf.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/SecretStore.h"

namespace desktop {

class SecretServiceStore : public engine::SecretStore {
  public:
    static constexpr const char* kSchema = "org.tilestack.Secret";

    static std::shared_ptr<SecretServiceStore> Connect();

    bool Store(std::string_view key, std::string_view secret) override;
    std::optional<std::string> Lookup(std::string_view key) override;
    void Remove(std::string_view key) override;
};

}  // namespace desktop
