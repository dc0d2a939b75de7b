#pragma once
// The engine's sound output. Init never fails start-up: it opens SDL2_mixer on the sound
// device, else on SDL's "dummy" driver, else (or when headless) uses the silent recording
// backend, and logs which. Clips load by asset path ("Audio/click") through a settable path
// resolver and are cached until Shutdown or ClearCache. Main thread only. No per-frame work.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioBackend;
class RecordingBackend;
class MixerBackend;

enum class AudioBackendKind { None, Device, DummyDriver, Recording };

class AudioSystem {
  public:
    using PathResolver =
        std::function<std::optional<std::filesystem::path>(std::string_view assetPath)>;

    // Already initialised: keeps the running backend and returns its kind.
    static AudioBackendKind Init(bool headless);
    static void Shutdown();  // stops every sound, empties the cache, closes the mixer
    static bool IsInitialized() { return Kind() != AudioBackendKind::None; }
    static AudioBackendKind Kind();
    static AudioBackend* Backend();       // null before Init
    static RecordingBackend* Recorder();  // the recording backend when in use, else null
    static MixerBackend* Mixer();         // the mixer backend when in use, else null
    // Bumped by every Init: voices started under an older backend are dead.
    static uint64_t Generation();

    // Maps an asset path to a file; nullptr restores the default: <TILESTACK_ASSETS, else the
    // source tree's assets>/<path> as given if it names a file, else with ".wav", then ".ogg".
    static void SetPathResolver(PathResolver resolver);
    static std::optional<std::filesystem::path> ResolvePath(std::string_view assetPath);

    // Null (and a verbose log line only) when the path is refused or missing, or the file
    // cannot be read or decoded. Absolute paths and ".." components are refused.
    static std::shared_ptr<AudioClip> LoadClip(std::string_view assetPath,
                                               AudioClipKind kind = AudioClipKind::Effect);
    // Clips from a known file or from bytes (downloaded bundles), cached under `path` too.
    static std::shared_ptr<AudioClip> ClipFromFile(std::string path,
                                                   const std::filesystem::path& file,
                                                   AudioClipKind kind = AudioClipKind::Effect);
    static std::shared_ptr<AudioClip> ClipFromBytes(std::string path, std::vector<uint8_t> bytes,
                                                    AudioClipKind kind = AudioClipKind::Effect);
    static void ClearCache();
};

}  // namespace engine
