#include "framework/security/AESFileUtil.h"

#include "framework/security/AESUtil.h"
#include "framework/security/FileBytes.h"

namespace kitbase::security {

void AESFileUtil::WriteAllText(const std::filesystem::path& path, std::string_view text,
                               std::string_view key, std::string_view iv) {
    FileBytes::WriteText(path, AESUtil::Encrypt(text, key, iv));
}

std::string AESFileUtil::ReadAllText(const std::filesystem::path& path, std::string_view key,
                                     std::string_view iv) {
    return AESUtil::Decrypt(FileBytes::ReadText(path), key, iv);
}

void AESFileUtil::WriteAllBytes(const std::filesystem::path& path, const Bytes& bytes,
                                std::string_view key, std::string_view iv) {
    FileBytes::Write(path, AESUtil::Encrypt(bytes, key, iv));
}

Bytes AESFileUtil::ReadAllBytes(const std::filesystem::path& path, std::string_view key,
                                std::string_view iv) {
    return AESUtil::Decrypt(FileBytes::Read(path), key, iv);
}

}  // namespace kitbase::security
