/*
 * Serves assets, streaming files and scenes, looking among the downloaded files before the
 * packaged ones, and fetches web assets through a file cache that SaveAsset fills. ReadDownloadDir
 * builds the table of downloaded files that the lookups use. Assets loaded from it are cached by
 * path and scene bundles by name, until the frame after a scene load clears both. Asynchronous
 * asset and scene loads run as routines with one waiter list per path or scene. A generation
 * counter stops routines begun before a ReadDownloadDir from filling the renewed caches.
 */
#include "framework/online/ResManager.h"

#include <exception>
#include <system_error>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileUtil.h"
#include "framework/online/WebAssetName.h"

namespace kitbase {
namespace fs = std::filesystem;
using engine::HttpRequest;

namespace {

// Extra time a synchronous wait allows past the request's own time-out.
constexpr double kWaitGrace = 5.0;

// Callers' callbacks run one after another; one that throws must not cost the others theirs.
template <class Callback, class... Args>
void CallSafely(const Callback& callback, Args&&... args) {
    // An empty callback is skipped, so a caller may start a load without asking for the result.
    if (!callback) return;
    try {
        callback(std::forward<Args>(args)...);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[ResManager] a load callback failed: ") + e.what());
    } catch (...) {
        engine::Log::Error("[ResManager] a load callback failed");
    }
}

std::string_view LastComponent(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string Stem(std::string_view fileName) {
    return fs::path(std::string(fileName)).stem().string();
}

}  // namespace

// Creates the manager on a node of its own that outlives scene changes. ins_ is set here as well
// as in Awake, so the next call finds this instance in either case.
ResManager& ResManager::GetOrCreate() {
    if (auto* live = ins_.Get()) return *live;
    engine::Node* node = engine::Node::Create(std::string(kNodeName));
    engine::SceneManager::DontDestroyOnLoad(node);
    ResManager* made = node->AddComponent<ResManager>();
    ins_ = made;
    return *made;
}

std::string ResManager::FullDownloadDir() {
    return engine::DataFolder::Path().string() + std::string(DOWNLOAD_DIR_NAME);
}

// Downloaded files lie side by side in one folder, so a path is folded into a single file name:
// "ui/icons/a" becomes "ui", "icons" and "a" joined by DIR_SPLIT.
std::string ResManager::DownloadedName(std::string_view path) {
    std::string out;
    for (const char c : path) {
        if (c == '/')
            out += DIR_SPLIT;
        else
            out += c;
    }
    return out;
}

void ResManager::Awake() {
    ins_ = this;
    ReadDownloadDir();
    // The handler holds a Ref and tests it before the call, so it does nothing once the Ref no
    // longer leads to a manager.
    engine::Ref<ResManager> self(this);
    sceneLoadedId_ = engine::SceneManager::SubscribeSceneLoaded([self](const std::string&) {
        if (self) self->OnSceneLoaded();
    });
}

void ResManager::OnDestroy() {
    engine::SceneManager::UnsubscribeSceneLoaded(sceneLoadedId_);
    // Another instance may have put itself into ins_ in its own Awake; that one must stay.
    if (ins_.Get() == this) ins_.Reset();
}

void ResManager::ReadDownloadDir() {
    // Routines that are waiting compare this number with the one they started with and do not
    // cache what they read before the change.
    ++generation_;
    downloaded_.clear();
    cachedObjects_.clear();
    cachedSceneBundles_.clear();
    // Running routines hold their own waiter lists, so callers already queued are still answered.
    // Requests made from now on find no queue and start a fresh load.
    asyncLoadingQueue_.clear();
    asyncLoadingSceneQueue_.clear();
    const fs::path dir = FullDownloadDir();
    // With the error code a failed check counts as "no directory" instead of throwing.
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        engine::FileUtil::CreateDirectories(dir);
        return;
    }
    for (std::string& name : engine::FileUtil::ListFiles(dir)) {
        fs::path full = dir / name;
        downloaded_.emplace(name, DownloadedFile{name, std::move(full)});
    }
}

// Returns a copy, which stays valid when ReadDownloadDir rebuilds the table.
std::optional<DownloadedFile> ResManager::ReqFile(std::string_view name) const {
    auto it = downloaded_.find(std::string(name));
    if (it == downloaded_.end()) return std::nullopt;
    return it->second;
}

// --- Assets by path ---

std::shared_ptr<engine::Asset> ResManager::LoadDownloaded(const std::string& path,
                                                          engine::AssetType type,
                                                          std::vector<uint8_t> bytes,
                                                          const std::string& fileName) {
    auto bundle = AssetBundle::LoadFromMemory(std::move(bytes), fileName);
    if (!bundle) return nullptr;
    // Entries carry plain names, so "ui/icons/a" is searched as "a", while the asset is still
    // known by its full path.
    auto asset = bundle->LoadAsset(LastComponent(path), type, path);
    bundle->Unload();
    return asset;
}

// Tries the cache, then the downloaded file, then the packaged assets. Once a downloaded file
// exists for the path it decides the result: if it cannot be read or lacks the asset, the answer
// is nullptr and the packaged asset is not tried. Only assets from downloads enter cachedObjects_
// here.
std::shared_ptr<engine::Asset> ResManager::Load(std::string_view path, engine::AssetType type) {
    const std::string key(path);
    if (auto it = cachedObjects_.find(key); it != cachedObjects_.end()) return it->second;
    auto file = downloaded_.find(DownloadedName(path));
    if (file == downloaded_.end()) return engine::Resources::Load(path, type);
    auto bytes = engine::FileUtil::ReadFile(file->second.fullPath);
    if (!bytes) return nullptr;
    auto asset = LoadDownloaded(key, type, std::move(*bytes), file->first);
    if (asset) cachedObjects_[key] = asset;
    return asset;
}

// A cached asset is delivered before this returns; otherwise the callback runs from the routine. A
// request for a path that is already loading joins the existing list, so the file is read and
// unpacked once for all of them.
void ResManager::LoadAsync(const std::string& path, engine::AssetType type, AssetCallback onDone) {
    if (auto it = cachedObjects_.find(path); it != cachedObjects_.end()) {
        CallSafely(onDone, it->second);
        return;
    }
    if (auto it = asyncLoadingQueue_.find(path); it != asyncLoadingQueue_.end()) {
        it->second->push_back(std::move(onDone));
        return;
    }
    auto waiters = std::make_shared<AssetWaiters>();
    waiters->push_back(std::move(onDone));
    // Queued before the routine starts, so that later requests can join and the routine finds its
    // own list when it finishes.
    asyncLoadingQueue_[path] = waiters;
    // Refused only while the manager itself goes away (logged); nothing waits on it then.
    if (!StartRoutine(LoadRoutine(path, type, waiters))) asyncLoadingQueue_.erase(path);
}

engine::Routine ResManager::LoadRoutine(std::string path, engine::AssetType type,
                                        std::shared_ptr<AssetWaiters> waiters) {
    const uint64_t generation = generation_;
    std::shared_ptr<engine::Asset> asset;
    auto file = downloaded_.find(DownloadedName(path));
    if (file != downloaded_.end()) {
        // Name and bytes are taken before the first wait: a ReadDownloadDir during it clears
        // downloaded_ and leaves the iterator invalid.
        const std::string fileName = file->first;
        auto bytes = engine::FileUtil::ReadFile(file->second.fullPath);
        co_await engine::NextFrame();  // the bundle opens
        if (bytes) {
            auto bundle = AssetBundle::LoadFromMemory(std::move(*bytes), fileName);
            if (bundle) {
                co_await engine::NextFrame();  // the asset loads
                asset = bundle->LoadAsset(LastComponent(path), type, path);
                bundle->Unload();
            }
        }
        // A ReadDownloadDir meanwhile may have replaced the file: keep nothing read before it.
        if (asset && generation == generation_ && !cachedObjects_.count(path))
            cachedObjects_[path] = asset;
    } else {
        // Waits a frame here too, so that a load started by LoadAsync answers after that call has
        // returned, as in the downloaded case.
        co_await engine::NextFrame();
        asset = engine::Resources::Load(path, type);
    }
    // After a ReadDownloadDir the queue may hold a newer routine's list for the same path.
    // Comparing the pointers leaves that one in place.
    if (auto it = asyncLoadingQueue_.find(path);
        it != asyncLoadingQueue_.end() && it->second == waiters)
        asyncLoadingQueue_.erase(it);
    // The list is out of the queue and moved into a local before callbacks run. A callback that
    // requests the same path again then gets the cached asset or a new load, and cannot grow the
    // list being walked.
    const AssetWaiters callers = std::move(*waiters);
    for (const auto& callback : callers) CallSafely(callback, asset);
}

// --- Streaming assets ---

std::string ResManager::StreamingAddress(std::string_view folder, std::string_view path) {
    // A folder that already carries a scheme is joined as text, with a slash added unless it is
    // empty or ends in one. Other folders are file system paths and go through FileUrl.
    if (folder.find("://") != std::string_view::npos) {
        std::string joined(folder);
        if (!joined.empty() && joined.back() != '/') joined += '/';
        return joined + std::string(path);
    }
    return WebAssetName::FileUrl(fs::path(std::string(folder)) / std::string(path));
}

std::string ResManager::GetUpdatedStreamingAssetPath(std::string_view path) const {
    // A refused path gives an empty address.
    if (!engine::Assets::IsSafePath(path)) {
        engine::Log::Warning("[ResManager] refused streaming-asset path");
        return {};
    }
    // Downloaded streaming files are found by name without folder and extension: "video/Intro.mp4"
    // looks for a downloaded file called "Intro".
    if (auto it = downloaded_.find(Stem(LastComponent(path))); it != downloaded_.end())
        return WebAssetName::FileUrl(it->second.fullPath);
    // The packaged file as spelt on disk (asset paths ignore case), else the path as given.
    if (auto real = engine::Assets::FindStreaming(path)) return WebAssetName::FileUrl(*real);
    return StreamingAddress(engine::Assets::StreamingAssetsPath().string(), path);
}

HttpRequest::Ptr ResManager::Fetch(const std::string& address, bool isFile,
                                   uint64_t maxBytes) const {
    engine::HttpOptions options;
    // 0 means no limit from the caller; the default in HttpOptions then stays in force.
    if (maxBytes > 0) options.maxBodyBytes = maxBytes;
    options.timeoutSeconds = webTimeoutSeconds;
    // Stays off for web addresses, so a caller's url cannot be used to read local files.
    options.allowFileUrls = isFile;
    return HttpRequest::Get(address, options);
}

HttpRequest::Ptr ResManager::Wait(HttpRequest::Ptr request) const {
    // The grace lets the request's own time-out act first: with webTimeoutSeconds at 10, the wait
    // gives up after 15. The request is returned even when aborted, so callers must look at its
    // state before using the bytes.
    if (!request->WaitUntilDone(webTimeoutSeconds + kWaitGrace)) request->Abort();
    return request;
}

HttpRequest::Ptr ResManager::LoadStreamingAsset(std::string_view path) {
    return Wait(Fetch(GetUpdatedStreamingAssetPath(path), true));
}

void ResManager::LoadStreamingAssetAsync(const std::string& path, RequestCallback onDone) {
    StartRoutine(
        RequestRoutine(Fetch(GetUpdatedStreamingAssetPath(path), true), std::move(onDone)));
}

engine::Routine ResManager::RequestRoutine(HttpRequest::Ptr request, RequestCallback onDone) {
    // A request that has already finished is reported without a wait.
    if (!request->IsDone()) {
        // A named awaiter: GCC 12 destroys temporaries of a co_await expression twice, which
        // would drop the captured request one time too many.
        engine::WaitUntil finished([request] { return request->IsDone(); });
        co_await finished;
    }
    CallSafely(onDone, request);
}

// --- Scenes ---

std::shared_ptr<AssetBundle> ResManager::OpenSceneBundle(const std::string& name,
                                                         std::vector<uint8_t> bytes,
                                                         const std::string& fileName) {
    auto bundle = AssetBundle::LoadFromMemory(std::move(bytes), fileName);
    if (!bundle) return nullptr;
    for (const std::string& scene : bundle->GetAllScenePaths()) {
        // The bundle is accepted only if one of its top-level scenes has this name, in the same
        // case: "Level.scene" serves "Level" but not "level".
        if (Stem(LastComponent(scene)) == name) return bundle;
    }
    return nullptr;
}

// Opens and caches the downloaded bundle if there is one. The return value comes from HasScene
// alone, not from whether a bundle was opened.
bool ResManager::ReqScene(const std::string& name) {
    if (!cachedSceneBundles_.count(name)) {
        if (auto file = downloaded_.find(name); file != downloaded_.end()) {
            if (auto bytes = engine::FileUtil::ReadFile(file->second.fullPath)) {
                if (auto bundle = OpenSceneBundle(name, std::move(*bytes), file->first))
                    cachedSceneBundles_[name] = bundle;
            }
        }
    }
    return engine::SceneManager::HasScene(name);
}

void ResManager::ReqSceneAsync(const std::string& name, FlagCallback onDone) {
    // With the bundle cached, or no downloaded file of that name, there is nothing to open and the
    // callback runs before this returns.
    if (cachedSceneBundles_.count(name) || !downloaded_.count(name)) {
        CallSafely(onDone, engine::SceneManager::HasScene(name));
        return;
    }
    if (auto it = asyncLoadingSceneQueue_.find(name); it != asyncLoadingSceneQueue_.end()) {
        it->second->push_back(std::move(onDone));
        return;
    }
    auto waiters = std::make_shared<FlagWaiters>();
    waiters->push_back(std::move(onDone));
    // Queued before the start, as in LoadAsync; a refused start takes the entry out again.
    asyncLoadingSceneQueue_[name] = waiters;
    if (!StartRoutine(SceneRoutine(name, waiters))) asyncLoadingSceneQueue_.erase(name);
}

engine::Routine ResManager::SceneRoutine(std::string name, std::shared_ptr<FlagWaiters> waiters) {
    const uint64_t generation = generation_;
    // A copy, since the table may be rebuilt during the wait. at() relies on ReqSceneAsync
    // starting this only for a name it has found in downloaded_.
    const DownloadedFile file = downloaded_.at(name);
    auto bytes = engine::FileUtil::ReadFile(file.fullPath);
    co_await engine::NextFrame();  // the bundle opens
    if (bytes) {
        auto bundle = OpenSceneBundle(name, std::move(*bytes), file.name);
        // A bundle read before a ReadDownloadDir is dropped. So is this one if ReqScene has cached
        // its own during the wait.
        if (bundle && generation == generation_ && !cachedSceneBundles_.count(name))
            cachedSceneBundles_[name] = bundle;
    }
    const bool available = engine::SceneManager::HasScene(name);
    if (auto it = asyncLoadingSceneQueue_.find(name);
        it != asyncLoadingSceneQueue_.end() && it->second == waiters)
        asyncLoadingSceneQueue_.erase(it);
    // Taken out of the queue first, so a callback may call ReqSceneAsync for the same name again.
    const FlagWaiters callers = std::move(*waiters);
    for (const auto& callback : callers) CallSafely(callback, available);
}

void ResManager::OnSceneLoaded() {
    // Closes the archives and frees their bytes at once, while the map entries stay until the next
    // frame.
    for (auto& [name, bundle] : cachedSceneBundles_) bundle->Unload();
    StartRoutine(ClearCachesNextFrame());
}

engine::Routine ResManager::ClearCachesNextFrame() {
    // Loads made during the rest of this frame can still hit the object cache. After the clearing,
    // assets live on only through pointers held elsewhere.
    co_await engine::NextFrame();
    cachedObjects_.clear();
    cachedSceneBundles_.clear();
}

// --- Web assets ---

HttpRequest::Ptr ResManager::LoadAsset(std::string_view dir, std::string_view url,
                                       uint64_t maxBytes) {
    const fs::path cache = WebAssetName::CachePath(dir, url);
    std::error_code ec;
    if (fs::is_regular_file(cache, ec))
        return Wait(Fetch(WebAssetName::FileUrl(cache), true, maxBytes));
    return Wait(Fetch(std::string(url), false, maxBytes));
}

void ResManager::LoadAssetAsync(const std::string& dir, const std::string& url,
                                RequestCallback onDone, uint64_t maxBytes) {
    // The choice between cache file and web is made now, not when the routine runs.
    const fs::path cache = WebAssetName::CachePath(dir, url);
    std::error_code ec;
    auto request = fs::is_regular_file(cache, ec)
                       ? Fetch(WebAssetName::FileUrl(cache), true, maxBytes)
                       : Fetch(url, false, maxBytes);
    StartRoutine(RequestRoutine(std::move(request), std::move(onDone)));
}

bool ResManager::SaveAsset(std::string_view dir, std::string_view url,
                           const HttpRequest::Ptr& request) {
    const fs::path cache = WebAssetName::CachePath(dir, url);
    std::error_code ec;
    // An existing file counts as saved, whatever the state of the request, and is not overwritten.
    // To store newer bytes, call RemoveAsset first.
    if (fs::exists(cache, ec)) return true;
    // The null test must come first and the error is read only from a finished request; the
    // message below follows the same order.
    if (!request || !request->IsDone() || !request->Error().empty()) {
        engine::Log::Error("[ResManager] web asset not saved: the request " +
                           std::string(!request             ? "is missing"
                                       : !request->IsDone() ? "has not finished"
                                                            : "failed (" + request->Error() + ")"));
        return false;
    }
    if (cache.has_parent_path() && !engine::FileUtil::CreateDirectories(cache.parent_path())) {
        engine::Log::Error("[ResManager] web asset not saved: cannot create " +
                           cache.parent_path().string());
        return false;
    }
    // LoadAsset takes any regular file at this path for the complete asset, so a half-written one
    // must not appear here.
    return engine::FileUtil::WriteFileAtomic(cache, std::span<const uint8_t>(request->Bytes()));
}

bool ResManager::RemoveAsset(std::string_view dir, std::string_view url) {
    const fs::path cache = WebAssetName::CachePath(dir, url);
    std::error_code ec;
    // A file that is not there counts as removed, so repeated calls succeed.
    if (!fs::exists(cache, ec)) return true;
    if (engine::FileUtil::Remove(cache)) return true;
    engine::Log::Error("[ResManager] cannot remove web asset " + cache.string());
    return false;
}

}  // namespace kitbase
