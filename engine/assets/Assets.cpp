/*
 * Turns asset paths into real files under the packaged root, and reads them, by walking cached
 * folder listings rather than relying on the file system's own case rules. Find and FindStreaming
 * both end in FindUnder, which checks the path, splits it and matches one component per folder;
 * the Read calls and Exists build on those two. The root and the listings sit in one process-wide
 * state behind a mutex that is not recursive, so Root() has to return before FindUnder takes the
 * lock. File contents are read after the lock is released.
 */
#include "engine/assets/Assets.h"

#include <mutex>
#include <system_error>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/storage/FileUtil.h"

#ifndef TILESTACK_SOURCE_DIR
// Without a definition from the build, the source-tree fallback is relative to the working
// directory.
#define TILESTACK_SOURCE_DIR "."
#endif

namespace engine {
namespace fs = std::filesystem;
namespace {

// A folder's entries grouped by lower-case name; each group sorted by real name.
using Listing = std::unordered_map<std::string, std::vector<DirEntry>>;

struct AssetState {
    // Guards both fields below; the helpers that take an AssetState& expect the caller to hold it
    // already.
    std::mutex mutex;
    fs::path root;
    std::unordered_map<std::string, Listing> listings;  // by real folder path
};

AssetState& State() {
    static AssetState state;
    return state;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // Only A-Z change, whatever the locale, so the bytes of UTF-8 names pass through as they
        // are.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// Empty and "." components drop out: "UI//./AlphaBg/" gives "UI" and "AlphaBg".
std::vector<std::string_view> Components(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (!part.empty() && part != ".") parts.push_back(part);
        start = end + 1;
    }
    return parts;
}

// Lists a folder once and keeps the result, even an empty one, so files added later stay unseen
// until the cache is cleared. The reference survives other folders being added, since
// unordered_map does not move its elements, but it does not survive a clear; the caller's lock
// keeps one from happening meanwhile.
const Listing& ListingOf(AssetState& s, const fs::path& folder) {
    auto key = folder.string();
    auto it = s.listings.find(key);
    if (it != s.listings.end()) return it->second;
    Listing listing;
    for (DirEntry& entry : FileUtil::ListDirectory(folder)) {
        listing[Lower(entry.name)].push_back(std::move(entry));
    }
    return s.listings.emplace(std::move(key), std::move(listing)).first->second;
}

// The entry spelt exactly as asked wins over other spellings; otherwise the first by name.
const DirEntry* Match(const Listing& listing, std::string_view name, bool wantDirectory) {
    auto it = listing.find(Lower(name));
    if (it == listing.end()) return nullptr;
    const DirEntry* found = nullptr;
    for (const DirEntry& entry : it->second) {
        if (entry.isDirectory != wantDirectory) continue;
        if (entry.name == name) return &entry;
        if (!found) found = &entry;
    }
    return found;
}

// An empty root means none is chosen yet. Resolve takes no lock, so it can be called here with the
// mutex held; Root() could not.
fs::path ResolvedRoot(AssetState& s) {
    if (s.root.empty()) {
        s.root = Assets::Resolve();
        Log::Info("[Assets] packaged assets at " + s.root.string());
    }
    return s.root;
}

std::optional<fs::path> FindUnder(const fs::path& base, std::string_view assetPath,
                                  std::span<const std::string_view> extensions) {
    if (!Assets::IsSafePath(assetPath)) {
        std::string shown(assetPath);
        for (char& c : shown) {
            // Without the cast, UTF-8 bytes would be negative where char is signed and would be
            // replaced too.
            if (static_cast<unsigned char>(c) < 0x20) c = '?';  // keep the log line one line
        }
        Log::Warning("[Assets] refused asset path \"" + shown + "\"");
        return std::nullopt;
    }
    auto parts = Components(assetPath);
    // A path such as "." passes IsSafePath but leaves no component to look up.
    if (parts.empty()) return std::nullopt;
    auto& s = State();
    std::lock_guard lock(s.mutex);
    fs::path folder = base;
    // Every component but the last must be a folder. One folder is picked per step with no going
    // back: if "UI" and "ui" both exist, "UI/x" is looked for only in "UI".
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        const DirEntry* dir = Match(ListingOf(s, folder), parts[i], true);
        if (!dir) return std::nullopt;
        folder /= dir->name;
    }
    const Listing& listing = ListingOf(s, folder);
    std::string_view last = parts.back();
    if (const DirEntry* file = Match(listing, last, false)) return folder / file->name;
    // The order of extensions decides between files of one name: with the defaults, "ui/alphabg"
    // finds AlphaBg.png even when AlphaBg.ogg lies beside it.
    for (std::string_view ext : extensions) {
        std::string name = std::string(last) + std::string(ext);
        if (const DirEntry* file = Match(listing, name, false)) return folder / file->name;
    }
    return std::nullopt;
}

}  // namespace

fs::path Assets::ResolveFrom(const std::optional<std::string>& flagValue,
                             const fs::path& binaryFolder, const fs::path& sourceFolder) {
    // The flag's folder is not checked for existence. Making it absolute keeps it valid if the
    // working directory changes later.
    if (flagValue && !flagValue->empty()) return fs::absolute(*flagValue);
    std::error_code ec;
    if (!binaryFolder.empty() && fs::is_directory(binaryFolder / "assets", ec)) {
        return binaryFolder / "assets";
    }
    return sourceFolder / "assets";
}

fs::path Assets::Resolve(const std::optional<std::string>& flagValue) {
    std::error_code ec;
    // On Linux this link names the running binary. If it cannot be read, the empty folder passed
    // on makes ResolveFrom skip the place beside the binary.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ResolveFrom(flagValue, ec ? fs::path() : exe.parent_path(), TILESTACK_SOURCE_DIR);
}

fs::path Assets::Root() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return ResolvedRoot(s);
}

void Assets::SetRoot(fs::path root) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.root = std::move(root);
    s.listings.clear();
}

void Assets::ClearCache() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.listings.clear();
}

bool Assets::IsSafePath(std::string_view assetPath) {
    if (assetPath.empty() || assetPath.front() == '/') return false;
    if (assetPath.find('\0') != std::string_view::npos) return false;
    size_t start = 0;
    while (start <= assetPath.size()) {
        size_t end = assetPath.find('/', start);
        if (end == std::string_view::npos) end = assetPath.size();
        // Whole components are compared, so "a..b" is accepted while "a/../b" is not.
        if (assetPath.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<fs::path> Assets::Find(std::string_view assetPath,
                                     std::span<const std::string_view> extensions) {
    return FindUnder(Root(), assetPath, extensions);
}

bool Assets::Exists(std::string_view assetPath, std::span<const std::string_view> extensions) {
    return Find(assetPath, extensions).has_value();
}

std::optional<std::string> Assets::ReadText(std::string_view assetPath,
                                            std::span<const std::string_view> extensions) {
    auto file = Find(assetPath, extensions);
    return file ? FileUtil::ReadTextFile(*file) : std::nullopt;
}

std::optional<std::vector<uint8_t>> Assets::ReadBytes(
    std::string_view assetPath, std::span<const std::string_view> extensions) {
    auto file = Find(assetPath, extensions);
    return file ? FileUtil::ReadFile(*file) : std::nullopt;
}

fs::path Assets::StreamingAssetsPath() {
    // This folder name is joined as spelt; the case-insensitive matching starts below it.
    return Root() / "StreamingAssets";
}

std::optional<fs::path> Assets::FindStreaming(std::string_view path) {
    return FindUnder(StreamingAssetsPath(), path, {});
}

std::optional<std::vector<uint8_t>> Assets::ReadStreaming(std::string_view path) {
    auto file = FindStreaming(path);
    return file ? FileUtil::ReadFile(*file) : std::nullopt;
}

std::optional<std::string> Assets::ReadStreamingText(std::string_view path) {
    auto file = FindStreaming(path);
    return file ? FileUtil::ReadTextFile(*file) : std::nullopt;
}

}  // namespace engine
