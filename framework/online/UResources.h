#pragma once
// The static facade every caller loads assets through; each operation forwards to the one
// ResManager (made on first use). Downloaded bundles take the place of packaged assets; see
// ResManager for the rules.
//
//   auto table = UResources::Load<engine::TextAsset>("MiscConfig");   // nullptr when missing
//   UResources::LoadAsync<engine::Template>("UI/WinDialog", [](auto t) { ... });

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/online/AssetTypeOf.h"
#include "framework/online/ResManager.h"

namespace kitbase {

class UResources {
  public:
    static std::shared_ptr<engine::Asset> Load(std::string_view path, engine::AssetType type);
    static std::shared_ptr<engine::Asset> Load(std::string_view path) {
        return Load(path, engine::AssetType::Any);
    }
    // nullptr when nothing was found; AssetCastError when the asset found is not a T.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return Cast<T>(Load(path, kAssetTypeOf<T>), path);
    }

    // onDone gets the asset or nullptr, exactly once (at once for a cached path).
    static void LoadAsync(const std::string& path, engine::AssetType type,
                          ResManager::AssetCallback onDone);
    static void LoadAsync(const std::string& path, ResManager::AssetCallback onDone) {
        LoadAsync(path, engine::AssetType::Any, std::move(onDone));
    }
    // An asset of another type than T reaches onDone as nullptr, with an error log.
    template <class T>
    static void LoadAsync(const std::string& path, std::function<void(std::shared_ptr<T>)> onDone) {
        LoadAsync(path, kAssetTypeOf<T>,
                  [path, onDone = std::move(onDone)](std::shared_ptr<engine::Asset> asset) {
                      std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(asset);
                      if (asset && !typed) LogCastError(path, *asset);
                      if (onDone) onDone(std::move(typed));
                  });
    }

    static engine::HttpRequest::Ptr LoadStreamingAsset(std::string_view path);
    static void LoadStreamingAssetAsync(const std::string& path,
                                        ResManager::RequestCallback onDone);

    static bool ReqScene(const std::string& name);
    static void ReqSceneAsync(const std::string& name, ResManager::FlagCallback onDone);
    static std::optional<DownloadedFile> ReqFile(std::string_view name);

    static engine::HttpRequest::Ptr LoadAsset(std::string_view dir, std::string_view url);
    static void LoadAssetAsync(const std::string& dir, const std::string& url,
                               ResManager::RequestCallback onDone);
    static bool SaveAsset(std::string_view dir, std::string_view url,
                          const engine::HttpRequest::Ptr& request);
    static bool RemoveAsset(std::string_view dir, std::string_view url);

    // The asset as a T: nullptr stays nullptr, another type throws AssetCastError.
    template <class T>
    static std::shared_ptr<T> Cast(std::shared_ptr<engine::Asset> asset, std::string_view path) {
        if (!asset) return nullptr;
        auto typed = std::dynamic_pointer_cast<T>(asset);
        if (!typed) ThrowCastError(path, *asset);
        return typed;
    }

  private:
    [[noreturn]] static void ThrowCastError(std::string_view path, const engine::Asset& asset);
    static void LogCastError(std::string_view path, const engine::Asset& asset);
};

}  // namespace kitbase
