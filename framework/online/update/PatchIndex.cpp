#include "framework/online/update/PatchIndex.h"

#include <utility>

namespace kitbase::update {

using json::JObject;
using json::JToken;

PatchIndex::PatchIndex(std::string_view defaultHost)
    : PatchBaseURL(std::string(defaultHost) + "/PatchDownload/{0}-{1}"),
      PatchInfo(std::string(kDefaultPatchInfo)) {}

void PatchIndex::UpdatePatch(std::string_view name, const Patch& patch) {
    patches_.Set(name, patch);
    Recount();
}

void PatchIndex::SetNewPatches(PatchMap patches) {
    patches_ = std::move(patches);
    Recount();
}

void PatchIndex::Recount() {
    totalPatchSize_ = 0;
    for (const auto& [name, patch] : patches_) {
        if (!patch.NeedDelete()) totalPatchSize_ += patch.Size;
    }
}

PatchIndex PatchIndex::Read(const JObject& json, int versionCode) {
    PatchIndex index;
    index.Version = json["Version"].IsNumber() ? json["Version"].OptInt(versionCode) : versionCode;
    index.PatchVersion = json["PatchVersion"].IsNumber() ? json["PatchVersion"].OptInt(0) : 0;
    index.PatchInfo = json["Info"].GetString();
    index.PatchBaseURL = json["URL"].GetString();
    index.SetNewPatches(Patch::CreateDicFromJObj(json["Patches"].OptObject()));
    return index;
}

JObject PatchIndex::ToJson() const {
    return JObject{{"Version", Version},
                   {"PatchVersion", PatchVersion},
                   {"PatchBaseURL", JToken(PatchBaseURL)},
                   {"Patches", Patch::DicToJObj(patches_)}};
}

}  // namespace kitbase::update
