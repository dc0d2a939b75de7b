#include "framework/security/Base64.h"

#include <array>

#include "framework/security/SecurityError.h"

namespace kitbase::security {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kInvalid = -1;
constexpr int kSpace = -2;
constexpr int kPad = -3;

constexpr std::array<int, 256> MakeTable() {
    std::array<int, 256> table{};
    for (auto& v : table) v = kInvalid;
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = i;
    table[' '] = table['\t'] = table['\r'] = table['\n'] = kSpace;
    table['='] = kPad;
    return table;
}

constexpr std::array<int, 256> kTable = MakeTable();

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t n = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        std::uint32_t n = bytes[i] << 16;
        if (rest == 2) n |= bytes[i + 1] << 8;
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

Bytes Base64::Decode(std::string_view text) {
    Bytes out;
    out.reserve(text.size() / 4 * 3);
    std::uint32_t quad = 0;
    int count = 0;    // digits in the current group of four
    int padding = 0;  // "=" seen; only more "=" or white space may follow
    for (const char c : text) {
        const int v = kTable[static_cast<unsigned char>(c)];
        if (v == kSpace) continue;
        if (v == kInvalid) throw FormatError("Base64: invalid character");
        if (v == kPad) {
            // "=" may only stand for the third and fourth digit of the last group.
            if (count + padding < 2 || count + padding >= 4)
                throw FormatError("Base64: bad padding");
            ++padding;
            continue;
        }
        if (padding > 0) throw FormatError("Base64: data after padding");
        quad = (quad << 6) | static_cast<std::uint32_t>(v);
        if (++count == 4) {
            out.push_back(static_cast<std::uint8_t>(quad >> 16));
            out.push_back(static_cast<std::uint8_t>(quad >> 8));
            out.push_back(static_cast<std::uint8_t>(quad));
            quad = 0;
            count = 0;
        }
    }
    if (count + padding == 0) return out;
    if (count + padding != 4) throw FormatError("Base64: length is not a multiple of 4");
    // Two or three digits remain: they carry one or two bytes.
    if (count == 2) {
        out.push_back(static_cast<std::uint8_t>(quad >> 4));
    } else {
        out.push_back(static_cast<std::uint8_t>(quad >> 10));
        out.push_back(static_cast<std::uint8_t>(quad >> 2));
    }
    return out;
}

}  // namespace kitbase::security
