#pragma once
// Localized loads: every operation goes through UResources (downloaded files first) with the
// current language's folder in front of the path.
//   Load, ReqFile:                 "zh/" + p, then "en/" + p, then p; the first found wins.
//   LoadStreamingAsset(Async):     "zh/" + p, then p when that read fails.
//   LoadAsync:                     "zh/" + p, then p when that gives nothing.
// With language unkonwn the first path is p itself.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "framework/localization/Localization.h"
#include "framework/online/UResources.h"

namespace kitbase::localization {

class LResources {
  public:
    static std::shared_ptr<engine::Asset> Load(std::string_view path,
                                               engine::AssetType type = engine::AssetType::Any);
    // nullptr when nothing was found; AssetCastError when what was found is not a T.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        for (const std::string& candidate : SyncCandidates(path)) {
            if (auto asset = UResources::Load<T>(candidate)) return asset;
        }
        return nullptr;
    }
    static std::optional<DownloadedFile> ReqFile(std::string_view path);

    // The finished read; Error() is empty on success, Text() the file's text.
    static engine::HttpRequest::Ptr LoadStreamingAsset(std::string_view path);
    static void LoadStreamingAssetAsync(const std::string& path,
                                        ResManager::RequestCallback onDone);

    // onDone gets the asset or nullptr, exactly once.
    static void LoadAsync(const std::string& path, ResManager::AssetCallback onDone,
                          engine::AssetType type = engine::AssetType::Any);
    template <class T>
    static void LoadAsync(const std::string& path, std::function<void(std::shared_ptr<T>)> onDone) {
        LoadAsync(
            path,
            [path, onDone = std::move(onDone)](std::shared_ptr<engine::Asset> asset) {
                auto typed = std::dynamic_pointer_cast<T>(asset);
                if (asset && !typed)
                    engine::Log::Error("[Localization] " + path + " is of another asset kind");
                if (onDone) onDone(std::move(typed));
            },
            kAssetTypeOf<T>);
    }

    // The paths a synchronous load tries, in order.
    static std::vector<std::string> SyncCandidates(std::string_view path);
};

}  // namespace kitbase::localization
