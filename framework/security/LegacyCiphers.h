#pragma once
// OpenSSL 3 keeps single DES in its "legacy" provider. It is loaded, with "default", into a
// library context of its own, so the process-wide default context keeps its automatic providers
// for everyone else (TLS, AES, MD5). When the provider cannot be loaded, one error line is logged
// and Des() answers null; DES calls then fail instead of crashing.

#include <openssl/types.h>

#include <string>

namespace kitbase::security {

class LegacyCiphers {
  public:
    // modulesDir: where to look for the provider modules; empty for OpenSSL's built-in path
    // (or $OPENSSL_MODULES).
    explicit LegacyCiphers(const std::string& modulesDir = {});
    ~LegacyCiphers();
    LegacyCiphers(const LegacyCiphers&) = delete;
    LegacyCiphers& operator=(const LegacyCiphers&) = delete;

    // DES-CBC, or null when the legacy provider is missing.
    const EVP_CIPHER* DesCbc() const { return desCbc_; }

    // The process's instance, made on first use.
    static const LegacyCiphers& Shared();

  private:
    OSSL_LIB_CTX* context_ = nullptr;
    OSSL_PROVIDER* legacy_ = nullptr;
    OSSL_PROVIDER* default_ = nullptr;
    EVP_CIPHER* desCbc_ = nullptr;
};

}  // namespace kitbase::security
