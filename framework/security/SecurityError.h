#pragma once
// Errors of the cipher helpers. They propagate to the caller: whoever deciphers outside input
// decides what a failure means. Messages never carry key material or plaintext.
// File failures are std::filesystem::filesystem_error.

#include <stdexcept>
#include <string>

namespace kitbase::security {

// A key or IV of the wrong length, a ciphertext that is not whole blocks, bad padding, or a
// cipher the crypto library cannot provide.
class CryptoError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Text that is not Base64.
class FormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A key asset that is missing, unreadable or lacks its fields.
class KeyAssetError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace kitbase::security
