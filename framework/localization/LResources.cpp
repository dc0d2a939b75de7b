/*
 * Puts language folders in front of asset paths and passes each load to UResources, falling back
 * to less specific paths on failure. The synchronous asset and file loads walk the list from
 * SyncCandidates, while the streaming and asynchronous ones try the localized path and then the
 * plain one. The language is read when a call starts, so a later change does not redirect a load
 * already under way.
 */
#include "framework/localization/LResources.h"

namespace kitbase::localization {

std::vector<std::string> LResources::SyncCandidates(std::string_view path) {
    const std::string plain(path);
    // at() cannot throw here, because LanguagePath has an entry for every member.
    const std::string english = Localization::LanguagePath().at(LanguageEnum::en) + plain;
    return {Localization::ConvertAssetPath(path), english, plain};
}

std::shared_ptr<engine::Asset> LResources::Load(std::string_view path, engine::AssetType type) {
    for (const std::string& candidate : SyncCandidates(path)) {
        if (auto asset = UResources::Load(candidate, type)) return asset;
    }
    return nullptr;
}

std::optional<DownloadedFile> LResources::ReqFile(std::string_view path) {
    for (const std::string& candidate : SyncCandidates(path)) {
        if (auto file = UResources::ReqFile(candidate)) return file;
    }
    return std::nullopt;
}

engine::HttpRequest::Ptr LResources::LoadStreamingAsset(std::string_view path) {
    auto request = UResources::LoadStreamingAsset(Localization::ConvertAssetPath(path));
    if (request->Error().empty()) return request;
    // This result is returned whether or not it succeeded, so an error the caller sees belongs to
    // the plain path.
    return UResources::LoadStreamingAsset(path);
}

void LResources::LoadStreamingAssetAsync(const std::string& path,
                                         ResManager::RequestCallback onDone) {
    // The lambda owns its copies of path and onDone, because it may run after this call has
    // returned.
    UResources::LoadStreamingAssetAsync(
        Localization::ConvertAssetPath(path),
        [path, onDone = std::move(onDone)](engine::HttpRequest::Ptr request) {
            if (request->Error().empty()) {
                if (onDone) onDone(std::move(request));
                return;
            }
            UResources::LoadStreamingAssetAsync(path, onDone);
        });
}

void LResources::LoadAsync(const std::string& path, ResManager::AssetCallback onDone,
                           engine::AssetType type) {
    UResources::LoadAsync(
        Localization::ConvertAssetPath(path), type,
        [path, type, onDone = std::move(onDone)](std::shared_ptr<engine::Asset> asset) {
            if (asset) {
                if (onDone) onDone(std::move(asset));
                return;
            }
            UResources::LoadAsync(path, type, onDone);
        });
}

}  // namespace kitbase::localization
