/*
 * Holds the one installed store in a function-local static, which Install replaces and Current
 * reads, and implements the in-memory store on a map.
 */
#include "engine/storage/SecretStore.h"

#include <utility>

namespace engine {

namespace {

std::shared_ptr<SecretStore>& Installed() {
    static std::shared_ptr<SecretStore> store;
    return store;
}

}  // namespace

SecretStore* SecretStore::Current() {
    // Borrowed: the pointer is good only while the store stays installed or is owned elsewhere.
    return Installed().get();
}

void SecretStore::Install(std::shared_ptr<SecretStore> store) {
    Installed() = std::move(store);
}

bool MemorySecretStore::Store(std::string_view key, std::string_view secret) {
    secrets_[std::string(key)] = std::string(secret);
    return true;
}

std::optional<std::string> MemorySecretStore::Lookup(std::string_view key) {
    auto it = secrets_.find(key);
    if (it == secrets_.end()) return std::nullopt;
    return it->second;
}

void MemorySecretStore::Remove(std::string_view key) {
    auto it = secrets_.find(key);
    if (it != secrets_.end()) secrets_.erase(it);
}

}  // namespace engine
