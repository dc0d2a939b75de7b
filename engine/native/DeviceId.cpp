/*
 * Gives this installation a random UUID that stays the same between runs by keeping it in a file
 * in the data folder. Get returns the stored text if there is any, and otherwise makes a new id
 * and tries to store it.
 */
#include "engine/native/DeviceId.h"

#include <array>
#include <cstdint>
#include <random>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileUtil.h"

namespace engine {
namespace {

constexpr const char* kFileName = "device-id";

std::string Trimmed(std::string text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; };
    while (!text.empty() && isSpace(text.back())) text.pop_back();
    size_t start = 0;
    while (start < text.size() && isSpace(text[start])) ++start;
    return text.substr(start);
}

}  // namespace

std::string DeviceId::NewUuid() {
    // An identity, not a game draw: it must not come from (or disturb) the seeded game source.
    std::random_device device;
    std::array<uint8_t, 16> bytes{};
    for (size_t i = 0; i < bytes.size(); i += 4) {
        const uint32_t word = device();
        for (size_t j = 0; j < 4; ++j) bytes[i + j] = static_cast<uint8_t>(word >> (8 * j));
    }
    // Version and variant bits of a random (version 4) UUID: 0xAB in byte 6 becomes 0x4B, 0xFF in
    // byte 8 becomes 0xBF.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Dashes before these bytes give groups of 8, 4, 4, 4 and 12 digits.
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += kHex[bytes[i] >> 4];
        out += kHex[bytes[i] & 0x0F];
    }
    return out;
}

std::string DeviceId::Get() {
    const auto file = DataFolder::Path() / kFileName;
    if (auto text = FileUtil::ReadTextFile(file)) {
        std::string id = Trimmed(std::move(*text));
        // A file with nothing but white space counts as missing.
        if (!id.empty()) return id;
    }
    std::string id = NewUuid();
    // After a failed write the id is still returned, but a later call that finds no file makes a
    // different one.
    if (!FileUtil::WriteFileAtomic(file, id)) {
        Log::Warning("[DeviceId] could not store the device id in " + file.string());
    }
    return id;
}

}  // namespace engine
