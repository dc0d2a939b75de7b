#include "framework/security/LegacyCiphers.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/provider.h>

#include "engine/core/Log.h"

namespace kitbase::security {

LegacyCiphers::LegacyCiphers(const std::string& modulesDir) {
    context_ = OSSL_LIB_CTX_new();
    if (context_ && !modulesDir.empty())
        OSSL_PROVIDER_set_default_search_path(context_, modulesDir.c_str());
    if (context_) {
        legacy_ = OSSL_PROVIDER_load(context_, "legacy");
        default_ = OSSL_PROVIDER_load(context_, "default");
    }
    if (legacy_ && default_) desCbc_ = EVP_CIPHER_fetch(context_, "DES-CBC", nullptr);
    if (!desCbc_) {
        ERR_clear_error();
        engine::Log::Error(
            "[Security] DES is unavailable: the OpenSSL \"legacy\" provider could not be loaded "
            "(install it or point OPENSSL_MODULES at the folder holding legacy.so)");
    }
}

LegacyCiphers::~LegacyCiphers() {
    EVP_CIPHER_free(desCbc_);
    if (default_) OSSL_PROVIDER_unload(default_);
    if (legacy_) OSSL_PROVIDER_unload(legacy_);
    OSSL_LIB_CTX_free(context_);
}

const LegacyCiphers& LegacyCiphers::Shared() {
    static const LegacyCiphers instance;
    return instance;
}

}  // namespace kitbase::security
