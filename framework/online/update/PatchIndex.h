#pragma once
// PatchIndex: the patches that belong to one package version: the server's answer to a check,
// or the local index of what is in the download folder (kept in ".patchIndex" there, DES
// enciphered JSON; see UpdateManager).

#include <optional>
#include <string>
#include <string_view>

#include "json/JObject.h"
#include "framework/online/update/Patch.h"
#include "framework/online/update/UpdateSettings.h"

namespace kitbase::update {

class PatchIndex {
  public:
    static constexpr std::string_view kDefaultPatchInfo = "默认补丁包更新公告";

    explicit PatchIndex(std::string_view defaultHost = kPlaceholderHost);

    int Version = -1;      // package version code the patches belong to
    int PatchVersion = 0;  // patch level
    // Address pattern of a patch file: {0} the patch name, {1} its version.
    std::optional<std::string> PatchBaseURL;
    std::optional<std::string> PatchInfo;  // notice for the player

    const PatchMap& Patches() const { return patches_; }
    float TotalPatchSize() const { return totalPatchSize_; }  // over records with an MD5
    void UpdatePatch(std::string_view name, const Patch& patch);
    void SetNewPatches(PatchMap patches);

    // "Version" (versionCode when missing), "PatchVersion" (0), "Info", "URL" (none when
    // missing), "Patches" (empty when missing).
    static PatchIndex Read(const json::JObject& json, int versionCode);
    // The local file's object: "Version", "PatchVersion", "PatchBaseURL", "Patches".
    json::JObject ToJson() const;

  private:
    void Recount();

    PatchMap patches_;
    float totalPatchSize_ = 0;
};

}  // namespace kitbase::update
