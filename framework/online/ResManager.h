#pragma once
// The resource manager: every asset of the game is loaded by path through it (callers use the
// static facade UResources). Files that the hot update downloaded into FullDownloadDir() take
// the place of packaged assets: the file for asset path "UI/AlphaBg" is named "UI_!_AlphaBg"
// and is a bundle (AssetBundle: a zip archive holding e.g. "AlphaBg.json"). What came from
// downloaded bundles is cached until a scene load plus one frame; packaged assets are not cached
// here (the engine's Resources caches them). Concurrent asynchronous loads of one path share one
// load, and every caller is called back exactly once, in call order. It also keeps a small
// URL-keyed file cache for web pictures (WebAssetName).
//
// One instance lives on the node "ResManager(AUTO)", created on first use and kept across scene
// loads; after Engine::Reset the next use makes a new one. Main thread only. An asynchronous
// load still running when the manager is destroyed (engine reset) does not call back.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/net/HttpRequest.h"
#include "framework/online/AssetBundle.h"

namespace kitbase {

// A file directly inside the download folder.
struct DownloadedFile {
    std::string name;                // file name with extension, no folder part
    std::filesystem::path fullPath;  // where it is
};

// A typed load found an asset of another type.
class AssetCastError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class ResManager : public engine::Behaviour {
  public:
    static constexpr std::string_view DOWNLOAD_DIR_NAME = "/Update/";
    static constexpr std::string_view DIR_SPLIT = "_!_";  // stands for "/" in downloaded names
    static constexpr std::string_view kNodeName = "ResManager(AUTO)";
    static constexpr double kWebTimeoutSeconds = 20.0;

    using AssetCallback = std::function<void(std::shared_ptr<engine::Asset>)>;
    using FlagCallback = std::function<void(bool)>;
    using RequestCallback = std::function<void(engine::HttpRequest::Ptr)>;

    // The live instance, or nullptr.
    static ResManager* Ins() { return ins_.Get(); }
    // The live instance, made on first use.
    static ResManager& GetOrCreate();

    // The persistent data folder followed by "/Update/".
    static std::string FullDownloadDir();
    // Drops every cache and waiting queue (running loads still call their callers back) and
    // indexes the files directly in FullDownloadDir(), creating the folder when it is missing.
    void ReadDownloadDir();

    // --- Assets by path ---
    // Cached asset, else the downloaded bundle's asset (cached), else the packaged asset
    // (not cached); nullptr when none.
    std::shared_ptr<engine::Asset> Load(std::string_view path,
                                        engine::AssetType type = engine::AssetType::Any);
    // The same a frame or two later; a cached path calls back before returning.
    void LoadAsync(const std::string& path, engine::AssetType type, AssetCallback onDone);

    // --- Streaming assets (files kept with their names, e.g. "language.txt") ---
    // "file://" + the downloaded file named as the path's file name without extension, else the
    // packaged streaming-assets file. Empty for a path that leaves the folder (".." or absolute);
    // fetching it fails.
    std::string GetUpdatedStreamingAssetPath(std::string_view path) const;
    // Fetches that address and waits for it; the request's Error() is empty on success.
    engine::HttpRequest::Ptr LoadStreamingAsset(std::string_view path);
    void LoadStreamingAssetAsync(const std::string& path, RequestCallback onDone);
    // The streaming-assets folder text joined with path: unchanged when the folder is an
    // address ("://"), else a file URL.
    static std::string StreamingAddress(std::string_view folder, std::string_view path);

    // --- Scenes ---
    // Opens a downloaded scene bundle of that name (kept until the next scene load), then
    // tells whether the engine can load the scene.
    bool ReqScene(const std::string& name);
    void ReqSceneAsync(const std::string& name, FlagCallback onDone);

    // The downloaded file of exactly that file name.
    std::optional<DownloadedFile> ReqFile(std::string_view name) const;

    // --- Web assets: the file cache WebAssetName::CachePath(dir, url) ---
    // The cache file when present, else the URL (time-out webTimeoutSeconds, then an error
    // text); waits until done.
    // maxBytes (0: the request default) bounds the bytes taken, from the cache file too: a larger
    // asset fails with the request's "response larger than" error.
    engine::HttpRequest::Ptr LoadAsset(std::string_view dir, std::string_view url,
                                       uint64_t maxBytes = 0);
    void LoadAssetAsync(const std::string& dir, const std::string& url, RequestCallback onDone,
                        uint64_t maxBytes = 0);
    // Keeps a fetched asset's bytes (written whole, by temp file and rename). An existing cache
    // file counts as saved and is left as it is; a missing, unfinished or failed request saves
    // nothing (false). Failures are logged.
    bool SaveAsset(std::string_view dir, std::string_view url,
                   const engine::HttpRequest::Ptr& request);
    // Deletes the cache file; true when it is gone (also when there was none).
    bool RemoveAsset(std::string_view dir, std::string_view url);

    // Time-out of remote fetches (and the bound of every synchronous wait).
    double webTimeoutSeconds = kWebTimeoutSeconds;

    // --- State, for the hot update and tests ---
    const std::map<std::string, DownloadedFile>& DownloadedFiles() const { return downloaded_; }
    const std::map<std::string, std::shared_ptr<engine::Asset>>& CachedObjects() const {
        return cachedObjects_;
    }
    const std::map<std::string, std::shared_ptr<AssetBundle>>& CachedSceneBundles() const {
        return cachedSceneBundles_;
    }
    bool IsLoading(const std::string& path) const { return asyncLoadingQueue_.count(path) > 0; }

    // "UI/AlphaBg" -> "UI_!_AlphaBg".
    static std::string DownloadedName(std::string_view path);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    using AssetWaiters = std::vector<AssetCallback>;
    using FlagWaiters = std::vector<FlagCallback>;

    std::shared_ptr<engine::Asset> LoadDownloaded(const std::string& path, engine::AssetType type,
                                                  std::vector<uint8_t> bytes,
                                                  const std::string& fileName);
    std::shared_ptr<AssetBundle> OpenSceneBundle(const std::string& name,
                                                 std::vector<uint8_t> bytes,
                                                 const std::string& fileName);
    engine::HttpRequest::Ptr Fetch(const std::string& address, bool isFile,
                                   uint64_t maxBytes = 0) const;
    engine::HttpRequest::Ptr Wait(engine::HttpRequest::Ptr request) const;
    void OnSceneLoaded();

    engine::Routine LoadRoutine(std::string path, engine::AssetType type,
                                std::shared_ptr<AssetWaiters> waiters);
    engine::Routine SceneRoutine(std::string name, std::shared_ptr<FlagWaiters> waiters);
    engine::Routine RequestRoutine(engine::HttpRequest::Ptr request, RequestCallback onDone);
    engine::Routine ClearCachesNextFrame();

    inline static engine::Ref<ResManager> ins_;

    std::map<std::string, DownloadedFile> downloaded_;
    std::map<std::string, std::shared_ptr<engine::Asset>> cachedObjects_;
    std::map<std::string, std::shared_ptr<AssetBundle>> cachedSceneBundles_;
    std::map<std::string, std::shared_ptr<AssetWaiters>> asyncLoadingQueue_;
    std::map<std::string, std::shared_ptr<FlagWaiters>> asyncLoadingSceneQueue_;
    uint64_t generation_ = 0;  // ReadDownloadDir count: loads begun before one cache nothing
    int sceneLoadedId_ = 0;
};

}  // namespace kitbase
