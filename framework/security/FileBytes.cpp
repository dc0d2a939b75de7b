#include "framework/security/FileBytes.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

namespace kitbase::security {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

[[noreturn]] void Fail(const char* what, const std::filesystem::path& path, int err) {
    throw std::filesystem::filesystem_error(what, path,
                                            std::error_code(err, std::generic_category()));
}

}  // namespace

Bytes FileBytes::Read(const std::filesystem::path& path) {
    File file(std::fopen(path.c_str(), "rb"));
    if (!file) Fail("cannot open file", path, errno);
    Bytes out;
    std::uint8_t chunk[64 * 1024];
    for (;;) {
        const std::size_t n = std::fread(chunk, 1, sizeof chunk, file.get());
        out.insert(out.end(), chunk, chunk + n);
        if (n < sizeof chunk) break;
    }
    if (std::ferror(file.get())) Fail("cannot read file", path, errno ? errno : EIO);
    return out;
}

std::string FileBytes::ReadText(const std::filesystem::path& path) {
    const Bytes bytes = Read(path);
    std::string text(bytes.begin(), bytes.end());
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
}

void FileBytes::Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::filesystem::path temp = path;
    temp += ".tmp";
    {
        File file(std::fopen(temp.c_str(), "wb"));
        if (!file) Fail("cannot create file", temp, errno);
        const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
        const bool closed = std::fclose(file.release()) == 0;
        if (!written || !closed) {
            const int err = errno ? errno : EIO;
            std::remove(temp.c_str());
            Fail("cannot write file", temp, err);
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::remove(temp.c_str());
        throw std::filesystem::filesystem_error("cannot replace file", temp, path, ec);
    }
}

void FileBytes::WriteText(const std::filesystem::path& path, std::string_view text) {
    Write(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace kitbase::security
