#include "framework/security/KeyAssets.h"

#include <cstdlib>
#include <map>
#include <mutex>

#include "framework/security/FileBytes.h"
#include "framework/security/SecurityError.h"

namespace kitbase::security {

namespace {

std::mutex rootMutex;
std::filesystem::path assetsRoot;

[[noreturn]] void Malformed(std::string_view name) {
    throw KeyAssetError("key asset \"" + std::string(name) + "\" is not a JSON object of strings");
}

// Just enough JSON for a flat object of string members; anything else is rejected.
class FlatStringObject {
  public:
    FlatStringObject(std::string_view text, std::string_view name) : text_(text), name_(name) {}

    std::map<std::string, std::string> Parse() {
        std::map<std::string, std::string> members;
        SkipSpace();
        Expect('{');
        SkipSpace();
        if (Peek() == '}') {
            ++pos_;
        } else {
            for (;;) {
                SkipSpace();
                std::string member = String();
                SkipSpace();
                Expect(':');
                SkipSpace();
                members[std::move(member)] = String();
                SkipSpace();
                if (Peek() == ',') {
                    ++pos_;
                    continue;
                }
                Expect('}');
                break;
            }
        }
        SkipSpace();
        if (pos_ != text_.size()) Malformed(name_);
        return members;
    }

  private:
    char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }

    void Expect(char c) {
        if (Peek() != c) Malformed(name_);
        ++pos_;
    }

    void SkipSpace() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' ||
                                       text_[pos_] == '\n' || text_[pos_] == '\r'))
            ++pos_;
    }

    unsigned Hex4() {
        if (pos_ + 4 > text_.size()) Malformed(name_);
        unsigned v = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text_[pos_++];
            v <<= 4;
            if (c >= '0' && c <= '9')
                v |= c - '0';
            else if (c >= 'a' && c <= 'f')
                v |= c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                v |= c - 'A' + 10;
            else
                Malformed(name_);
        }
        return v;
    }

    static void AppendUtf8(std::string& out, unsigned cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    std::string String() {
        Expect('"');
        std::string out;
        for (;;) {
            if (pos_ >= text_.size()) Malformed(name_);
            const char c = text_[pos_++];
            if (c == '"') return out;
            if (static_cast<unsigned char>(c) < 0x20) Malformed(name_);
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos_ >= text_.size()) Malformed(name_);
            switch (text_[pos_++]) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    unsigned cp = Hex4();
                    if (cp >= 0xD800 && cp < 0xDC00) {
                        if (text_.substr(pos_, 2) != "\\u") Malformed(name_);
                        pos_ += 2;
                        const unsigned low = Hex4();
                        if (low < 0xDC00 || low >= 0xE000) Malformed(name_);
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    } else if (cp >= 0xDC00 && cp < 0xE000) {
                        Malformed(name_);
                    }
                    AppendUtf8(out, cp);
                    break;
                }
                default:
                    Malformed(name_);
            }
        }
    }

    std::string_view text_;
    std::string_view name_;
    std::size_t pos_ = 0;
};

// Asset names come from code, but Key(name) is public: keep every name inside the assets folder.
bool IsPlainAssetName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    if (name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos)
        return false;
    for (const auto& part : std::filesystem::path(name)) {
        if (part == ".." || part == ".") return false;
    }
    return true;
}

std::filesystem::path ResolveRoot() {
    {
        std::lock_guard lock(rootMutex);
        if (!assetsRoot.empty()) return assetsRoot;
    }
    if (const char* env = std::getenv("TILESTACK_ASSETS"); env && *env) return env;
    return std::filesystem::path(TILESTACK_SOURCE_DIR) / "assets";
}

}  // namespace

void KeyAssets::SetAssetsRoot(std::filesystem::path root) {
    std::lock_guard lock(rootMutex);
    assetsRoot = std::move(root);
}

std::filesystem::path KeyAssets::AssetsRoot() {
    return ResolveRoot();
}

KeyAsset KeyAssets::Load(std::string_view name) {
    if (!IsPlainAssetName(name)) throw KeyAssetError("invalid key asset name");
    std::filesystem::path file = ResolveRoot() / name;
    file += ".json";
    std::string text;
    try {
        text = FileBytes::ReadText(file);
    } catch (const std::filesystem::filesystem_error& e) {
        throw KeyAssetError("key asset \"" + std::string(name) + "\" not found: " + e.what());
    }
    auto members = FlatStringObject(text, name).Parse();
    const auto key = members.find("key");
    const auto iv = members.find("iv");
    if (key == members.end() || iv == members.end())
        throw KeyAssetError("key asset \"" + std::string(name) + "\" lacks \"key\" or \"iv\"");
    return KeyAsset{std::move(key->second), std::move(iv->second)};
}

}  // namespace kitbase::security
