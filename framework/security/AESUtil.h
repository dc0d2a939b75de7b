#pragma once
// AES-CBC with zero padding. Key and IV are the UTF-8 bytes of their texts (key 16, 24 or 32
// bytes for AES-128/192/256, IV 16); ciphertext travels as Base64 text. This is the format of
// the stored preferences and the WebSocket frames: obfuscation with a fixed IV, not protection.
//
// Zero padding cannot be told from data, so Decrypt drops every trailing 0x00: a plaintext that
// ends in zero bytes loses them. Do not use these forms for binary data.
//
// Failures throw: FormatError for bad Base64, CryptoError for a bad key/IV length or a
// ciphertext that is not whole 16-byte blocks, KeyAssetError when the default key is missing.

#include <string>
#include <string_view>

#include "framework/security/Bytes.h"

namespace kitbase::security {

class AESUtil {
  public:
    // Returns the UTF-8 bytes of the Base64 text of the ciphertext, not the raw ciphertext.
    static Bytes Encrypt(const Bytes& bytes, std::string_view key, std::string_view iv);
    // The Base64 text of the ciphertext of text's UTF-8 bytes; "" for "".
    static std::string Encrypt(std::string_view text, std::string_view key, std::string_view iv);
    static std::string Decrypt(std::string_view text, std::string_view key, std::string_view iv);
    // bytes are the UTF-8 text of Base64; returns the plaintext bytes.
    static Bytes Decrypt(const Bytes& bytes, std::string_view key, std::string_view iv);

    // The text forms under the packaged "AESKey".
    static std::string DefaultEncrypt(std::string_view text);
    static std::string DefaultDecrypt(std::string_view text);
};

}  // namespace kitbase::security
