#include "framework/security/MD5Util.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include "framework/security/SecurityError.h"

namespace kitbase::security {

namespace {

struct MdCtxFree {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};
struct FileClose {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Feeds chunks to one MD5 computation.
class Md5 {
  public:
    Md5() : ctx_(EVP_MD_CTX_new()) {
        if (!ctx_ || !EVP_DigestInit_ex(ctx_.get(), EVP_md5(), nullptr)) Fail();
    }

    void Add(const void* data, std::size_t size) {
        if (size > 0 && !EVP_DigestUpdate(ctx_.get(), data, size)) Fail();
    }

    std::string Hex() {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int size = 0;
        if (!EVP_DigestFinal_ex(ctx_.get(), digest, &size)) Fail();
        static constexpr char kDigits[] = "0123456789abcdef";
        std::string hex;
        for (unsigned int i = 0; i < size; ++i) {
            hex += kDigits[digest[i] >> 4];
            hex += kDigits[digest[i] & 15];
        }
        return hex;
    }

  private:
    [[noreturn]] static void Fail() {
        ERR_clear_error();
        throw CryptoError("MD5: digest unavailable");
    }

    std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx_;
};

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string MD5Util::GetMD5(const Bytes& bytes) {
    Md5 md5;
    md5.Add(bytes.data(), bytes.size());
    return md5.Hex();
}

std::string MD5Util::GetMD5(std::string_view text) {
    Md5 md5;
    md5.Add(text.data(), text.size());
    return md5.Hex();
}

std::string MD5Util::GetMD5ForFile(const std::filesystem::path& path) {
    std::unique_ptr<std::FILE, FileClose> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        throw std::filesystem::filesystem_error("cannot open file", path,
                                                std::error_code(errno, std::generic_category()));
    }
    Md5 md5;
    unsigned char chunk[64 * 1024];
    std::size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) md5.Add(chunk, n);
    if (std::ferror(file.get())) {
        throw std::filesystem::filesystem_error(
            "cannot read file", path,
            std::error_code(errno ? errno : EIO, std::generic_category()));
    }
    return md5.Hex();
}

bool MD5Util::EqualIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

}  // namespace kitbase::security
