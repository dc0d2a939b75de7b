#include "framework/online/update/Patch.h"

namespace kitbase::update {

using json::JObject;
using json::JToken;

Patch Patch::FromJson(const JObject& record) {
    Patch p;
    p.Version = record["Version"].IsNumber() ? record["Version"].OptInt(0) : 0;
    p.Size = record["Size"].IsNumber() ? record["Size"].OptFloat(0) : 0;
    // Only a missing or null digest orders a deletion; a digest of another kind stays non-empty
    // and so can never match a download.
    const JToken md5 = record["MD5"];
    if (md5.IsString()) {
        p.MD5 = md5.OptString();
    } else if (md5.IsValid()) {
        p.MD5 = md5.ToString();
    }
    return p;
}

JObject Patch::ToJson() const {
    return JObject{{"Version", Version}, {"Size", Size}, {"MD5", MD5}};
}

PatchMap Patch::CreateDicFromJObj(const JObject& patches) {
    PatchMap map;
    for (const JToken& member : patches) {
        if (auto record = member.GetObject()) map.Set(member.Name(), FromJson(*record));
    }
    return map;
}

JObject Patch::DicToJObj(const PatchMap& patches) {
    JObject out;
    for (const auto& [name, patch] : patches) out[name] = patch.ToJson();
    return out;
}

}  // namespace kitbase::update
