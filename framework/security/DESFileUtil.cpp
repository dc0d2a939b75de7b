#include "framework/security/DESFileUtil.h"

#include "framework/security/DESUtil.h"
#include "framework/security/FileBytes.h"

namespace kitbase::security {

std::string DESFileUtil::ReadAllText(const std::filesystem::path& path, std::string_view key,
                                     std::string_view iv) {
    return DESUtil::Decrypt(FileBytes::ReadText(path), key, iv);
}

void DESFileUtil::WriteAllText(const std::filesystem::path& path, std::string_view text,
                               std::string_view key, std::string_view iv) {
    FileBytes::WriteText(path, DESUtil::Encrypt(text, key, iv));
}

Bytes DESFileUtil::ReadAllBytes(const std::filesystem::path& path, std::string_view key,
                                std::string_view iv) {
    return DESUtil::Decrypt(FileBytes::Read(path), key, iv);
}

void DESFileUtil::WriteAllBytes(const std::filesystem::path& path, const Bytes& bytes,
                                std::string_view key, std::string_view iv) {
    FileBytes::Write(path, DESUtil::Encrypt(bytes, key, iv));
}

std::string DESFileUtil::DefaultRead(const std::filesystem::path& path) {
    return DESUtil::DefaultDecrypt(FileBytes::ReadText(path));
}

void DESFileUtil::DefaultWrite(const std::filesystem::path& path, std::string_view text) {
    FileBytes::WriteText(path, DESUtil::DefaultEncrypt(text));
}

void DESFileUtil::DefaultEncrypt(const std::filesystem::path& source,
                                 const std::filesystem::path& target) {
    DefaultWrite(target, FileBytes::ReadText(source));
}

void DESFileUtil::DefaultDecrypt(const std::filesystem::path& source,
                                 const std::filesystem::path& target) {
    FileBytes::WriteText(target, DefaultRead(source));
}

}  // namespace kitbase::security
