/*
 * Holds the process-wide audio state: one backend, the clip cache and the path resolver. LoadClip
 * goes from cache to ResolvePath to ClipFromFile to ClipFromBytes, and the last step creates,
 * registers and caches the clip. Clips can be loaded before Init or without a mixer; they then
 * stay encoded until something decodes them. Shutdown undoes Init in a fixed order, because
 * decoded data has to be freed while the mixer is still open.
 */
#include "engine/audio/AudioSystem.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <unordered_map>
#include <utility>

#include "engine/audio/detail/MixerBackend.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// backend and kind change together: kind is None exactly while backend is null, and Recorder and
// Mixer choose their casts by it. The generation outlives Shutdown, so numbers are not reused by a
// later Init.
struct AudioState {
    std::unique_ptr<AudioBackend> backend;
    AudioBackendKind kind = AudioBackendKind::None;
    uint64_t generation = 0;
    AudioSystem::PathResolver resolver;
    std::unordered_map<std::string, std::shared_ptr<AudioClip>> cache;
    // Every clip handed out, so decoded data is freed before the mixer closes even when a
    // caller still holds the clip.
    std::vector<std::weak_ptr<AudioClip>> clips;
};

AudioState& State() {
    static AudioState state;
    return state;
}

// The kind is part of the key because the same file decodes to different objects: "Audio/click" is
// cached as "effect:Audio/click" or "music:Audio/click", and one never answers for the other.
std::string CacheKey(std::string_view path, AudioClipKind kind) {
    return std::string(kind == AudioClipKind::Music ? "music:" : "effect:") + std::string(path);
}

// Asset paths may come from downloaded tables, so they must stay inside the assets root.
bool IsSafeAssetPath(std::string_view path) {
    if (path.empty() || path.find('\0') != std::string_view::npos) return false;
    if (path.front() == '/' || path.front() == '\\') return false;
    // Walks the components between separators of either style. "a/../b" is refused at its second
    // part, while "a..b" passes because only a whole ".." counts. A colon is refused anywhere,
    // which covers drive prefixes such as "C:". The <= lets a trailing separator yield one last
    // empty part, which is accepted.
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view part = path.substr(start, end - start);
        if (part == ".." || part.find(':') != std::string_view::npos) return false;
        start = end + 1;
    }
    return true;
}

std::optional<fs::path> DefaultResolve(std::string_view assetPath) {
    const char* env = std::getenv("TILESTACK_ASSETS");
    // An empty variable counts as unset; otherwise the root would be an empty path and lookups
    // would depend on the working directory.
    const fs::path root =
        env != nullptr && *env != '\0' ? fs::path(env) : fs::path(TILESTACK_SOURCE_DIR) / "assets";
    const fs::path base = root / fs::path(assetPath);
    // The error_code overload makes a failed lookup read as "not a file" instead of throwing.
    std::error_code ec;
    if (base.has_extension() && fs::is_regular_file(base, ec)) return base;
    for (const char* ext : {".wav", ".ogg"}) {
        fs::path file = base;
        // Appends rather than replaces, so "click.v2" is tried as "click.v2.wav" and keeps its
        // dot.
        file += ext;
        if (fs::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
}

std::optional<std::vector<uint8_t>> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

// Only the decoded form goes; a clip someone still holds keeps its bytes and can be decoded again
// after the next Init.
void ReleaseAllDecoded(AudioState& s) {
    for (const auto& weak : s.clips) {
        if (const auto clip = weak.lock()) clip->ReleaseDecoded();
    }
}

}  // namespace

AudioBackendKind AudioSystem::Init(bool headless) {
    AudioState& s = State();
    if (s.backend) return s.kind;
    // Comes after the early return, so a repeated Init leaves running voices valid, while a real
    // start makes every older voice stale.
    ++s.generation;
    if (!headless) {
        std::string error;
        if (auto mixer = MixerBackend::Open(nullptr, &error)) {
            // SDL can pick its dummy driver by itself, for example through SDL_AUDIODRIVER, so a
            // successful open does not yet mean a real device.
            const bool dummy = mixer->Name() == "dummy";
            Log::Info("[Audio] SDL_mixer open on the \"" + std::string(mixer->Name()) +
                      "\" driver" + (dummy ? " (silent)" : ""));
            s.kind = dummy ? AudioBackendKind::DummyDriver : AudioBackendKind::Device;
            s.backend = std::move(mixer);
            return s.kind;
        }
        Log::Warning("[Audio] no sound device (" + error + "); trying SDL's dummy driver");
        if (auto mixer = MixerBackend::Open("dummy", &error)) {
            Log::Info("[Audio] SDL_mixer open on the \"dummy\" driver (silent)");
            s.kind = AudioBackendKind::DummyDriver;
            s.backend = std::move(mixer);
            return s.kind;
        }
        Log::Warning("[Audio] dummy driver failed too (" + error +
                     "); sounds are recorded, not played");
    } else {
        Log::Info("[Audio] headless: sounds are recorded, not played");
    }
    s.kind = AudioBackendKind::Recording;
    s.backend = std::make_unique<RecordingBackend>();
    return s.kind;
}

void AudioSystem::Shutdown() {
    AudioState& s = State();
    if (s.backend) s.backend->StopAll();
    // Clips held only by the cache are destroyed here and free their decoded data;
    // ReleaseAllDecoded then handles those with other owners. Both must precede backend.reset().
    // The clips list is kept, so survivors are covered by the next Shutdown as well.
    s.cache.clear();
    ReleaseAllDecoded(s);
    s.backend.reset();
    s.kind = AudioBackendKind::None;
}

AudioBackendKind AudioSystem::Kind() {
    return State().kind;
}
AudioBackend* AudioSystem::Backend() {
    return State().backend.get();
}
uint64_t AudioSystem::Generation() {
    return State().generation;
}

RecordingBackend* AudioSystem::Recorder() {
    AudioState& s = State();
    return s.kind == AudioBackendKind::Recording ? static_cast<RecordingBackend*>(s.backend.get())
                                                 : nullptr;
}

MixerBackend* AudioSystem::Mixer() {
    AudioState& s = State();
    const bool mixer =
        s.kind == AudioBackendKind::Device || s.kind == AudioBackendKind::DummyDriver;
    return mixer ? static_cast<MixerBackend*>(s.backend.get()) : nullptr;
}

void AudioSystem::SetPathResolver(PathResolver resolver) {
    State().resolver = std::move(resolver);
    State().cache.clear();  // cached clips may have come from the old mapping
}

std::optional<fs::path> AudioSystem::ResolvePath(std::string_view assetPath) {
    // Checked before the resolver is chosen, so a custom resolver never sees a refused path.
    if (!IsSafeAssetPath(assetPath)) return std::nullopt;
    const AudioState& s = State();
    return s.resolver ? s.resolver(assetPath) : DefaultResolve(assetPath);
}

std::shared_ptr<AudioClip> AudioSystem::LoadClip(std::string_view assetPath, AudioClipKind kind) {
    const AudioState& s = State();
    // Looked up before any file access, so a clip registered through ClipFromBytes is found though
    // no file exists for it. Failures are not cached: a missing clip is searched for again on each
    // call.
    if (const auto it = s.cache.find(CacheKey(assetPath, kind)); it != s.cache.end()) {
        return it->second;
    }
    const auto file = ResolvePath(assetPath);
    if (!file) {
        Log::Verbose("[Audio] no clip \"" + std::string(assetPath) + "\"");
        return nullptr;
    }
    return ClipFromFile(std::string(assetPath), *file, kind);
}

std::shared_ptr<AudioClip> AudioSystem::ClipFromFile(std::string path, const fs::path& file,
                                                     AudioClipKind kind) {
    auto bytes = ReadFile(file);
    if (!bytes) {
        Log::Verbose("[Audio] cannot read \"" + file.string() + "\"");
        return nullptr;
    }
    return ClipFromBytes(std::move(path), std::move(*bytes), kind);
}

std::shared_ptr<AudioClip> AudioSystem::ClipFromBytes(std::string path, std::vector<uint8_t> bytes,
                                                      AudioClipKind kind) {
    if (bytes.empty()) {
        Log::Verbose("[Audio] empty clip \"" + path + "\"");
        return nullptr;
    }
    // path is copied, not moved, because the cache key below still needs it.
    auto clip = std::make_shared<AudioClip>(path, std::move(bytes), kind);
    // With the mixer open a bad file is refused now; otherwise it is decoded on first play.
    if (Mixer() != nullptr && !clip->Decode()) return nullptr;
    AudioState& s = State();
    // Drops entries of destroyed clips on each load, so the list does not grow with every clip
    // ever made.
    std::erase_if(s.clips, [](const auto& weak) { return weak.expired(); });
    s.clips.push_back(clip);
    // Replaces an earlier clip of the same path and kind; holders of the old one keep it, and it
    // stays in clips for release.
    s.cache[CacheKey(path, kind)] = clip;
    return clip;
}

void AudioSystem::ClearCache() {
    State().cache.clear();
}

}  // namespace engine
