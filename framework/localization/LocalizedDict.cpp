/*
 * Fills one shared key-to-text map from JSON dictionary files and looks texts up in it. Load
 * merges into what is there and finds its file by the language current at that moment, so after a
 * language change UnLoad has to come before the reloads, or keys absent from the new files keep
 * their old texts. Localized fills in arguments and line breaks, and falls back to the key.
 */
#include "framework/localization/LocalizedDict.h"

#include "engine/core/Log.h"
#include "json/JObject.h"
#include "json/JsonException.h"
#include "framework/localization/CompositeFormat.h"
#include "framework/localization/LResources.h"
#include "framework/localization/LocalizedUtil.h"

namespace kitbase::localization {

LocalizedDict& LocalizedDict::Ins() {
    static LocalizedDict instance;
    return instance;
}

void LocalizedDict::Load(std::string_view name) {
    auto asset = LResources::Load<engine::TextAsset>(name);
    if (!asset) {
        engine::Log::Error("没有找到当前语言对应的资源" + std::string(name));
        return;
    }
    std::optional<json::JObject> object;
    try {
        object = json::JObject::Parse(asset->Text());
    } catch (const json::JsonException& e) {
        engine::Log::Error("[Localization] dictionary " + std::string(name) +
                           " does not parse: " + e.what());
        return;
    }
    if (!object) {
        engine::Log::Error("[Localization] dictionary " + std::string(name) + " is no JSON object");
        return;
    }
    for (const std::string& key : object->Keys()) {
        auto text = (*object)[key].GetString();
        if (!text) {
            engine::Log::Error("[Localization] dictionary " + std::string(name) +
                               ": the value of " + key + " is no text");
            continue;
        }
        // The text is copied here, not moved, so it is still intact for the replacement below when
        // the key exists.
        auto [it, added] = Dict.try_emplace(key, *text);
        if (!added) {
            engine::Log::Error("发现重复的key" + key + ",将替换该key对应的值");
            it->second = std::move(*text);
        }
    }
}

std::string LocalizedDict::Localized(std::string_view key,
                                     std::span<const std::string> args) const {
    auto it = Dict.find(std::string(key));
    if (it != Dict.end()) {
        // Without arguments the text skips FormatComposite, so "{{" stays doubled and "{0}" stays
        // visible.
        std::string text = args.empty() ? it->second : FormatComposite(it->second, args);
        // Tested after formatting, so "{0}" with an empty argument also gives the key.
        if (!text.empty()) return LocalizedUtil::RecoverNewLine(text);
    }
    engine::Log::Error("没有找到相应的本地化字符串:" + std::string(key));
    return std::string(key);
}

}  // namespace kitbase::localization
