#include "framework/security/AESUtil.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <climits>
#include <memory>
#include <span>

#include "framework/security/AESKey.h"
#include "framework/security/Base64.h"
#include "framework/security/KeyAssets.h"
#include "framework/security/SecurityError.h"
#include "framework/security/Utf8Text.h"

namespace kitbase::security {

namespace {

constexpr std::size_t kBlock = 16;

struct CtxFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

const EVP_CIPHER* CipherFor(std::string_view key, std::string_view iv) {
    if (iv.size() != kBlock) throw CryptoError("AES: IV must be 16 bytes");
    switch (key.size()) {
        case 16:
            return EVP_aes_128_cbc();
        case 24:
            return EVP_aes_192_cbc();
        case 32:
            return EVP_aes_256_cbc();
        default:
            throw CryptoError("AES: key must be 16, 24 or 32 bytes");
    }
}

// Runs the cipher over whole blocks; padding is the caller's business.
Bytes Run(std::span<const std::uint8_t> in, std::string_view key, std::string_view iv,
          bool encrypt) {
    const EVP_CIPHER* cipher = CipherFor(key, iv);
    if (in.size() % kBlock != 0) throw CryptoError("AES: data is not a whole number of blocks");
    if (in.size() > static_cast<std::size_t>(INT_MAX) - kBlock) throw CryptoError("AES: too long");
    Bytes out(in.size());
    if (in.empty()) return out;
    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
    int len = 0;
    int tail = 0;
    const auto* k = reinterpret_cast<const unsigned char*>(key.data());
    const auto* v = reinterpret_cast<const unsigned char*>(iv.data());
    const bool ok =
        ctx && EVP_CipherInit_ex(ctx.get(), cipher, nullptr, k, v, encrypt ? 1 : 0) &&
        EVP_CIPHER_CTX_set_padding(ctx.get(), 0) &&
        EVP_CipherUpdate(ctx.get(), out.data(), &len, in.data(), static_cast<int>(in.size())) &&
        EVP_CipherFinal_ex(ctx.get(), out.data() + len, &tail);
    if (!ok) {
        ERR_clear_error();
        throw CryptoError("AES: cipher failed");
    }
    out.resize(static_cast<std::size_t>(len + tail));
    return out;
}

Bytes EncryptRaw(std::span<const std::uint8_t> plain, std::string_view key, std::string_view iv) {
    Bytes padded(plain.begin(), plain.end());
    padded.resize((plain.size() + kBlock - 1) / kBlock * kBlock, 0);
    return Run(padded, key, iv, true);
}

Bytes DecryptRaw(std::string_view base64, std::string_view key, std::string_view iv) {
    CipherFor(key, iv);  // a bad key fails before the text is looked at
    Bytes plain = Run(Base64::Decode(base64), key, iv, false);
    while (!plain.empty() && plain.back() == 0) plain.pop_back();
    return plain;
}

}  // namespace

Bytes AESUtil::Encrypt(const Bytes& bytes, std::string_view key, std::string_view iv) {
    const std::string text = Base64::Encode(EncryptRaw(bytes, key, iv));
    return Bytes(text.begin(), text.end());
}

std::string AESUtil::Encrypt(std::string_view text, std::string_view key, std::string_view iv) {
    return Base64::Encode(EncryptRaw(AsBytes(text), key, iv));
}

std::string AESUtil::Decrypt(std::string_view text, std::string_view key, std::string_view iv) {
    return Utf8Text::Decode(DecryptRaw(text, key, iv));
}

Bytes AESUtil::Decrypt(const Bytes& bytes, std::string_view key, std::string_view iv) {
    return DecryptRaw(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                      key, iv);
}

std::string AESUtil::DefaultEncrypt(std::string_view text) {
    const KeyAsset asset = KeyAssets::Load(AESKey::DEFAULT_NAME);
    return Encrypt(text, asset.key, asset.iv);
}

std::string AESUtil::DefaultDecrypt(std::string_view text) {
    const KeyAsset asset = KeyAssets::Load(AESKey::DEFAULT_NAME);
    return Decrypt(text, asset.key, asset.iv);
}

}  // namespace kitbase::security
