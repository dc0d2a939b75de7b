#pragma once
// SecretStore: where a secret the player would otherwise type again (the account password) is
// kept, outside the preferences file and the data folder. The desktop installs the session's
// Secret Service when one runs; with no store installed nothing is kept and lookups find
// nothing, so the player types the secret again. Secrets are never logged. Main thread only.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class SecretStore {
  public:
    virtual ~SecretStore() = default;

    // True when the secret is kept under key (replacing an older one).
    virtual bool Store(std::string_view key, std::string_view secret) = 0;
    virtual std::optional<std::string> Lookup(std::string_view key) = 0;
    virtual void Remove(std::string_view key) = 0;

    // The installed store, or null; Install(nullptr) removes it.
    static SecretStore* Current();
    static void Install(std::shared_ptr<SecretStore> store);
};

// Keeps secrets in memory for the life of the process (tests, and hosts without a service).
class MemorySecretStore : public SecretStore {
  public:
    bool Store(std::string_view key, std::string_view secret) override;
    std::optional<std::string> Lookup(std::string_view key) override;
    void Remove(std::string_view key) override;

  private:
    std::map<std::string, std::string, std::less<>> secrets_;
};

}  // namespace engine
