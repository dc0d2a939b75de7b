#pragma once
// DES-CBC with PKCS#7 padding. Key and IV are the ASCII bytes of their texts, 8 each (a
// character outside ASCII counts as "?"). The text forms carry Base64; the byte forms carry raw
// ciphertext. This is the format of the packaged client configuration and the patch index.
//
// Failures throw: FormatError for bad Base64, CryptoError for a bad key/IV length, a ciphertext
// that is not whole 8-byte blocks, bad padding or a missing "legacy" provider, KeyAssetError
// when the default key is missing.

#include <string>
#include <string_view>

#include "framework/security/Bytes.h"

namespace kitbase::security {

class DESUtil {
  public:
    static std::string Encrypt(std::string_view text, std::string_view key, std::string_view iv);
    static std::string Decrypt(std::string_view text, std::string_view key, std::string_view iv);
    static Bytes Encrypt(const Bytes& bytes, std::string_view key, std::string_view iv);
    static Bytes Decrypt(const Bytes& bytes, std::string_view key, std::string_view iv);

    // The same under the packaged "DESKey".
    static std::string DefaultEncrypt(std::string_view text);
    static std::string DefaultDecrypt(std::string_view text);
    static Bytes DefaultEncrypt(const Bytes& bytes);
    static Bytes DefaultDecrypt(const Bytes& bytes);
};

}  // namespace kitbase::security
