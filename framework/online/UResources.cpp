/*
 * Forwards each static call to the one resource manager and words the errors for assets of the
 * wrong type. No state is kept here: the manager is looked up on every call, so calls made after
 * an engine reset reach the new instance. The typed templates in the header end in the two cast
 * helpers, one for synchronous loads and one for asynchronous ones.
 */
#include "framework/online/UResources.h"

#include "engine/core/Log.h"

namespace kitbase {
namespace {

// Shared by the throwing and the logging helper so both report the same text. The asset is
// dereferenced, so callers check for null first.
std::string CastMessage(std::string_view path, const engine::Asset& asset) {
    return "asset \"" + std::string(path) + "\" is a " + engine::AssetTypeName(asset.Type()) +
           " asset of another kind than asked for";
}

}  // namespace

std::shared_ptr<engine::Asset> UResources::Load(std::string_view path, engine::AssetType type) {
    return ResManager::GetOrCreate().Load(path, type);
}

// A cached path runs onDone before this returns, so whatever the callback reads must be set up
// before the call.
void UResources::LoadAsync(const std::string& path, engine::AssetType type,
                           ResManager::AssetCallback onDone) {
    ResManager::GetOrCreate().LoadAsync(path, type, std::move(onDone));
}

engine::HttpRequest::Ptr UResources::LoadStreamingAsset(std::string_view path) {
    return ResManager::GetOrCreate().LoadStreamingAsset(path);
}

void UResources::LoadStreamingAssetAsync(const std::string& path,
                                         ResManager::RequestCallback onDone) {
    ResManager::GetOrCreate().LoadStreamingAssetAsync(path, std::move(onDone));
}

bool UResources::ReqScene(const std::string& name) {
    return ResManager::GetOrCreate().ReqScene(name);
}

void UResources::ReqSceneAsync(const std::string& name, ResManager::FlagCallback onDone) {
    ResManager::GetOrCreate().ReqSceneAsync(name, std::move(onDone));
}

// The record is returned by value, so it stays usable after the manager indexes the download
// folder again.
std::optional<DownloadedFile> UResources::ReqFile(std::string_view name) {
    return ResManager::GetOrCreate().ReqFile(name);
}

// No byte limit is passed on, so the request's default size limit applies; a caller needing
// another bound goes to ResManager directly.
engine::HttpRequest::Ptr UResources::LoadAsset(std::string_view dir, std::string_view url) {
    return ResManager::GetOrCreate().LoadAsset(dir, url);
}

void UResources::LoadAssetAsync(const std::string& dir, const std::string& url,
                                ResManager::RequestCallback onDone) {
    ResManager::GetOrCreate().LoadAssetAsync(dir, url, std::move(onDone));
}

bool UResources::SaveAsset(std::string_view dir, std::string_view url,
                           const engine::HttpRequest::Ptr& request) {
    return ResManager::GetOrCreate().SaveAsset(dir, url, request);
}

bool UResources::RemoveAsset(std::string_view dir, std::string_view url) {
    return ResManager::GetOrCreate().RemoveAsset(dir, url);
}

// Must never return: Cast would otherwise hand back the null result of the failed cast, which
// callers read as "not found".
void UResources::ThrowCastError(std::string_view path, const engine::Asset& asset) {
    throw AssetCastError(CastMessage(path, asset));
}

// Logs instead of throwing, because the asynchronous caller has already left its call; its
// callback then gets nullptr.
void UResources::LogCastError(std::string_view path, const engine::Asset& asset) {
    engine::Log::Error("[ResManager] " + CastMessage(path, asset));
}

}  // namespace kitbase
