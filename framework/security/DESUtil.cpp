#include "framework/security/DESUtil.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <climits>
#include <memory>
#include <span>

#include "framework/security/Base64.h"
#include "framework/security/DESKey.h"
#include "framework/security/KeyAssets.h"
#include "framework/security/LegacyCiphers.h"
#include "framework/security/SecurityError.h"
#include "framework/security/Utf8Text.h"

namespace kitbase::security {

namespace {

constexpr std::size_t kBlock = 8;

struct CtxFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

Bytes Run(std::span<const std::uint8_t> in, std::string_view keyText, std::string_view ivText,
          bool encrypt) {
    const std::string key = Utf8Text::ToAscii(keyText);
    const std::string iv = Utf8Text::ToAscii(ivText);
    if (key.size() != kBlock) throw CryptoError("DES: key must be 8 characters");
    if (iv.size() != kBlock) throw CryptoError("DES: IV must be 8 characters");
    if (!encrypt && in.size() % kBlock != 0)
        throw CryptoError("DES: data is not a whole number of blocks");
    if (in.size() > static_cast<std::size_t>(INT_MAX) - kBlock) throw CryptoError("DES: too long");
    const EVP_CIPHER* cipher = LegacyCiphers::Shared().DesCbc();
    if (!cipher) throw CryptoError("DES: cipher unavailable (OpenSSL legacy provider not loaded)");

    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
    Bytes out(in.size() + kBlock);
    int len = 0;
    int tail = 0;
    const auto* k = reinterpret_cast<const unsigned char*>(key.data());
    const auto* v = reinterpret_cast<const unsigned char*>(iv.data());
    if (!ctx || !EVP_CipherInit_ex(ctx.get(), cipher, nullptr, k, v, encrypt ? 1 : 0) ||
        !EVP_CipherUpdate(ctx.get(), out.data(), &len, in.data(), static_cast<int>(in.size()))) {
        ERR_clear_error();
        throw CryptoError("DES: cipher failed");
    }
    if (!EVP_CipherFinal_ex(ctx.get(), out.data() + len, &tail)) {
        ERR_clear_error();
        throw CryptoError(encrypt ? "DES: cipher failed" : "DES: bad padding");
    }
    out.resize(static_cast<std::size_t>(len + tail));
    return out;
}

}  // namespace

std::string DESUtil::Encrypt(std::string_view text, std::string_view key, std::string_view iv) {
    return Base64::Encode(Run(AsBytes(text), key, iv, true));
}

std::string DESUtil::Decrypt(std::string_view text, std::string_view key, std::string_view iv) {
    return Utf8Text::Decode(Run(Base64::Decode(text), key, iv, false));
}

Bytes DESUtil::Encrypt(const Bytes& bytes, std::string_view key, std::string_view iv) {
    return Run(bytes, key, iv, true);
}

Bytes DESUtil::Decrypt(const Bytes& bytes, std::string_view key, std::string_view iv) {
    return Run(bytes, key, iv, false);
}

std::string DESUtil::DefaultEncrypt(std::string_view text) {
    const KeyAsset asset = KeyAssets::Load(DESKey::DEFAULT_NAME);
    return Encrypt(text, asset.key, asset.iv);
}

std::string DESUtil::DefaultDecrypt(std::string_view text) {
    const KeyAsset asset = KeyAssets::Load(DESKey::DEFAULT_NAME);
    return Decrypt(text, asset.key, asset.iv);
}

Bytes DESUtil::DefaultEncrypt(const Bytes& bytes) {
    const KeyAsset asset = KeyAssets::Load(DESKey::DEFAULT_NAME);
    return Encrypt(bytes, asset.key, asset.iv);
}

Bytes DESUtil::DefaultDecrypt(const Bytes& bytes) {
    const KeyAsset asset = KeyAssets::Load(DESKey::DEFAULT_NAME);
    return Decrypt(bytes, asset.key, asset.iv);
}

}  // namespace kitbase::security
