#include "framework/online/update/MainPakIndex.h"

namespace kitbase::update {

MainPakIndex::MainPakIndex(std::string_view defaultHost)
    : URL(std::string(defaultHost) + "/MainDownload/110.apk"), Info(kDefaultInfo) {}

MainPakIndex MainPakIndex::Read(const json::JObject& json, int versionCode) {
    MainPakIndex index;
    index.Version = json["Version"].IsNumber() ? json["Version"].OptInt(versionCode) : versionCode;
    index.Info = json["Info"].GetString().value_or("");
    index.URL = json["URL"].GetString().value_or("");
    return index;
}

}  // namespace kitbase::update
