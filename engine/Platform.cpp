#include "engine/Platform.h"

#include <limits>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/detail/JsonTemplate.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/net/HttpRequest.h"
#include "engine/render/RenderLoaders.h"
#include "engine/render/Texture.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIRaycastSource.h"

namespace engine {
namespace {

constexpr std::string_view kAudioExtensions[] = {".ogg", ".wav"};
constexpr double kHttpPollSeconds = 0.05;
[[maybe_unused]] constexpr int kMmapThresholdBytes = 256 * 1024;

}  // namespace

void Platform::Start(const PlatformOptions& options) {
#if defined(__GLIBC__)
    // Picture-sized blocks go back to the system when freed; left to itself, glibc raises this
    // threshold after the first such free and keeps later ones resident in the heap.
    mallopt(M_MMAP_THRESHOLD, kMmapThresholdBytes);
#endif
    DataFolder::SetPath(DataFolder::Resolve(options.dataDir));
    Assets::SetRoot(Assets::Resolve(options.assetsDir));
    if (options.logFile) Log::OpenFile(DataFolder::Path() / "tilestack.log");
    Log::Verbose("[Platform] data folder " + DataFolder::Path().string());
    Log::Verbose("[Platform] assets " + Assets::Root().string());

    RegisterRenderLoaders();
    Texture::SetPixelsOnDemand(options.headless);  // nothing draws them
    AudioSystem::SetPathResolver(
        [](std::string_view assetPath) { return Assets::Find(assetPath, kAudioExtensions); });
    AudioSystem::Init(options.headless);

    RegisterEngineComponents();
    JsonTemplate::RegisterLoader();

    // Input edges are cleared first so the window's event pump, added after, feeds this frame.
    Engine::AddFrameHook(FramePhase::PlatformEvents, [] { Input::BeginFrame(); });
    Engine::AddFrameHook(FramePhase::PlatformEvents, [] { HttpRequest::PollAll(); });
    // Answers in flight are looked for this often while idle.
    Engine::AddWakeSource([] {
        return HttpRequest::ActiveCount() > 0 ? kHttpPollSeconds
                                              : std::numeric_limits<double>::infinity();
    });
    EventSystem::SetRaycastSource(std::make_shared<UIRaycastSource>());
    EventSystem::SetWindowToCanvas(Screen::ScreenToCanvas);
    EventSystem::Start();  // pointer and back-key dispatch in the Input phase
    Engine::AddQuitHook([] { Prefs::Save(); });
}

void Platform::Stop() {
    if (Prefs::IsOpen()) Prefs::Close();
    EventSystem::Stop();
    Input::Reset();
    AudioSystem::Shutdown();
    Log::CloseFile();
}

}  // namespace engine
