#include "desktop/host/SecretServiceStore.h"

#include <libsecret/secret.h>

#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

namespace desktop {

namespace {

const SecretSchema* Schema() {
    static const SecretSchema schema = {
        SecretServiceStore::kSchema,
        SECRET_SCHEMA_NONE,
        {{"key", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
        0,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr};
    return &schema;
}

// Logs the service's reason (it never holds the secret) and frees it.
void Report(const char* what, GError* error) {
    if (!error) return;
    engine::Log::Warning(std::string("[Secrets] ") + what + ": " + error->message);
    g_error_free(error);
}

}  // namespace

std::shared_ptr<SecretServiceStore> SecretServiceStore::Connect() {
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!bus || !*bus) {
        engine::Log::Info("[Secrets] no session bus: passwords are not kept");
        return nullptr;
    }
    GError* error = nullptr;
    SecretService* service = secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &error);
    if (!service) {
        Report("no Secret Service, passwords are not kept", error);
        return nullptr;
    }
    g_object_unref(service);
    return std::make_shared<SecretServiceStore>();
}

bool SecretServiceStore::Store(std::string_view key, std::string_view secret) {
    const std::string k(key);
    const std::string s(secret);
    GError* error = nullptr;
    const gboolean ok =
        secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, "Tilestack account",
                                   s.c_str(), nullptr, &error, "key", k.c_str(), nullptr);
    Report("could not keep a secret", error);
    return ok != FALSE;
}

std::optional<std::string> SecretServiceStore::Lookup(std::string_view key) {
    const std::string k(key);
    GError* error = nullptr;
    gchar* found =
        secret_password_lookup_sync(Schema(), nullptr, &error, "key", k.c_str(), nullptr);
    Report("could not read a secret", error);
    if (!found) return std::nullopt;
    std::string out(found);
    secret_password_free(found);
    return out;
}

void SecretServiceStore::Remove(std::string_view key) {
    const std::string k(key);
    GError* error = nullptr;
    secret_password_clear_sync(Schema(), nullptr, &error, "key", k.c_str(), nullptr);
    Report("could not remove a secret", error);
}

}  // namespace desktop
